#include "CutWarnings.h"

#include "core/Units.h"

#include <QStringList>
#include <array>

namespace cutwarnings {

namespace {

// Less than this is rounding, not a cut.
constexpr double kToleranceTwips = 1.0;

QString PartName(PrintPart part) {
    switch (part) {
    case PrintPart::ReturnAddress:
        return QStringLiteral("the return address");
    case PrintPart::Barcode:
        return QStringLiteral("the barcode");
    case PrintPart::DeliveryAddress:
        return QStringLiteral("the delivery address");
    case PrintPart::Labels:
        break;
    }
    return QStringLiteral("the labels");
}

struct Overhang {
    double twips = 0;
    const char* edge = "";
    const char* of = "";
};

// The largest distance box reaches past an edge of area.
Overhang OverhangOf(const QRectF& box, const QRectF& area, const char* of) {
    const std::array<Overhang, 4> sides{{{area.left() - box.left(), "left", of},
                                         {area.top() - box.top(), "top", of},
                                         {box.right() - area.right(), "right", of},
                                         {box.bottom() - area.bottom(), "bottom", of}}};
    Overhang widest;
    for (const Overhang& side : sides) {
        if (side.twips > widest.twips) {
            widest = side;
        }
    }
    return widest;
}

QRectF AllowedArea(const QRectF& paper, const std::optional<QRectF>& envelope) {
    return envelope ? paper.intersected(*envelope) : paper;
}

} // namespace

QList<QRectF> CutAreas(const DrawnBoxes& drawn, const QRectF& paper,
                       const std::optional<QRectF>& envelope) {
    const QRectF allowed = AllowedArea(paper, envelope);
    QList<QRectF> areas;
    for (const DrawnBox& mark : drawn) {
        const QRectF box = mark.Box;
        const QRectF inside = box.intersected(allowed);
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

QString CutWarning(const DrawnBoxes& drawn, const QRectF& paper,
                   const std::optional<QRectF>& envelope) {
    // Parts in the order they were first drawn, each with its widest overhang.
    QList<PrintPart> parts;
    QList<Overhang> widest;
    for (const DrawnBox& mark : drawn) {
        Overhang overhang = OverhangOf(mark.Box, paper, "paper");
        if (envelope) {
            const Overhang pastEnvelope = OverhangOf(mark.Box, *envelope, "envelope");
            if (pastEnvelope.twips > overhang.twips) {
                overhang = pastEnvelope;
            }
        }
        if (overhang.twips < kToleranceTwips) {
            continue;
        }
        const qsizetype at = parts.indexOf(mark.Part);
        if (at < 0) {
            parts.append(mark.Part);
            widest.append(overhang);
        } else if (overhang.twips > widest[at].twips) {
            widest[at] = overhang;
        }
    }
    if (parts.isEmpty()) {
        return {};
    }
    QStringList items;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        items.append(QStringLiteral("%1 (%2 in past the %3 edge of the %4)")
                         .arg(PartName(parts[i]))
                         .arg(units::TwipsToInches(widest[i].twips), 0, 'f', 2)
                         .arg(QLatin1String(widest[i].edge), QLatin1String(widest[i].of)));
    }
    return QStringLiteral("Will be cut: ") + items.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace cutwarnings
