#include "catalog/ProductMatch.h"

#include <QStringList>
#include <algorithm>

namespace {

// The letters and digits of text, case-folded, as words split at everything else.
QStringList Words(QStringView text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c.toCaseFolded();
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

QString Letters(QStringView code) {
    return Words(code).join(QString());
}

bool AllIn(const QStringList& few, const QStringList& many) {
    return std::all_of(few.begin(), few.end(),
                       [&](const QString& word) { return many.contains(word); });
}

// "l7160" is "7160" after one letter.
bool PrefixedBy(const QString& longer, const QString& shorter) {
    return longer.size() == shorter.size() + 1 && longer.front().isLetter() && !shorter.isEmpty() &&
           shorter.front().isDigit() && QStringView(longer).mid(1) == shorter;
}

} // namespace

namespace LabelSheets {

bool SameMaker(QStringView a, QStringView b) {
    const QStringList wordsA = Words(a);
    const QStringList wordsB = Words(b);
    if (wordsA.isEmpty() || wordsB.isEmpty()) {
        return wordsA.isEmpty() && wordsB.isEmpty();
    }
    return AllIn(wordsA, wordsB) || AllIn(wordsB, wordsA);
}

bool SameCode(QStringView a, QStringView b) {
    const QString keyA = Letters(a);
    const QString keyB = Letters(b);
    return !keyA.isEmpty() && (keyA == keyB || PrefixedBy(keyA, keyB) || PrefixedBy(keyB, keyA));
}

QString CodeKey(QStringView code) {
    QString key = Letters(code);
    if (key.size() > 1 && key.front().isLetter() && key[1].isDigit()) {
        key.remove(0, 1);
    }
    return key;
}

bool SameProduct(const QString& makerA, const QString& codeA, const QString& paperA,
                 const QString& makerB, const QString& codeB, const QString& paperB) {
    const bool samePaper =
        paperA.isEmpty() || paperB.isEmpty() || paperA.compare(paperB, Qt::CaseInsensitive) == 0;
    return samePaper && SameCode(codeA, codeB) && SameMaker(makerA, makerB);
}

} // namespace LabelSheets
