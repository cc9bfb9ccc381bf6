// The settings file as the program reads it, from memory: the bytes through IniFile::FromBytes
// (what IniFile::Load does with a file's bytes), then ReadValue (ReadINI's reading),
// ReadFontSpec and window placement over whatever they hold. Checked beyond "no crash":
// - every value read is at most basINI::kMaxValueLength characters;
// - a printer adjustment read holds finite offsets of at most an inch and scales from 90 to
//   110 %, whatever the keys hold;
// - a restored window has a state 0, 1 or 2 and, when normal, one move to a corner on the
//   screen;
// - SetValue of a sample key (WriteINI's change), saved with ToBytes (what IniFile::Save
//   writes) and read back with FromBytes, gives the written value (one line, trimmed, cut to
//   the longest value), and the write changes no other value read.
#include "FuzzSupport.h"
#include "settings/FontSpecSettings.h"
#include "settings/IniFile.h"
#include "settings/PlacedWindow.h"
#include "settings/PrinterAdjustment.h"
#include "settings/SettingsFile.h"
#include "settings/WindowPlacement.h"

#include <QList>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr double kScreenWidth = 1920 * 15.0;
constexpr double kScreenHeight = 1080 * 15.0;

class FuzzWindow : public PlacedWindow {
public:
    QString Name() const override { return QStringLiteral("frmMain"); }
    int WindowState() const override { return state; }
    void SetWindowState(int s) override { state = s; }
    double LeftTwips() const override { return left; }
    double TopTwips() const override { return top; }
    void MoveTwips(double l, double t) override {
        left = l;
        top = t;
        ++moves;
    }
    double ScreenWidthTwips() const override { return kScreenWidth; }
    double ScreenHeightTwips() const override { return kScreenHeight; }

    int state = -1;
    double left = -1;
    double top = -1;
    int moves = 0;
};

// Everything the program reads from the file at start-up, as one comparable record.
struct ReadBack {
    QStringList values;
    FontSpec font;
    QList<PrinterAdjustment> adjustments;
    int state = -1;
    double left = -1;
    double top = -1;
    bool operator==(const ReadBack&) const = default;
};

const QStringList& SampleKeys() {
    static const QStringList keys = {
        QStringLiteral("frmMain.Left"),      QStringLiteral("frmMain.WindowState"),
        QStringLiteral("Envelope.FontName"), QStringLiteral("ReturnAddress"),
        QStringLiteral("LastAddress"),       QStringLiteral("FuzzSample"),
    };
    return keys;
}

ReadBack ReadEverything(const IniFile& ini) {
    ReadBack back;
    for (const QString& key : SampleKeys()) {
        back.values.append(basINI::ReadValue(ini, key, QStringLiteral("-")));
        FUZZ_CHECK(back.values.last().size() <= basINI::kMaxValueLength);
    }
    back.font = basINI::ReadFontSpec(ini, QStringLiteral("Envelope"));
    FUZZ_CHECK(back.font.Name.size() <= basINI::kMaxValueLength);

    for (const QString& queue : {QStringLiteral("Office"), QStringLiteral("Hall A4")}) {
        const PrinterAdjustment adjustment = basINI::ReadPrinterAdjustment(ini, queue);
        for (const double offset : {adjustment.HorizontalOffset, adjustment.VerticalOffset}) {
            FUZZ_CHECK(std::isfinite(offset) &&
                       std::abs(offset) <= PrinterAdjustment::kLargestOffsetInches);
        }
        for (const double scale : {adjustment.HorizontalScale, adjustment.VerticalScale}) {
            FUZZ_CHECK(scale >= PrinterAdjustment::kLowestScale &&
                       scale <= PrinterAdjustment::kHighestScale);
        }
        back.adjustments.append(adjustment);
    }

    FuzzWindow window;
    basINI::RestoreWindowPosition(ini, window);
    FUZZ_CHECK(window.state >= basINI::kStateNormal && window.state <= basINI::kStateMaximized);
    if (window.state == basINI::kStateNormal) {
        FUZZ_CHECK(window.moves == 1);
        FUZZ_CHECK(std::isfinite(window.left) && window.left >= 0 && window.left <= kScreenWidth);
        FUZZ_CHECK(std::isfinite(window.top) && window.top >= 0 && window.top <= kScreenHeight);
    } else {
        FUZZ_CHECK(window.moves == 0);
    }
    back.state = window.state;
    back.left = window.left;
    back.top = window.top;
    return back;
}

// What a value becomes on its way through the file, before the reader's cut.
QString OnOneLineTrimmed(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && (value[begin] == u' ' || value[begin] == u'\t')) {
        ++begin;
    }
    while (end > begin && (value[end - 1] == u' ' || value[end - 1] == u'\t')) {
        --end;
    }
    return value.mid(begin, end - begin);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini = IniFile::FromBytes(bytes);
    const ReadBack before = ReadEverything(ini);

    // The input itself, as text, is the value written.
    const QString value = QString::fromUtf8(bytes);
    basINI::SetValue(ini, QStringLiteral("FuzzSample"), value);
    const IniFile saved = IniFile::FromBytes(ini.ToBytes());
    const QString expected = OnOneLineTrimmed(value);
    const QString got = basINI::ReadValue(saved, QStringLiteral("FuzzSample"), QStringLiteral("-"));
    if (expected.size() <= basINI::kMaxValueLength) {
        FUZZ_CHECK(got == expected);
    } else {
        // Cut at the longest value, never inside a surrogate pair, and trimmed again.
        QString cut = expected.left(basINI::kMaxValueLength);
        if (cut.back().isHighSurrogate()) {
            cut.chop(1);
        }
        FUZZ_CHECK(got == OnOneLineTrimmed(cut));
    }

    ReadBack after = ReadEverything(saved);
    after.values[SampleKeys().indexOf(QStringLiteral("FuzzSample"))] =
        before.values[SampleKeys().indexOf(QStringLiteral("FuzzSample"))];
    FUZZ_CHECK(after == before);
    return 0;
}
