#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What poppler's tools read back from a PDF, in points (1/72 inch) from the page's top-left
// corner. Each reader records a test failure when its tool does not run.
namespace PdfOutputReader {

struct Facts {
    int pages = 0;
    QList<QSizeF> pageSizes; // per page, as shown (width x height)
    QString title;
    QString keywords;
};

struct Word {
    int page = 0; // from 1
    QString text;
    QRectF box; // the top is the top of the font's ascent, as the printer places text
};

Facts ReadFacts(const QString& pdfPath);
QList<Word> ReadWords(const QString& pdfPath);
// The words of all pages joined by spaces.
QString AllText(const QString& pdfPath);
// The separate dark shapes inside area (points) of one page, as rectangles in points,
// sorted left to right, top to bottom; rendered at a resolution where a pixel is 1/8 point.
QList<QRectF> DarkShapes(const QString& pdfPath, int page, const QRectF& area);
// The names of the fonts the PDF embeds, one entry per embedded font object.
QStringList EmbeddedFonts(const QString& pdfPath);

} // namespace PdfOutputReader
