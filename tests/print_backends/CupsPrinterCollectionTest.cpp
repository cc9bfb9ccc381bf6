// The printer collection over a private CUPS server whose cups-pdf queues write PDFs we can
// read back: the listed printers and bins, and jobs that reach the queue with their tray.
#include "print/cups/CupsPrinterCollection.h"

#include "CupsTestServer.h"
#include "PdfOutputReader.h"
#include "print/PrintError.h"
#include "support/CupsServerPromise.h"
#include "support/TempAppData.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QUrl>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr double kTolerancePoints = 0.5;
// A POSTNET bar is 1.08 pt wide and postal readers allow 0.36 pt either way; the PDF is read
// back at 1/8 pt a pixel, so a bar is held to a little more than a pixel.
constexpr double kBarTolerancePoints = 0.15;

double Pt(double twips) {
    return twips / 20.0;
}

class CupsPrinterCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PLIMBO_SKIP_WITHOUT_CUPS_SERVER(CupsTestServer::SkipReason());
        printers = std::make_unique<CupsPrinterCollection>(pdfDir.path());
    }

    int IndexOf(const QString& name) const {
        for (int i = 0; i < printers->Count(); ++i) {
            if (printers->Entry(i).DeviceName == name) {
                return i;
            }
        }
        ADD_FAILURE() << "no printer " << name.toStdString();
        return -1;
    }

    // Ends the document and returns the PDF the queue made of it.
    QString EndDocAndFetch() {
        const int before = printers->LastCupsJobId();
        printers->Current().EndDoc();
        EXPECT_GT(printers->LastCupsJobId(), before);
        return CupsTestServer::WaitForOutput(printers->LastCupsJobId());
    }

    QTemporaryDir pdfDir;
    std::unique_ptr<CupsPrinterCollection> printers;
};

TEST_F(CupsPrinterCollectionTest, ListsTheQueuesByNameThenTheBuiltInPdfPrinter) {
    ASSERT_EQ(printers->Count(), 3);
    const PrinterInfo a4 = printers->Entry(0);
    const PrinterInfo trays = printers->Entry(1);
    const PrinterInfo pdf = printers->Entry(2);
    EXPECT_EQ(a4.DeviceName, CupsTestServer::A4Queue());
    EXPECT_EQ(trays.DeviceName, CupsTestServer::Queue());
    EXPECT_EQ(pdf.DeviceName, QStringLiteral("Save as PDF"));
    EXPECT_TRUE(trays.Port.startsWith(QStringLiteral("cups-pdf:/"))) << trays.Port.toStdString();
    EXPECT_EQ(a4.Port, trays.Port);
    EXPECT_EQ(pdf.Port, QUrl::fromLocalFile(pdfDir.path()).toString());
    // The default slot is the second, "Manual feed"; the others have no bins.
    EXPECT_EQ(trays.PaperBin, 2);
    EXPECT_EQ(a4.PaperBin, 0);
    EXPECT_EQ(pdf.PaperBin, 0);
    EXPECT_EQ(printers->DefaultPrinterName(), CupsTestServer::Queue());
    EXPECT_EQ(printers->CurrentIndex(), 1);
    EXPECT_THROW(printers->Entry(3), PrintError);
    EXPECT_THROW(printers->Select(-1), PrintError);
}

TEST_F(CupsPrinterCollectionTest, BinsAreTheNamedInputSlotsAndEmptyForPrintersWithout) {
    const QList<PaperBinInfo> expected = {{1, QStringLiteral("Upper tray")},
                                          {2, QStringLiteral("Manual feed")},
                                          {3, QStringLiteral("Envelope feeder")}};
    const PrinterInfo trays = printers->Entry(1);
    EXPECT_EQ(printers->Bins(trays.DeviceName, trays.Port), expected);
    for (int i : {0, 2}) {
        const PrinterInfo entry = printers->Entry(i);
        EXPECT_TRUE(printers->Bins(entry.DeviceName, entry.Port).isEmpty());
    }
    EXPECT_TRUE(printers->Bins(QStringLiteral("NoSuchQueue"), QString()).isEmpty());
}

TEST_F(CupsPrinterCollectionTest, PaperIsTheQueuesDefaultMedia) {
    Printer& printer = printers->Current();
    printer.SetOrientation(Printer::kPortrait);
    EXPECT_EQ(printer.Width(), 12240); // US Letter
    EXPECT_EQ(printer.Height(), 15840);
    printers->Select(IndexOf(CupsTestServer::A4Queue()));
    EXPECT_EQ(&printers->Current(), &printer); // the same printer, pointed elsewhere
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Height(), 16838);
    printers->Select(IndexOf(QStringLiteral("Save as PDF")));
    EXPECT_EQ(printer.Width(), 12240);
}

struct TrayCase {
    qint16 bin;
    const char* keyword; // what the slot's code stamps into the output
    int orientation;
};

void PrintTo(const TrayCase& c, std::ostream* os) {
    *os << "bin " << c.bin << ", orientation " << c.orientation;
}

class CupsTrayJob : public CupsPrinterCollectionTest,
                    public ::testing::WithParamInterface<TrayCase> {};

// The dark area of everything inside area, in points.
QRectF InkBox(const QString& pdf, const QRectF& area) {
    QRectF ink;
    for (const QRectF& shape : PdfOutputReader::DarkShapes(pdf, 1, area)) {
        ink = ink.united(shape);
    }
    return ink;
}

void ExpectNear(const QRectF& actual, const QRectF& expected, double tolerance = kTolerancePoints) {
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.right(), expected.right(), tolerance);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance);
}

// The queue's paper is portrait: the print filters turn a landscape page a quarter turn
// counter-clockwise onto it, as printer drivers always have, so the landscape page's right
// end leads into the printer.
QRectF OnPortraitPaper(const QRectF& landscapeRect, double landscapeWidth) {
    return QRectF(QPointF(landscapeRect.top(), landscapeWidth - landscapeRect.right()),
                  QPointF(landscapeRect.bottom(), landscapeWidth - landscapeRect.left()));
}

TEST_P(CupsTrayJob, TheJobUsesTheChosenTrayAndKeepsItsLayout) {
    const TrayCase c = GetParam();
    printers->Select(IndexOf(CupsTestServer::Queue()));
    printers->SetDocumentName(QStringLiteral("Envelope"));
    Printer& printer = printers->Current();
    printer.SetPrintQuality(Printer::kHighQuality);
    printer.SetOrientation(c.orientation);
    if (c.bin != 0) {
        printer.SetPaperBin(c.bin);
    }
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(12);
    printer.SetScaleMode(Printer::kScaleTwips);
    const float x = float(printer.Width() - 7000);
    const float y = 2880.f;
    printer.SetCurrentX(x);
    printer.SetCurrentY(y);
    const QString text = QStringLiteral("Springfield");
    printer.Print(text);
    const QRectF bar(QPointF(x, y - 400), QPointF(x + 21.6, y - 234.4));
    printer.Line(float(bar.left()), float(bar.top()), float(bar.right()), float(bar.bottom()));
    const double width = Pt(printer.Width());
    const double height = Pt(printer.Height());
    const QString pdf = EndDocAndFetch();
    ASSERT_FALSE(pdf.isEmpty());

    const auto facts = PdfOutputReader::ReadFacts(pdf);
    EXPECT_EQ(facts.keywords, QStringLiteral("InputSlot=%1").arg(QLatin1String(c.keyword)));
    EXPECT_EQ(facts.pages, 1);
    ASSERT_EQ(facts.pageSizes.size(), 1);
    EXPECT_EQ(facts.pageSizes[0], QSizeF(612, 792)); // the paper, as it is fed
    EXPECT_EQ(PdfOutputReader::AllText(pdf), text);

    // Where the ink of the text and the bar must be, from the font's own outline.
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    device.setResolution(1440);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    const QFontMetricsF metrics(font, &device);
    const QRectF textInk = metrics.tightBoundingRect(text).translated(x, y + metrics.ascent());
    QRectF expectedText(Pt(textInk.left()), Pt(textInk.top()), Pt(textInk.width()),
                        Pt(textInk.height()));
    QRectF expectedBar(Pt(bar.left()), Pt(bar.top()), Pt(bar.width()), Pt(bar.height()));
    if (c.orientation == Printer::kLandscape) {
        EXPECT_EQ(QSizeF(width, height), QSizeF(792, 612));
        expectedText = OnPortraitPaper(expectedText, width);
        expectedBar = OnPortraitPaper(expectedBar, width);
    }
    SCOPED_TRACE("text");
    ExpectNear(InkBox(pdf, expectedText.adjusted(-3, -3, 3, 3)), expectedText);
    SCOPED_TRACE("bar");
    ExpectNear(InkBox(pdf, expectedBar.adjusted(-3, -3, 3, 3)), expectedBar, kBarTolerancePoints);
}

// Bin 0 leaves the queue's own default slot, "Manual feed".
INSTANTIATE_TEST_SUITE_P(Trays, CupsTrayJob,
                         ::testing::Values(TrayCase{1, "Upper", Printer::kPortrait},
                                           TrayCase{3, "Envelope", Printer::kLandscape},
                                           TrayCase{0, "Manual", Printer::kLandscape}),
                         [](const ::testing::TestParamInfo<TrayCase>& info) {
                             return std::string(info.param.bin == 0 ? "Default" : "") +
                                    info.param.keyword +
                                    (info.param.orientation == Printer::kLandscape ? "Landscape"
                                                                                   : "Portrait");
                         });

// A label job after an envelope job on the same printer sets no bin: it must not be fed
// from the envelope's tray.
TEST_F(CupsPrinterCollectionTest, AChosenBinLastsUntilThePrinterIsSelectedAgain) {
    const int queue = IndexOf(CupsTestServer::Queue());
    printers->Select(queue);
    printers->Current().SetPaperBin(3);
    printers->Current().Print(QStringLiteral("Envelope"));
    const QString envelope = EndDocAndFetch();
    printers->Select(queue);
    printers->Current().Print(QStringLiteral("Labels"));
    const QString labels = EndDocAndFetch();
    ASSERT_FALSE(envelope.isEmpty());
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(PdfOutputReader::ReadFacts(envelope).keywords, QStringLiteral("InputSlot=Envelope"));
    EXPECT_EQ(PdfOutputReader::ReadFacts(labels).keywords, QStringLiteral("InputSlot=Manual"));
}

TEST_F(CupsPrinterCollectionTest, AServerThatIsGoneIsAPrintErrorNamingIt) {
    printers->Select(IndexOf(CupsTestServer::Queue()));
    printers->Current().Print(QStringLiteral("Lost"));
    cupsSetServer("/nonexistent/plimbo-cups.sock");
    try {
        printers->Current().EndDoc();
        ADD_FAILURE() << "EndDoc reported success with no server";
    } catch (const PrintError& error) {
        EXPECT_TRUE(error.Description().contains(QStringLiteral("/nonexistent/plimbo-cups.sock")))
            << error.Description().toStdString();
    }
    cupsSetServer(nullptr); // back to CUPS_SERVER
    EXPECT_FALSE(printers->CurrentPagePrinter().HasOpenDocument());
}

// Without a reachable CUPS the program still has a printer: the built-in one.
TEST(CupsUnreachable, OnlyTheBuiltInPdfPrinterIsListedAndItPrints) {
    QTemporaryDir dir;
    cupsSetServer("/nonexistent/plimbo-cups.sock");
    CupsPrinterCollection printers(dir.path());
    cupsSetServer(nullptr);
    ASSERT_EQ(printers.Count(), 1);
    EXPECT_EQ(printers.Entry(0).DeviceName, QStringLiteral("Save as PDF"));
    EXPECT_EQ(printers.DefaultPrinterName(), QStringLiteral("Save as PDF"));
    EXPECT_EQ(printers.CurrentIndex(), 0);
    printers.SetDocumentName(QStringLiteral("Labels"));
    printers.Current().Print(QStringLiteral("Offline"));
    printers.Current().EndDoc();
    ASSERT_FALSE(printers.LastSavedPdf().isEmpty());
    EXPECT_TRUE(printers.LastSavedPdf().startsWith(dir.path() + QStringLiteral("/Labels ")));
    EXPECT_EQ(PdfOutputReader::AllText(printers.LastSavedPdf()), QStringLiteral("Offline"));
}

// A queue's adjustment reaches the page the queue prints; a file, whatever the settings say
// under its name, takes none.
TEST_F(CupsPrinterCollectionTest, AQueuePrintsWithItsAdjustment) {
    TempAppData appData;
    const auto printOne = [this] {
        printers->Select(IndexOf(QStringLiteral("PlimboTest")));
        Printer& printer = printers->Current();
        printer.SetOrientation(Printer::kPortrait);
        printer.SetFontName(QStringLiteral("Arial"));
        printer.SetFontSize(12);
        printer.SetCurrentX(1440);
        printer.SetCurrentY(1440);
        printer.Print(QStringLiteral("Adjusted"));
        const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(EndDocAndFetch());
        return words.size() == 1 ? words.first().box : QRectF();
    };
    const QRectF plain = printOne();
    ASSERT_FALSE(plain.isNull());
    PrinterAdjustment adjustment;
    adjustment.HorizontalOffset = 0.5;
    adjustment.VerticalOffset = 0.25;
    basINI::WritePrinterAdjustment(QStringLiteral("PlimboTest"), adjustment);
    const QRectF adjusted = printOne();
    EXPECT_EQ(printers->CurrentPagePrinter().Adjustment(), adjustment);
    EXPECT_NEAR(adjusted.left() - plain.left(), 36, kTolerancePoints);
    EXPECT_NEAR(adjusted.top() - plain.top(), 18, kTolerancePoints);

    printers->Select(IndexOf(QStringLiteral("PlimboA4")));
    EXPECT_TRUE(printers->CurrentPagePrinter().Adjustment().IsNone());
}

TEST(CupsUnreachable, SaveAsPdfTakesNoAdjustment) {
    TempAppData appData;
    PrinterAdjustment adjustment;
    adjustment.HorizontalOffset = 0.5;
    basINI::WritePrinterAdjustment(QStringLiteral("Save as PDF"), adjustment);
    QTemporaryDir dir;
    CupsPrinterCollection printers(dir.path(), CupsPrinterCollection::CupsAccess::Skip);
    EXPECT_FALSE(printers.TakesAdjustment(0));
    printers.Select(0);
    EXPECT_TRUE(printers.CurrentPagePrinter().Adjustment().IsNone());
}

TEST(CupsUnreachable, SkippingCupsListsTheBuiltInPrinterWithNoBins) {
    QTemporaryDir dir;
    CupsPrinterCollection printers(dir.path(), CupsPrinterCollection::CupsAccess::Skip);
    ASSERT_EQ(printers.Count(), 1);
    const PrinterInfo pdf = printers.Entry(0);
    EXPECT_EQ(pdf, (PrinterInfo{QStringLiteral("Save as PDF"),
                                QUrl::fromLocalFile(dir.path()).toString(), 0}));
    EXPECT_TRUE(printers.Bins(pdf.DeviceName, pdf.Port).isEmpty());
}

} // namespace
