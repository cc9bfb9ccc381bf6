#include "print/PaperSources.h"

#include "QtPrinting.h"
#include "support/FakeListControl.h"
#include "support/FakePrinterCollection.h"

#include <gtest/gtest.h>

using basPaperSources::FillPrinterSources;
using basPaperSources::PrinterSourceClick;

namespace {

class PaperSourcesTest : public ::testing::Test {
protected:
    PaperSourcesTest() {
        printers.Add("Office Laser", 7,
                     {{1, "Upper tray"}, {7, "Auto select"}, {4, "Manual feed"}});
        printers.Add("Home Inkjet", 2, {{2, "Rear tray"}, {3, "Photo tray"}});
        printers.Add("Odd Printer", 9, {{1, "Tray 1"}, {2, "Tray 2"}});
        printers.Add("No Default", 0, {{5, "Cassette"}, {6, "Bypass"}});
        printers.Add("Binless", 3, {});
        // The list's click, as the window wires it.
        list.onClick = [this] { PrinterSourceClick(list, manualSource); };
    }

    void Fill(const QString& printer) { FillPrinterSources(list, printer, printers, manualSource); }
    QString Selected() const { return list.index < 0 ? QString() : list.ItemText(list.index); }

    FakePrinterCollection printers;
    FakeListControl list;
    QString manualSource;
};

TEST_F(PaperSourcesTest, TheCurrentBinComesFirstAsDefault) {
    Fill("Office Laser");

    EXPECT_EQ(list.items,
              (QList<QPair<QString, int>>{
                  {"Auto select (Default)", 7}, {"Upper tray", 1}, {"Manual feed", 4}}));
    EXPECT_EQ(Selected(), "Auto select (Default)");
    // The selection's click wrote the text; the refill empties it afterwards.
    EXPECT_GE(list.clicks, 1);
    EXPECT_EQ(manualSource, "");
    EXPECT_EQ(printers.binQueries, QStringList{"Office Laser @ fake:/Office Laser"});
}

TEST_F(PaperSourcesTest, AManualSourceIsFoundWithoutRegardToCase) {
    manualSource = "manual FEED";
    Fill("Office Laser");
    EXPECT_EQ(Selected(), "Manual feed");
    EXPECT_EQ(manualSource, "");
}

TEST_F(PaperSourcesTest, AManualSourceTheNewPrinterLacksSelectsNothing) {
    Fill("Office Laser");
    list.SetListIndex(2); // the user picks Manual feed
    EXPECT_EQ(manualSource, "Manual feed");

    Fill("Home Inkjet");

    EXPECT_EQ(list.Texts(), (QStringList{"Rear tray (Default)", "Photo tray"}));
    EXPECT_EQ(list.index, -1);
    EXPECT_EQ(manualSource, "");
}

// The same printer again keeps a pick it holds, in the list's own spelling; a pick the
// list lacks selects nothing once and then gives way to the default, as no pick does.
TEST_F(PaperSourcesTest, APickForTheSamePrinterStands) {
    const struct {
        const char* pick;
        const char* selected;
        const char* kept;
        const char* selectedAgain;
    } cases[] = {{"manual FEED", "Manual feed", "Manual feed", "Manual feed"},
                 {"Auto select (Default)", "Auto select (Default)", "Auto select (Default)",
                  "Auto select (Default)"},
                 {"Envelope feeder", "", "", "Auto select (Default)"},
                 {"", "Auto select (Default)", "", "Auto select (Default)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        manualSource = QString::fromLatin1(c.pick);
        FillPrinterSources(list, "Office Laser", printers, manualSource, true);
        EXPECT_EQ(Selected(), QString::fromLatin1(c.selected));
        EXPECT_EQ(manualSource, QString::fromLatin1(c.kept));
        FillPrinterSources(list, "Office Laser", printers, manualSource, true);
        EXPECT_EQ(Selected(), QString::fromLatin1(c.selectedAgain));
        EXPECT_EQ(manualSource, QString::fromLatin1(c.kept));
    }
}

TEST_F(PaperSourcesTest, AManualSourceWithDefaultSuffixSelectsTheDefault) {
    manualSource = "Rear tray (Default)";
    Fill("Home Inkjet");
    EXPECT_EQ(list.index, 0);
}

TEST_F(PaperSourcesTest, ACurrentBinNotAmongTheBinsLeavesABlankEntry) {
    Fill("Odd Printer");
    EXPECT_EQ(list.items, (QList<QPair<QString, int>>{{"", 0}, {"Tray 1", 1}, {"Tray 2", 2}}));
    EXPECT_EQ(list.index, -1);

    manualSource = "tray 2";
    Fill("Odd Printer");
    EXPECT_EQ(Selected(), "Tray 2");
}

TEST_F(PaperSourcesTest, WithoutACurrentBinTheFirstEntryIsSelected) {
    Fill("No Default");
    EXPECT_EQ(list.items, (QList<QPair<QString, int>>{{"Cassette", 5}, {"Bypass", 6}}));
    EXPECT_EQ(list.index, 0);
}

TEST_F(PaperSourcesTest, APrinterWithoutBinsOrNotInstalledGivesAnEmptyList) {
    for (const QString& name : QStringList{"Binless", "Gone Printer", "Office", ""}) {
        Fill("Office Laser");
        manualSource = "Upper tray";
        Fill(name);
        EXPECT_EQ(list.Count(), 0) << name.toStdString();
        EXPECT_EQ(list.index, -1);
        EXPECT_EQ(manualSource, "");
    }
}

TEST_F(PaperSourcesTest, BinNamesKeepTheirTwentyFourCharacterSlot) {
    printers.Add("Long Names", 0,
                 {{1, "Large capacity input tray 3"}, {2, QString("Tray") + QChar(0) + "junk"}});
    Fill("Long Names");
    EXPECT_EQ(list.Texts(), (QStringList{"Large capacity input tra", "Tray"}));
}

TEST_F(PaperSourcesTest, TheFirstPrinterOfThatNameCounts) {
    printers.Add("Office Laser", 0, {{9, "Other"}}, "fake:/second");
    Fill("Office Laser");
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(PaperSourcesTest, TheClickTakesTheSelectedText) {
    Fill("Office Laser");
    QString source = "stale";
    list.index = -1;
    PrinterSourceClick(list, source);
    EXPECT_EQ(source, "");
    list.index = 0;
    PrinterSourceClick(list, source);
    EXPECT_EQ(source, "Auto select (Default)");
}

} // namespace
