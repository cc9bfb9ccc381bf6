/*
 * Checks DecodeFileText's choice between UTF-8 and Windows-1252 over a table of byte strings, and
 * that Windows1252Char and Windows1252Code invert each other over all 256 byte values.
 */
#include "core/FileText.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char* what;
    QByteArray bytes;
    QString text;
};

class DecodeFileTextTest : public ::testing::TestWithParam<DecodeCase> {};

// Each case carries its `what` label into the failure message, since test names are built only
// from the index.
TEST_P(DecodeFileTextTest, DecodesAsUtf8ElseWindows1252) {
    EXPECT_EQ(basText::DecodeFileText(GetParam().bytes), GetParam().text) << GetParam().what;
}

// Cases show that a leading byte-order mark is dropped and that an incomplete trailing UTF-8
// sequence sends the whole input to Windows-1252. They also show that unassigned code-page bytes
// map to the code point of the same number.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeFileTextTest,
    ::testing::Values(
        DecodeCase{"ascii", QByteArray("Key=Value\r\n"), QStringLiteral("Key=Value\r\n")},
        DecodeCase{"utf-8", QByteArray("Caf\xC3\xA9"), QStringLiteral(u"Caf\u00E9")},
        DecodeCase{"utf-8 with mark", QByteArray("\xEF\xBB\xBFK=\xE2\x82\xAC"),
                   QStringLiteral(u"K=\u20AC")},
        DecodeCase{"1252 latin range", QByteArray("Caf\xE9"), QStringLiteral(u"Caf\u00E9")},
        DecodeCase{"1252 quotes and euro", QByteArray("\x93Hi\x94 \x80\x85"),
                   QStringLiteral(u"\u201CHi\u201D \u20AC\u2026")},
        DecodeCase{"1252 unassigned", QByteArray("\x81\x8D\x8F\x90\x9D"),
                   QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D")},
        DecodeCase{"1252 last of range", QByteArray("\x9F\xFF"), QStringLiteral(u"\u0178\u00FF")},
        DecodeCase{"cut utf-8 sequence", QByteArray("A\xC3"), QStringLiteral(u"A\u00C3")},
        // One stray byte makes the whole file Windows-1252, valid sequences included.
        DecodeCase{"mixed is 1252", QByteArray("\xC3\xA9 \xE9"),
                   QStringLiteral(u"\u00C3\u00A9 \u00E9")}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The round trip covers every byte, the unassigned ones included, and a character outside the code
// page gives -1.
TEST(Windows1252CodeTest, MapsTheCodePageBothWays) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(
            basText::Windows1252Code(basText::Windows1252Char(static_cast<unsigned char>(byte))),
            byte);
    }
    EXPECT_EQ(basText::Windows1252Code(QChar(0x20AC)), 0x80);
    EXPECT_EQ(basText::Windows1252Code(QChar(0x3A9)), -1); // omega
}

} // namespace
