// The window shares its data files with list commands and other Plimbo processes: it writes
// each file as soon as its content changes, takes in what the others stored while it runs,
// and its unload never writes older copies over what they stored.
#include "MainWindowFixture.h"
#include "controls/ZEPMultiLineBox.h"
#include "controls/ZEPTextBox.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

class MainWindowSharedFilesTest : public MainWindowFixture {
protected:
    void SetUp() override {
        WriteLabelTypes("\"Three across\",3,10,0.5,0.25,1,2.625,1,1\r\n"
                        "\"Two across\",2,7,0.5,0.75,1.5,4,1,1\r\n");
        WriteFile(Paths().FavoritesDataFile, "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n");
        WriteSettings("LabelName=Three across\r\nLabelPrinter=Save as PDF\r\nCurrTab=2\r\n"
                      "ConfirmPrint=False\r\n");
    }

    QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What a list command does: load, change, save.
    void OtherProcessStoresStart(const char* name, float column, float row) {
        FakeUserPrompts quiet;
        basLabel labels(Paths().LabelDataFile, quiet);
        labels.LoadLabelTypes();
        for (LabelType type : labels.LabelTypes()) {
            if (type.Name == QLatin1String(name)) {
                type.StartColumn = column;
                type.StartRow = row;
                labels.UpdateLabelType(type);
            }
        }
        ASSERT_TRUE(labels.SaveLabelTypes());
    }
    void OtherProcessAddsFavorite(const QString& address) {
        FakeUserPrompts quiet;
        basFavorites favorites(Paths().FavoritesDataFile, quiet);
        favorites.LoadFavorites();
        favorites.AddFavorite(address);
        ASSERT_TRUE(favorites.SaveFavorites());
    }
};

TEST_F(MainWindowSharedFilesTest, ALabelRunStoresTheNextPositionAtOnce) {
    frmMain& w = Open();
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtNbrPrint->SetValue(5);
    w.cmdPrint->click();
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
    // Before any close: a kill now loses nothing.
    EXPECT_TRUE(FileBytes(Paths().LabelDataFile)
                    .contains("\"Three across\",3,10,0.5,0.25,1,2.625,3,2\r\n"));
}

TEST_F(MainWindowSharedFilesTest, AnAddedFavoriteIsStoredAtOnce) {
    frmMain& w = Open();
    w.FavoritesStore().LoadFavorites();
    w.FavoriteTextBox = w.txtLabelAddress;
    w.txtLabelAddress->SetText(QStringLiteral("Bo Chen\r\n2 Oak Ave"));
    w.AddToFavoritesClick();
    EXPECT_EQ(FileBytes(Paths().FavoritesDataFile),
              "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n\"Bo Chen\\n2 Oak Ave\"\r\n");
}

TEST_F(MainWindowSharedFilesTest, TheOpenWindowShowsAListRunsPositionWithoutARestart) {
    frmMain& w = Open();
    ASSERT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Three across"));
    ASSERT_EQ(w.txtStartRow->Value(), 1);
    OtherProcessStoresStart("Three across", 2, 4);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.txtStartColumn->Value() == 2 && w.txtStartRow->Value() == 4; }, 5000));
    EXPECT_EQ(w.cboLabelTypes->currentText(), QStringLiteral("Three across"));
    EXPECT_EQ(w.State().CurrentLabelType.StartRow, 4);
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(MainWindowSharedFilesTest, ClosingKeepsWhatAnotherProcessStored) {
    frmMain& w = Open();
    // The favorites are in use in this window, and it prints a label run of its own.
    w.FavoritesStore().LoadFavorites();
    w.cboLabelTypes->setCurrentIndex(1);
    w.txtLabelAddress->SetText(QStringLiteral("Ann Lee\r\n1 Elm St"));
    w.txtNbrPrint->SetValue(3);
    w.cmdPrint->click();
    // Meanwhile a list run and an import, and the window closes before it looked again.
    OtherProcessStoresStart("Three across", 2, 4);
    OtherProcessAddsFavorite(QStringLiteral("Cy Diaz\r\n3 Pine Rd"));
    Close();
    EXPECT_EQ(FileBytes(Paths().LabelDataFile),
              "\"2.1\"\r\n\"Three across\",3,10,0.5,0.25,1,2.625,2,4\r\n"
              "\"Two across\",2,7,0.5,0.75,1.5,4,2,2\r\n");
    EXPECT_EQ(FileBytes(Paths().FavoritesDataFile),
              "\"2.1\"\r\n\"Ann Lee\\n1 Elm St\"\r\n\"Cy Diaz\\n3 Pine Rd\"\r\n");
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
}

// The desktop session's save request: everything is written and the window stays open and
// working, for a logout that is cancelled.
TEST_F(MainWindowSharedFilesTest, SavingStateKeepsTheWindowOpen) {
    frmMain& w = Open();
    w.show();
    w.txtLabelAddress->SetText(QStringLiteral("Typed\r\nNot printed"));
    w.SaveState();
    EXPECT_EQ(Setting("LabelAddress"), QStringLiteral("Typed\\nNot printed"));
    EXPECT_TRUE(w.isVisible());
    w.txtLabelAddress->SetText(QStringLiteral("Later"));
    Close();
    EXPECT_EQ(Setting("LabelAddress"), QStringLiteral("Later"));
    EXPECT_TRUE(prompts.all.isEmpty());
}

} // namespace
