#include "settings/FontSpecSettings.h"

#include "SettingsFixture.h"

using namespace basINI;

namespace {

FontSpec Font(const char* name, qint16 bold, qint16 italic, qint16 size, qint16 strike,
              qint16 underline, qint32 colour) {
    return FontSpec{QString::fromUtf8(name), bold, italic, size, strike, underline, colour};
}

} // namespace

TEST_F(SettingsFixture, FontSpecFromNothingIsArial12RegularBlack) {
    EXPECT_EQ(ReadFontSpec(QStringLiteral("ReturnAddressFont")), Font("Arial", 0, 0, 12, 0, 0, 0));
}

TEST_F(SettingsFixture, FontSpecWritesSevenKeysInOrderWithFlagsAsHeld) {
    WriteFontSpec(QStringLiteral("ReturnAddressFont"), Font("DejaVu Serif", -1, 1, 14, 0, 1, 255));
    EXPECT_EQ(ReadRaw(), QByteArray("[Plimbo]\r\n"
                                    "ReturnAddressFont.FontName=DejaVu Serif\r\n"
                                    "ReturnAddressFont.FontBold=-1\r\n"
                                    "ReturnAddressFont.FontItalic=1\r\n"
                                    "ReturnAddressFont.FontSize=14\r\n"
                                    "ReturnAddressFont.FontStrikethru=0\r\n"
                                    "ReturnAddressFont.FontUnderline=1\r\n"
                                    "ReturnAddressFont.Forecolor=255\r\n"));
    // Flags come back as -1 whatever on-value they were written with.
    EXPECT_EQ(ReadFontSpec(QStringLiteral("ReturnAddressFont")),
              Font("DejaVu Serif", -1, -1, 14, 0, -1, 255));
    EXPECT_EQ(ReadFontSpec(QStringLiteral("LabelAddressFont")), Font("Arial", 0, 0, 12, 0, 0, 0));
}

struct StoredFontCase {
    const char* what;
    const char* lines; // the prefix's keys as stored
    FontSpec expected;
};

class StoredFontSpecTest : public SettingsFixture,
                           public ::testing::WithParamInterface<StoredFontCase> {};

TEST_P(StoredFontSpecTest, ReadsEachFieldOnItsOwn) {
    WriteRaw(QByteArray("[Plimbo]\r\n") + GetParam().lines);
    EXPECT_EQ(ReadFontSpec(QStringLiteral("DeliveryAddressFont")), GetParam().expected)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredFontSpecTest,
    ::testing::Values(StoredFontCase{"words and numbers as flags",
                                     "DeliveryAddressFont.FontBold=True\r\n"
                                     "DeliveryAddressFont.FontItalic=-1\r\n"
                                     "DeliveryAddressFont.FontStrikethru=5\r\n"
                                     "DeliveryAddressFont.FontUnderline=false\r\n",
                                     Font("Arial", -1, -1, 12, -1, 0, 0)},
                      StoredFontCase{"false words and zero",
                                     "DeliveryAddressFont.FontBold=False\r\n"
                                     "DeliveryAddressFont.FontItalic=0\r\n",
                                     Font("Arial", 0, 0, 12, 0, 0, 0)},
                      StoredFontCase{"size abc gives 12 points, the rest is read",
                                     "DeliveryAddressFont.FontName=Courier New\r\n"
                                     "DeliveryAddressFont.FontBold=-1\r\n"
                                     "DeliveryAddressFont.FontItalic=True\r\n"
                                     "DeliveryAddressFont.FontSize=abc\r\n"
                                     "DeliveryAddressFont.FontStrikethru=-1\r\n"
                                     "DeliveryAddressFont.FontUnderline=1\r\n"
                                     "DeliveryAddressFont.Forecolor=16711680\r\n",
                                     Font("Courier New", -1, -1, 12, -1, -1, 16711680)},
                      StoredFontCase{"bad flag and colour leave 0",
                                     "DeliveryAddressFont.FontBold=maybe\r\n"
                                     "DeliveryAddressFont.Forecolor=blue\r\n"
                                     "DeliveryAddressFont.FontSize=9\r\n",
                                     Font("Arial", 0, 0, 9, 0, 0, 0)},
                      StoredFontCase{"an empty name stays empty, an empty size is 12",
                                     "DeliveryAddressFont.FontName=\r\n"
                                     "DeliveryAddressFont.FontSize=\r\n",
                                     Font("", 0, 0, 12, 0, 0, 0)},
                      StoredFontCase{"10.5 to even below", "DeliveryAddressFont.FontSize=10.5\r\n",
                                     Font("Arial", 0, 0, 10, 0, 0, 0)},
                      StoredFontCase{"11.5 to even above", "DeliveryAddressFont.FontSize=11.5\r\n",
                                     Font("Arial", 0, 0, 12, 0, 0, 0)},
                      StoredFontCase{"size too large", "DeliveryAddressFont.FontSize=40000\r\n",
                                     Font("Arial", 0, 0, 12, 0, 0, 0)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
