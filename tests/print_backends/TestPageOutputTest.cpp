// The test page read back from its PDF: each cross and each number of its scales sits at
// the distance from the paper's edges that the page states, and on the page printed with an
// adjustment they sit where the adjustment moves them.
#include "PdfOutputReader.h"
#include "print/TestPage.h"
#include "print/pdf/PdfFolderSink.h"
#include "print/pdf/PdfPagePrinter.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kTolerancePoints = 0.5;

struct PageCase {
    const char* name;
    QPageSize::PageSizeId paper;
    bool metric;
    std::optional<PrinterAdjustment> adjustment;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class TestPageOutputTest : public ::testing::TestWithParam<PageCase> {
protected:
    // Where a point meant at (x, y) points lands with the case's adjustment.
    QPointF Landed(double x, double y) const {
        const PrinterAdjustment a = GetParam().adjustment.value_or(PrinterAdjustment{});
        return {a.HorizontalOffset * kPointsPerInch + a.HorizontalScale / 100 * x,
                a.VerticalOffset * kPointsPerInch + a.VerticalScale / 100 * y};
    }

    QTemporaryDir dir;
    PdfFolderSink sink{dir.path()};
    PdfPagePrinter printer{&sink};
};

TEST_P(TestPageOutputTest, MarksSitWhereThePageSays) {
    const PageCase& c = GetParam();
    printer.SetDestination(&sink, QPageSize(c.paper));
    printer.SetAdjustment(c.adjustment.value_or(PrinterAdjustment{}));
    testpage::DrawTestPage(printer, QStringLiteral("Office Laser"), c.metric, c.adjustment);
    printer.EndDoc();
    const QString pdf = sink.LastSavedPath();
    // The page as the printer lays it out, in whole twips (Qt gives A4 in whole points).
    const QSizeF page(printer.Width() / kTwipsPerPoint, printer.Height() / kTwipsPerPoint);
    const double mark = testpage::MarkInches(c.metric) * kPointsPerInch;

    // Each cross is one shape, centred where the page says.
    for (const QPointF meant :
         {QPointF(mark, mark), QPointF(page.width() - mark, page.height() - mark)}) {
        const QPointF centre = Landed(meant.x(), meant.y());
        const QRectF area(centre - QPointF(27, 27), QSizeF(54, 54));
        const QList<QRectF> shapes = PdfOutputReader::DarkShapes(pdf, 1, area);
        ASSERT_EQ(shapes.size(), 1) << meant.x() << "," << meant.y();
        EXPECT_NEAR(shapes.first().center().x(), centre.x(), 0.3);
        EXPECT_NEAR(shapes.first().center().y(), centre.y(), 0.3);
    }

    const QString text = PdfOutputReader::AllText(pdf);
    const QString distance = c.metric ? QStringLiteral("25 mm") : QStringLiteral("1 in");
    for (const char* edge : {"left edge,", "top edge", "right edge,", "bottom edge"}) {
        EXPECT_TRUE(text.contains(distance + QStringLiteral(" from the ") + QLatin1String(edge)))
            << edge;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Printer: Office Laser")));
    EXPECT_EQ(text.contains(QStringLiteral("Adjustment: none")), !c.adjustment.has_value());

    // Every number of the four scales, at its distance from the edges it is numbered from.
    const double step = c.metric ? kPointsPerInch / 25.4 * 5 : kPointsPerInch / 4;
    const int numbers = 8 - (c.metric ? 0 : 2);
    const double gap = 864 / kTwipsPerPoint; // from the cross to its scales
    const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(pdf);
    for (int n = 1; n <= numbers; ++n) {
        const QString number = c.metric ? QString::number(5 * n) : QString::number(n / 4.0);
        const double d = n * step;
        // The places the four numbers are meant for, along each scale and just past it.
        const QList<QPointF> meant{{d, mark + gap + 5},
                                   {mark + gap + 5, d},
                                   {page.width() - d, page.height() - mark - gap - 5},
                                   {page.width() - mark - gap - 5, page.height() - d}};
        for (const QPointF& place : meant) {
            const QPointF landed = Landed(place.x(), place.y());
            int found = 0;
            for (const PdfOutputReader::Word& word : words) {
                if (word.text != number) {
                    continue;
                }
                const QPointF centre = word.box.center();
                const bool horizontal = place.x() == d || place.x() == page.width() - d;
                const double along = horizontal ? centre.x() - landed.x() : centre.y() - landed.y();
                const double across =
                    horizontal ? centre.y() - landed.y() : centre.x() - landed.x();
                if (std::abs(along) < kTolerancePoints && std::abs(across) < 8) {
                    ++found;
                }
            }
            EXPECT_EQ(found, 1) << number.toStdString() << " at " << place.x() << "," << place.y();
        }
    }
}

PrinterAdjustment Moved() {
    PrinterAdjustment adjustment;
    adjustment.HorizontalOffset = 0.1;
    adjustment.VerticalOffset = -0.05;
    adjustment.HorizontalScale = 101;
    adjustment.VerticalScale = 99;
    return adjustment;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TestPageOutputTest,
    ::testing::Values(PageCase{"letter", QPageSize::Letter, false, std::nullopt},
                      PageCase{"a4", QPageSize::A4, true, std::nullopt},
                      PageCase{"letter adjusted", QPageSize::Letter, false, Moved()},
                      PageCase{"a4 adjusted", QPageSize::A4, true, Moved()}));

} // namespace
