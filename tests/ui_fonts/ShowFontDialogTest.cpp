#include "ui/basFontDialog.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace basFontDialog;

namespace {

// Records what the chooser was opened with and answers as scripted.
class FakeFontChooser : public FontChooser {
public:
    bool Choose(LogFontRecord& logFont, ChooseFontRecord& chooseFont, QWidget* owner) override {
        ++calls;
        seenLogFont = logFont;
        seenChooseFont = chooseFont;
        seenOwner = owner;
        pointedAtLogFont = chooseFont.LogFont == &logFont;
        if (!answerOk) {
            // A chooser may scribble on the records before Cancel; nothing may leak out.
            logFont.Weight = 900;
            chooseFont.PointSize = 990;
            return false;
        }
        SetFaceName(logFont, answerFace);
        logFont.Weight = answerWeight;
        logFont.Italic = answerItalic;
        logFont.Underline = answerUnderline;
        logFont.StrikeOut = answerStrikeOut;
        chooseFont.PointSize = answerTenths;
        chooseFont.Color = answerColor;
        chooseFont.Flags = answerFlags < 0 ? chooseFont.Flags : answerFlags;
        return true;
    }
    qintptr PrinterDeviceContext() override {
        ++printerDcAsked;
        return 4242;
    }

    bool answerOk = true;
    QString answerFace = "Arial";
    qint32 answerWeight = 400;
    quint8 answerItalic = 0, answerUnderline = 0, answerStrikeOut = 0;
    qint32 answerTenths = 120;
    qint32 answerColor = 0;
    int answerFlags = -1;

    int calls = 0;
    int printerDcAsked = 0;
    LogFontRecord seenLogFont;
    ChooseFontRecord seenChooseFont;
    QWidget* seenOwner = nullptr;
    bool pointedAtLogFont = false;
};

class ShowFontDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen screen has the reference resolution, so a point is 4/3 pixel.
        ASSERT_EQ(owner.logicalDpiY(), 96);
    }
    QWidget owner;
    FakeFontChooser chooser;
};

TEST_F(ShowFontDialogTest, MainWindowCallOpensOnTheCurrentChoice) {
    FontSpec spec{"Times New Roman", 0, -1, 12, 0, -1, 0x00FF0000};
    qintptr dc = kNoHandle;
    int flags = 0;
    chooser.answerOk = false;
    ShowFontDialog(spec, dc, &owner, 0, 0, flags, chooser);

    ASSERT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.seenOwner, &owner);
    EXPECT_TRUE(chooser.pointedAtLogFont);
    EXPECT_EQ(FaceNameOf(chooser.seenLogFont), "Times New Roman");
    EXPECT_EQ(chooser.seenLogFont.Height, -16);
    EXPECT_EQ(chooser.seenLogFont.Weight, 300);
    EXPECT_EQ(chooser.seenLogFont.Italic, 1);
    EXPECT_EQ(chooser.seenLogFont.Underline, 1);
    EXPECT_EQ(chooser.seenLogFont.StrikeOut, 0);
    EXPECT_EQ(chooser.seenChooseFont.DC, 0);
    EXPECT_EQ(chooser.seenChooseFont.PointSize, 120);
    EXPECT_EQ(chooser.seenChooseFont.Flags, 0x141);
    EXPECT_EQ(chooser.seenChooseFont.Color, 0x00FF0000);
    EXPECT_EQ(chooser.printerDcAsked, 0);
}

TEST_F(ShowFontDialogTest, OkTakesTheChoice) {
    // Arial, bold italic, 14 points, red.
    FontSpec spec{"Courier New", 0, 0, 10, 0, 0, 0};
    chooser.answerWeight = 700;
    chooser.answerItalic = 1;
    chooser.answerTenths = 140;
    chooser.answerColor = 0x0000FF;
    qintptr dc = kNoHandle;
    int flags = 0;
    ASSERT_TRUE(ShowFontDialog(spec, dc, &owner, 0, 0, flags, chooser));
    EXPECT_EQ(spec, (FontSpec{"Arial", -1, 1, 14, 0, 0, 255}));
    EXPECT_EQ(flags, 0x141);
    EXPECT_EQ(dc, 0);
}

TEST_F(ShowFontDialogTest, OkReturnsTheChoosersFlags) {
    FontSpec spec{"Arial", 0, 0, 12, 0, 0, 0};
    chooser.answerFlags = 0x40141;
    qintptr dc = kNoHandle;
    int flags = 0;
    ASSERT_TRUE(ShowFontDialog(spec, dc, nullptr, 0, 0, flags, chooser));
    EXPECT_EQ(flags, 0x40141);
    EXPECT_EQ(chooser.seenOwner, nullptr);
}

TEST_F(ShowFontDialogTest, CancelLeavesTheFontUntouched) {
    const FontSpec before{"Arial", -1, 1, 14, 1, 1, 255};
    FontSpec spec = before;
    chooser.answerOk = false;
    qintptr dc = kNoHandle;
    int flags = 0;
    EXPECT_FALSE(ShowFontDialog(spec, dc, &owner, 0, 0, flags, chooser));
    EXPECT_EQ(spec, before);
    EXPECT_EQ(flags, 0x141); // the flags as prepared for the chooser
}

TEST_F(ShowFontDialogTest, PrinterFontsAskForThePrintersDeviceContext) {
    FontSpec spec{"Arial", 0, 0, 12, 0, 0, 0};
    qintptr dc = kNoHandle;
    int flags = CF_PRINTERFONTS;
    chooser.answerOk = false;
    ShowFontDialog(spec, dc, &owner, 8, 72, flags, chooser);
    EXPECT_EQ(chooser.printerDcAsked, 1);
    EXPECT_EQ(dc, 4242);
    EXPECT_EQ(chooser.seenChooseFont.DC, 4242);
    EXPECT_EQ(chooser.seenChooseFont.Flags, 0x2142);
    EXPECT_EQ(chooser.seenChooseFont.SizeMin, 8);
    EXPECT_EQ(chooser.seenChooseFont.SizeMax, 72);
}

} // namespace
