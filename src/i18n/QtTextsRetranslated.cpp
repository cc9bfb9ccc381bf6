// Texts of Qt's own dialogs that the program's catalogues translate anew. Qt's German, French
// and Spanish translations of the font dialog give two of its captions one access key
// ("&Größe" and "Durch&gestrichen"); the program's catalogues are searched before Qt's, so
// their translations of these texts, in Qt's contexts, are the ones shown. Listed here only
// for lupdate to collect them.
#include <QtGlobal>

namespace {

[[maybe_unused]] const char* const kFontDialogTexts[] = {
    QT_TRANSLATE_NOOP("QFontDialog", "&Font"),
    QT_TRANSLATE_NOOP("QFontDialog", "Font st&yle"),
    QT_TRANSLATE_NOOP("QFontDialog", "&Size"),
    QT_TRANSLATE_NOOP("QFontDialog", "Effects"),
    QT_TRANSLATE_NOOP("QFontDialog", "Stri&keout"),
    QT_TRANSLATE_NOOP("QFontDialog", "&Underline"),
    QT_TRANSLATE_NOOP("QFontDialog", "Sample"),
    QT_TRANSLATE_NOOP("QFontDialog", "Wr&iting System"),
    QT_TRANSLATE_NOOP("QFontDialog", "Select Font"),
};

} // namespace
