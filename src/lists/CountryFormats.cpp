#include "CountryFormats.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <string_view>

namespace countryformats {

namespace {

// The town lines, by country. Most of continental Europe puts the postcode before the
// town; the UK and Ireland give the postcode a line of its own; North America, Australia
// and East Asia in Latin letters put it after the town and region.
constexpr std::array<Country, 48> kCountries = {{
    {"US", "UNITED STATES", "C, S Z", false}, {"CA", "CANADA", "C S Z", false},
    {"MX", "MEXICO", "Z C, S", false},        {"BR", "BRAZIL", "C - S|Z", false},
    {"AR", "ARGENTINA", "Z C|S", false},      {"CL", "CHILE", "Z C|S", false},
    {"CO", "COLOMBIA", "C, S|Z", false},      {"GB", "UNITED KINGDOM", "C|S|Z", true},
    {"IE", "IRELAND", "C|S|Z", false},        {"FR", "FRANCE", "Z C", false},
    {"DE", "GERMANY", "Z C", false},          {"AT", "AUSTRIA", "Z C", false},
    {"CH", "SWITZERLAND", "Z C", false},      {"NL", "NETHERLANDS", "Z C", false},
    {"BE", "BELGIUM", "Z C", false},          {"LU", "LUXEMBOURG", "Z C", false},
    {"DK", "DENMARK", "Z C", false},          {"NO", "NORWAY", "Z C", false},
    {"SE", "SWEDEN", "Z C", false},           {"FI", "FINLAND", "Z C", false},
    {"IS", "ICELAND", "Z C", false},          {"PL", "POLAND", "Z C", false},
    {"CZ", "CZECHIA", "Z C", false},          {"SK", "SLOVAKIA", "Z C", false},
    {"HU", "HUNGARY", "C|Z", false},          {"GR", "GREECE", "Z C", false},
    {"PT", "PORTUGAL", "Z C", false},         {"ES", "SPAIN", "Z C|S", false},
    {"IT", "ITALY", "Z C S", false},          {"RO", "ROMANIA", "Z C|S", false},
    {"HR", "CROATIA", "Z C", false},          {"SI", "SLOVENIA", "Z C", false},
    {"TR", "TURKEY", "Z C/S", false},         {"RU", "RUSSIA", "C|S|Z", false},
    {"UA", "UKRAINE", "C|S|Z", false},        {"IL", "ISRAEL", "C Z", false},
    {"ZA", "SOUTH AFRICA", "C|S|Z", false},   {"IN", "INDIA", "C Z|S", false},
    {"CN", "CHINA", "C, S Z", false},         {"JP", "JAPAN", "C, S Z", false},
    {"KR", "SOUTH KOREA", "C, S Z", false},   {"TW", "TAIWAN", "C, S Z", false},
    {"HK", "HONG KONG", "C|S", false},        {"SG", "SINGAPORE", "C Z", true},
    {"MY", "MALAYSIA", "Z C|S", false},       {"PH", "PHILIPPINES", "C Z|S", false},
    {"AU", "AUSTRALIA", "C S Z", true},       {"NZ", "NEW ZEALAND", "C Z", false},
}};

// Other names, by code: three-letter codes, the name in the country's own languages and
// common English spellings.
const QHash<QString, QStringList>& OtherNames() {
    static const QHash<QString, QStringList> names = {
        {"US", {"USA", "U.S.", "U.S.A.", "United States of America", "America"}},
        {"CA", {"CAN"}},
        {"MX", {"MEX", "México", "Estados Unidos Mexicanos"}},
        {"BR", {"BRA", "Brasil"}},
        {"AR", {"ARG", "República Argentina"}},
        {"CL", {"CHL"}},
        {"CO", {"COL"}},
        {"GB",
         {"GBR", "UK", "U.K.", "Great Britain", "Britain", "England", "Scotland", "Wales",
          "Northern Ireland",
          "United Kingdom of Great Britain and Northern "
          "Ireland"}},
        {"IE", {"IRL", "Éire", "Eire", "Republic of Ireland"}},
        {"FR", {"FRA", "République française"}},
        {"DE", {"DEU", "Deutschland", "Bundesrepublik Deutschland", "BRD"}},
        {"AT", {"AUT", "Österreich"}},
        {"CH", {"CHE", "Schweiz", "Suisse", "Svizzera", "Svizra", "Confoederatio Helvetica"}},
        {"NL", {"NLD", "Nederland", "The Netherlands", "Holland"}},
        {"BE", {"BEL", "België", "Belgique", "Belgien"}},
        {"LU", {"LUX", "Lëtzebuerg", "Luxemburg"}},
        {"DK", {"DNK", "Danmark"}},
        {"NO", {"NOR", "Norge", "Noreg"}},
        {"SE", {"SWE", "Sverige"}},
        {"FI", {"FIN", "Suomi"}},
        {"IS", {"ISL", "Ísland"}},
        {"PL", {"POL", "Polska"}},
        {"CZ", {"CZE", "Czech Republic", "Česko", "Česká republika"}},
        {"SK", {"SVK", "Slovensko", "Slovak Republic"}},
        {"HU", {"HUN", "Magyarország"}},
        {"GR", {"GRC", "Ελλάδα", "Ellada", "Hellas"}},
        {"PT", {"PRT"}},
        {"ES", {"ESP", "España"}},
        {"IT", {"ITA", "Italia"}},
        {"RO", {"ROU", "România"}},
        {"HR", {"HRV", "Hrvatska"}},
        {"SI", {"SVN", "Slovenija"}},
        {"TR", {"TUR", "Türkiye", "Turkiye"}},
        {"RU", {"RUS", "Russian Federation", "Россия", "Rossiya"}},
        {"UA", {"UKR", "Україна", "Ukraina"}},
        {"IL", {"ISR", "ישראל"}},
        {"ZA", {"ZAF", "Suid-Afrika", "Republic of South Africa"}},
        {"IN", {"IND", "भारत", "Bharat"}},
        {"CN", {"CHN", "中国", "Zhongguo", "People's Republic of China", "PRC"}},
        {"JP", {"JPN", "日本", "Nippon", "Nihon"}},
        {"KR", {"KOR", "Korea", "Republic of Korea", "대한민국", "한국"}},
        {"TW", {"TWN", "台灣", "臺灣", "台湾"}},
        {"HK", {"HKG", "香港"}},
        {"SG", {"SGP", "Singapura"}},
        {"MY", {"MYS"}},
        {"PH", {"PHL", "Pilipinas"}},
        {"AU", {"AUS"}},
        {"NZ", {"NZL", "Aotearoa"}},
    };
    return names;
}

// Letters and digits only, in lower case, accents dropped, a leading "the" too.
QString Key(const QString& text) {
    QString key;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.isLetterOrNumber()) {
            key.append(c.toLower());
        }
    }
    if (key.startsWith(QLatin1String("the")) && key.size() > 6) {
        key.remove(0, 3);
    }
    return key;
}

const QHash<QString, const Country*>& Index() {
    static const QHash<QString, const Country*> index = [] {
        QHash<QString, const Country*> built;
        for (const Country& country : kCountries) {
            built.insert(Key(QString::fromLatin1(country.code)), &country);
            built.insert(Key(QString::fromLatin1(country.name)), &country);
            for (const QString& name : OtherNames().value(QString::fromLatin1(country.code))) {
                built.insert(Key(name), &country);
            }
        }
        return built;
    }();
    return index;
}

} // namespace

const Country* Find(const QString& text) {
    const QString key = Key(text);
    return key.isEmpty() ? nullptr : Index().value(key, nullptr);
}

QString HomeCountry(const QString& returnAddress, const QLocale& locale) {
    QStringList lines = returnAddress.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
        lines.removeLast();
    }
    if (!lines.isEmpty()) {
        if (const Country* country = Find(lines.last())) {
            return QString::fromLatin1(country->code);
        }
    }
    if (locale.territory() != QLocale::AnyTerritory) {
        const QString code = QLocale::territoryToCode(locale.territory());
        if (!code.isEmpty()) {
            return code;
        }
    }
    return QStringLiteral("US");
}

QStringList Lay(const Country& country, const QString& town, const QString& region,
                const QString& postcode) {
    QStringList lines;
    QString line;
    QString separator;       // the characters after the part printed last
    bool collecting = false; // between a printed part and the next part of the pattern
    for (const char c : std::string_view(country.pattern)) {
        if (c == '|') {
            if (!line.isEmpty()) {
                lines.append(line);
            }
            line.clear();
            collecting = false;
            continue;
        }
        if (c != 'C' && c != 'S' && c != 'Z') {
            if (collecting) {
                separator.append(QLatin1Char(c));
            }
            continue;
        }
        collecting = false;
        const QString& raw = c == 'C' ? town : c == 'S' ? region : postcode;
        const QString part = country.upperTown && c != 'Z' ? raw.toUpper() : raw;
        if (part.isEmpty()) {
            continue;
        }
        if (!line.isEmpty()) {
            line += separator;
        }
        line += part;
        separator.clear();
        collecting = true;
    }
    if (!line.isEmpty()) {
        lines.append(line);
    }
    return lines;
}

} // namespace countryformats
