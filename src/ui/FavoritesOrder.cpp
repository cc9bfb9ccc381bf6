#include "FavoritesOrder.h"

#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

namespace favoritesorder {

namespace {

// Without a language (the C locale) a collator compares code by code, every capital before
// every small letter; the language-neutral order of English serves there instead.
QLocale CollationLocale() {
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

DisplayOrder::DisplayOrder() : collator_(CollationLocale()) {
    // Case still counts, after letters and accents, so "ann" and "Ann" stay apart.
    collator_.setCaseSensitivity(Qt::CaseSensitive);
}

bool DisplayOrder::Before(const QString& a, const QString& b) const {
    return collator_.compare(a, b) < 0;
}

QList<int> DisplayOrder::Sorted(const QStringList& texts, qsizetype most) const {
    // Sort keys once per text: a full store is tens of thousands of texts.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString& text : texts) {
        keys.push_back(collator_.sortKey(text));
    }
    QList<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties fall back on the index, so equal texts keep their order.
    const auto before = [&](int a, int b) {
        const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    };
    if (most >= 0 && most < order.size()) {
        std::partial_sort(order.begin(), order.begin() + most, order.end(), before);
        order.resize(most);
    } else {
        std::sort(order.begin(), order.end(), before);
    }
    return order;
}

QString SearchForm(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        const QChar::Category category = ch.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing) {
            result.append(ch);
        }
    }
    return result.toCaseFolded();
}

bool Matches(const QString& textSearchForm, const QStringList& searchWords) {
    return std::all_of(searchWords.cbegin(), searchWords.cend(),
                       [&](const QString& word) { return textSearchForm.contains(word); });
}

QStringList SearchWords(const QString& typed) {
    return SearchForm(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace favoritesorder
