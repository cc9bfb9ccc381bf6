#include "catalog/LabelSheetChoices.h"

#include "catalog/ProductMatch.h"
#include "catalog/StandardLabelSheets.h"

#include <QHash>
#include <algorithm>

namespace {

// The listed entries, found by code.
class Listed {
public:
    explicit Listed(QList<LabelSheet>& sheets) : sheets_(sheets) {
        for (qsizetype i = 0; i < sheets_.size(); ++i) {
            byCode_[LabelSheets::CodeKey(sheets_[i].Code)].append(i);
        }
    }
    // The first listed entry that is the product, or nullptr.
    const LabelSheet* Find(const QString& maker, const QString& code, const QString& paper) const {
        for (const qsizetype i : byCode_.value(LabelSheets::CodeKey(code))) {
            const LabelSheet& s = sheets_[i];
            if (LabelSheets::SameProduct(s.Maker, s.Code, s.Paper, maker, code, paper)) {
                return &s;
            }
        }
        return nullptr;
    }
    void Add(const LabelSheet& sheet) {
        byCode_[LabelSheets::CodeKey(sheet.Code)].append(sheets_.size());
        sheets_.append(sheet);
    }

private:
    QList<LabelSheet>& sheets_;
    QHash<QString, QList<qsizetype>> byCode_;
};

// The installed sheet with the built-in figures of the product it copies, if any: it keeps
// its own maker and code, and takes the built-in sheet's description, paper and numbers.
LabelSheet WithBuiltInFigures(const LabelSheet& sheet, const Listed& builtIn) {
    for (const ProductName& source : sheet.FiguresOf) {
        if (const LabelSheet* known = builtIn.Find(source.Maker, source.Code, sheet.Paper)) {
            LabelSheet copy = *known;
            copy.Maker = sheet.Maker;
            copy.Code = sheet.Code;
            copy.FiguresOf = sheet.FiguresOf;
            return copy;
        }
    }
    return sheet;
}

} // namespace

namespace LabelSheets {

QList<LabelSheet> Choices(const QList<LabelSheet>& installed) {
    QList<LabelSheet> builtInSheets = Standard();
    const Listed builtIn(builtInSheets);
    QList<LabelSheet> choices = builtInSheets;
    Listed listed(choices);
    for (const LabelSheet& sheet : installed) {
        if (listed.Find(sheet.Maker, sheet.Code, sheet.Paper) == nullptr) {
            listed.Add(WithBuiltInFigures(sheet, builtIn));
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [](const LabelSheet& a, const LabelSheet& b) {
        const int byCode = a.Code.compare(b.Code, Qt::CaseInsensitive);
        return byCode != 0 ? byCode < 0 : a.Maker.compare(b.Maker, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

} // namespace LabelSheets
