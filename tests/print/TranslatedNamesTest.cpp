// Names the program makes up that are shown translated but stored: the paper-source list's
// default entry and the built-in PDF printer. The settings keep them in English, so a choice
// saved under one language is found again under another.
#include "print/PaperSources.h"
#include "print/PrinterLookup.h"
#include "print/SavedState.h"
#include "settings/IniFile.h"
#include "settings/basINI.h"
#include "support/FakeListControl.h"
#include "support/FakePrinterCollection.h"
#include "support/TempAppData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

constexpr char kGermanDefault[] = "%1 (Standard)";
constexpr char kGermanPdf[] = "Als PDF speichern";

// Translates the two names as a German translation would; nothing else.
class GermanNames : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "PaperSources") == 0 && qstrcmp(source, "%1 (Default)") == 0) {
            return QString::fromLatin1(kGermanDefault);
        }
        if (qstrcmp(context, "PrinterLookup") == 0 && qstrcmp(source, "Save as PDF") == 0) {
            return QString::fromLatin1(kGermanPdf);
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

class TranslatedNamesTest : public ::testing::Test {
protected:
    TranslatedNamesTest() {
        QCoreApplication::installTranslator(&german);
        printers.Add("Office Laser", 7, {{1, "Upper tray"}, {7, "Auto select"}});
        printers.Add(kGermanPdf);
        list.onClick = [this] { basPaperSources::PrinterSourceClick(list, manualSource); };
    }
    ~TranslatedNamesTest() override { QCoreApplication::removeTranslator(&german); }

    void Fill(bool pickStands) {
        basPaperSources::FillPrinterSources(list, "Office Laser", printers, manualSource,
                                            pickStands);
    }
    QString Selected() const { return list.index < 0 ? QString() : list.ItemText(list.index); }

    GermanNames german;
    FakePrinterCollection printers;
    FakeListControl list;
    QString manualSource;
};

TEST_F(TranslatedNamesTest, TheDefaultTrayShowsTranslatedAndIsKeptInEnglish) {
    Fill(false);
    EXPECT_EQ(list.items,
              (QList<QPair<QString, int>>{{"Auto select (Standard)", 7}, {"Upper tray", 1}}));
    list.SetListIndex(1);
    list.SetListIndex(0); // the user picks the default tray by hand
    EXPECT_EQ(manualSource, "Auto select (Default)");

    // The pick stands through a refill, still in English.
    Fill(true);
    EXPECT_EQ(Selected(), "Auto select (Standard)");
    EXPECT_EQ(manualSource, "Auto select (Default)");
}

TEST_F(TranslatedNamesTest, ATrayPickedUnderEitherLanguageIsFound) {
    for (const char* saved : {"Auto select (Default)", "auto select (standard)"}) {
        SCOPED_TRACE(saved);
        const basPaperSources::PaperSourceList sources =
            basPaperSources::PrinterSources(printers, "Office Laser");
        const auto chosen = basPaperSources::ChosenSource(sources, 7, QString::fromUtf8(saved));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->Bin, 7);
    }
    // A tray named like the mark is still only itself.
    const auto other = basPaperSources::ChosenSource(
        basPaperSources::PrinterSources(printers, "Office Laser"), 7, "Upper tray (Default)");
    EXPECT_FALSE(other.has_value());
}

TEST_F(TranslatedNamesTest, ThePdfPrinterIsFoundByItsEnglishOrShownName) {
    for (const char* name : {"Save as PDF", "save as pdf", kGermanPdf}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(basPrinters::FindPrinter(printers, QString::fromUtf8(name)), 1);
    }
    EXPECT_EQ(basPrinters::ShownPrinterName("Save as PDF"), kGermanPdf);
    EXPECT_EQ(basPrinters::StoredPrinterName(kGermanPdf), "Save as PDF");
    EXPECT_EQ(basPrinters::StoredPrinterName("Office Laser"), "Office Laser");
    EXPECT_EQ(basPrinters::ShownPrinterName("Office Laser"), "Office Laser");
}

TEST_F(TranslatedNamesTest, TheSettingsKeepThePdfPrinterInEnglish) {
    TempAppData appData;
    QDir().mkpath(QFileInfo(basINI::SettingsFile()).absolutePath());
    MainWindowState written;
    basSavedState::ReadPrintState(written, kGermanPdf);
    written.LabelPrinter = kGermanPdf;
    written.EnvelopePrinter = "Office Laser";
    basSavedState::WritePrintState(written);

    const IniFile ini = IniFile::Load(basINI::SettingsFile());
    EXPECT_EQ(basINI::ReadValue(ini, "LabelPrinter", QString()), "Save as PDF");
    EXPECT_EQ(basINI::ReadValue(ini, "EnvelopePrinter", QString()), "Office Laser");

    MainWindowState read;
    basSavedState::ReadPrintState(read, "other");
    EXPECT_EQ(read.LabelPrinter, kGermanPdf);
    EXPECT_EQ(read.EnvelopePrinter, "Office Laser");
}

} // namespace
