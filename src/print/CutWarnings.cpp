#include "CutWarnings.h"

#include "core/Units.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace cutwarnings {

namespace {

// Less than this is rounding, not a cut.
constexpr double kToleranceTwips = 1.0;
// Paper sides within this of a whole eighth of an inch are inch paper.
constexpr double kEighthInchTwips = units::kTwipsPerInch / 8;
constexpr double kPaperRoundingTwips = 2.0;

QString Tr(const char* text) {
    return QCoreApplication::translate("CutWarnings", text);
}

QString PartName(PrintPart part) {
    switch (part) {
    case PrintPart::ReturnAddress:
        return QCoreApplication::translate("CutWarnings", "the return address");
    case PrintPart::Barcode:
        return QCoreApplication::translate("CutWarnings", "the barcode");
    case PrintPart::DeliveryAddress:
        return QCoreApplication::translate("CutWarnings", "the delivery address");
    case PrintPart::Labels:
        break;
    }
    return QCoreApplication::translate("CutWarnings", "the labels");
}

enum class Side { Left, Top, Right, Bottom };

// What a mark must stay inside, in the order a crossing is named.
enum class Limit { Paper, Printable, Envelope, Label };

// "%1 past the left edge of the paper": one whole text for each limit (rows, in the order of
// Limit) and side (columns, in the order of Side), so that a translation can bend the words
// as its language needs; %1 is the distance.
//: %1 is a distance such as "0.25 in" or "3.0 mm".
constexpr std::array<std::array<const char*, 4>, 4> kPastEdge{{
    {QT_TRANSLATE_NOOP("CutWarnings", "%1 past the left edge of the paper"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the top edge of the paper"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the right edge of the paper"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the bottom edge of the paper")},
    {QT_TRANSLATE_NOOP("CutWarnings", "%1 past the left edge of the printable area"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the top edge of the printable area"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the right edge of the printable area"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the bottom edge of the printable area")},
    {QT_TRANSLATE_NOOP("CutWarnings", "%1 past the left edge of the envelope"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the top edge of the envelope"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the right edge of the envelope"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the bottom edge of the envelope")},
    {QT_TRANSLATE_NOOP("CutWarnings", "%1 past the left edge of the label"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the top edge of the label"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the right edge of the label"),
     QT_TRANSLATE_NOOP("CutWarnings", "%1 past the bottom edge of the label")},
}};

// "The sheet's labels run %1 past the left edge of the paper.", by side.
//: %1 is a distance such as "0.25 in" or "3.0 mm".
constexpr std::array<const char*, 4> kSheetPastEdge{
    QT_TRANSLATE_NOOP("CutWarnings", "The sheet's labels run %1 past the left edge of the paper."),
    QT_TRANSLATE_NOOP("CutWarnings", "The sheet's labels run %1 past the top edge of the paper."),
    QT_TRANSLATE_NOOP("CutWarnings", "The sheet's labels run %1 past the right edge of the paper."),
    QT_TRANSLATE_NOOP("CutWarnings",
                      "The sheet's labels run %1 past the bottom edge of the paper.")};

struct Overhang {
    double twips = 0;
    Side side = Side::Left;
};

// The largest distance box reaches past an edge of area.
Overhang OverhangOf(const QRectF& box, const QRectF& area) {
    const std::array<Overhang, 4> sides{{{area.left() - box.left(), Side::Left},
                                         {area.top() - box.top(), Side::Top},
                                         {box.right() - area.right(), Side::Right},
                                         {box.bottom() - area.bottom(), Side::Bottom}}};
    Overhang widest;
    for (const Overhang& side : sides) {
        if (side.twips > widest.twips) {
            widest = side;
        }
    }
    return widest;
}

QRectF AllowedArea(const DrawnBox& mark, const CutLimits& limits) {
    QRectF allowed = limits.Paper;
    for (const std::optional<QRectF>& limit : {limits.Printable, limits.Envelope}) {
        if (limit) {
            allowed = allowed.intersected(*limit);
        }
    }
    if (mark.Room) {
        allowed = allowed.intersected(mark.Room->Box);
    }
    return allowed;
}

// The first limit a mark crosses, and how far.
struct Crossing {
    Limit limit = Limit::Paper;
    Overhang overhang;
    std::optional<LabelRoom> room;
};

std::optional<Crossing> FirstCrossing(const DrawnBox& mark, const CutLimits& limits) {
    if (mark.Box.isEmpty()) {
        return std::nullopt; // an empty line marks nothing
    }
    const std::array<std::pair<Limit, std::optional<QRectF>>, 4> areas{
        {{Limit::Paper, limits.Paper},
         {Limit::Printable, limits.Printable},
         {Limit::Envelope, limits.Envelope},
         {Limit::Label, mark.Room ? std::optional<QRectF>(mark.Room->Box) : std::nullopt}}};
    for (const auto& [limit, area] : areas) {
        if (!area) {
            continue;
        }
        const Overhang overhang = OverhangOf(mark.Box, *area);
        if (overhang.twips >= kToleranceTwips) {
            return Crossing{limit, overhang, mark.Room};
        }
    }
    return std::nullopt;
}

// "into the label below", or "past the right edge of the paper".
QString WhereTo(const Crossing& crossing, bool metric) {
    const QString distance = Distance(crossing.overhang.twips, metric);
    if (crossing.limit == Limit::Label && crossing.room) {
        if (crossing.overhang.side == Side::Bottom && crossing.room->LabelBelow) {
            //: %1 is a distance such as "0.25 in" or "3.0 mm".
            return QCoreApplication::translate("CutWarnings", "%1 into the label below")
                .arg(distance);
        }
        if (crossing.overhang.side == Side::Right && crossing.room->LabelRight) {
            //: %1 is a distance such as "0.25 in" or "3.0 mm".
            return QCoreApplication::translate("CutWarnings", "%1 into the label to the right")
                .arg(distance);
        }
    }
    return Tr(kPastEdge.at(std::size_t(crossing.limit)).at(std::size_t(crossing.overhang.side)))
        .arg(distance);
}

// One item of the warning: a part, or one line of the labels' text.
struct Item {
    PrintPart part = PrintPart::Labels;
    int line = 0;
    Crossing crossing;
};

bool Worse(const Crossing& a, const Crossing& b) {
    return a.limit != b.limit ? a.limit < b.limit : a.overhang.twips > b.overhang.twips;
}

} // namespace

bool IsMetricPaper(QSize paperTwips) {
    for (const int side : {paperTwips.width(), paperTwips.height()}) {
        const double eighths = side / kEighthInchTwips;
        if (std::abs(eighths - std::round(eighths)) * kEighthInchTwips > kPaperRoundingTwips) {
            return true;
        }
    }
    return false;
}

QString Distance(double twips, bool metric) {
    const double inches = units::TwipsToInches(twips);
    //: A length in millimetres.
    return metric ? QCoreApplication::translate("CutWarnings", "%1 mm")
                        .arg(QLocale().toString(units::InchesToMillimetres(inches), 'f', 1))
                  //: A length in inches.
                  : QCoreApplication::translate("CutWarnings", "%1 in")
                        .arg(QLocale().toString(inches, 'f', 2));
}

QList<QRectF> CutAreas(const DrawnBoxes& drawn, const CutLimits& limits) {
    QList<QRectF> areas;
    for (const DrawnBox& mark : drawn) {
        const QRectF box = mark.Box;
        if (box.isEmpty()) {
            continue; // an empty line marks nothing
        }
        const QRectF inside = box.intersected(AllowedArea(mark, limits));
        if (inside.isEmpty()) {
            areas.append(box);
            continue;
        }
        if (inside == box) {
            continue;
        }
        // Above, below, then the left and right strips beside what stays.
        const QList<QRectF> pieces{
            QRectF(QPointF(box.left(), box.top()), QPointF(box.right(), inside.top())),
            QRectF(QPointF(box.left(), inside.bottom()), QPointF(box.right(), box.bottom())),
            QRectF(QPointF(box.left(), inside.top()), QPointF(inside.left(), inside.bottom())),
            QRectF(QPointF(inside.right(), inside.top()), QPointF(box.right(), inside.bottom()))};
        for (const QRectF& piece : pieces) {
            if (piece.width() >= kToleranceTwips && piece.height() >= kToleranceTwips) {
                areas.append(piece);
            }
        }
    }
    return areas;
}

bool IsCut(const DrawnBoxes& drawn, const CutLimits& limits) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnBox& mark) {
        return FirstCrossing(mark, limits).has_value();
    });
}

QString CutWarning(const DrawnBoxes& drawn, const CutLimits& limits) {
    // Parts in the order they were first drawn; label text line by line. Each keeps its
    // worst crossing: the first limit in order, then the widest.
    QList<PrintPart> partOrder;
    QList<Item> items;
    for (const DrawnBox& mark : drawn) {
        const std::optional<Crossing> crossing = FirstCrossing(mark, limits);
        if (!crossing) {
            continue;
        }
        if (!partOrder.contains(mark.Part)) {
            partOrder.append(mark.Part);
        }
        const int line = mark.Part == PrintPart::Labels ? mark.Line : 0;
        const auto known = std::find_if(items.begin(), items.end(), [&](const Item& item) {
            return item.part == mark.Part && item.line == line;
        });
        if (known == items.end()) {
            items.append({mark.Part, line, *crossing});
        } else if (Worse(*crossing, known->crossing)) {
            known->crossing = *crossing;
        }
    }
    if (items.isEmpty()) {
        return {};
    }
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const qsizetype partA = partOrder.indexOf(a.part);
        const qsizetype partB = partOrder.indexOf(b.part);
        return partA != partB ? partA < partB : a.line < b.line;
    });
    QStringList texts;
    for (const Item& item : items) {
        const QString where = WhereTo(item.crossing, limits.Metric);
        //: %1 is a line number of the label's text, %2 how far it runs past what, such as
        //: "0.12 in into the label below".
        texts.append(item.line > 0 ? QCoreApplication::translate("CutWarnings",
                                                                 "line %1 of the label runs %2")
                                         .arg(item.line)
                                         .arg(where)
                                   //: %1 names a part, such as "the barcode", %2 how far it runs
                                   //: past what, such as "0.25 in past the left edge of the paper".
                                   : QCoreApplication::translate("CutWarnings", "%1 (%2)")
                                         .arg(PartName(item.part), where));
    }
    //: %1 lists the parts that will be cut, separated by commas.
    return QCoreApplication::translate("CutWarnings", "Will be cut: %1.")
        .arg(texts.join(QStringLiteral(", ")));
}

QString SheetWarning(const CutLimits& limits) {
    QStringList sentences;
    if (limits.Envelope) {
        // Across the paper path is the page's width upright and its height lying across.
        const QRectF& envelope = *limits.Envelope;
        const QRectF& paper = limits.Paper;
        const double across = limits.Landscape ? envelope.height() : envelope.width();
        const double along = limits.Landscape ? envelope.width() : envelope.height();
        const double pathWidth = limits.Landscape ? paper.height() : paper.width();
        const double pathLength = limits.Landscape ? paper.width() : paper.height();
        if (across - pathWidth >= kToleranceTwips) {
            sentences.append(
                //: %1 is the envelope's width, %2 the paper's.
                QCoreApplication::translate("CutWarnings",
                                            "The envelope is wider than the printer's paper: %1 "
                                            "on %2 paper.")
                    .arg(Distance(across, limits.Metric), Distance(pathWidth, limits.Metric)));
        }
        if (along - pathLength >= kToleranceTwips) {
            sentences.append(
                //: %1 is the envelope's length, %2 the paper's.
                QCoreApplication::translate("CutWarnings",
                                            "The envelope is longer than the printer's paper: %1 "
                                            "on %2 paper.")
                    .arg(Distance(along, limits.Metric), Distance(pathLength, limits.Metric)));
        }
    }
    if (limits.Grid) {
        const Overhang overhang = OverhangOf(*limits.Grid, limits.Paper);
        if (overhang.twips >= kToleranceTwips) {
            sentences.append(Tr(kSheetPastEdge.at(std::size_t(overhang.side)))
                                 .arg(Distance(overhang.twips, limits.Metric)));
        }
    }
    return sentences.join(u' ');
}

QString JobWarning(const DrawnBoxes& drawn, const CutLimits& limits) {
    QStringList sentences{SheetWarning(limits), CutWarning(drawn, limits)};
    sentences.removeAll(QString());
    return sentences.join(u' ');
}

bool FitsLabel(const QList<QRectF>& lines, const LabelRoom& room, const CutLimits& limits) {
    QRectF allowed = room.Box.intersected(limits.Paper);
    if (limits.Printable) {
        allowed = allowed.intersected(*limits.Printable);
    }
    return std::all_of(lines.begin(), lines.end(), [&](const QRectF& line) {
        return line.isEmpty() || (line.right() - allowed.right() < kToleranceTwips &&
                                  line.bottom() - allowed.bottom() < kToleranceTwips);
    });
}

} // namespace cutwarnings
