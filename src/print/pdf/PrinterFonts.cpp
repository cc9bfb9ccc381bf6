#include "PrinterFonts.h"

#include <mutex>

namespace PrinterFonts {

void InstallSubstitutions() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Old bitmap faces that addresses may still name; fontconfig maps them nowhere
        // useful, so give them the sans and serif twins of Arial and Times New Roman.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    });
}

QFont DefaultFont() {
    InstallSubstitutions();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.0);
    return font;
}

} // namespace PrinterFonts
