#include "JobChecks.h"

#include "LabelGrid.h"

#include <QCoreApplication>
#include <cmath>

namespace jobchecks {

namespace {

QString Number(double value) {
    return QString::number(value);
}

QString Tr(const char* text) {
    return QCoreApplication::translate("JobChecks", text);
}

QString Count(int n, const char* one, const char* many) {
    return Tr(n == 1 ? one : many).arg(n);
}

//: %1 is the type's name, %2 a field as the type dialog names it, %3 its value, %4 the rule
//: it breaks, such as "greater than 0".
constexpr const char* kLabelTypeFault = QT_TRANSLATE_NOOP(
    "JobChecks", "The label type \"%1\" cannot be printed: %2 is %3 and must be %4. Change "
                 "the type to correct it.");
//: %1 is the type's name, %2 a field as the type dialog names it, %3 its value, %4 the rule
//: it breaks, such as "greater than 0".
constexpr const char* kEnvelopeTypeFault = QT_TRANSLATE_NOOP(
    "JobChecks", "The envelope type \"%1\" cannot be printed: %2 is %3 and must be %4. "
                 "Change the type to correct it.");
constexpr const char* kGreaterThanZero = QT_TRANSLATE_NOOP("JobChecks", "greater than 0");
constexpr const char* kAtLeastOne = QT_TRANSLATE_NOOP("JobChecks", "at least 1");

// The fields as the type dialogs name them.
QString TypeFault(const char* sentence, const QString& name, const char* field,
                  const QString& value, const char* rule) {
    return Tr(sentence).arg(name, Tr(field), value, Tr(rule));
}

bool PositiveLength(float inches) {
    return std::isfinite(inches) && inches > 0;
}

} // namespace

std::optional<QString> LabelTypeFault(const LabelType& type) {
    if (!PositiveLength(type.Height)) {
        return TypeFault(kLabelTypeFault, type.Name, QT_TRANSLATE_NOOP("JobChecks", "Label Height"),
                         Number(type.Height), kGreaterThanZero);
    }
    if (!PositiveLength(type.Width)) {
        return TypeFault(kLabelTypeFault, type.Name, QT_TRANSLATE_NOOP("JobChecks", "Label Width"),
                         Number(type.Width), kGreaterThanZero);
    }
    if (type.Columns < 1) {
        return TypeFault(kLabelTypeFault, type.Name,
                         QT_TRANSLATE_NOOP("JobChecks", "Columns per page"), Number(type.Columns),
                         kAtLeastOne);
    }
    if (type.Rows < 1) {
        return TypeFault(kLabelTypeFault, type.Name,
                         QT_TRANSLATE_NOOP("JobChecks", "Rows per page"), Number(type.Rows),
                         kAtLeastOne);
    }
    return std::nullopt;
}

std::optional<QString> EnvelopeTypeFault(const EnvelopeType& type) {
    if (!PositiveLength(type.Height)) {
        return TypeFault(kEnvelopeTypeFault, type.Name,
                         QT_TRANSLATE_NOOP("JobChecks", "Envelope Height"), Number(type.Height),
                         kGreaterThanZero);
    }
    if (!PositiveLength(type.Width)) {
        return TypeFault(kEnvelopeTypeFault, type.Name,
                         QT_TRANSLATE_NOOP("JobChecks", "Envelope Width"), Number(type.Width),
                         kGreaterThanZero);
    }
    return std::nullopt;
}

std::optional<QString> CountFault(int count) {
    if (count >= 1) {
        return std::nullopt;
    }
    //: "Number to print" names the box in the window.
    return QCoreApplication::translate("JobChecks",
                                       "There is nothing to print: Number to print is %1.")
        .arg(count);
}

std::optional<StartFault> StartPositionFault(const LabelType& type) {
    //: %1 is the label type's name, %2 a count of columns such as "3 columns", %3 of rows.
    const QString sheet =
        QCoreApplication::translate("JobChecks", "the label type \"%1\" has %2 and %3.")
            .arg(type.Name,
                 Count(type.Columns, QT_TRANSLATE_NOOP("JobChecks", "%1 column"),
                       QT_TRANSLATE_NOOP("JobChecks", "%1 columns")),
                 Count(type.Rows, QT_TRANSLATE_NOOP("JobChecks", "%1 row"),
                       QT_TRANSLATE_NOOP("JobChecks", "%1 rows")));
    const double column = labelgrid::NearestWhole(type.StartColumn);
    if (!(column >= 1 && column <= type.Columns)) {
        return StartFault{
            StartFault::Box::Column,
            //: "Start at column" names the box in the window; %2 describes the
            //: sheet: "the label type ... has ... and ...".
            QCoreApplication::translate("JobChecks", "Start at column must be between 1 and %1: %2")
                .arg(type.Columns)
                .arg(sheet)};
    }
    const double row = labelgrid::NearestWhole(type.StartRow);
    if (!(row >= 1 && row <= type.Rows)) {
        return StartFault{
            StartFault::Box::Row,
            //: "Start at row" names the box in the window; %2 describes the sheet.
            QCoreApplication::translate("JobChecks", "Start at row must be between 1 and %1: %2")
                .arg(type.Rows)
                .arg(sheet)};
    }
    return std::nullopt;
}

} // namespace jobchecks
