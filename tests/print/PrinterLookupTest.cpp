// One rule finds a printer by name for the window's jobs and preview, the paper-source list
// and the list commands: letter case ignored, an exact spelling first.
#include "print/PrinterLookup.h"

#include "print/PaperSources.h"
#include "support/FakeListControl.h"
#include "support/FakePrinterCollection.h"

#include <gtest/gtest.h>

namespace {

struct LookupCase {
    const char* wanted;
    std::optional<int> found;
};

class PrinterLookupTest : public ::testing::TestWithParam<LookupCase> {
protected:
    PrinterLookupTest() {
        printers.Add("Office Laser", 7, {{1, "Upper tray"}, {7, "Auto select"}});
        printers.Add("office laser", 0, {});
        printers.Add("Home Inkjet", 2, {{2, "Rear tray"}});
    }
    FakePrinterCollection printers;
};

TEST_P(PrinterLookupTest, CaseIgnoredExactSpellingFirst) {
    EXPECT_EQ(basPrinters::FindPrinter(printers, QString::fromUtf8(GetParam().wanted)),
              GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PrinterLookupTest,
    ::testing::Values(LookupCase{"Office Laser", 0}, LookupCase{"office laser", 1},
                      LookupCase{"OFFICE LASER", 0}, LookupCase{"home inkjet", 2},
                      LookupCase{"Home", std::nullopt}, LookupCase{"", std::nullopt}));

// The paper-source list of a printer saved in another case is the printer's own, with the
// same tray the list commands feed from.
TEST(PrinterLookupSourcesTest, APrinterSavedInAnotherCaseListsItsTraysAndTheSameChoice) {
    FakePrinterCollection printers;
    printers.Add("Office Laser", 7, {{1, "Upper tray"}, {7, "Auto select"}, {4, "Manual feed"}});
    FakeListControl list;
    QString manual = QStringLiteral("manual feed");
    basPaperSources::FillPrinterSources(list, QStringLiteral("office LASER"), printers, manual,
                                        true);
    ASSERT_EQ(list.items.size(), 3);
    ASSERT_GE(list.index, 0);
    EXPECT_EQ(list.items.at(list.index).second, 4);
    qint16 defaultBin = 0;
    const auto chosen = basPaperSources::ChosenSource(
        basPaperSources::PrinterSources(printers, QStringLiteral("OFFICE laser"), &defaultBin),
        defaultBin, QStringLiteral("manual feed"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Bin, 4);
}

} // namespace
