#include "CountText.h"

#include <QCoreApplication>

namespace {

struct Noun {
    const char* one;
    const char* many;
};

QString Count(qsizetype n, const Noun& noun) {
    return QCoreApplication::translate("CountText", n == 1 ? noun.one : noun.many).arg(n);
}

} // namespace

namespace CountText {

//: %1 is a count; a count stands inside sentences such as "Printed %1 on %2".
QString Records(qsizetype n) {
    return Count(n, {QT_TRANSLATE_NOOP("CountText", "%1 record"),
                     QT_TRANSLATE_NOOP("CountText", "%1 records")});
}

QString Addresses(qsizetype n) {
    return Count(n, {QT_TRANSLATE_NOOP("CountText", "%1 address"),
                     QT_TRANSLATE_NOOP("CountText", "%1 addresses")});
}

QString Labels(qsizetype n) {
    return Count(n, {QT_TRANSLATE_NOOP("CountText", "%1 label"),
                     QT_TRANSLATE_NOOP("CountText", "%1 labels")});
}

QString Sheets(qsizetype n) {
    return Count(n, {QT_TRANSLATE_NOOP("CountText", "%1 sheet"),
                     QT_TRANSLATE_NOOP("CountText", "%1 sheets")});
}

QString Envelopes(qsizetype n) {
    return Count(n, {QT_TRANSLATE_NOOP("CountText", "%1 envelope"),
                     QT_TRANSLATE_NOOP("CountText", "%1 envelopes")});
}

} // namespace CountText
