// The preview's page is the printed page: the PDF of the same job, rasterised by pdftoppm,
// matches the preview's picture of the paper pixel for pixel, within anti-aliasing.
#include "PreviewFixture.h"
#include "ui/PrintPreviewPicture.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDpi = 60;
// The share of the ink by which anti-aliasing may differ, and the share that a shift by a
// twentieth of an inch makes (measured: 0.13 to 0.23, and 0.57 to 0.69).
constexpr double kMostDifference = 0.3;
constexpr double kShiftSeen = 0.5;

// Page 1 of pdf at kDpi, grey.
QImage Rasterise(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("job.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        return {};
    }
    file.close();
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-singlefile"), QStringLiteral("-png"), file.fileName(),
                    dir.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0) {
        return {};
    }
    return QImage(dir.filePath(QStringLiteral("page.png")))
        .convertToFormat(QImage::Format_Grayscale8);
}

// Greys smoothed over 3 x 3 pixels: rasterisers differ in how they shade the edges of
// strokes and round positions within a pixel, not in where the strokes are.
std::vector<int> Smoothed(const QImage& image, int dx) {
    const int w = image.width();
    const int h = image.height();
    auto grey = [&](int x, int y) {
        x += dx;
        return x >= 0 && x < w && y >= 0 && y < h ? int(image.constScanLine(y)[x]) : 255;
    };
    std::vector<int> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int v = -1; v <= 1; ++v) {
                for (int u = -1; u <= 1; ++u) {
                    sum += grey(x + u, y + v);
                }
            }
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum / 9;
        }
    }
    return out;
}

struct Comparison {
    double ink = 0;        // how much darker than white the printed page is, summed
    double difference = 0; // how far the preview's greys are from the printed ones, summed
    double Ratio() const { return ink > 0 ? difference / ink : 1.0; }
};

// printed against preview, the preview read dx pixels to the right.
Comparison Compare(const QImage& printed, const QImage& preview, int dx = 0) {
    const std::vector<int> a = Smoothed(printed, 0);
    const std::vector<int> b = Smoothed(preview, dx);
    Comparison result;
    for (std::size_t i = 0; i < a.size(); ++i) {
        result.ink += 255 - a[i];
        result.difference += std::abs(a[i] - b[i]);
    }
    return result;
}

struct MatchCase {
    const char* label;
    qint16 tab;
    int feedMethod;
    bool no10;
    int pages;
};

class PreviewMatchesPrint : public PreviewFixture,
                            public ::testing::WithParamInterface<MatchCase> {};

TEST_P(PreviewMatchesPrint, ThePreviewPageIsThePrintedPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed (poppler-utils)";
    }
    const MatchCase& c = GetParam();
    state.FeedMethod = qint16(c.feedMethod);
    if (c.no10) {
        state.CurrentEnvelopeType = kNo10;
    }
    PrintJobs jobs(state, printers, prompts, host, {});
    const PrintPreview preview =
        c.tab == tabs::kEnvelopes ? jobs.EnvelopePreview() : jobs.LabelsPreview();
    ASSERT_TRUE(preview.Drawable);
    const QImage page =
        DrawPreviewPicture(preview, kDpi).Page.convertToFormat(QImage::Format_Grayscale8);

    if (c.tab == tabs::kEnvelopes) {
        jobs.EnvelopePrint();
    } else {
        ASSERT_TRUE(jobs.LabelsPrint());
    }
    ASSERT_EQ(printers.sink.jobs.size(), 1) << prompts.all.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printers.sink.jobs[0].pageCount, c.pages);
    const QImage printed = Rasterise(printers.sink.jobs[0].pdf);
    ASSERT_FALSE(printed.isNull());
    ASSERT_EQ(page.size(), printed.size()) << c.label;

    if (qEnvironmentVariableIsSet("PLIMBO_KEEP_PREVIEW")) {
        printed.save(QStringLiteral("/tmp/printed-%1.png").arg(c.tab * 10 + c.feedMethod));
        page.save(QStringLiteral("/tmp/preview-%1.png").arg(c.tab * 10 + c.feedMethod));
    }
    const Comparison same = Compare(printed, page);
    const Comparison shifted = Compare(printed, page, 3);
    std::printf("%s: difference %.3f of the ink; %.3f when shifted by 1/20 in\n", c.label,
                same.Ratio(), shifted.Ratio());
    EXPECT_GT(same.ink, 255.0 * 500) << c.label << ": the job printed next to nothing";
    EXPECT_LT(same.Ratio(), kMostDifference) << c.label;
    // The comparison sees a shift of a twentieth of an inch.
    EXPECT_GT(shifted.Ratio(), kShiftSeen) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PreviewMatchesPrint,
    ::testing::Values(MatchCase{"envelope, feed method 4, barcode", tabs::kEnvelopes, 4, false, 1},
                      MatchCase{"No. 10, feed method 1, barcode", tabs::kEnvelopes, 1, true, 1},
                      MatchCase{"labels over two sheets", tabs::kLabels, 0, false, 2}));

// A list run's picture is its first sheet, or its first envelope, with the list's own
// addresses, shrunk to fit as the run shrinks them; a run that cuts text on that page says so.
struct ListMatchCase {
    const char* label;
    qint16 tab;
    bool cutOnFirstPage;
    int pages;
};

class ListPreviewMatchesPrint : public PreviewFixture,
                                public ::testing::WithParamInterface<ListMatchCase> {};

TEST_P(ListPreviewMatchesPrint, ThePreviewPageIsTheRunsFirstPrintedPage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed (poppler-utils)";
    }
    const ListMatchCase& c = GetParam();
    state.CurrTab = c.tab;
    QStringList addresses;
    for (int i = 1; i <= 8; ++i) {
        addresses.append(
            QStringLiteral("Member %1\r\n%1 Club Road\r\nSpringfield, IL 62704").arg(i));
    }
    // Shrunk to fit its label; and one that no size fits.
    addresses[1] = QStringLiteral("Dr. Bartholomew Fitzwilliam-Montgomery III\r\n2 Club Road");
    addresses[c.cutOnFirstPage ? 0 : 7] = QStringLiteral(
        "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL\r\nM\r\nN\r\nO\r\nP\r\nQ");
    PrintJobs jobs(state, printers, prompts, host, {});
    const PrintPreview preview = c.tab == tabs::kEnvelopes ? jobs.ListEnvelopePreview(addresses)
                                                           : jobs.ListLabelsPreview(addresses);
    ASSERT_TRUE(preview.Drawable);
    const PreviewPicture picture = DrawPreviewPicture(preview, kDpi);
    const QImage page = picture.Page.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(!picture.Warning.isEmpty(), c.cutOnFirstPage) << picture.Warning.toStdString();

    const PrintJobs::ListRunResult run = jobs.ListPrintClick(addresses);
    ASSERT_EQ(run.Outcome, PrintJobs::ListOutcome::Printed)
        << prompts.all.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(run.Warning.isEmpty()); // the run cuts the one that fits at no size
    ASSERT_EQ(printers.sink.jobs.size(), 1);
    EXPECT_EQ(printers.sink.jobs[0].pageCount, c.pages);
    const QImage printed = Rasterise(printers.sink.jobs[0].pdf);
    ASSERT_FALSE(printed.isNull());
    ASSERT_EQ(page.size(), printed.size()) << c.label;
    const Comparison same = Compare(printed, page);
    const Comparison shifted = Compare(printed, page, 3);
    std::printf("%s: difference %.3f of the ink; %.3f when shifted by 1/20 in\n", c.label,
                same.Ratio(), shifted.Ratio());
    EXPECT_GT(same.ink, 255.0 * 500) << c.label << ": the job printed next to nothing";
    EXPECT_LT(same.Ratio(), kMostDifference) << c.label;
    EXPECT_GT(shifted.Ratio(), kShiftSeen) << c.label;
}

// The label type starts at row 9 of 10: the first sheet takes six of the eight labels.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListPreviewMatchesPrint,
    ::testing::Values(ListMatchCase{"labels, cut on a later sheet", tabs::kLabels, false, 2},
                      ListMatchCase{"labels, cut on the first sheet", tabs::kLabels, true, 2},
                      ListMatchCase{"envelopes", tabs::kEnvelopes, true, 8}));

} // namespace
