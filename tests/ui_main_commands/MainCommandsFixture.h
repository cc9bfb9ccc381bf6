#pragma once

#include "MainWindowFixture.h"
#include "PopupDriver.h"
#include "store/basFavorites.h"
#include "ui/basFontDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <memory>

// Answers the Font buttons as a user of the font chooser would: remembers what it was
// opened with and, unless told to cancel, reports the prepared choice.
class FakeFontChooser : public basFontDialog::FontChooser {
public:
    bool Choose(basFontDialog::LogFontRecord& logFont, basFontDialog::ChooseFontRecord& chooseFont,
                QWidget* owner) override {
        ++calls;
        openedWith = logFont;
        openedFlags = chooseFont.Flags;
        openedPointSize = chooseFont.PointSize;
        openedColor = chooseFont.Color;
        this->owner = owner;
        if (cancel) {
            return false;
        }
        basFontDialog::SetFaceName(logFont, face);
        logFont.Weight = weight;
        logFont.Italic = italic;
        logFont.Underline = underline;
        logFont.StrikeOut = strikeOut;
        chooseFont.PointSize = tenths;
        chooseFont.Color = color;
        return true;
    }

    // The choice reported on OK.
    QString face = QStringLiteral("Arial");
    qint32 weight = 400;
    quint8 italic = 0;
    quint8 underline = 0;
    quint8 strikeOut = 0;
    qint32 tenths = 120;
    qint32 color = 0;
    bool cancel = false;

    int calls = 0;
    basFontDialog::LogFontRecord openedWith;
    qint32 openedFlags = 0;
    qint32 openedPointSize = 0;
    qint32 openedColor = 0;
    QWidget* owner = nullptr;
};

// The real main window, shown and active, with a pop-up driver and a scripted font chooser.
class MainCommandsFixture : public MainWindowFixture {
protected:
    frmMain& OpenShown() {
        window = std::make_unique<frmMain>(
            MainServices{Paths(), prompts, shell, printers, sound, &fonts, {}});
        popups = std::make_unique<PopupDriver>(*window);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    void CloseWindow() {
        popups.reset();
        Close();
    }

    // Writes the favorites file as the program itself writes it.
    void SeedFavorites(const QStringList& addresses) {
        basFavorites store(Paths().FavoritesDataFile, prompts);
        store.LoadFavorites();
        for (const QString& address : addresses) {
            ASSERT_TRUE(store.AddFavorite(address));
        }
        ASSERT_TRUE(store.SaveFavorites());
    }

    // A user's click, on a button the user can reach (its page shown and enabled).
    static void ClickButton(QAbstractButton* button) {
        ASSERT_TRUE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString() << " cannot be clicked";
        QTest::mouseClick(button, Qt::LeftButton);
    }

    FakeFontChooser fonts;
    std::unique_ptr<PopupDriver> popups;
};
