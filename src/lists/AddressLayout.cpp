#include "AddressLayout.h"

#include "CountryFormats.h"


namespace addresslayout {

namespace {

void AppendLines(QStringList& lines, const QString& text) {
    lines.append(TextLines(text));
}

} // namespace

QStringList SplitAtBreaks(const QString& text) {
    // A scan, not a regular expression: a pattern costs allocations at every match, and it
    // matches nothing at all in text that is not valid UTF-16 (a lone surrogate from a file),
    // which left its line breaks inside the lines.
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            pieces.append(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    pieces.append(text.sliced(start));
    return pieces;
}

QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : SplitAtBreaks(text)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) {
            lines.append(trimmed);
        }
    }
    return lines;
}

bool IsHomeCountry(const QString& text, const QString& homeCountry) {
    const countryformats::Country* country = countryformats::Find(text);
    return country && homeCountry.compare(QLatin1String(country->code), Qt::CaseInsensitive) == 0;
}

bool IsUnitedStates(const QString& country) {
    QString letters;
    for (const QChar c : country) {
        if (c.isLetter()) {
            letters.append(c.toLower());
        }
    }
    return letters == QLatin1String("us") || letters == QLatin1String("usa") ||
           letters == QLatin1String("unitedstates") ||
           letters == QLatin1String("unitedstatesofamerica");
}

QStringList Lines(const AddressParts& parts, const QString& homeCountry) {
    QStringList lines;
    AppendLines(lines, parts.Name);
    if (parts.Company.simplified().compare(parts.Name.simplified(), Qt::CaseInsensitive) != 0) {
        AppendLines(lines, parts.Company);
    }
    AppendLines(lines, parts.Street);
    AppendLines(lines, parts.Address2);
    const QString country = parts.Country.simplified();
    const countryformats::Country* destination =
        countryformats::Find(country.isEmpty() ? homeCountry : country);
    static const countryformats::Country* const kFallback = countryformats::Find("US");
    lines.append(countryformats::Lay(destination ? *destination : *kFallback,
                                     parts.City.simplified(), parts.State.simplified(),
                                     parts.Zip.simplified()));
    if (!country.isEmpty() && !IsHomeCountry(country, homeCountry)) {
        lines.append(destination ? QString::fromLatin1(destination->name) : country.toUpper());
    }
    return lines;
}

QString WithPrefixAndSuffix(const QString& name, const QString& prefix, const QString& suffix) {
    QString whole = name.trimmed();
    const QString before = prefix.trimmed();
    const QString after = suffix.trimmed();
    if (!before.isEmpty() && !whole.startsWith(before, Qt::CaseInsensitive)) {
        whole = whole.isEmpty() ? before : before + u' ' + whole;
    }
    if (!after.isEmpty() && !whole.endsWith(after, Qt::CaseInsensitive)) {
        whole = whole.isEmpty() ? after : whole + u' ' + after;
    }
    return whole;
}

bool HasPostalPart(const AddressParts& parts) {
    return !parts.Street.trimmed().isEmpty() || !parts.Address2.trimmed().isEmpty() ||
           !parts.City.trimmed().isEmpty() || !parts.Zip.trimmed().isEmpty();
}

QString Join(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace addresslayout
