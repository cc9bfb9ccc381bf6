// Whole envelope and label jobs through the real backend, on the private CUPS queue and on
// the built-in PDF printer: the ink of every line and bar must land where the placement
// rules put it, on the right number of sheets, from the chosen tray.
#include "CupsTestServer.h"
#include "PdfOutputReader.h"
#include "print/IntelligentMail.h"
#include "print/PrintJobs.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/CupsServerPromise.h"
#include "support/FakeUserPrompts.h"
#include "support/QuietPrintHost.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr double kTolerancePoints = 0.5;
// A POSTNET bar is 1.08 pt wide and postal readers allow 0.36 pt either way; the PDF is read
// back at 1/8 pt a pixel, so a bar is held to a little more than a pixel.
constexpr double kBarTolerancePoints = 0.15;
constexpr double kTwipsPerInch = 1440.0;

double Pt(double twips) {
    return twips / 20.0;
}

enum class Route { BuiltInPdf, CupsQueue };

struct JobCase {
    Route route;
    int variant; // the feed method for envelopes, LabelOrientation for labels
};

void PrintTo(const JobCase& c, std::ostream* os) {
    *os << (c.route == Route::CupsQueue ? "CUPS queue" : "Save as PDF") << ", " << c.variant;
}

std::string CaseName(const ::testing::TestParamInfo<JobCase>& info) {
    return (info.param.route == Route::CupsQueue ? "Cups" : "Pdf") +
           std::to_string(info.param.variant);
}

class PrintJobOutput : public ::testing::TestWithParam<JobCase> {
protected:
    void SetUp() override {
        if (GetParam().route == Route::CupsQueue) {
            PLIMBO_SKIP_WITHOUT_CUPS_SERVER(CupsTestServer::SkipReason());
            printers = std::make_unique<CupsPrinterCollection>(pdfDir.path());
            printerName = CupsTestServer::Queue();
        } else {
            printers = std::make_unique<CupsPrinterCollection>(
                pdfDir.path(), CupsPrinterCollection::CupsAccess::Skip);
            printerName = CupsPrinterCollection::kPdfPrinterName;
        }
        jobs = std::make_unique<PrintJobs>(state, *printers, prompts, host, [this] { ++sounds; });
    }

    // The PDF the job produced.
    QString Output() const {
        if (GetParam().route == Route::BuiltInPdf) {
            return printers->LastSavedPdf();
        }
        return printers->LastCupsJobId() > 0
                   ? CupsTestServer::WaitForOutput(printers->LastCupsJobId())
                   : QString();
    }

    // A rectangle of the page as drawn (points) where it is on the paper that comes out:
    // the CUPS filters turn a landscape page a quarter turn counter-clockwise onto the
    // queue's portrait paper.
    QRectF OnPaper(const QRectF& drawn, bool landscape) const {
        if (GetParam().route == Route::BuiltInPdf || !landscape) {
            return drawn;
        }
        const double width = Pt(11 * kTwipsPerInch);
        return QRectF(QPointF(drawn.top(), width - drawn.right()),
                      QPointF(drawn.bottom(), width - drawn.left()));
    }

    QSizeF PaperSize(bool landscape) const {
        return GetParam().route == Route::CupsQueue || !landscape ? QSizeF(612, 792)
                                                                  : QSizeF(792, 612);
    }

    QTemporaryDir pdfDir;
    std::unique_ptr<CupsPrinterCollection> printers;
    QString printerName;
    MainWindowState state;
    FakeUserPrompts prompts;
    QuietPrintHost host;
    int sounds = 0;
    std::unique_ptr<PrintJobs> jobs;
};

// Where the ink of each line of an address block must be, in points on the drawn page:
// lines start at (x, y) and stack by the font's line height.
QList<QRectF> LineInk(const FontSpec& spec, const QString& address, double x, double y) {
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    device.setResolution(int(kTwipsPerInch));
    QFont font(spec.Name);
    font.setPointSizeF(spec.Size);
    const QFontMetricsF metrics(font, &device);
    QList<QRectF> ink;
    for (const QString& line : address.split(QStringLiteral("\r\n"))) {
        const QRectF box = metrics.tightBoundingRect(line).translated(x, y + metrics.ascent());
        ink.append(QRectF(Pt(box.left()), Pt(box.top()), Pt(box.width()), Pt(box.height())));
        y += metrics.lineSpacing();
    }
    return ink;
}

void ExpectInkAt(const QString& pdf, int page, const QRectF& expected) {
    QRectF ink;
    for (const QRectF& shape :
         PdfOutputReader::DarkShapes(pdf, page, expected.adjusted(-3, -1, 3, 1))) {
        ink = ink.united(shape);
    }
    EXPECT_NEAR(ink.left(), expected.left(), kTolerancePoints);
    EXPECT_NEAR(ink.top(), expected.top(), kTolerancePoints);
    EXPECT_NEAR(ink.right(), expected.right(), kTolerancePoints);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), kTolerancePoints);
}

bool LeftThenTop(const QRectF& a, const QRectF& b) {
    return qAbs(a.left() - b.left()) > kTolerancePoints ? a.left() < b.left() : a.top() < b.top();
}

using EnvelopeJob = PrintJobOutput;

TEST_P(EnvelopeJob, AddressesAndBarcodeLandWhereTheFeedMethodPutsThem) {
    const int feedMethod = GetParam().variant;
    const bool landscape = feedMethod == 1;
    state.EnvelopePrinter = printerName;
    state.FeedMethod = qint16(feedMethod);
    state.PrintReturn = true;
    state.PrintBarcode = true;
    state.ReturnAddress = QStringLiteral("Ann Sender\r\n1 Oak Road\r\nDover, DE 19901");
    state.DeliveryAddress = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704");
    state.ReturnAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
    state.DeliveryAddressFont = {QStringLiteral("Arial"), 0, 0, 12, 0, 0, 0};
    // A #10 envelope fed upright in the middle (1), a small one fed wide in the middle (4).
    state.CurrentEnvelopeType =
        landscape
            ? EnvelopeType{1, QStringLiteral("#10"), 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f}
            : EnvelopeType{2, QStringLiteral("Small"), 3.625f, 6.5f, 2.75f, 1.5f, 0.25f, 0.25f};
    if (GetParam().route == Route::CupsQueue) {
        host.paperBin = 3; // "Envelope feeder"
    }
    printers->SetDocumentName(QStringLiteral("Envelope"));
    jobs->EnvelopePrint();
    ASSERT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    EXPECT_EQ(sounds, 1);
    const QString pdf = Output();
    ASSERT_FALSE(pdf.isEmpty());

    // The placement rules, worked out by hand for US Letter.
    const EnvelopeType& e = state.CurrentEnvelopeType;
    double returnX, returnY, deliveryX, deliveryY;
    if (landscape) { // X right, Y middle on a 15840 x 12240 page
        returnX = 15840 - (e.Width - e.ReturnLeft) * kTwipsPerInch;
        returnY = (12240 - e.Height * kTwipsPerInch) / 2 + e.ReturnTop * kTwipsPerInch;
        deliveryX = 15840 - (e.Width - e.DeliveryLeft) * kTwipsPerInch;
        deliveryY = (12240 - e.Height * kTwipsPerInch) / 2 + e.DeliveryTop * kTwipsPerInch;
        EXPECT_DOUBLE_EQ(deliveryX, 8280);
        EXPECT_DOUBLE_EQ(deliveryY, 6030);
    } else { // X centre, Y top on a 12240 x 15840 page
        returnX = (12240 - e.Width * kTwipsPerInch) / 2 + e.ReturnLeft * kTwipsPerInch;
        returnY = e.ReturnTop * kTwipsPerInch;
        deliveryX = (12240 - e.Width * kTwipsPerInch) / 2 + e.DeliveryLeft * kTwipsPerInch;
        deliveryY = e.DeliveryTop * kTwipsPerInch;
        EXPECT_DOUBLE_EQ(returnX, 1800);
        EXPECT_DOUBLE_EQ(returnY, 360);
    }

    const auto facts = PdfOutputReader::ReadFacts(pdf);
    EXPECT_EQ(facts.pages, 1);
    ASSERT_EQ(facts.pageSizes.size(), 1);
    EXPECT_EQ(facts.pageSizes[0], PaperSize(landscape));
    if (GetParam().route == Route::CupsQueue) {
        EXPECT_EQ(facts.keywords, QStringLiteral("InputSlot=Envelope"));
    }

    const QList<QRectF> returnInk =
        LineInk(state.ReturnAddressFont, state.ReturnAddress, returnX, returnY);
    // The delivery address starts below the barcode: 165.6 twips of bars and 144 of gap.
    const QList<QRectF> deliveryInk =
        LineInk(state.DeliveryAddressFont, state.DeliveryAddress, deliveryX, deliveryY + 309.6);
    for (const QRectF& line : returnInk + deliveryInk) {
        SCOPED_TRACE(::testing::Message() << "line at " << line.x() << "," << line.y());
        ExpectInkAt(pdf, 1, OnPaper(line, landscape));
    }

    // 62704 with its check digit 1: a frame bar, five symbols a digit, a frame bar.
    const QString pattern = QStringLiteral("|") + QStringLiteral(".||..") +
                            QStringLiteral("..|.|") + QStringLiteral("|...|") +
                            QStringLiteral("||...") + QStringLiteral(".|..|") +
                            QStringLiteral("...||") + QStringLiteral("|");
    ASSERT_EQ(pattern.size(), 32);
    QList<QRectF> expectedBars;
    for (int i = 0; i < pattern.size(); ++i) {
        const double top = deliveryY + (pattern[i] == u'|' ? 0 : 108);
        const QRectF bar(QPointF(deliveryX + 65 * i, top),
                         QPointF(deliveryX + 65 * i + 21.6, deliveryY + 165.6));
        expectedBars.append(OnPaper(
            QRectF(Pt(bar.left()), Pt(bar.top()), Pt(bar.width()), Pt(bar.height())), landscape));
    }
    QRectF barArea;
    for (const QRectF& bar : expectedBars) {
        barArea = barArea.united(bar);
    }
    QList<QRectF> bars = PdfOutputReader::DarkShapes(pdf, 1, barArea.adjusted(-2, -2, 2, 2));
    ASSERT_EQ(bars.size(), expectedBars.size());
    std::sort(bars.begin(), bars.end(), LeftThenTop);
    std::sort(expectedBars.begin(), expectedBars.end(), LeftThenTop);
    for (int i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bars[i].left(), expectedBars[i].left(), kBarTolerancePoints);
        EXPECT_NEAR(bars[i].top(), expectedBars[i].top(), kBarTolerancePoints);
        EXPECT_NEAR(bars[i].right(), expectedBars[i].right(), kBarTolerancePoints);
        EXPECT_NEAR(bars[i].bottom(), expectedBars[i].bottom(), kBarTolerancePoints);
    }
}

INSTANTIATE_TEST_SUITE_P(FeedMethods, EnvelopeJob,
                         ::testing::Values(JobCase{Route::BuiltInPdf, 1},
                                           JobCase{Route::BuiltInPdf, 4},
                                           JobCase{Route::CupsQueue, 1},
                                           JobCase{Route::CupsQueue, 4}),
                         CaseName);

using IntelligentMailJob = PrintJobOutput;

// The Intelligent Mail bars read back from the PDF: 65 shapes at the nominal place and size,
// within the postal service's tolerances, that decode to the tracking and routing code.
TEST_P(IntelligentMailJob, BarsReadBackFromThePdfDecodeToTheTrackingCode) {
    const int feedMethod = GetParam().variant;
    const bool landscape = feedMethod == 1;
    state.EnvelopePrinter = printerName;
    state.FeedMethod = qint16(feedMethod);
    state.PrintBarcode = true;
    state.DeliveryAddress =
        QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704-1234-56");
    state.DeliveryAddressFont = {QStringLiteral("Arial"), 0, 0, 12, 0, 0, 0};
    state.Barcode.BarcodeKind = BarcodeSettings::kIntelligentMail;
    state.Barcode.BarcodeID = QStringLiteral("00");
    state.Barcode.ServiceTypeID = QStringLiteral("700");
    state.Barcode.MailerID = QStringLiteral("123456");
    state.Barcode.SerialNumber = 987;
    state.CurrentEnvelopeType =
        landscape
            ? EnvelopeType{1, QStringLiteral("#10"), 4.125f, 9.5f, 4.25f, 2.0f, 0.25f, 0.25f}
            : EnvelopeType{2, QStringLiteral("Small"), 3.625f, 6.5f, 2.75f, 1.5f, 0.25f, 0.25f};
    jobs->EnvelopePrint();
    ASSERT_TRUE(prompts.all.isEmpty()) << prompts.all.join(u'\n').toStdString();
    const QString pdf = Output();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(host.storedSerial, 988);

    // Delivery origins as in the test above: (8280, 6030) fed upright, (5400, 2160) wide.
    const double x = landscape ? 8280 : 5400;
    const double y = landscape ? 6030 : 2160;
    const double pitch = kTwipsPerInch / 22;
    const QRectF area = OnPaper(QRectF(Pt(x), Pt(y), Pt(65 * pitch), Pt(208.8)), landscape);
    QList<QRectF> bars = PdfOutputReader::DarkShapes(pdf, 1, area.adjusted(-2, -2, 2, 2));
    ASSERT_EQ(bars.size(), 65);
    std::sort(bars.begin(), bars.end(), LeftThenTop);

    const double top = Pt(y);
    const double bottom = Pt(y + 208.8);
    QString letters;
    for (int i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        const QRectF& bar = bars[i];
        EXPECT_NEAR(bar.left(), Pt(x + i * pitch), kBarTolerancePoints);
        const double inchesWide = bar.width() / 72;
        const double inchesHigh = bar.height() / 72;
        EXPECT_GE(inchesWide, 0.015);
        EXPECT_LE(inchesWide, 0.025);
        const bool up = qAbs(bar.top() - top) < kBarTolerancePoints;
        const bool down = qAbs(bar.bottom() - bottom) < kBarTolerancePoints;
        const double low = up && down ? 0.125 : up || down ? 0.082 : 0.039;
        const double high = up && down ? 0.165 : up || down ? 0.111 : 0.057;
        EXPECT_GE(inchesHigh, low);
        EXPECT_LE(inchesHigh, high);
        letters.append(up && down ? u'F' : up ? u'A' : down ? u'D' : u'T');
    }
    EXPECT_EQ(letters, intelligentmail::Encode(QStringLiteral("00700123456000000987"),
                                               QStringLiteral("62704123456")));
    const std::optional<intelligentmail::Payload> read = intelligentmail::Decode(letters);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Tracking, QStringLiteral("00700123456000000987"));
    EXPECT_EQ(read->Routing, QStringLiteral("62704123456"));

    // The first address line starts 0.1 in below the bars.
    const QList<QRectF> deliveryInk =
        LineInk(state.DeliveryAddressFont, state.DeliveryAddress, x, y + 208.8 + 144);
    ExpectInkAt(pdf, 1, deliveryInk.first());
}

// The built-in printer keeps the page as drawn; the CUPS queue turns landscape pages, so it
// is read back on a portrait feed.
INSTANTIATE_TEST_SUITE_P(FeedMethods, IntelligentMailJob,
                         ::testing::Values(JobCase{Route::BuiltInPdf, 1},
                                           JobCase{Route::BuiltInPdf, 4},
                                           JobCase{Route::CupsQueue, 4}),
                         CaseName);

using LabelJob = PrintJobOutput;

TEST_P(LabelJob, ARunFromTheLastRowGoesOnToASecondSheet) {
    const bool landscape = GetParam().variant != 0;
    state.LabelPrinter = printerName;
    state.LabelOrientation = qint16(GetParam().variant);
    state.LabelAddress = QStringLiteral("Bob Receiver\r\n2 Elm Street\r\nSpringfield, IL 62704");
    state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 10, 0, 0, 0};
    state.LabelNbrPrint = 3;
    // 3 across, 10 down, starting at the second place of the last row.
    state.CurrentLabelType = {
        3, QStringLiteral("Address"), 3, 10, 0.5f, 0.25f, 1.0f, 2.625f, 2.0f, 10.0f, false};
    if (landscape) { // a landscape sheet is shorter: 7 rows of 1 inch
        state.CurrentLabelType.Rows = 7;
        state.CurrentLabelType.StartRow = 7;
    }
    printers->SetDocumentName(QStringLiteral("Labels"));
    ASSERT_TRUE(jobs->LabelsPrint()) << prompts.all.join(u'\n').toStdString();
    EXPECT_EQ(state.CurrentLabelType.StartRow, 1);
    EXPECT_EQ(state.CurrentLabelType.StartColumn, 2);
    const QString pdf = Output();
    ASSERT_FALSE(pdf.isEmpty());

    const auto facts = PdfOutputReader::ReadFacts(pdf);
    EXPECT_EQ(facts.pages, 2);
    ASSERT_EQ(facts.pageSizes.size(), 2);
    EXPECT_EQ(facts.pageSizes[0], PaperSize(landscape));
    EXPECT_EQ(facts.pageSizes[1], PaperSize(landscape));

    const LabelType& t = state.CurrentLabelType;
    const int lastRow = int(t.Rows);
    struct Place {
        int page, row, column;
    };
    for (const Place& place : {Place{1, lastRow, 2}, Place{1, lastRow, 3}, Place{2, 1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "page " << place.page << " row " << place.row
                                          << " column " << place.column);
        const double x = (t.LeftMargin + (place.column - 1) * t.Width) * kTwipsPerInch;
        const double y = (t.TopMargin + (place.row - 1) * t.Height) * kTwipsPerInch;
        for (const QRectF& line : LineInk(state.LabelAddressFont, state.LabelAddress, x, y)) {
            ExpectInkAt(pdf, place.page, OnPaper(line, landscape));
        }
    }
    // Nothing else on either sheet: two labels, then one, of eight words each.
    const auto words = PdfOutputReader::ReadWords(pdf);
    const auto onPage = [&](int page) {
        return std::count_if(words.begin(), words.end(), [&](auto& w) { return w.page == page; });
    };
    EXPECT_EQ(onPage(1), 16);
    EXPECT_EQ(onPage(2), 8);
}

INSTANTIATE_TEST_SUITE_P(Orientations, LabelJob,
                         ::testing::Values(JobCase{Route::BuiltInPdf, 0},
                                           JobCase{Route::BuiltInPdf, 1},
                                           JobCase{Route::CupsQueue, 0},
                                           JobCase{Route::CupsQueue, 1}),
                         CaseName);

} // namespace
