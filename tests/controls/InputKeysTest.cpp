#include "controls/InputKeys.h"

#include "controls/AnsiCodePage.h"

#include <gtest/gtest.h>

using namespace InputKeys;

namespace {

TEST(FilterTypedCodeTest, NumbersOnlyPassesControlsDigitsPunctuationAndHighCodes) {
    for (int code : {8, 13, 36, 44, 45, 46, 48, 57, 129, 200, 0x3A9}) {
        EXPECT_EQ(FilterTypedCode(code, true, false), code) << code;
    }
    for (int code : {32, 37, 65, 97, 40, 128}) {
        EXPECT_EQ(FilterTypedCode(code, true, false), 0) << code;
    }
}

TEST(FilterTypedCodeTest, UppercaseWorksInTheAnsiCodePage) {
    struct Case {
        int code, upper;
    } cases[] = {{'a', 'A'},   {'A', 'A'}, {'1', '1'}, {13, 13}, {0, 0}, {0xE9, 0xC9}, // e acute
                 {0x9A, 0x8A},  // s caron, in the 0x80..0x9F block
                 {0xFF, 0x9F},  // y diaeresis: its capital lives in that block too
                 {0xDF, 0xDF},  // sharp s has no single capital
                 {0xB5, 0xB5}}; // micro sign: its capital is outside the code page
    for (const Case& c : cases) {
        EXPECT_EQ(FilterTypedCode(c.code, false, true), c.upper) << c.code;
    }
    // Both filters: the upper-casing sees what the number filter left.
    EXPECT_EQ(FilterTypedCode('a', true, true), 0);
}

TEST(AnsiCodePageTest, MapsBothWaysAndPassesOtherCharactersAbove128) {
    for (int code = 1; code < 256; ++code) {
        EXPECT_EQ(AnsiCodePage::CodeOf(AnsiCodePage::CharOf(code)), code) << code;
    }
    EXPECT_EQ(AnsiCodePage::CodeOf(QChar(0x20AC)), 0x80); // euro sign
    EXPECT_GT(AnsiCodePage::CodeOf(QChar(0x3A9)), 255);   // omega
    EXPECT_EQ(AnsiCodePage::CharOf(AnsiCodePage::CodeOf(QChar(0x3A9))), QChar(0x3A9));
}

struct WordCase {
    const char* before; // caret marked by '|'
    const char* after;
};

class DeleteWordRightTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(DeleteWordRightTest, RemovesToTheStartOfTheNextWord) {
    QString before = QString::fromUtf8(GetParam().before);
    const int caret = int(before.indexOf(u'|'));
    before.remove(caret, 1);
    const WordDelete result = DeleteWordRight(before, caret);
    QString shown = result.Text;
    shown.insert(result.Caret, u'|');
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteWordRightTest,
    ::testing::Values(WordCase{"|hello world", "|world"}, WordCase{"hel|lo world", "hel|world"},
                      WordCase{"hello|  world", "hello|world"}, WordCase{"hello| world", "hello|"},
                      WordCase{"hello world|", "hello world|"}, WordCase{"a|\tb c", "a|c"},
                      WordCase{"123 Main |St\r\nSpringfield IL", "123 Main |IL"}));

} // namespace
