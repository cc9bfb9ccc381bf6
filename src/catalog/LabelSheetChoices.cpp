#include "catalog/LabelSheetChoices.h"

#include "catalog/StandardLabelSheets.h"

#include <algorithm>

namespace LabelSheets {

QList<LabelSheet> Choices(const QList<LabelSheet>& installed) {
    QList<LabelSheet> choices = Standard();
    const auto key = [](const LabelSheet& s) {
        return s.Maker.toCaseFolded() + u'\n' + s.Code.toCaseFolded();
    };
    QList<QString> known;
    for (const LabelSheet& sheet : choices) {
        known.append(key(sheet));
    }
    std::sort(known.begin(), known.end());
    for (const LabelSheet& sheet : installed) {
        const QString k = key(sheet);
        if (!std::binary_search(known.begin(), known.end(), k)) {
            choices.append(sheet);
        }
    }
    std::stable_sort(choices.begin(), choices.end(), [](const LabelSheet& a, const LabelSheet& b) {
        const int byCode = a.Code.compare(b.Code, Qt::CaseInsensitive);
        return byCode != 0 ? byCode < 0 : a.Maker.compare(b.Maker, Qt::CaseInsensitive) < 0;
    });
    return choices;
}

} // namespace LabelSheets
