// The window's saved state, read by one reader for the window and the list commands: keys,
// defaults and the repairs of values that name no page, face or feed method.
#include "print/SavedState.h"

#include "settings/basINI.h"
#include "support/TempAppData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct RepairCase {
    const char* name;
    const char* settings;
    qint16 currTab;
    qint16 face;
    qint16 feed;
};

void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedStateTest : public ::testing::TestWithParam<RepairCase> {
protected:
    void Write(const QByteArray& body) {
        QDir().mkpath(QFileInfo(basINI::SettingsFile()).absolutePath());
        QFile file(basINI::SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Plimbo]\r\n" + body);
    }
    TempAppData appData;
};

TEST_P(SavedStateTest, RepairsWhatNamesNoChoice) {
    Write(GetParam().settings);
    MainWindowState state;
    basSavedState::ReadPrintState(state, QStringLiteral("Save as PDF"));
    EXPECT_EQ(state.CurrTab, GetParam().currTab);
    EXPECT_EQ(state.FaceSelection, GetParam().face);
    EXPECT_EQ(state.FeedMethod, GetParam().feed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedStateTest,
    ::testing::Values(
        RepairCase{"Empty", "", 1, 0, 0},
        RepairCase{"Kept", "CurrTab=3\r\nFaceSelection=1\r\nFeedMethod=9\r\n", 3, 1, 9},
        RepairCase{"PageNamesNoPage", "CurrTab=7\r\n", 1, 0, 0},
        RepairCase{"FeedPastTheLast", "FeedMethod=15\r\n", 1, 0, 0},
        RepairCase{"FeedPastTheLastFaceDown", "FeedMethod=15\r\nFaceSelection=1\r\n", 1, 1, 6},
        RepairCase{"FaceUpFeedFaceDown", "FeedMethod=2\r\nFaceSelection=1\r\n", 1, 1, 6},
        RepairCase{"FaceDownFeedFaceUp", "FeedMethod=8\r\nFaceSelection=0\r\n", 1, 0, 0},
        RepairCase{"FaceNamesNoFace", "FeedMethod=8\r\nFaceSelection=4\r\n", 1, 0, 0},
        RepairCase{"NotANumber", "FeedMethod=x\r\nCurrTab=y\r\n", 1, 0, 0}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

TEST(SavedStateRoundTripTest, WhatIsWrittenReadsBackTheSame) {
    TempAppData appData;
    QDir().mkpath(QFileInfo(basINI::SettingsFile()).absolutePath());
    MainWindowState written;
    basSavedState::ReadPrintState(written, QStringLiteral("Save as PDF"));
    written.CurrTab = 2;
    written.DeliveryAddress = QStringLiteral("Ann\r\n1 Elm St");
    written.FeedMethod = 7;
    written.FaceSelection = 1;
    written.LabelPrinter = QStringLiteral("Office Laser");
    written.LabelNbrPrint = 12;
    written.CurrentLabelType.Name = QStringLiteral("5160");
    written.ReturnAddressFont.Bold = -1;
    basSavedState::WritePrintState(written);
    MainWindowState read;
    basSavedState::ReadPrintState(read, QStringLiteral("other"));
    EXPECT_EQ(read, written);
}

} // namespace
