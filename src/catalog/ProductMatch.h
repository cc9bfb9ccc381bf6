#pragma once

#include <QString>
#include <QStringView>

// Whether two listings name the same product. Template files and makers spell the same
// product in more than one way ("Avery Zweckform" and "Zweckform" 3475, "L7160" and "7160"),
// so the names are compared loosely:
// - makers: their words (letters and digits, case aside) are the same, or every word of one
//   is a word of the other ("Zweckform" and "Avery Zweckform"; not "Herma" and "Hama");
//   an unnamed maker is only the same as another unnamed one;
// - codes: the same letters and digits, case, spaces and punctuation aside ("L-7160" is
//   "l7160"), or one is the other after a single letter before its digits ("L7160" and
//   "7160": Avery's laser and inkjet prefixes);
// - papers: the same when both are named.
namespace LabelSheets {

bool SameMaker(QStringView a, QStringView b);
bool SameCode(QStringView a, QStringView b);

// Codes that are the same by SameCode have the same key; use it to bucket before comparing.
QString CodeKey(QStringView code);

bool SameProduct(const QString& makerA, const QString& codeA, const QString& paperA,
                 const QString& makerB, const QString& codeB, const QString& paperB);

} // namespace LabelSheets
