#pragma once

#include <QString>
#include <QtGlobal>

// Text to numbers and dates and back, as the single-line input box shows and reads them.
// A date is a double counting days from 30 December 1899; 0 means no date.
namespace InputConversions {

// How a number was given: the plain format shows a single with at most 7 significant digits
// and a double with at most 15.
enum class NumberKind { Int16, Int32, Single, Double };

struct NumberValue {
    NumberValue(qint16 v) : Value(v), Kind(NumberKind::Int16) {}
    NumberValue(int v) : Value(v), Kind(NumberKind::Int32) {}
    NumberValue(float v) : Value(double(v)), Kind(NumberKind::Single) {}
    NumberValue(double v) : Value(v), Kind(NumberKind::Double) {}
    double Value;
    NumberKind Kind;
};

// The date and time forms used for reading and showing dates, kept in one place so that
// nothing depends on the machine's regional settings. Patterns use QDate's letters.
struct DateForms {
    QString ShortDate = QStringLiteral("M/d/yyyy");
    QString LongDate = QStringLiteral("dddd, MMMM d, yyyy");
    QString Time = QStringLiteral("h:mm:ss AP");
    // Two-digit years up to this one are 20xx, the others 19xx.
    int TwoDigitYearMax = 29;

    static const DateForms& UnitedStates();
};

// Digits and periods make the number, a "-" anywhere makes it negative, a "%" anywhere
// divides by 100. Never fails; a digit string beyond the range of a double gives the
// largest double (with the sign).
double ParseNumber(const QString& text);

// 6 or 8 digits read as MMDDYY or MMDDYYYY (out-of-range months and days carry over);
// anything else by the general date reading. 0 when the text is no date.
double ParseDate(const QString& text, const DateForms& forms = DateForms::UnitedStates());

// Clamps (when either bound is not 0), blanks zero when asked, then formats.
QString FormatNumberValue(NumberValue value, double minValue, double maxValue, bool blankWhenZero,
                          const QString& formatString,
                          const DateForms& forms = DateForms::UnitedStates());

// Clamps like FormatNumberValue; no date (0) and a date out of range give empty text.
QString FormatDateValue(double date, double minValue, double maxValue, const QString& formatString,
                        const DateForms& forms = DateForms::UnitedStates());

// "(555) 123-4567 x12" from up to ten digits and whatever follows the tenth; "555-1234" from
// seven or fewer.
QString FormatPhone(const QString& text);

// "123-45-6789" from up to nine digits and whatever follows the ninth.
QString FormatNineDigit(const QString& text);

// Formats a value by a format string: the plain form for an empty one,
// a date form when the string has date letters and no digit placeholders, else a number form.
QString FormatValue(NumberValue value, const QString& formatString,
                    const DateForms& forms = DateForms::UnitedStates());

// A value's text form, as a number or date property receives it: the plain number form.
QString PlainNumberText(NumberValue value);

} // namespace InputConversions
