#include "catalog/LabelTemplateReader.h"

#include "catalog/LengthText.h"
#include "core/Units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <optional>

namespace {

// Where label programs install their template files, under each desktop data folder.
const char* const kTemplateSubfolders[] = {"glabels-qt/templates", "libglabels-3.0/templates",
                                           "libglabels/templates"};

// Sheets above this many labels across or down cannot be a label type's 16-bit count, and
// no product comes near.
constexpr int kMostLabelsAcross = 1000;

// One <Template> as read, before equivalents are resolved.
struct RawTemplate {
    LabelSheet sheet; // maker, code, description, paper; geometry when it has its own
    QString equiv;    // the part of the same maker whose geometry it shares
    bool usable = false;
    bool metric = false; // the label's size was written in millimetres or centimetres
    QList<std::pair<QString, QString>> aliases; // maker, code
};

QString PaperName(const QString& size) {
    if (size.compare(QLatin1String("US-Letter"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Letter");
    }
    if (size.isEmpty() || size.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0 ||
        size.compare(QLatin1String("roll"), Qt::CaseInsensitive) == 0) {
        return QString();
    }
    return size;
}

bool IsMetric(QStringView length) {
    const QStringView t = length.trimmed();
    return t.endsWith(QLatin1String("mm"), Qt::CaseInsensitive) ||
           t.endsWith(QLatin1String("cm"), Qt::CaseInsensitive);
}

std::optional<int> Count(const QXmlStreamAttributes& attributes, const char* name) {
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    if (!ok || value < 1 || value > kMostLabelsAcross) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Length(const QXmlStreamAttributes& attributes, const char* name) {
    return LengthText::ToInches(attributes.value(QLatin1String(name)));
}

QString Number(double value) {
    return QString::number(value, 'g', 4);
}

// "address labels 1 x 2.625 in, 3 x 10": the label's size as its market writes it
// (inches height by width, millimetres width by height), then labels across by down.
QString Describe(const QString& description, const LabelSheet& sheet, bool metric) {
    const QString size =
        metric ? Number(units::InchesToMillimetres(sheet.LabelWidth)) + QStringLiteral(" x ") +
                     Number(units::InchesToMillimetres(sheet.LabelHeight)) + QStringLiteral(" mm")
               : Number(sheet.LabelHeight) + QStringLiteral(" x ") + Number(sheet.LabelWidth) +
                     QStringLiteral(" in");
    QString text = description.simplified();
    if (!text.isEmpty()) {
        text += u' ';
    }
    return text + size + QStringLiteral(", ") + QString::number(sheet.Columns) +
           QStringLiteral(" x ") + QString::number(sheet.Rows);
}

// Reads a <Label-rectangle> and its one <Layout> into the sheet; false when a number is
// missing or unreadable or there is not exactly one layout.
bool ReadRectangle(QXmlStreamReader& xml, RawTemplate& raw) {
    const QXmlStreamAttributes label = xml.attributes();
    const auto width = Length(label, "width");
    const auto height = Length(label, "height");
    raw.metric = IsMetric(label.value(QLatin1String("width")));
    int layouts = 0;
    bool good = width && height && *width > 0 && *height > 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Layout")) {
            ++layouts;
            const QXmlStreamAttributes a = xml.attributes();
            const auto nx = Count(a, "nx");
            const auto ny = Count(a, "ny");
            const auto x0 = Length(a, "x0");
            const auto y0 = Length(a, "y0");
            const auto dx = Length(a, "dx");
            const auto dy = Length(a, "dy");
            if (!nx || !ny || !x0 || !y0 || !dx || !dy || !good) {
                good = false;
            } else {
                LabelSheet& s = raw.sheet;
                s.Columns = qint16(*nx);
                s.Rows = qint16(*ny);
                s.LeftMargin = *x0;
                s.TopMargin = *y0;
                s.LabelWidth = *width;
                s.LabelHeight = *height;
                // A single column or row often gives no step: the label's size is the step.
                s.ColumnPitch = *dx > 0 ? *dx : *width;
                s.RowPitch = *dy > 0 ? *dy : *height;
            }
        }
        xml.skipCurrentElement();
    }
    return good && layouts == 1;
}

RawTemplate ReadTemplate(QXmlStreamReader& xml) {
    RawTemplate raw;
    const QXmlStreamAttributes a = xml.attributes();
    raw.sheet.Maker = a.value(QLatin1String("brand")).toString().simplified();
    raw.sheet.Code = a.value(QLatin1String("part")).toString().simplified();
    if (raw.sheet.Code.isEmpty()) { // older files name the product in one attribute
        raw.sheet.Code = a.value(QLatin1String("name")).toString().simplified();
    }
    raw.sheet.Paper = PaperName(a.value(QLatin1String("size")).toString());
    raw.sheet.Description = a.hasAttribute(QLatin1String("description"))
                                ? a.value(QLatin1String("description")).toString()
                                : a.value(QLatin1String("_description")).toString();
    raw.equiv = a.value(QLatin1String("equiv")).toString().simplified();
    int labels = 0;
    bool rectangle = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("Alias")) {
            const QXmlStreamAttributes alias = xml.attributes();
            QString code = alias.value(QLatin1String("part")).toString().simplified();
            if (code.isEmpty()) {
                code = alias.value(QLatin1String("name")).toString().simplified();
            }
            if (!code.isEmpty()) {
                raw.aliases.append(
                    {alias.value(QLatin1String("brand")).toString().simplified(), code});
            }
            xml.skipCurrentElement();
        } else if (name.startsWith(QLatin1String("Label-"))) {
            ++labels;
            rectangle = name == QLatin1String("Label-rectangle") && ReadRectangle(xml, raw);
            if (name != QLatin1String("Label-rectangle")) {
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // A template of its own has exactly one label shape; an equivalent has none.
    const bool shaped = labels == 1 ? rectangle : labels == 0 && !raw.equiv.isEmpty();
    raw.usable = shaped && !raw.sheet.Code.isEmpty();
    return raw;
}

QList<RawTemplate> Parse(const QByteArray& bytes, QString& error) {
    QList<RawTemplate> raws;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("Template")) {
                RawTemplate raw = ReadTemplate(xml);
                if (xml.hasError()) { // cut off: its numbers may be incomplete
                    break;
                }
                raws.append(raw);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return raws;
}

bool SameProduct(const LabelSheet& a, const QString& maker, const QString& code) {
    return a.Maker.compare(maker, Qt::CaseInsensitive) == 0 &&
           a.Code.compare(code, Qt::CaseInsensitive) == 0;
}

// Gives each equivalent the geometry of the template it names, then lists every usable
// template followed by its aliases.
void Resolve(QList<RawTemplate>& raws, LabelTemplates::ReadResult& result) {
    for (RawTemplate& raw : raws) {
        if (!raw.usable || raw.sheet.Columns > 0 || raw.equiv.isEmpty()) {
            continue;
        }
        raw.usable = false;
        for (const RawTemplate& other : raws) {
            if (other.usable && other.sheet.Columns > 0 &&
                SameProduct(other.sheet, raw.sheet.Maker, raw.equiv)) {
                LabelSheet sheet = other.sheet;
                sheet.Code = raw.sheet.Code;
                sheet.Paper = raw.sheet.Paper.isEmpty() ? other.sheet.Paper : raw.sheet.Paper;
                sheet.Description = raw.sheet.Description;
                raw.sheet = sheet;
                raw.metric = other.metric;
                raw.usable = true;
                break;
            }
        }
    }
    for (const RawTemplate& raw : raws) {
        if (!raw.usable) {
            ++result.skipped;
            continue;
        }
        LabelSheet sheet = raw.sheet;
        sheet.Description = Describe(raw.sheet.Description, sheet, raw.metric);
        result.sheets.append(sheet);
        for (const auto& [maker, code] : raw.aliases) {
            LabelSheet alias = sheet;
            alias.Maker = maker.isEmpty() ? sheet.Maker : maker;
            alias.Code = code;
            result.sheets.append(alias);
        }
    }
}

} // namespace

namespace LabelTemplates {

ReadResult Read(const QByteArray& xml) {
    ReadResult result;
    QList<RawTemplate> raws = Parse(xml, result.error);
    Resolve(raws, result);
    return result;
}

ReadResult ReadFolders(const QStringList& folders) {
    ReadResult result;
    QList<RawTemplate> raws;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList files =
            dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            QString error;
            raws += Parse(file.readAll(), error);
            if (!error.isEmpty() && result.error.isEmpty()) {
                result.error = file.fileName() + QStringLiteral(", ") + error;
            }
        }
    }
    Resolve(raws, result);
    return result;
}

QStringList InstalledFolders() {
    QStringList folders;
    for (const QString& base :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const char* sub : kTemplateSubfolders) {
            const QString folder = QDir(base).filePath(QString::fromLatin1(sub));
            if (QFileInfo(folder).isDir() && !folders.contains(folder)) {
                folders.append(folder);
            }
        }
    }
    return folders;
}

} // namespace LabelTemplates
