// A list run prints an address too large for its label in a smaller font, just small enough:
// read back from the PDF, its words are smaller than a fitting address's and lie within their
// label, filling it to its right edge or its bottom.
#include "PdfOutputReader.h"
#include "print/ListPrint.h"
#include "print/pdf/PdfFileSink.h"
#include "print/pdf/PdfPagePrinter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr double kPointsPerInch = 72.0;
// Text measured by the printer and read back by poppler differ by a little.
constexpr double kTolerancePoints = 0.5;

class ListShrinkOutputTest : public ::testing::Test {
protected:
    ListShrinkOutputTest() {
        state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 12, 0, 0, 0};
        // 3 x 10 labels of 2 5/8 x 1 in on Letter.
        state.CurrentLabelType = {
            3, QStringLiteral("Address"), 3, 10, 0.5f, 0.1875f, 1.0f, 2.625f, 1.0f, 1.0f, false};
    }

    // The label at column (from 1) of the first row, in points.
    QRectF Label(int column) const {
        const LabelType& type = state.CurrentLabelType;
        return QRectF((type.LeftMargin + (column - 1) * type.Width) * kPointsPerInch,
                      type.TopMargin * kPointsPerInch, type.Width * kPointsPerInch,
                      type.Height * kPointsPerInch);
    }

    // The words printed inside the label at column.
    static QList<PdfOutputReader::Word> WordsIn(const QList<PdfOutputReader::Word>& words,
                                                const QRectF& label) {
        QList<PdfOutputReader::Word> inside;
        for (const PdfOutputReader::Word& word : words) {
            if (label
                    .adjusted(-kTolerancePoints, -kTolerancePoints, kTolerancePoints,
                              kTolerancePoints)
                    .contains(word.box)) {
                inside.append(word);
            }
        }
        return inside;
    }

    MainWindowState state;
    QTemporaryDir dir;
};

struct OutputCase {
    const char* label;
    QString address;
    bool wide; // too wide rather than too high
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.label;
}

class ShrinkOutput : public ListShrinkOutputTest,
                     public ::testing::WithParamInterface<OutputCase> {};

TEST_P(ShrinkOutput, TheLargeAddressIsSmallerAndStaysWithinItsLabel) {
    const OutputCase& c = GetParam();
    const QString path = dir.filePath(QStringLiteral("labels.pdf"));
    PdfFileSink sink(path, false);
    PdfPagePrinter printer(&sink);
    const QString fitting = QStringLiteral("Ann Short\r\nDover");
    const listprint::LabelRun run =
        listprint::PrintLabels(printer, state, {fitting, c.address, fitting});
    ASSERT_EQ(run.labels, 3);
    EXPECT_EQ(run.shrunk, 1) << c.label;
    EXPECT_TRUE(run.cuts.addresses.isEmpty()) << c.label;

    const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(path);
    const QList<PdfOutputReader::Word> first = WordsIn(words, Label(1));
    const QList<PdfOutputReader::Word> large = WordsIn(words, Label(2));
    const QList<PdfOutputReader::Word> third = WordsIn(words, Label(3));
    ASSERT_FALSE(first.isEmpty());
    // Every word of the large address lies within its label.
    EXPECT_EQ(large.size(), c.address.split(QRegularExpression(QStringLiteral("\\s+"))).size())
        << c.label;
    ASSERT_FALSE(large.isEmpty());

    // Word heights go with the font size, the face being the same.
    const double size = 12.0 * large.first().box.height() / first.first().box.height();
    EXPECT_GE(size, listprint::kSmallestShrunkFontPoints) << c.label;
    EXPECT_LT(size, 11.5) << c.label;
    // The fitting address after it is back at the chosen size.
    ASSERT_FALSE(third.isEmpty());
    EXPECT_NEAR(third.first().box.height(), first.first().box.height(), 0.01);

    // Just small enough: the text reaches nearly to the label's right edge or bottom.
    double right = 0;
    double bottom = 0;
    for (const PdfOutputReader::Word& word : large) {
        right = std::max(right, word.box.right());
        bottom = std::max(bottom, word.box.bottom());
    }
    const QRectF label = Label(2);
    const double filled =
        c.wide ? (right - label.left()) / label.width() : (bottom - label.top()) / label.height();
    EXPECT_GT(filled, 0.95) << c.label << ": " << filled;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShrinkOutput,
    ::testing::Values(
        OutputCase{"a long line",
                   QStringLiteral("Mrs Henrietta Fotheringay\r\n17 Tuckton Way\r\nTuckton W, "
                                  "Buckinghamshire HP99 9ZZ"),
                   true},
        OutputCase{"too many lines",
                   QStringLiteral("Ann\r\nFlat 2\r\nOak House\r\nHigh Street\r\nDover\r\nKent"),
                   false}));

} // namespace
