#include "TestPage.h"

#include "CutWarnings.h"
#include "Printer.h"
#include "core/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace testpage {

namespace {

const QString kFont = QStringLiteral("Arial");
constexpr double kTitlePoints = 14;
constexpr double kTextPoints = 10;
constexpr double kNumberPoints = 6;
// A cross's arms reach this far from its centre and are this thick.
constexpr double kArmTwips = 360;
constexpr double kBarTwips = 10;
// Scale ticks: thin enough to read a fraction of a millimetre between them.
constexpr double kTickTwips = 4;
constexpr double kShortTickTwips = 60;
constexpr double kLongTickTwips = 140;
// From a cross's centre to its scales, and from the scales to its words.
constexpr double kScaleGapTwips = 864;
constexpr double kWordsGapTwips = 648;
constexpr double kNumberGapTwips = 30;

// One scale's ticks: a step, every how many steps a number, how far it runs from the edge,
// and how the numbers are written.
struct Ticks {
    double stepTwips;
    int numberEvery;
    int steps;
    bool metric;

    QString NumberAt(int step) const {
        if (metric) {
            return QString::number(step);
        }
        return QString::number(step / 16.0, 'g', 4);
    }
};

Ticks TicksFor(bool metric) {
    // Millimetres up to 40, or sixteenths of an inch up to 1 1/2 in.
    return metric ? Ticks{units::InchesToTwips(1 / units::kMillimetresPerInch), 5, 40, true}
                  : Ticks{units::kTwipsPerInch / 16, 4, 24, false};
}

void SetFont(Printer& printer, double points, bool bold = false) {
    printer.SetFontName(kFont);
    printer.SetFontBold(bold);
    printer.SetFontItalic(false);
    printer.SetFontStrikethru(false);
    printer.SetFontUnderline(false);
    printer.SetFontSize(points);
    printer.SetForeColor(0);
}

void TextAt(Printer& printer, const QString& text, double x, double y) {
    printer.SetCurrentX(float(x));
    printer.SetCurrentY(float(y));
    printer.Print(text);
}

void Bar(Printer& printer, double x1, double y1, double x2, double y2) {
    printer.Line(float(x1), float(y1), float(x2), float(y2));
}

void Cross(Printer& printer, double x, double y) {
    Bar(printer, x - kArmTwips, y - kBarTwips / 2, x + kArmTwips, y + kBarTwips / 2);
    Bar(printer, x - kBarTwips / 2, y - kArmTwips, x + kBarTwips / 2, y + kArmTwips);
}

// A scale along one edge: distances from that edge run along the page's x (across) or y
// (down), from edge (0 or the page's far side) in direction (1 or -1). Its ticks stand at
// base and reach by side (1 or -1) across it; its numbers lie on the other side.
void Scale(Printer& printer, const Ticks& ticks, bool across, double edge, int direction,
           double base, int side) {
    SetFont(printer, kNumberPoints);
    const double length = ticks.steps * ticks.stepTwips;
    const double lineStart = edge;
    const double lineEnd = edge + direction * length;
    if (across) {
        Bar(printer, std::min(lineStart, lineEnd), base - kTickTwips / 2,
            std::max(lineStart, lineEnd), base + kTickTwips / 2);
    } else {
        Bar(printer, base - kTickTwips / 2, std::min(lineStart, lineEnd), base + kTickTwips / 2,
            std::max(lineStart, lineEnd));
    }
    for (int step = 1; step <= ticks.steps; ++step) {
        const double at = edge + direction * step * ticks.stepTwips;
        const bool numbered = step % ticks.numberEvery == 0;
        const double reach = side * (numbered ? kLongTickTwips : kShortTickTwips);
        if (across) {
            Bar(printer, at - kTickTwips / 2, std::min(base, base + reach), at + kTickTwips / 2,
                std::max(base, base + reach));
        } else {
            Bar(printer, std::min(base, base + reach), at - kTickTwips / 2,
                std::max(base, base + reach), at + kTickTwips / 2);
        }
        if (!numbered) {
            continue;
        }
        const QString number = ticks.NumberAt(step);
        const double width = printer.TextWidth(number);
        const double height = printer.TextHeight(number);
        if (across) {
            const double y = side > 0 ? base - kNumberGapTwips - height : base + kNumberGapTwips;
            TextAt(printer, number, at - width / 2, y);
        } else {
            const double x = side > 0 ? base - kNumberGapTwips - width : base + kNumberGapTwips;
            TextAt(printer, number, x, at - height / 2);
        }
    }
}

QString Length(double inches, bool metric) {
    return cutwarnings::Distance(units::InchesToTwips(inches), metric);
}

QString MarkText(bool metric) {
    //: How far a cross is from the paper's edges.
    return metric ? QCoreApplication::translate("TestPage", "25 mm")
                  : QCoreApplication::translate("TestPage", "1 in");
}

} // namespace

bool IsMetric(const PrinterCollection& printers, int index) {
    return cutwarnings::IsMetricPaper(printers.PaperTwips(index));
}

double MarkInches(bool metric) {
    return metric ? 25 / units::kMillimetresPerInch : 1.0;
}

QString Describe(const PrinterAdjustment& adjustment, bool metric) {
    if (adjustment.IsNone()) {
        return QCoreApplication::translate("TestPage", "none", "no printer adjustment");
    }
    //: A printer adjustment: %1 and %2 are lengths, %3 and %4 percentages; %5 is empty or
    //: ", landscape pages turned".
    return QCoreApplication::translate("TestPage", "%1 across, %2 down, %3 % wide, %4 % high%5")
        .arg(Length(adjustment.HorizontalOffset, metric), Length(adjustment.VerticalOffset, metric))
        .arg(QLocale().toString(adjustment.HorizontalScale, 'f', 2))
        .arg(QLocale().toString(adjustment.VerticalScale, 'f', 2))
        .arg(adjustment.TurnLandscape
                 ? QCoreApplication::translate("TestPage", ", landscape pages turned")
                 : QString());
}

void DrawTestPage(Printer& printer, const QString& printerName, bool metric,
                  const std::optional<PrinterAdjustment>& adjustment) {
    printer.SetOrientation(Printer::kPortrait);
    printer.SetScaleMode(Printer::kScaleTwips);
    printer.SetFillStyle(Printer::kFillSolid);
    const double width = printer.Width();
    const double height = printer.Height();
    const double mark = units::InchesToTwips(MarkInches(metric));
    const Ticks ticks = TicksFor(metric);

    // The first cross, its scales below it and to its right with their ticks towards it, its
    // words past them.
    Cross(printer, mark, mark);
    Scale(printer, ticks, true, 0, 1, mark + kScaleGapTwips, -1);
    Scale(printer, ticks, false, 0, 1, mark + kScaleGapTwips, -1);
    SetFont(printer, kTextPoints);
    const double line = printer.TextHeight(QString());
    const double wordsX = mark + kScaleGapTwips + kWordsGapTwips;
    //: Printed beside a cross, above the next line; %1 is a length such as "1 in".
    TextAt(printer,
           QCoreApplication::translate("TestPage", "%1 from the left edge,").arg(MarkText(metric)),
           wordsX, mark - line);
    //: Printed beside a cross, below the line before; %1 is a length such as "1 in".
    TextAt(printer,
           QCoreApplication::translate("TestPage", "%1 from the top edge").arg(MarkText(metric)),
           wordsX, mark);

    // The second cross, mirrored.
    Cross(printer, width - mark, height - mark);
    Scale(printer, ticks, true, width, -1, height - mark - kScaleGapTwips, 1);
    Scale(printer, ticks, false, height, -1, width - mark - kScaleGapTwips, 1);
    SetFont(printer, kTextPoints);
    const double wordsRight = width - mark - kScaleGapTwips - kWordsGapTwips;
    for (const auto& [text, y] :
         {std::pair{QCoreApplication::translate("TestPage", "%1 from the right edge,")
                        .arg(MarkText(metric)),
                    height - mark - line},
          std::pair{QCoreApplication::translate("TestPage", "%1 from the bottom edge")
                        .arg(MarkText(metric)),
                    height - mark}}) {
        TextAt(printer, text, wordsRight - printer.TextWidth(text), y);
    }

    // What the page is, and what to do with it.
    double y = mark + 2 * kScaleGapTwips + 4 * line;
    SetFont(printer, kTitlePoints, true);
    TextAt(printer, QCoreApplication::translate("TestPage", "Plimbo printer test page"), mark, y);
    y += printer.TextHeight(QString()) + line / 2;
    SetFont(printer, kTextPoints);
    QStringList lines{
        QCoreApplication::translate("TestPage", "Printer: %1").arg(printerName),
        //: %1 and %2 are the paper's width and height, such as "8.50 in".
        QCoreApplication::translate("TestPage", "Paper: %1 x %2")
            .arg(cutwarnings::Distance(width, metric), cutwarnings::Distance(height, metric)),
        QCoreApplication::translate("TestPage", "Adjustment: %1")
            .arg(adjustment
                     ? Describe(*adjustment, metric)
                     : QCoreApplication::translate("TestPage", "none", "no printer adjustment")),
        QString(),
    };
    // Printed as the lines are broken here: the page has no room to wrap them.
    //: Keep the line breaks, each line no longer than the English one. "Printer Adjustment"
    //: names the options' frame. %1 is "millimetres" or "inches".
    lines +=
        QCoreApplication::translate(
            "TestPage", "Measure with a ruler from the paper's edges to the centre of each cross,\n"
                        "and enter the four distances under Printer Adjustment in Plimbo's\n"
                        "options. The scales are numbered from the paper's edges in %1.")
            .arg(metric ? QCoreApplication::translate("TestPage", "millimetres")
                        : QCoreApplication::translate("TestPage", "inches"))
            .split(u'\n');
    for (const QString& text : lines) {
        TextAt(printer, text, mark, y);
        y += line;
    }
}

void PrintTestPage(PrinterCollection& printers, int index,
                   const std::optional<PrinterAdjustment>& adjustment) {
    printers.Select(index);
    Printer& printer = printers.Current();
    // The page to measure shows the printer as it is; the one to confirm, as adjusted.
    printer.SetAdjustment(adjustment.value_or(PrinterAdjustment{}));
    printer.SetPrintQuality(Printer::kHighQuality);
    DrawTestPage(printer, printers.Entry(index).DeviceName, IsMetric(printers, index), adjustment);
    printer.EndDoc();
}

} // namespace testpage
