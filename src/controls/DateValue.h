#pragma once

#include "InputConversions.h"

#include <QDate>
#include <optional>

// Day counts from 30 December 1899, as the input box keeps dates.
namespace DateValue {

inline constexpr double kNoDate = 0.0;

// The first and last days a date may hold: 1 January 100 and 31 December 9999.
double MinDate();
double MaxDate();
bool InRange(double date);

double FromQDate(const QDate& date);
// The date part of a day count (the fraction is the time of day, whatever the sign).
QDate ToQDate(double date);
double Today();

// Year, month and day with carrying of months and days out of range and the two-digit-year
// window; nothing when the result is outside MinDate..MaxDate.
std::optional<double> Serial(int year, int month, int day,
                             const InputConversions::DateForms& forms);

// The general date reading of United States forms with or without a time
// ("12/31/2004", "December 31, 2004", "Dec 31 2004 1:30 PM", "13:45").
std::optional<double> ReadGeneral(const QString& text, const InputConversions::DateForms& forms);

// A date by the date letters of a format string; empty text for a date out of range.
QString Format(double date, const QString& formatString, const InputConversions::DateForms& forms);

// True when the format string holds date letters and no digit placeholders.
bool IsDateFormat(const QString& formatString);

} // namespace DateValue
