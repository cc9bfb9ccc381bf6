#include "catalog/LabelTemplateReader.h"

#include "catalog/LengthText.h"
#include "catalog/ProductMatch.h"
#include "catalog/TemplatePaper.h"
#include "core/Units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace {

// Where label programs keep template files: under the user's configuration folder, in the
// home folder, and under each desktop data folder.
const char* const kUserConfigSubfolders[] = {"libglabels/templates", "glabels.org/glabels-qt"};
const char* const kHomeSubfolder = ".glabels";
const char* const kDataSubfolders[] = {"glabels-qt/templates", "libglabels-3.0/templates",
                                       "glabels/templates"};

// Sheets above this many labels across or down cannot be a label type's 16-bit count, and
// no product comes near.
constexpr int kMostLabelsAcross = 1000;

// How far a grid may reach past its page's edge and still be taken as on it: rounding in
// the files' figures, well below any typing slip.
constexpr double kPageSlack = 1.0 / units::kMillimetresPerInch;

enum class PageKind {
    Sized, // a paper of known size, or "Other" with a width and height
    Named, // a paper ID this reader does not know: named, not checked
    None,  // a roll, or no page given
};

// One <Template> as read, before equivalents are resolved.
struct RawTemplate {
    LabelSheet sheet; // maker, code, description, paper; geometry when it has its own
    QString equiv;    // the part of the same maker whose geometry it shares
    bool usable = false;
    bool metricLabel = false; // the label's size was written in millimetres or centimetres
    PageKind page = PageKind::None;
    TemplatePaper::Paper paper;
    QList<ProductName> aliases;
};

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

// A layout length that may be left out: absent (or empty) reads as 0, as label programs
// read it; an unreadable one is bad.
struct LayoutLength {
    double inches = 0;
    bool absent = false;
    bool bad = false;
};

LayoutLength Optional(const QXmlStreamAttributes& attributes, const char* name) {
    const QStringView text = attributes.value(QLatin1String(name)).trimmed();
    if (text.isEmpty()) {
        return {0, true, false};
    }
    const auto inches = LengthText::ToInches(text);
    return inches ? LayoutLength{*inches, false, false} : LayoutLength{0, false, true};
}

QString Inches(double value) {
    return QString::number(value, 'g', 4);
}

// Millimetres as makers state them, to a tenth.
QString Millimetres(double inches) {
    return QString::number(std::round(units::InchesToMillimetres(inches) * 10) / 10, 'g', 6);
}

// "100 x 150 mm", "4 x 6 in": a size width by height.
QString SizeText(double width, double height, bool metric) {
    return metric ? Millimetres(width) + QStringLiteral(" x ") + Millimetres(height) +
                        QStringLiteral(" mm")
                  : Inches(width) + QStringLiteral(" x ") + Inches(height) + QStringLiteral(" in");
}

// "address labels 1 x 2.625 in, 3 x 10": the label's size as its market writes it (inches
// height by width on North American paper, millimetres width by height on metric paper),
// then labels across by down.
QString Describe(const QString& description, const LabelSheet& sheet, bool metric) {
    const QString size = metric ? SizeText(sheet.LabelWidth, sheet.LabelHeight, true)
                                : SizeText(sheet.LabelHeight, sheet.LabelWidth, false);
    QString text = description.simplified();
    if (!text.isEmpty()) {
        text += u' ';
    }
    return text + size + QStringLiteral(", ") + QString::number(sheet.Columns) +
           QStringLiteral(" x ") + QString::number(sheet.Rows);
}

// The page from the template's size, width and height attributes.
void ReadPage(const QXmlStreamAttributes& a, RawTemplate& raw) {
    const QString size = a.value(QLatin1String("size")).toString().simplified();
    if (const auto paper = TemplatePaper::Named(size)) {
        raw.page = PageKind::Sized;
        raw.paper = *paper;
    } else if (size.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0) {
        const auto width = Length(a, "width");
        const auto height = Length(a, "height");
        if (width && height && *width > 0 && *height > 0) {
            const bool metric = IsMetric(a.value(QLatin1String("width")));
            raw.page = PageKind::Sized;
            raw.paper = {SizeText(*width, *height, metric), *width, *height, metric};
        }
    } else if (!size.isEmpty() && size.compare(QLatin1String("roll"), Qt::CaseInsensitive) != 0) {
        raw.page = PageKind::Named;
        raw.paper.Name = size;
    }
    raw.sheet.Paper = raw.paper.Name;
}

// Reads a <Label-rectangle> and its one <Layout> into the sheet; false when a size or count
// is missing, a number is unreadable, several columns or rows have no step, or there is not
// exactly one layout.
bool ReadRectangle(QXmlStreamReader& xml, RawTemplate& raw) {
    const QXmlStreamAttributes label = xml.attributes();
    const auto width = Length(label, "width");
    const auto height = Length(label, "height");
    raw.metricLabel = IsMetric(label.value(QLatin1String("width")));
    int layouts = 0;
    bool good = width && height && *width > 0 && *height > 0;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Layout")) {
            ++layouts;
            const QXmlStreamAttributes a = xml.attributes();
            const auto nx = Count(a, "nx");
            const auto ny = Count(a, "ny");
            const LayoutLength x0 = Optional(a, "x0");
            const LayoutLength y0 = Optional(a, "y0");
            const LayoutLength dx = Optional(a, "dx");
            const LayoutLength dy = Optional(a, "dy");
            // No step between several columns or rows would print them on one another.
            const bool stepped =
                nx && ny && (*nx == 1 || dx.inches > 0) && (*ny == 1 || dy.inches > 0);
            if (!stepped || x0.bad || y0.bad || dx.bad || dy.bad || !good) {
                good = false;
            } else {
                LabelSheet& s = raw.sheet;
                s.Columns = qint16(*nx);
                s.Rows = qint16(*ny);
                s.LeftMargin = x0.inches;
                s.TopMargin = y0.inches;
                s.LabelWidth = *width;
                s.LabelHeight = *height;
                // A single column or row often gives no step: the label's size is the step.
                s.ColumnPitch = dx.inches > 0 ? dx.inches : *width;
                s.RowPitch = dy.inches > 0 ? dy.inches : *height;
            }
        }
        xml.skipCurrentElement();
    }
    return good && layouts == 1;
}

QString Attribute(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toString().simplified();
}

RawTemplate ReadTemplate(QXmlStreamReader& xml) {
    RawTemplate raw;
    const QXmlStreamAttributes a = xml.attributes();
    raw.sheet.Maker = Attribute(a, "brand");
    raw.sheet.Code = Attribute(a, "part");
    if (raw.sheet.Code.isEmpty()) { // older files name the product in one attribute
        raw.sheet.Code = Attribute(a, "name");
    }
    ReadPage(a, raw);
    raw.sheet.Description = a.hasAttribute(QLatin1String("description"))
                                ? a.value(QLatin1String("description")).toString()
                                : a.value(QLatin1String("_description")).toString();
    raw.equiv = Attribute(a, "equiv");
    int labels = 0;
    bool rectangle = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("Alias")) {
            const QXmlStreamAttributes alias = xml.attributes();
            QString code = Attribute(alias, "part");
            if (code.isEmpty()) {
                code = Attribute(alias, "name");
            }
            if (!code.isEmpty()) {
                raw.aliases.append({Attribute(alias, "brand"), code});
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

// The template an equivalent names: one of the same maker with that code and geometry of its
// own (or already taken), the exact spelling first.
const RawTemplate* EquivalentOf(const RawTemplate& raw, const QList<RawTemplate>& raws,
                                const QHash<QString, QList<qsizetype>>& byCode) {
    const QList<qsizetype> candidates = byCode.value(LabelSheets::CodeKey(raw.equiv));
    for (const bool exact : {true, false}) {
        for (const qsizetype i : candidates) {
            const RawTemplate& other = raws[i];
            if (!other.usable || other.sheet.Columns == 0) {
                continue;
            }
            const bool same =
                exact ? other.sheet.Maker.compare(raw.sheet.Maker, Qt::CaseInsensitive) == 0 &&
                            other.sheet.Code.compare(raw.equiv, Qt::CaseInsensitive) == 0
                      : LabelSheets::SameMaker(other.sheet.Maker, raw.sheet.Maker) &&
                            LabelSheets::SameCode(other.sheet.Code, raw.equiv);
            if (same) {
                return &other;
            }
        }
    }
    return nullptr;
}

// Gives an equivalent the geometry of the template it names, keeping its own names and
// (when it has one) its own page; false when there is no such template.
bool TakeEquivalent(RawTemplate& raw, const QList<RawTemplate>& raws,
                    const QHash<QString, QList<qsizetype>>& byCode) {
    const RawTemplate* other = EquivalentOf(raw, raws, byCode);
    if (other == nullptr) {
        return false;
    }
    LabelSheet sheet = other->sheet;
    sheet.Maker = raw.sheet.Maker;
    sheet.Code = raw.sheet.Code;
    sheet.Description = raw.sheet.Description;
    sheet.FiguresOf = {{other->sheet.Maker, other->sheet.Code}};
    sheet.FiguresOf += other->sheet.FiguresOf;
    if (raw.page == PageKind::None) {
        raw.page = other->page;
        raw.paper = other->paper;
    }
    sheet.Paper = raw.paper.Name;
    raw.sheet = sheet;
    raw.metricLabel = other->metricLabel;
    return true;
}

// On a page: a roll has none, and a grid must not run off its page.
bool OnItsPage(const RawTemplate& raw) {
    if (raw.page == PageKind::None) {
        return false;
    }
    if (raw.page == PageKind::Named) {
        return true;
    }
    const LabelSheet& s = raw.sheet;
    const double right = s.LeftMargin + (s.Columns - 1) * s.ColumnPitch + s.LabelWidth;
    const double bottom = s.TopMargin + (s.Rows - 1) * s.RowPitch + s.LabelHeight;
    return right <= raw.paper.Width + kPageSlack && bottom <= raw.paper.Height + kPageSlack;
}

// Gives each equivalent the geometry of the template it names, then lists every usable
// template followed by its aliases.
void Resolve(QList<RawTemplate>& raws, LabelTemplates::ReadResult& result) {
    QHash<QString, QList<qsizetype>> byCode;
    for (qsizetype i = 0; i < raws.size(); ++i) {
        if (raws[i].usable) {
            byCode[LabelSheets::CodeKey(raws[i].sheet.Code)].append(i);
        }
    }
    for (RawTemplate& raw : raws) {
        if (raw.usable && raw.sheet.Columns == 0 && !raw.equiv.isEmpty()) {
            raw.usable = TakeEquivalent(raw, raws, byCode);
        }
    }
    for (const RawTemplate& raw : raws) {
        if (!raw.usable || !OnItsPage(raw)) {
            ++result.skipped;
            continue;
        }
        const bool metric = raw.page == PageKind::Sized ? raw.paper.Metric : raw.metricLabel;
        LabelSheet sheet = raw.sheet;
        sheet.Description = Describe(raw.sheet.Description, sheet, metric);
        result.sheets.append(sheet);
        for (const ProductName& name : raw.aliases) {
            LabelSheet alias = sheet;
            alias.Maker = name.Maker.isEmpty() ? sheet.Maker : name.Maker;
            alias.Code = name.Code;
            alias.FiguresOf = {{sheet.Maker, sheet.Code}};
            alias.FiguresOf += sheet.FiguresOf;
            result.sheets.append(alias);
        }
    }
}

void AddIfFolder(QStringList& folders, const QString& folder) {
    if (QFileInfo(folder).isDir() && !folders.contains(folder)) {
        folders.append(folder);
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
            dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.template")},
                          QDir::Files | QDir::Readable, QDir::Name);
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
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    for (const char* sub : kUserConfigSubfolders) {
        AddIfFolder(folders, config.filePath(QString::fromLatin1(sub)));
    }
    AddIfFolder(folders, QDir::home().filePath(QString::fromLatin1(kHomeSubfolder)));
    for (const QString& base :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const char* sub : kDataSubfolders) {
            AddIfFolder(folders, QDir(base).filePath(QString::fromLatin1(sub)));
        }
    }
    return folders;
}

} // namespace LabelTemplates
