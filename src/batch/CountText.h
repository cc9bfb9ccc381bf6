#pragma once

#include <QString>
#include <QtGlobal>

// A count with its noun, "1 label" or "3 labels", in the user's language: each noun in both
// its forms is one text to translate, so that no language has to build its plural from parts.
namespace CountText {

QString Records(qsizetype n);
QString Addresses(qsizetype n);
QString Labels(qsizetype n);
QString Sheets(qsizetype n);
QString Envelopes(qsizetype n);

} // namespace CountText
