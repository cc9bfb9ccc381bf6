// A label of a ready-made sheet printed through the built-in PDF printer: the text must
// start the sheet's text inset inside the physical label it was meant for, and stay on it.
#include "PdfOutputReader.h"
#include "catalog/StandardLabelSheets.h"
#include "print/PrintJobs.h"
#include "print/cups/CupsPrinterCollection.h"
#include "support/FakeUserPrompts.h"
#include "support/QuietPrintHost.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kTolerancePoints = 0.5;

struct PlaceCase {
    const char* code;
    int row, column;
};

class CatalogueLabelOutput : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CatalogueLabelOutput, TextStartsTheInsetInsideThePhysicalLabel) {
    const PlaceCase& c = GetParam();
    const QList<LabelSheet>& sheets = LabelSheets::Standard();
    const auto sheet = std::find_if(sheets.begin(), sheets.end(), [&](const LabelSheet& s) {
        return s.Code == QLatin1String(c.code);
    });
    ASSERT_NE(sheet, sheets.end());

    QTemporaryDir pdfDir;
    CupsPrinterCollection printers(pdfDir.path(), CupsPrinterCollection::CupsAccess::Skip);
    MainWindowState state;
    FakeUserPrompts prompts;
    QuietPrintHost host;
    PrintJobs jobs(state, printers, prompts, host, [] {});
    state.LabelPrinter = CupsPrinterCollection::kPdfPrinterName;
    state.LabelAddress = QStringLiteral("Bob Receiver\r\n2 Elm St\r\nDover, DE 19901");
    state.LabelAddressFont = {QStringLiteral("Arial"), 0, 0, 9, 0, 0, 0};
    state.LabelNbrPrint = 1;
    state.CurrentLabelType = LabelSheets::TypeFromSheet(*sheet);
    state.CurrentLabelType.StartRow = float(c.row);
    state.CurrentLabelType.StartColumn = float(c.column);
    printers.SetDocumentName(QStringLiteral("Catalogue label"));
    ASSERT_TRUE(jobs.LabelsPrint()) << prompts.all.join(u'\n').toStdString();
    const QString pdf = printers.LastSavedPdf();
    ASSERT_FALSE(pdf.isEmpty());

    // The physical label, from the sheet's published margins and pitches, in points.
    const double inset = LabelSheets::TextInset(*sheet);
    const QRectF label((sheet->LeftMargin + (c.column - 1) * sheet->ColumnPitch) * kPointsPerInch,
                       (sheet->TopMargin + (c.row - 1) * sheet->RowPitch) * kPointsPerInch,
                       sheet->LabelWidth * kPointsPerInch, sheet->LabelHeight * kPointsPerInch);
    const QList<PdfOutputReader::Word> words = PdfOutputReader::ReadWords(pdf);
    ASSERT_EQ(words.size(), 8);
    EXPECT_EQ(words[0].text, QStringLiteral("Bob"));
    EXPECT_NEAR(words[0].box.left(), label.left() + inset * kPointsPerInch, kTolerancePoints);
    EXPECT_NEAR(words[0].box.top(), label.top() + inset * kPointsPerInch, kTolerancePoints);
    for (const PdfOutputReader::Word& word : words) {
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_TRUE(label.contains(word.box));
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, CatalogueLabelOutput,
                         ::testing::Values(PlaceCase{"5160", 2, 3}, PlaceCase{"L7163", 3, 2}),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
