#include "settings/SettingsFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Settings files whose text begins with U+FEFF: the bytes hold two byte-order marks and
// reading drops only the first, so the "[Plimbo]" on that line is no section header. A save
// once wrote that character back as a bare mark, which the next read dropped as well: the
// line became the header, the value just written landed in a section no longer read, and
// keys hidden until then came to light.
struct DoubleMarkCase {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const DoubleMarkCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileDoubleMark : public ::testing::TestWithParam<DoubleMarkCase> {};

TEST_P(SettingsFileDoubleMark, WrittenValueReadsBackAndOtherKeysStayAsTheyRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Plimbo.INI"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(GetParam().bytes), GetParam().bytes.size());
    file.close();

    const QString leftBefore = basINI::ReadINI(QStringLiteral("frmMain.Left"), {}, {}, path);
    for (const QString& value : {QStringLiteral("first"), QStringLiteral("second")}) {
        basINI::WriteINI(QStringLiteral("FuzzSample"), value, {}, path);
        EXPECT_EQ(basINI::ReadINI(QStringLiteral("FuzzSample"), QStringLiteral("-"), {}, path),
                  value);
        EXPECT_EQ(basINI::ReadINI(QStringLiteral("frmMain.Left"), {}, {}, path), leftBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FuzzFound, SettingsFileDoubleMark,
    ::testing::Values(
        // The input fuzz_settings_ini reported, as it was.
        DoubleMarkCase{"AsFound", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[Plimbo]\r\ne.Fo")},
        DoubleMarkCase{"WithKey",
                       QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[Plimbo]\r\nfrmMain.Left=1200\r\n")}),
    [](const ::testing::TestParamInfo<DoubleMarkCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
