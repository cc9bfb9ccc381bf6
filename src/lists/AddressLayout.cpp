#include "AddressLayout.h"

#include <QRegularExpression>

namespace addresslayout {

namespace {

void AppendLines(QStringList& lines, const QString& text) {
    lines.append(TextLines(text));
}

QString CityLine(const AddressParts& parts) {
    const QString city = parts.City.simplified();
    const QString state = parts.State.simplified();
    const QString zip = parts.Zip.simplified();
    const QString tail = state.isEmpty() || zip.isEmpty() ? state + zip : state + u' ' + zip;
    if (city.isEmpty()) {
        return tail;
    }
    return tail.isEmpty() ? city : city + QStringLiteral(", ") + tail;
}

} // namespace

QStringList TextLines(const QString& text) {
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& line : text.split(kBreak)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) {
            lines.append(trimmed);
        }
    }
    return lines;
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

QStringList Lines(const AddressParts& parts) {
    QStringList lines;
    AppendLines(lines, parts.Name);
    AppendLines(lines, parts.Company);
    AppendLines(lines, parts.Street);
    AppendLines(lines, parts.Address2);
    AppendLines(lines, CityLine(parts));
    if (!IsUnitedStates(parts.Country)) {
        AppendLines(lines, parts.Country);
    }
    return lines;
}

bool HasPostalPart(const AddressParts& parts) {
    return !parts.Street.trimmed().isEmpty() || !parts.Address2.trimmed().isEmpty() ||
           !parts.City.trimmed().isEmpty() || !parts.Zip.trimmed().isEmpty();
}

QString Join(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace addresslayout
