#include "ui/FontChooserDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace basFontDialog;

namespace {

// Runs act on the chooser once its modal loop is running.
void WhenChooserOpens(std::function<void(FontChooserDialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<FontChooserDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible()) {
                act(*dialog);
                return;
            }
        }
        ADD_FAILURE() << "the font chooser did not open";
    });
}

class FontChooserDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFontDatabase::families().contains("Liberation Serif")) {
            GTEST_SKIP() << "needs the Liberation fonts";
        }
    }
    static void Start(LogFontRecord& lf, ChooseFontRecord& cf, const QString& face, bool bold,
                      int points, qint32 color) {
        SetFaceName(lf, face);
        lf.Weight = bold ? 700 : 300;
        lf.Height = -points * 4 / 3;
        cf.LogFont = &lf;
        cf.PointSize = points * 10;
        cf.Flags = 0x141;
        cf.Color = color;
    }
};

TEST_F(FontChooserDialogTest, OpensOnTheGivenFontAndReturnsItOnOk) {
    LogFontRecord lf;
    ChooseFontRecord cf;
    Start(lf, cf, "Liberation Serif", true, 14, 0x0000FF);
    lf.Italic = 1;
    lf.Underline = 1;

    QFont shown;
    QColor shownColor;
    WhenChooserOpens([&](FontChooserDialog& dialog) {
        shown = dialog.CurrentFont();
        shownColor = dialog.Color();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    DialogFontChooser chooser;
    ASSERT_TRUE(chooser.Choose(lf, cf, nullptr));

    EXPECT_EQ(shown.family(), "Liberation Serif");
    EXPECT_GE(shown.weight(), QFont::Bold);
    EXPECT_TRUE(shown.italic());
    EXPECT_TRUE(shown.underline());
    EXPECT_FALSE(shown.strikeOut());
    EXPECT_EQ(shown.pointSize(), 14);
    EXPECT_EQ(shownColor, QColor(255, 0, 0));

    EXPECT_EQ(FaceNameOf(lf), "Liberation Serif");
    EXPECT_GE(lf.Weight, 500);
    EXPECT_EQ(lf.Italic, 1);
    EXPECT_EQ(lf.Underline, 1);
    EXPECT_EQ(lf.StrikeOut, 0);
    EXPECT_EQ(cf.PointSize, 140);
    EXPECT_EQ(cf.Color, 0x0000FF);
    EXPECT_EQ(cf.Flags, 0x141);
}

TEST_F(FontChooserDialogTest, ReturnsWhatTheUserChanged) {
    LogFontRecord lf;
    ChooseFontRecord cf;
    Start(lf, cf, "Liberation Serif", false, 12, 0);

    WhenChooserOpens([](FontChooserDialog& dialog) {
        QFont font("Liberation Sans");
        font.setPointSize(20);
        font.setStrikeOut(true);
        dialog.FontPanel()->setCurrentFont(font);
        dialog.SetColor(QColor(0, 128, 255));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    DialogFontChooser chooser;
    ASSERT_TRUE(chooser.Choose(lf, cf, nullptr));
    EXPECT_EQ(FaceNameOf(lf), "Liberation Sans");
    EXPECT_LT(lf.Weight, 500);
    EXPECT_EQ(lf.StrikeOut, 1);
    EXPECT_EQ(lf.Italic, 0);
    EXPECT_EQ(cf.PointSize, 200);
    EXPECT_EQ(cf.Color, 0xFF8000);
}

// Enter where the user types or picks (face, style, size, their lists, the effects) is OK of
// the whole chooser: the choice comes back and no part of the chooser stays open.
// The panel's fields a user can put the focus in, in the panel's own order.
QList<QWidget*> PanelFields(const FontChooserDialog& dialog) {
    QList<QWidget*> fields;
    QFontDialog* panel = dialog.FontPanel();
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(panel) && w->isEnabled()) {
            fields << w;
        }
    }
    return fields;
}

TEST_F(FontChooserDialogTest, EnterInAnyFieldOfThePanelIsOk) {
    qsizetype count = 0;
    {
        FontChooserDialog probe;
        count = PanelFields(probe).size();
    }
    ASSERT_GE(count, 6); // face, style and size, each an edit field and a list
    for (qsizetype i = 0; i < count; ++i) {
        LogFontRecord lf;
        ChooseFontRecord cf;
        Start(lf, cf, "Liberation Serif", false, 12, 0);
        QString fieldKind;
        bool leftOpen = false;
        WhenChooserOpens([&](FontChooserDialog& dialog) {
            QFont font("Liberation Sans");
            font.setPointSize(20);
            dialog.FontPanel()->setCurrentFont(font);
            QWidget* field = PanelFields(dialog).value(i);
            ASSERT_NE(field, nullptr);
            fieldKind = QString::fromLatin1(field->metaObject()->className());
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_Return);
            // Whatever is still open after the key is a fault; close it so the test ends.
            QTimer::singleShot(0, &dialog, [&leftOpen, &dialog] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal != &dialog) {
                    leftOpen = true;
                    modal->close();
                }
                if (dialog.isVisible()) {
                    leftOpen = true;
                    dialog.reject();
                }
            });
        });
        DialogFontChooser chooser;
        const bool chosen = chooser.Choose(lf, cf, nullptr);
        SCOPED_TRACE(QStringLiteral("field %1, a %2").arg(i).arg(fieldKind).toStdString());
        EXPECT_FALSE(leftOpen);
        EXPECT_TRUE(chosen);
        EXPECT_EQ(FaceNameOf(lf), "Liberation Sans");
        EXPECT_EQ(cf.PointSize, 200);
    }
}

TEST_F(FontChooserDialogTest, StandInFaceKeepsItsStoredName) {
    // "Arial" is not installed here; a metric twin stands in and the name is kept.
    if (QFontDatabase::families().contains("Arial")) {
        GTEST_SKIP() << "Arial is installed";
    }
    LogFontRecord lf;
    ChooseFontRecord cf;
    Start(lf, cf, "Arial", false, 12, 0);
    QString shownFamily;
    WhenChooserOpens([&](FontChooserDialog& dialog) {
        shownFamily = dialog.CurrentFont().family();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    DialogFontChooser chooser;
    ASSERT_TRUE(chooser.Choose(lf, cf, nullptr));
    EXPECT_TRUE(QFontDatabase::families().contains(shownFamily)) << shownFamily.toStdString();
    EXPECT_EQ(FaceNameOf(lf), "Arial");
    EXPECT_LT(lf.Weight, 500); // offered light, kept not bold
    EXPECT_EQ(cf.PointSize, 120);
}

TEST_F(FontChooserDialogTest, CancelAndEscReturnFalse) {
    for (const bool useEsc : {false, true}) {
        LogFontRecord lf;
        ChooseFontRecord cf;
        Start(lf, cf, "Liberation Serif", false, 12, 0);
        WhenChooserOpens([useEsc](FontChooserDialog& dialog) {
            if (useEsc) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                            : static_cast<QWidget*>(&dialog),
                                Qt::Key_Escape);
            } else {
                QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
            }
        });
        DialogFontChooser chooser;
        EXPECT_FALSE(chooser.Choose(lf, cf, nullptr)) << (useEsc ? "Esc" : "Cancel");
    }
}

TEST_F(FontChooserDialogTest, SizeLimitHoldsTheAnswerInBounds) {
    LogFontRecord lf;
    ChooseFontRecord cf;
    Start(lf, cf, "Liberation Serif", false, 12, 0);
    cf.Flags |= CF_LIMITSIZE;
    cf.SizeMin = 8;
    cf.SizeMax = 16;
    WhenChooserOpens([](FontChooserDialog& dialog) {
        QFont font("Liberation Serif");
        font.setPointSize(48);
        dialog.FontPanel()->setCurrentFont(font);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    DialogFontChooser chooser;
    ASSERT_TRUE(chooser.Choose(lf, cf, nullptr));
    EXPECT_EQ(cf.PointSize, 160);
}

} // namespace
