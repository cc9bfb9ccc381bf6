#include "PdfOutputReader.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace PdfOutputReader {

namespace {

constexpr int kPixelsPerPoint = 8;
constexpr int kDarkLimit = 128; // grey values below this count as ink

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(u' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

Facts ReadFacts(const QString& pdfPath) {
    Facts facts;
    const QString text = QString::fromUtf8(
        Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("100000"), pdfPath}));
    static const QRegularExpression pageSize(
        QStringLiteral(R"(^Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+) pts)"));
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:"))) {
            facts.pages = line.mid(6).trimmed().toInt();
        } else if (line.startsWith(QLatin1String("Title:"))) {
            facts.title = line.mid(6).trimmed();
        } else if (line.startsWith(QLatin1String("Keywords:"))) {
            facts.keywords = line.mid(9).trimmed();
        } else if (const auto match = pageSize.match(line); match.hasMatch()) {
            facts.pageSizes.append(
                QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()));
        }
    }
    return facts;
}

QList<Word> ReadWords(const QString& pdfPath) {
    QList<Word> words;
    QXmlStreamReader xml(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            Word word;
            word.page = page;
            word.box = QRectF(QPointF(a.value(QLatin1String("xMin")).toDouble(),
                                      a.value(QLatin1String("yMin")).toDouble()),
                              QPointF(a.value(QLatin1String("xMax")).toDouble(),
                                      a.value(QLatin1String("yMax")).toDouble()));
            word.text = xml.readElementText();
            words.append(word);
        }
    }
    return words;
}

QString AllText(const QString& pdfPath) {
    QStringList texts;
    for (const Word& word : ReadWords(pdfPath)) {
        texts.append(word.text);
    }
    return texts.join(u' ');
}

QList<QRectF> DarkShapes(const QString& pdfPath, int page, const QRectF& area) {
    QTemporaryDir dir;
    const QRect pixels(int(area.x() * kPixelsPerPoint), int(area.y() * kPixelsPerPoint),
                       int(area.width() * kPixelsPerPoint), int(area.height() * kPixelsPerPoint));
    const QString stem = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(72 * kPixelsPerPoint),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
         QStringLiteral("-x"), QString::number(pixels.x()), QStringLiteral("-y"),
         QString::number(pixels.y()), QStringLiteral("-W"), QString::number(pixels.width()),
         QStringLiteral("-H"), QString::number(pixels.height()), QStringLiteral("-singlefile"),
         pdfPath, stem});
    const QImage image(stem + QStringLiteral(".pgm"));
    if (image.isNull()) {
        ADD_FAILURE() << "no rendering of page " << page << " of " << pdfPath.toStdString();
        return {};
    }
    // Connected dark pixels, found by flood fill; each shape's bounding box.
    const int w = image.width();
    const int h = image.height();
    QList<bool> seen(qsizetype(w) * h, false);
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < kDarkLimit; };
    QList<QRectF> shapes;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || !dark(x0, y0)) {
                continue;
            }
            QRect bounds(x0, y0, 1, 1);
            QList<QPoint> stack{{x0, y0}};
            seen[y0 * w + x0] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                bounds = bounds.united(QRect(p, QSize(1, 1)));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h &&
                        !seen[q.y() * w + q.x()] && dark(q.x(), q.y())) {
                        seen[q.y() * w + q.x()] = true;
                        stack.append(q);
                    }
                }
            }
            shapes.append(QRectF(area.x() + bounds.x() / double(kPixelsPerPoint),
                                 area.y() + bounds.y() / double(kPixelsPerPoint),
                                 bounds.width() / double(kPixelsPerPoint),
                                 bounds.height() / double(kPixelsPerPoint)));
        }
    }
    std::sort(shapes.begin(), shapes.end(), [](const QRectF& a, const QRectF& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    return shapes;
}

QStringList EmbeddedFonts(const QString& pdfPath) {
    QStringList fonts;
    const QStringList lines =
        QString::fromUtf8(Run(QStringLiteral("pdffonts"), {pdfPath})).split(u'\n');
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the header and its rule
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        // ... emb sub uni object-number generation
        if (columns.size() >= 7 && columns[columns.size() - 5] == QLatin1String("yes")) {
            fonts.append(columns.first());
        }
    }
    return fonts;
}

} // namespace PdfOutputReader
