#include "LocalePaper.h"

#include <QSizeF>
#include <QtGlobal>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace localepaper {

namespace {

// What the locale does not tell.
QPageSize UnknownPaper() {
    return QPageSize(QPageSize::Letter);
}

// "C", "POSIX" and their codeset forms ("C.UTF-8") are no one's country.
bool IsPlainLocale(const QByteArray& name) {
    const qsizetype dot = name.indexOf('.');
    const QByteArray base = dot < 0 ? name : name.left(dot);
    return base == "C" || base == "POSIX";
}

#if defined(__GLIBC__)
// A numeric item of glibc's nl_langinfo comes back in the place of the pointer.
unsigned int Word(const char* item) {
    unsigned int word = 0;
    std::memcpy(&word, &item, sizeof word);
    return word;
}
#endif

} // namespace

QByteArray PaperLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QByteArrayLiteral("C");
}

QPageSize PaperOfLocale(const QByteArray& name) {
    if (IsPlainLocale(name)) {
        return UnknownPaper();
    }
#if defined(__GLIBC__)
    const locale_t locale = newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr));
    if (locale == locale_t(nullptr)) {
        return UnknownPaper();
    }
    const unsigned int width = Word(nl_langinfo_l(_NL_PAPER_WIDTH, locale));
    const unsigned int height = Word(nl_langinfo_l(_NL_PAPER_HEIGHT, locale));
    freelocale(locale);
    if (width == 0 || height == 0 || width > 10000 || height > 10000) {
        return UnknownPaper();
    }
    // The locale gives whole millimetres (216 x 279 for Letter): take the named size they
    // stand for.
    const QSizeF millimetres(width, height);
    const QPageSize::PageSizeId id =
        QPageSize::id(millimetres, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    return id != QPageSize::Custom
               ? QPageSize(id)
               : QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
#else
    return UnknownPaper();
#endif
}

QPageSize UserPaper() {
    return PaperOfLocale(PaperLocaleName());
}

} // namespace localepaper
