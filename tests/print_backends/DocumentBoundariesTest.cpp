// Where a document begins and ends, the same on both routes a job can take: the built-in
// "Save as PDF" printer and a queue of the private CUPS server. A document with no output
// sends nothing, a page break right before EndDoc adds no sheet, and a document an error
// left unfinished never reaches paper while the next job prints whole.
#include "CupsTestServer.h"
#include "PdfOutputReader.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/CupsServerPromise.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

enum class Route { BuiltInPdf, CupsQueue };

void PrintTo(Route route, std::ostream* os) {
    *os << (route == Route::CupsQueue ? "CUPS queue" : "Save as PDF");
}

class DocumentBoundaries : public ::testing::TestWithParam<Route> {
protected:
    void SetUp() override {
        if (GetParam() == Route::CupsQueue) {
            PLIMBO_SKIP_WITHOUT_CUPS_SERVER(CupsTestServer::SkipReason());
            printers = std::make_unique<CupsPrinterCollection>(pdfDir.path());
            printerName = CupsTestServer::Queue();
        } else {
            printers = std::make_unique<CupsPrinterCollection>(
                pdfDir.path(), CupsPrinterCollection::CupsAccess::Skip);
            printerName = CupsPrinterCollection::kPdfPrinterName;
        }
        SelectThePrinter();
    }

    bool OnCups() const { return GetParam() == Route::CupsQueue; }
    Printer& printer() { return printers->Current(); }

    // What every job does first.
    void SelectThePrinter() {
        for (int i = 0; i < printers->Count(); ++i) {
            if (printers->Entry(i).DeviceName == printerName) {
                printers->Select(i);
                return;
            }
        }
        FAIL() << "no printer " << printerName.toStdString();
    }

    // Ends the document and returns the PDF the route made of it.
    QString EndDocAndFetch() {
        if (OnCups()) {
            const int before = printers->LastCupsJobId();
            printer().EndDoc();
            EXPECT_GT(printers->LastCupsJobId(), before);
            return CupsTestServer::WaitForOutput(printers->LastCupsJobId());
        }
        printer().EndDoc();
        EXPECT_EQ(SavedFiles().size(), 1);
        return printers->LastSavedPdf();
    }

    // The files "Save as PDF" saved.
    QStringList SavedFiles() const {
        return QDir(pdfDir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Nothing went to a CUPS queue or into a saved PDF, under title or any other.
    void ExpectNothingSent(const QString& title) {
        EXPECT_EQ(printers->LastCupsJobId(), 0);
        EXPECT_TRUE(printers->LastSavedPdf().isEmpty());
        EXPECT_TRUE(SavedFiles().isEmpty());
        if (OnCups()) {
            EXPECT_FALSE(CupsTestServer::HasJobTitled(title));
        }
    }

    QTemporaryDir pdfDir;
    std::unique_ptr<CupsPrinterCollection> printers;
    QString printerName;
};

INSTANTIATE_TEST_SUITE_P(Routes, DocumentBoundaries,
                         ::testing::Values(Route::BuiltInPdf, Route::CupsQueue),
                         [](const ::testing::TestParamInfo<Route>& info) {
                             return info.param == Route::CupsQueue ? "Cups" : "Pdf";
                         });

TEST_P(DocumentBoundaries, ADocumentWithNoOutputSendsNothing) {
    const QString title = CupsTestServer::UniqueTitle(QStringLiteral("Empty"));
    printers->SetDocumentName(title);
    printer().SetOrientation(Printer::kLandscape);
    printer().SetFontName(QStringLiteral("Arial"));
    printer().NewPage();
    EXPECT_FLOAT_EQ(printer().TextHeight(QStringLiteral("x")), printer().TextHeight(QString()));
    printer().EndDoc();
    printer().EndDoc();
    ExpectNothingSent(title);
    EXPECT_FALSE(printers->CurrentPagePrinter().HasOpenDocument());
}

TEST_P(DocumentBoundaries, PagesFollowNewPageButABreakRightBeforeEndDocAddsNoSheet) {
    printers->SetDocumentName(QStringLiteral("Labels"));
    for (const QString& text : {QStringLiteral("First"), QStringLiteral("Second")}) {
        printer().SetCurrentX(720);
        printer().SetCurrentY(720);
        printer().Print(text);
        printer().NewPage(); // the last one comes right before EndDoc, as a full sheet ends
    }
    const QString pdf = EndDocAndFetch();
    ASSERT_FALSE(pdf.isEmpty());

    const auto facts = PdfOutputReader::ReadFacts(pdf);
    EXPECT_EQ(facts.pages, 2);
    EXPECT_EQ(PdfOutputReader::AllText(pdf), QStringLiteral("First Second"));
    const auto words = PdfOutputReader::ReadWords(pdf);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].page, 1);
    EXPECT_EQ(words[1].page, 2);
    EXPECT_EQ(words[1].text, QStringLiteral("Second"));
    if (!OnCups()) { // the queue's filters rewrite the title ("(Labels)")
        EXPECT_EQ(facts.title, QStringLiteral("Labels"));
    }
}

// An error ends a job without EndDoc; whatever it drew must never reach paper, and the next
// job, which selects the printer again, starts on a clean document.
TEST_P(DocumentBoundaries, AnUnfinishedDocumentIsThrownAwayAndTheNextJobPrintsWhole) {
    const QString halfTitle = CupsTestServer::UniqueTitle(QStringLiteral("Half"));
    printers->SetDocumentName(halfTitle);
    printer().Print(QStringLiteral("Halfdrawn"));
    printer().NewPage();
    printer().Print(QStringLiteral("Halfdrawn")); // then an error: no EndDoc
    ASSERT_TRUE(printers->CurrentPagePrinter().HasOpenDocument());

    SelectThePrinter(); // the next job
    EXPECT_FALSE(printers->CurrentPagePrinter().HasOpenDocument());
    ExpectNothingSent(halfTitle);

    printers->SetDocumentName(QStringLiteral("Whole"));
    printer().Print(QStringLiteral("Whole"));
    const QString pdf = EndDocAndFetch();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfOutputReader::AllText(pdf), QStringLiteral("Whole"));
    EXPECT_EQ(PdfOutputReader::ReadFacts(pdf).pages, 1);
    if (OnCups()) {
        EXPECT_FALSE(CupsTestServer::HasJobTitled(halfTitle));
    }
}

} // namespace
