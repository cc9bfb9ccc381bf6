// A settings file damaged in every key still lets the window load: a value that does not
// convert gives that key's default, texts come back cut to the longest value a read returns,
// and the next save writes a clean file again.
#include "FaultFiles.h"
#include "settings/SettingsFile.h"
#include "ui_main/MainWindowFixture.h"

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

    Close();
    // The saved file is clean: every key once, on a line of its own, read back as written.
    const QByteArray saved = faults::ReadAll(basINI::SettingsFile());
    for (const QByteArray& line : saved.split('\n')) {
        EXPECT_LE(line.size(), 2 * basINI::kMaxValueLength + 64);
    }
    Open();
    EXPECT_EQ(window->State().CurrTab, defaults.CurrTab);
    EXPECT_EQ(window->State().LabelNbrPrint, defaults.LabelNbrPrint);
    EXPECT_EQ(window->State().ReturnAddressFont.Size, defaults.ReturnAddressFont.Size);
    EXPECT_TRUE(prompts.all.isEmpty()) << prompts.all.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedSettingsTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
