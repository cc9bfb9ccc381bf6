// --pdf: a new file only, unless replacing was asked for; either way the user's alone and
// whole.
#include "print/pdf/PdfFileSink.h"

#include "print/PrintError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther;

PdfJob Job(const char* bytes) {
    PdfJob job;
    job.pdf = bytes;
    return job;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SinkCase {
    const char* name;
    bool existing; // a file, readable by all, is there before
    bool force;
    bool delivered;
};

void PrintTo(const SinkCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfFileSinkTest : public ::testing::TestWithParam<SinkCase> {};

TEST_P(PdfFileSinkTest, NewOnlyOrReplacedWholeAndPrivate) {
    ::umask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    if (GetParam().existing) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        ASSERT_NE(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());
    }
    PdfFileSink sink(path, GetParam().force);
    bool threw = false;
    try {
        sink.Deliver(Job("%PDF-new"));
    } catch (const PrintError& error) {
        threw = true;
        EXPECT_TRUE(error.Description().contains(QStringLiteral("exists")))
            << error.Description().toStdString();
    }
    EXPECT_EQ(threw, !GetParam().delivered);
    EXPECT_EQ(Bytes(path), GetParam().delivered ? QByteArray("%PDF-new") : QByteArray("old"));
    if (GetParam().delivered) {
        EXPECT_EQ(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfFileSinkTest,
    ::testing::Values(SinkCase{"NewFile", false, false, true},
                      SinkCase{"NewFileWithForce", false, true, true},
                      SinkCase{"ExistingIsKept", true, false, false},
                      SinkCase{"ExistingIsReplacedWithForce", true, true, true}),
    [](const ::testing::TestParamInfo<SinkCase>& info) { return std::string(info.param.name); });

} // namespace
