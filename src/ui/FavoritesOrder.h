#pragma once

#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>

// How favorites are shown: in the order of the user's language (so "Ólafur" comes before
// "Zoë"), and found by what is typed regardless of case and accents. Only what is shown is
// ordered so; the store keeps its own order, which is the order of its file.
namespace favoritesorder {

// Orders texts as the user's locale sorts words. Equal texts keep their order.
class DisplayOrder {
public:
    DisplayOrder();
    bool Before(const QString& a, const QString& b) const;
    // The indexes of texts in display order; with most >= 0, only the first most of them.
    QList<int> Sorted(const QStringList& texts, qsizetype most = -1) const;

private:
    QCollator collator_;
};

// The text as the search compares it: case folded, accents dropped ("Ólafur" -> "olafur").
QString SearchForm(const QString& text);

// True when every word of the search (in SearchForm) occurs in the text (in SearchForm);
// an empty search matches everything.
bool Matches(const QString& textSearchForm, const QStringList& searchWords);

// The words of what was typed in the search box, in SearchForm.
QStringList SearchWords(const QString& typed);

} // namespace favoritesorder
