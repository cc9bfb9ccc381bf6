// The Font buttons and the font preview, with a scripted font chooser.
#include "MainCommandsFixture.h"
#include "controls/ZEPCheckBox.h"
#include "controls/ZEPMultiLineBox.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr qint32 kRed = 0x0000FF;

FontSpec ArialBoldItalic14Red() {
    return FontSpec{QStringLiteral("Arial"), -1, 1, 14, 0, 0, kRed};
}

} // namespace

// One Font button with the value it sets, the box it shows in and its settings prefix.
struct FontButtonCase {
    const char* name;
    QPushButton* frmMain::*button;
    FontSpec MainWindowState::*font;
    ZEPMultiLineBox* frmMain::*box;
    const char* prefix;
};

class FontButtonTest : public MainCommandsFixture,
                       public ::testing::WithParamInterface<FontButtonCase> {
protected:
    void ShowPageOf(ZEPMultiLineBox* box) {
        window->State().CurrTab = box == window->txtLabelAddress ? 2 : 1;
        window->ShowTab();
    }
    QString Key(const char* suffix) const {
        return QString::fromLatin1(GetParam().prefix) + QLatin1String(suffix);
    }
};

TEST_P(FontButtonTest, ArialBoldItalic14RedIsStoredShownAndSavedAtClose) {
    const FontButtonCase c = GetParam();
    frmMain& w = OpenShown();
    ShowPageOf(w.*c.box);
    fonts.weight = 700;
    fonts.italic = 1;
    fonts.tenths = 140;
    fonts.color = kRed;
    ClickButton(w.*c.button);
    ASSERT_EQ(fonts.calls, 1);
    // Opened on the current choice (Arial 12, not bold) with screen fonts and effects.
    EXPECT_EQ(fonts.owner, &w);
    EXPECT_EQ(fonts.openedFlags, 0x141);
    EXPECT_EQ(fonts.openedWith.Weight, 300);
    EXPECT_EQ(fonts.openedPointSize, 120);
    EXPECT_EQ(basFontDialog::FaceNameOf(fonts.openedWith), QStringLiteral("Arial"));

    EXPECT_EQ(w.State().*c.font, ArialBoldItalic14Red());
    const FontSpec shown = w.GetBoxFont(w.*c.box);
    EXPECT_EQ(shown.Name, QStringLiteral("Arial"));
    EXPECT_EQ(shown.Bold, -1);
    EXPECT_EQ(shown.Italic, -1);
    EXPECT_EQ(shown.Size, 14);
    EXPECT_EQ(shown.Forecolor, kRed);
    EXPECT_EQ((w.*c.box)->Edit()->font().pointSize(), 14);
    // The other two boxes keep their fonts.
    int unchanged = 0;
    for (ZEPMultiLineBox* box : {w.txtReturnAddress, w.txtDeliveryAddress, w.txtLabelAddress}) {
        unchanged += w.GetBoxFont(box).Size == 12 ? 1 : 0;
    }
    EXPECT_EQ(unchanged, 2);

    CloseWindow();
    EXPECT_EQ(Setting(qPrintable(Key(".FontName"))), QStringLiteral("Arial"));
    EXPECT_EQ(Setting(qPrintable(Key(".FontBold"))), QStringLiteral("-1"));
    EXPECT_EQ(Setting(qPrintable(Key(".FontItalic"))), QStringLiteral("1"));
    EXPECT_EQ(Setting(qPrintable(Key(".FontSize"))), QStringLiteral("14"));
    EXPECT_EQ(Setting(qPrintable(Key(".Forecolor"))), QStringLiteral("255"));

    frmMain& again = OpenShown();
    EXPECT_EQ((again.State().*c.font).Italic, -1);
    EXPECT_EQ((again.State().*c.font).Bold, -1);
    EXPECT_EQ(again.GetBoxFont(again.*c.box).Size, 14);
}

TEST_P(FontButtonTest, CancelChangesNothing) {
    const FontButtonCase c = GetParam();
    frmMain& w = OpenShown();
    ShowPageOf(w.*c.box);
    const FontSpec before = w.State().*c.font;
    const FontSpec shownBefore = w.GetBoxFont(w.*c.box);
    fonts.cancel = true;
    ClickButton(w.*c.button);
    ASSERT_EQ(fonts.calls, 1);
    EXPECT_EQ(w.State().*c.font, before);
    EXPECT_EQ(w.GetBoxFont(w.*c.box), shownBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FontButtonTest,
    ::testing::Values(
        FontButtonCase{"Return", &frmMain::cmdReturnFont, &MainWindowState::ReturnAddressFont,
                       &frmMain::txtReturnAddress, "ReturnAddressFont"},
        FontButtonCase{"Delivery", &frmMain::cmdDeliveryFont, &MainWindowState::DeliveryAddressFont,
                       &frmMain::txtDeliveryAddress, "DeliveryAddressFont"},
        FontButtonCase{"Label", &frmMain::cmdLabelFont, &MainWindowState::LabelAddressFont,
                       &frmMain::txtLabelAddress, "LabelAddressFont"}),
    [](const ::testing::TestParamInfo<FontButtonCase>& info) {
        return std::string(info.param.name);
    });

using FontPreviewTest = MainCommandsFixture;

TEST_F(FontPreviewTest, WithPreviewsOffTheBoxesKeepTheDefaultFontUntilPreviewsAreSwitchedOn) {
    WriteSettings("PreviewFonts=0\r\n");
    frmMain& w = OpenShown();
    ASSERT_FALSE(w.chkPreviewFonts->Value());
    // The boxes' own font, captured at load since the saved fonts were not shown.
    const FontSpec defaultFont = w.State().DefaultFont;
    ASSERT_FALSE(defaultFont.Name.isEmpty());
    ASSERT_EQ(w.GetBoxFont(w.txtDeliveryAddress), defaultFont);

    struct Pick {
        QPushButton* button;
        ZEPMultiLineBox* box;
        const FontSpec* value;
        QString face;
        qint32 tenths;
        qint32 color;
    };
    const Pick picks[] = {
        {w.cmdReturnFont, w.txtReturnAddress, &w.State().ReturnAddressFont,
         QStringLiteral("Liberation Serif"), 100, 0x00FF00},
        {w.cmdDeliveryFont, w.txtDeliveryAddress, &w.State().DeliveryAddressFont,
         QStringLiteral("Liberation Mono"), 160, 0xFF0000},
        {w.cmdLabelFont, w.txtLabelAddress, &w.State().LabelAddressFont,
         QStringLiteral("Liberation Sans"), 115, kRed},
    };
    for (const Pick& pick : picks) {
        fonts.face = pick.face;
        fonts.tenths = pick.tenths;
        fonts.color = pick.color;
        w.State().CurrTab = pick.box == w.txtLabelAddress ? 2 : 1;
        w.ShowTab();
        ClickButton(pick.button);
        EXPECT_EQ(pick.value->Name, pick.face);
        EXPECT_EQ(pick.value->Forecolor, pick.color);
        EXPECT_EQ(w.GetBoxFont(pick.box), defaultFont) << pick.face.toStdString();
    }
    EXPECT_EQ(w.State().LabelAddressFont.Size, 12); // 11.5 points, a half to the even 12

    QCheckBox* preview = w.chkPreviewFonts->findChild<QCheckBox*>();
    w.State().CurrTab = 3;
    w.ShowTab();
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(4, preview->height() / 2));
    ASSERT_TRUE(w.State().PreviewFonts);
    for (const Pick& pick : picks) {
        const FontSpec shown = w.GetBoxFont(pick.box);
        EXPECT_EQ(shown.Name, pick.face);
        EXPECT_EQ(shown.Size, pick.value->Size);
        EXPECT_EQ(shown.Forecolor, pick.color);
    }

    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(4, preview->height() / 2));
    for (const Pick& pick : picks) {
        EXPECT_EQ(w.GetBoxFont(pick.box), defaultFont) << pick.face.toStdString();
    }
}
