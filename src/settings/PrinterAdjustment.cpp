#include "PrinterAdjustment.h"

#include "IniFile.h"
#include "SettingsFile.h"
#include "ValueForms.h"

#include <QStringBuilder>
#include <cmath>

namespace basINI {

namespace {

const QString kPrefix = QStringLiteral("PrinterAdjustment.");

// "PrinterAdjustment.<queue>.", the start of each of the queue's keys.
QString KeyStart(const QString& queue) {
    return kPrefix % AdjustmentKeyName(queue) % u'.';
}

QString KeyOf(const QString& queue, const char* field) {
    return KeyStart(queue) % QLatin1String(field);
}

double NumberIn(const QString& text, double low, double high, double fallback) {
    bool ok = false;
    const double value = NumberOfText(text, &ok);
    return ok && std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

} // namespace

QString AdjustmentKeyName(const QString& queue) {
    return QString::fromLatin1(queue.toUtf8().toPercentEncoding(QByteArray(), "~."));
}

PrinterAdjustment ReadPrinterAdjustment(const QString& queue) {
    // One read of the file for the five keys.
    return ReadPrinterAdjustment(IniFile::Load(SettingsFile()), queue);
}

PrinterAdjustment ReadPrinterAdjustment(const IniFile& ini, const QString& queue) {
    PrinterAdjustment adjustment;
    const double offset = PrinterAdjustment::kLargestOffsetInches;
    // The queue's name is encoded once for its five keys.
    const QString start = KeyStart(queue);
    const auto read = [&](const char* field, double low, double high, double fallback) {
        return NumberIn(ReadValue(ini, start % QLatin1String(field), {}), low, high, fallback);
    };
    adjustment.HorizontalOffset = read("HorizontalOffset", -offset, offset, 0);
    adjustment.VerticalOffset = read("VerticalOffset", -offset, offset, 0);
    adjustment.HorizontalScale = read("HorizontalScale", PrinterAdjustment::kLowestScale,
                                      PrinterAdjustment::kHighestScale, 100);
    adjustment.VerticalScale = read("VerticalScale", PrinterAdjustment::kLowestScale,
                                    PrinterAdjustment::kHighestScale, 100);
    bool ok = false;
    const bool turn = FlagOf(ReadValue(ini, start % QLatin1String("TurnLandscape"), {}), &ok);
    adjustment.TurnLandscape = ok && turn;
    return adjustment;
}

void WritePrinterAdjustment(const QString& queue, const PrinterAdjustment& adjustment) {
    WriteINI(KeyOf(queue, "HorizontalOffset"), adjustment.HorizontalOffset);
    WriteINI(KeyOf(queue, "VerticalOffset"), adjustment.VerticalOffset);
    WriteINI(KeyOf(queue, "HorizontalScale"), adjustment.HorizontalScale);
    WriteINI(KeyOf(queue, "VerticalScale"), adjustment.VerticalScale);
    WriteINI(KeyOf(queue, "TurnLandscape"), Flag(adjustment.TurnLandscape));
}

} // namespace basINI
