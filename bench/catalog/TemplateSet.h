#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// A made-up set of installed label templates about as large as a full distribution's: files
// of 100 products each, half on A4 in millimetres and half on US Letter in points, with an
// alias on every third product, an equivalent on every fifth and a CD label (which the
// catalogue leaves out) on every fifth, with the meta data and markup real files carry.
namespace TemplateSet {

inline QByteArray Product(int i) {
    const QByteArray part = QByteArray::number(20000 + i);
    const QByteArray maker = "Maker" + QByteArray::number(i % 9);
    if (i % 5 == 4) {
        // The same paper as the product it names.
        const QByteArray paper = (i - 9) % 2 == 0 ? "A4" : "US-Letter";
        return "  <Template brand=\"" + maker + "\" part=\"" + part + "\" size=\"" + paper +
               "\" equiv=\"" + QByteArray::number(20000 + i - 9) +
               "\" _description=\"Equivalent labels\"/>\n";
    }
    const bool metric = i % 2 == 0;
    QByteArray xml = "  <Template brand=\"" + maker + "\" part=\"" + part + "\" size=\"" +
                     (metric ? "A4" : "US-Letter") + "\" _description=\"Address labels\">\n" +
                     "    <Meta category=\"label\"/>\n    <Meta category=\"mail\"/>\n" +
                     "    <Meta product_url=\"https://labels.example/products/" + part + "\"/>\n";
    if (i % 3 == 0) {
        xml += "    <Alias brand=\"Other" + QByteArray::number(i % 4) + "\" part=\"A" + part +
               "\"/>\n";
    }
    if (i % 5 == 2) {
        return xml + "    <Label-cd id=\"0\" radius=\"58.5mm\" hole=\"18mm\" waste=\"5pt\">\n"
                     "      <Markup-margin size=\"5pt\"/>\n"
                     "      <Markup-circle x0=\"58.5mm\" y0=\"58.5mm\" radius=\"20mm\"/>\n"
                     "      <Markup-line x1=\"0mm\" y1=\"58.5mm\" x2=\"117mm\" y2=\"58.5mm\"/>\n"
                     "      <Layout nx=\"1\" ny=\"2\" x0=\"46.5mm\" y0=\"21.5mm\" dx=\"0mm\" "
                     "dy=\"137mm\"/>\n"
                     "    </Label-cd>\n  </Template>\n";
    }
    xml += metric ? "    <Label-rectangle id=\"0\" width=\"63.5mm\" height=\"38.1mm\" "
                    "round=\"2mm\" x_waste=\"0mm\" y_waste=\"0mm\">\n"
                    "      <Markup-margin size=\"1.5mm\"/>\n"
                    "      <Markup-line x1=\"0mm\" y1=\"19.05mm\" x2=\"63.5mm\" y2=\"19.05mm\"/>\n"
                    "      <Layout nx=\"3\" ny=\"7\" x0=\"7.25mm\" y0=\"15.15mm\" dx=\"66mm\" "
                    "dy=\"38.1mm\"/>\n"
                  : "    <Label-rectangle id=\"0\" width=\"189pt\" height=\"72pt\" round=\"5pt\" "
                    "x_waste=\"0pt\" y_waste=\"0pt\">\n"
                    "      <Markup-margin size=\"5pt\"/>\n"
                    "      <Markup-line x1=\"0pt\" y1=\"36pt\" x2=\"189pt\" y2=\"36pt\"/>\n"
                    "      <Layout nx=\"3\" ny=\"10\" x0=\"11.25pt\" y0=\"36pt\" dx=\"200pt\" "
                    "dy=\"72pt\"/>\n";
    return xml + "    </Label-rectangle>\n  </Template>\n";
}

// Writes the products into folder (created), 100 to a file; false when a file cannot be
// written.
inline bool Write(const QString& folder, int products) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    for (int first = 0; first < products; first += 100) {
        QFile file(
            QDir(folder).filePath(QStringLiteral("bench-%1-templates.xml").arg(first / 100)));
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        QByteArray xml = "<?xml version=\"1.0\"?>\n<Glabels-templates>\n";
        for (int i = first; i < first + 100 && i < products; ++i) {
            xml += Product(i);
        }
        xml += "</Glabels-templates>\n";
        if (file.write(xml) != xml.size()) {
            return false;
        }
    }
    return true;
}

} // namespace TemplateSet
