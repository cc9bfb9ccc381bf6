#pragma once

#include "store/EnvelopeType.h"

#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <optional>

// How an envelope is fed (twelve methods, 0 to 5 face up, 6 to 11 face down) and where its
// address blocks then lie on the printer's page.
namespace feed {

inline constexpr int kMethodCount = 12;
inline constexpr qint16 kFirstFaceUpMethod = 0;
inline constexpr qint16 kFirstFaceDownMethod = 6;
inline constexpr qint16 kFaceUp = 0;
inline constexpr qint16 kFaceDown = 1;

// Across the page: the envelope's left edge at the page's left, centred, or at its right.
enum class Across { Left, Centre, Right };
// Down the page: the envelope's top at the page's top, centred, or at its bottom.
enum class Down { Top, Middle, Bottom };

struct FeedPlacement {
    int Orientation = 1; // Printer::kPortrait or Printer::kLandscape
    Across X = Across::Left;
    Down Y = Down::Top;

    friend bool operator==(const FeedPlacement&, const FeedPlacement&) = default;
};

// A point on the printer's page in twips.
struct PageOrigin {
    double X = 0;
    double Y = 0;
};

// The orientation and placement rules of a feed method; none outside 0 to 11.
std::optional<FeedPlacement> PlacementOf(int feedMethod);

// Why a feed method without a placement cannot print, for the window and the list runs alike.
QString NoPlacementMessage(int feedMethod);

// Where a block with offsets left and top (inches) starts on a page of pageWidth by
// pageHeight twips, the envelope lying as placement says.
PageOrigin BlockOrigin(const FeedPlacement& placement, int pageWidth, int pageHeight,
                       const EnvelopeType& envelope, double left, double top);

// The envelope's outline on such a page, twips.
QRectF EnvelopeOnPage(const FeedPlacement& placement, int pageWidth, int pageHeight,
                      const EnvelopeType& envelope);

// The edge of the page that enters the printer first, on the page as the job lays it out:
// the envelope always lies against it. Portrait pages go in top first; landscape pages
// with the end the envelope lies against.
enum class LeadingEdge { Top, Left, Right };
LeadingEdge LeadingEdgeOf(const FeedPlacement& placement);

// The face a feed method belongs to: kFaceUp for 0 to 5, kFaceDown for 6 to 11.
qint16 FaceOf(qint16 feedMethod);

// What a click of face button `face` (0 up, 1 down; also a click of its label) does.
struct FaceChoice {
    qint16 FaceSelection = kFaceUp; // the face button shown chosen
    bool FaceUpFeedsVisible = true; // feed buttons 0-5 shown and 6-11 hidden, or the reverse
    qint16 FeedMethod = 0;          // the feed method after the click
    // The feed button to click (as the user would) to move the choice to the new face;
    // none when the feed method already belongs to it.
    std::optional<qint16> FeedButtonToClick;

    friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};
FaceChoice FaceClick(int face, qint16 feedMethod);

} // namespace feed
