#include "FeedMethod.h"

#include "Printer.h"
#include "core/Units.h"

#include <QCoreApplication>

namespace feed {

namespace {

// Indexed by feed method. Upright envelopes (first row of each face) lie landscape: face up
// against the page's right end, face down against its left end, their place across the
// feed path deciding top, middle or bottom. Wide ones lie portrait against the top, face
// down mirroring left and right.
const FeedPlacement kPlacements[kMethodCount] = {
    {Printer::kLandscape, Across::Right, Down::Top},    // 0
    {Printer::kLandscape, Across::Right, Down::Middle}, // 1
    {Printer::kLandscape, Across::Right, Down::Bottom}, // 2
    {Printer::kPortrait, Across::Left, Down::Top},      // 3
    {Printer::kPortrait, Across::Centre, Down::Top},    // 4
    {Printer::kPortrait, Across::Right, Down::Top},     // 5
    {Printer::kLandscape, Across::Left, Down::Top},     // 6
    {Printer::kLandscape, Across::Left, Down::Middle},  // 7
    {Printer::kLandscape, Across::Left, Down::Bottom},  // 8
    {Printer::kPortrait, Across::Right, Down::Top},     // 9
    {Printer::kPortrait, Across::Centre, Down::Top},    // 10
    {Printer::kPortrait, Across::Left, Down::Top},      // 11
};

} // namespace

QString NoPlacementMessage(int feedMethod) {
    //: %1 is the number read from the settings file.
    return QCoreApplication::translate("FeedMethod", "The feed method %1 is not one of 0 to 11.")
        .arg(feedMethod);
}

std::optional<FeedPlacement> PlacementOf(int feedMethod) {
    if (feedMethod < 0 || feedMethod >= kMethodCount) {
        return std::nullopt;
    }
    return kPlacements[feedMethod];
}

LeadingEdge LeadingEdgeOf(const FeedPlacement& placement) {
    if (placement.Orientation != Printer::kLandscape) {
        return LeadingEdge::Top;
    }
    return placement.X == Across::Left ? LeadingEdge::Left : LeadingEdge::Right;
}

PageOrigin BlockOrigin(const FeedPlacement& placement, int pageWidth, int pageHeight,
                       const EnvelopeType& envelope, double left, double top) {
    const double width = units::InchesToTwips(envelope.Width);
    const double height = units::InchesToTwips(envelope.Height);
    const double offsetX = units::InchesToTwips(left);
    const double offsetY = units::InchesToTwips(top);

    PageOrigin origin;
    switch (placement.X) {
    case Across::Left:
        origin.X = offsetX;
        break;
    case Across::Centre:
        origin.X = (pageWidth - width) / 2 + offsetX;
        break;
    case Across::Right:
        origin.X = pageWidth - width + offsetX;
        break;
    }
    switch (placement.Y) {
    case Down::Top:
        origin.Y = offsetY;
        break;
    case Down::Middle:
        origin.Y = (pageHeight - height) / 2 + offsetY;
        break;
    case Down::Bottom:
        origin.Y = pageHeight - height + offsetY;
        break;
    }
    return origin;
}

QRectF EnvelopeOnPage(const FeedPlacement& placement, int pageWidth, int pageHeight,
                      const EnvelopeType& envelope) {
    const PageOrigin corner = BlockOrigin(placement, pageWidth, pageHeight, envelope, 0, 0);
    return {corner.X, corner.Y, units::InchesToTwips(envelope.Width),
            units::InchesToTwips(envelope.Height)};
}

qint16 FaceOf(qint16 feedMethod) {
    return feedMethod >= kFirstFaceDownMethod ? kFaceDown : kFaceUp;
}

FaceChoice FaceClick(int face, qint16 feedMethod) {
    FaceChoice choice;
    choice.FaceSelection = qint16(face);
    choice.FeedMethod = feedMethod;
    if (face == kFaceUp) {
        choice.FaceUpFeedsVisible = true;
        if (feedMethod >= kFirstFaceDownMethod) {
            choice.FeedButtonToClick = kFirstFaceUpMethod;
        }
    } else if (face == kFaceDown) {
        choice.FaceUpFeedsVisible = false;
        if (feedMethod < kFirstFaceDownMethod) {
            choice.FeedButtonToClick = kFirstFaceDownMethod;
        }
    }
    if (choice.FeedButtonToClick) {
        choice.FeedMethod = *choice.FeedButtonToClick;
    }
    return choice;
}

} // namespace feed
