// A settings file damaged in every key still lets the window load: a value that does not
// convert gives that key's default, texts come back cut to the longest value a read returns,
// and the next save writes a clean file again.
#include "FaultFiles.h"
#include "settings/SettingsFile.h"
#include "ui_main/MainWindowFixture.h"

#include <algorithm>

namespace {

struct Damage {
    const char* name;
    QByteArray value;
    bool readsAsFlagOn; // a number that is not zero is an "on" flag, however large
};

QByteArray BinaryBytes() {
    QByteArray bytes;
    for (int c = 0; c < 256; ++c) {
        if (c != '\r' && c != '\n') {
            bytes.append(char(c));
        }
    }
    return bytes;
}

const Damage kDamages[] = {
    {"Garbage", "#?!~ garbage \\n ~~ [Plimbo] = ;", false},
    {"HugeNumber", "99999999999999999999999999999999", true},
    {"HugeExponent", "-1e999999", false},
    {"NotANumber", "nan", false},
    {"LongLine", QByteArray(2000, 'x'), false},
    {"BinaryBytes", BinaryBytes(), false},
};

class DamagedSettingsTest : public MainWindowFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // Every key a first run writes, and the state a window shows with no settings at all.
    void LearnDefaults() {
        Open().show();
        defaults = window->State();
        defaultGeometry = window->geometry();
        Close();
        keys = SettingsKeys();
        ASSERT_GE(keys.size(), 30);
        QFile::remove(basINI::SettingsFile());
    }

    MainWindowState defaults;
    QRect defaultGeometry;
    QStringList keys;
};

TEST_P(DamagedSettingsTest, WindowLoadsWithDefaultsWhereValuesDoNotConvert) {
    LearnDefaults();
    QByteArray body;
    for (const QString& key : keys) {
        body += key.toLatin1() + '=' + GetParam().value + "\r\n";
    }
    WriteSettings(body);

    frmMain& w = Open();
    w.show();
    const MainWindowState& s = w.State();

    const bool flagOn = GetParam().readsAsFlagOn;
    EXPECT_EQ(s.ConfirmPrint, flagOn || defaults.ConfirmPrint);
    EXPECT_EQ(s.PreviewFonts, flagOn || defaults.PreviewFonts);
    EXPECT_EQ(s.PrintReturn, flagOn || defaults.PrintReturn);
    EXPECT_EQ(s.PrintBarcode, flagOn || defaults.PrintBarcode);
    EXPECT_EQ(s.CurrTab, defaults.CurrTab);
    EXPECT_EQ(s.FeedMethod, defaults.FeedMethod);
    EXPECT_EQ(s.FaceSelection, defaults.FaceSelection);
    EXPECT_EQ(s.LabelNbrPrint, defaults.LabelNbrPrint);
    EXPECT_EQ(s.LabelOrientation, defaults.LabelOrientation);
    const qint16 flag = flagOn ? qint16(-1) : qint16(0);
    for (const auto& [font, original] :
         {std::pair{s.ReturnAddressFont, defaults.ReturnAddressFont},
          std::pair{s.DeliveryAddressFont, defaults.DeliveryAddressFont},
          std::pair{s.LabelAddressFont, defaults.LabelAddressFont}}) {
        EXPECT_EQ(font.Size, original.Size);
        EXPECT_EQ(font.Forecolor, original.Forecolor);
        EXPECT_EQ(font.Bold, flagOn ? flag : original.Bold);
        EXPECT_EQ(font.Italic, flagOn ? flag : original.Italic);
        EXPECT_EQ(font.Underline, flagOn ? flag : original.Underline);
        EXPECT_EQ(font.Strikethru, flagOn ? flag : original.Strikethru);
        EXPECT_LE(font.Name.size(), basINI::kMaxValueLength);
    }
    for (const QString* text : {&s.DeliveryAddress, &s.ReturnAddress, &s.LabelAddress,
                                &s.EnvelopePrinter, &s.LabelPrinter, &s.ManualSource}) {
        EXPECT_LE(text->size(), basINI::kMaxValueLength + 1); // "\n" may become CR LF
    }
    // The window's place falls back to where a first run puts it.
    EXPECT_EQ(w.geometry().topLeft(), defaultGeometry.topLeft());
    EXPECT_FALSE(w.isMinimized());

    const MainWindowState closing = w.State();
    Close();
    // The saved file is clean: every key once, on a line of its own, read back as written.
    const QByteArray saved = faults::ReadAll(basINI::SettingsFile());
    const QList<QByteArray> lines = saved.split('\n');
    for (const QByteArray& line : lines) {
        EXPECT_LE(line.size(), 2 * basINI::kMaxValueLength + 64);
    }
    for (const QString& key : keys) {
        const QByteArray start = key.toLatin1() + '=';
        const auto count = std::count_if(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.startsWith(start);
        });
        EXPECT_EQ(count, 1) << key.toStdString();
    }
    Open();
    // Printers and types are picked from those installed and stored, so a damaged name
    // reads back as no choice; every other value reads back as it was saved.
    const MainWindowState& read = window->State();
    EXPECT_EQ(read.LabelAddress, closing.LabelAddress);
    EXPECT_EQ(read.LabelNbrPrint, closing.LabelNbrPrint);
    EXPECT_EQ(read.DeliveryAddress, closing.DeliveryAddress);
    EXPECT_EQ(read.ReturnAddress, closing.ReturnAddress);
    EXPECT_EQ(read.PrintReturn, closing.PrintReturn);
    EXPECT_EQ(read.PrintBarcode, closing.PrintBarcode);
    EXPECT_EQ(read.ConfirmPrint, closing.ConfirmPrint);
    EXPECT_EQ(read.PreviewFonts, closing.PreviewFonts);
    EXPECT_EQ(read.LabelOrientation, closing.LabelOrientation);
    EXPECT_EQ(read.FeedMethod, closing.FeedMethod);
    EXPECT_EQ(read.FaceSelection, closing.FaceSelection);
    EXPECT_EQ(read.ManualSource, closing.ManualSource);
    EXPECT_TRUE(read.ReturnAddressFont == closing.ReturnAddressFont);
    EXPECT_TRUE(read.DeliveryAddressFont == closing.DeliveryAddressFont);
    EXPECT_TRUE(read.LabelAddressFont == closing.LabelAddressFont);
    EXPECT_EQ(read.CurrTab, closing.CurrTab);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSettingsTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
