#include "ui/basFontDialogLogic.h"

#include <gtest/gtest.h>

using namespace basFontDialog;

namespace {

struct FlagCase {
    const char* name;
    qintptr dcIn;
    int flagsIn;
    int minSize;
    int maxSize;
    qintptr dcOut;
    int flagsOut;
};

class ChooserFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ChooserFlags, SettleDeviceContextAndFlags) {
    const FlagCase& c = GetParam();
    qintptr dc = c.dcIn;
    int flags = c.flagsIn;
    PrepareChooserFlags(dc, flags, c.minSize, c.maxSize, /*printerDc=*/77);
    EXPECT_EQ(dc, c.dcOut);
    EXPECT_EQ(flags, c.flagsOut) << std::hex << flags;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserFlags,
    ::testing::Values(
        // The main window's call: screen fonts, effects, opened on the description.
        FlagCase{"MainWindowCall", -1, 0, 0, 0, 0, 0x141},
        FlagCase{"PrinterFontsTakePrinterDc", -1, CF_PRINTERFONTS, 0, 0, 77, 0x142},
        FlagCase{"GivenDcAddsPrinterFonts", 5, 0, 0, 0, 5, 0x142},
        FlagCase{"ZeroDcCountsAsGiven", 0, 0, 0, 0, 0, 0x142},
        FlagCase{"MinimumSetsLimit", -1, 0, 8, 0, 0, 0x2141},
        FlagCase{"MaximumSetsLimit", -1, 0, 0, 72, 0, 0x2141},
        FlagCase{"ApplyTemplateHookRemoved", -1,
                 CF_APPLY | CF_ENABLETEMPLATE | CF_ENABLEHOOK | CF_SCREENFONTS, 0, 0, 0, 0x141},
        FlagCase{"OtherBitsKept", -1, 0x10000, 0, 0, 0, 0x10141}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {10.5, 10},  {11.5, 12}, {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(MakeLogFont, HeightFromPointsAndTwipsPerPixel) {
    const struct {
        int points;
        double twipsPerPixel;
        int height;
    } cases[] = {
        {12, 15, -16}, // 96 dpi
        {10, 15, -13}, // 13.33
        {14, 12, -23}, // 120 dpi: 23.33
        {1, 40, 0},    // 0.5 goes down to even 0
        {3, 40, -2},   // 1.5 goes up to 2
        {5, 40, -2},   // 2.5 goes down to 2
        {0, 15, 0},
    };
    for (const auto& c : cases) {
        FontSpec spec;
        spec.Size = static_cast<qint16>(c.points);
        EXPECT_EQ(MakeLogFont(spec, c.twipsPerPixel).Height, c.height)
            << c.points << " pt at " << c.twipsPerPixel;
    }
}

TEST(MakeLogFont, WeightEffectsAndFace) {
    FontSpec plain{"Arial", 0, 0, 12, 0, 0, 0};
    const LogFontRecord a = MakeLogFont(plain, 15);
    EXPECT_EQ(a.Weight, 300); // not bold goes in light, not regular
    EXPECT_EQ(a.Italic, 0);
    EXPECT_EQ(a.Underline, 0);
    EXPECT_EQ(a.StrikeOut, 0);
    EXPECT_EQ(FaceNameOf(a), "Arial");

    // Flags read from a settings file may hold 1 or -1 for on.
    FontSpec all{"Times New Roman", -1, 1, 12, -1, 1, 0};
    const LogFontRecord b = MakeLogFont(all, 15);
    EXPECT_EQ(b.Weight, 700);
    EXPECT_EQ(b.Italic, 1);
    EXPECT_EQ(b.Underline, 1);
    EXPECT_EQ(b.StrikeOut, 1);
    for (int i = 15; i < kFaceNameSize; ++i) {
        EXPECT_EQ(b.FaceName[i], u'\0') << i;
    }
}

TEST(FaceName, LongNamesAreCutTo31Characters) {
    const QString longName = QString(40, QChar(u'x'));
    LogFontRecord lf;
    SetFaceName(lf, longName);
    EXPECT_EQ(FaceNameOf(lf), QString(31, QChar(u'x')));
    EXPECT_EQ(lf.FaceName[31], u'\0');

    // A 31st character that is half of a pair is dropped rather than split.
    const QString pairAtEnd = QString(30, QChar(u'y')) + QString::fromUtf8("\xF0\x9D\x90\x80z");
    SetFaceName(lf, pairAtEnd);
    EXPECT_EQ(FaceNameOf(lf), QString(30, QChar(u'y')));

    // Non-ASCII names survive whole.
    SetFaceName(lf, QString::fromUtf8("Schrift \xC3\xA4\xC3\xB6\xC3\xBC"));
    EXPECT_EQ(FaceNameOf(lf), QString::fromUtf8("Schrift \xC3\xA4\xC3\xB6\xC3\xBC"));

    // The name ends at the first NUL, as the field reads back.
    lf.FaceName.fill(u'\0');
    lf.FaceName[0] = u'A';
    lf.FaceName[1] = u'b';
    lf.FaceName[3] = u'c';
    EXPECT_EQ(FaceNameOf(lf), "Ab");
}

TEST(MakeChooseFont, RecordFields) {
    FontSpec spec{"Arial", 0, 0, 14, 0, 0, 0x0000FF};
    LogFontRecord lf;
    const ChooseFontRecord none = MakeChooseFont(spec, &lf, 0, 0x141, 0, 0);
    EXPECT_EQ(none.DC, 0);
    EXPECT_EQ(none.LogFont, &lf);
    EXPECT_EQ(none.PointSize, 140);
    EXPECT_EQ(none.Flags, 0x141);
    EXPECT_EQ(none.Color, 0xFF);
    EXPECT_EQ(none.SizeMin, 0);
    EXPECT_EQ(none.SizeMax, 0);

    const ChooseFontRecord bounded = MakeChooseFont(spec, &lf, 9, 0x2142, 8, 72);
    EXPECT_EQ(bounded.DC, 9);
    EXPECT_EQ(bounded.Flags, 0x2142);
    EXPECT_EQ(bounded.SizeMin, 8);
    EXPECT_EQ(bounded.SizeMax, 72);
}

struct ChoiceCase {
    const char* name;
    qint32 weight;
    quint8 italic, underline, strikeOut;
    qint32 pointTenths;
    qint16 bold, size;
};

class TakeChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TakeChoiceTable, ConvertsTheAnswer) {
    const ChoiceCase& c = GetParam();
    LogFontRecord lf;
    lf.Weight = c.weight;
    lf.Italic = c.italic;
    lf.Underline = c.underline;
    lf.StrikeOut = c.strikeOut;
    SetFaceName(lf, "Courier New");
    ChooseFontRecord cf;
    cf.PointSize = c.pointTenths;
    cf.Color = 0x00112233;

    FontSpec spec{"Old", 0, 0, 9, 0, 0, 0};
    TakeChoice(spec, lf, cf);
    EXPECT_EQ(spec.Name, "Courier New");
    EXPECT_EQ(spec.Bold, c.bold);
    EXPECT_EQ(spec.Italic, c.italic);
    EXPECT_EQ(spec.Underline, c.underline);
    EXPECT_EQ(spec.Strikethru, c.strikeOut);
    EXPECT_EQ(spec.Size, c.size);
    EXPECT_EQ(spec.Forecolor, 0x00112233);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeChoiceTable,
    ::testing::Values(ChoiceCase{"Weight400NotBold", 400, 0, 0, 0, 120, 0, 12},
                      ChoiceCase{"Weight500Bold", 500, 0, 0, 0, 120, -1, 12},
                      ChoiceCase{"Weight499NotBold", 499, 0, 0, 0, 120, 0, 12},
                      ChoiceCase{"Weight700Bold", 700, 1, 0, 0, 140, -1, 14},
                      ChoiceCase{"EffectsComeBackAsOne", 300, 1, 1, 1, 120, 0, 12},
                      ChoiceCase{"TenPointFiveGivesTen", 400, 0, 0, 0, 105, 0, 10},
                      ChoiceCase{"ElevenPointFiveGivesTwelve", 400, 0, 0, 0, 115, 0, 12},
                      ChoiceCase{"TenPointSixGivesEleven", 400, 0, 0, 0, 106, 0, 11},
                      ChoiceCase{"SizeBeyond16BitsIsHeld", 400, 0, 0, 0, 400000, 0, 32767}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
