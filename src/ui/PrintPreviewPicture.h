#pragma once

#include "print/PrintPreview.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

// The picture of a print preview: the paper as the job's own drawing prints it, with the
// area around it, the envelope's outline or the sheet's labels (used ones shaded, those off
// the paper in red), the printer's printable area as a dashed line, and what will be cut in red;
// for an envelope, an arrow behind it pointing the way it goes into the printer, with "face down"
// beside it when it goes in so.
struct PreviewPicture {
    QImage Picture;  // everything, as the confirmation shows it
    QImage Page;     // the paper alone, exactly as drawn for printing (no outlines)
    QString Warning; // one line saying what will be cut; empty when nothing is
    // For an envelope: its outline and the feed arrow (tail to tip), in picture pixels.
    std::optional<QRectF> EnvelopePixels;
    std::optional<QLineF> FeedArrow;
};

// Draws preview (which must be Drawable) at pixelsPerInch.
PreviewPicture DrawPreviewPicture(const PrintPreview& preview, double pixelsPerInch);

// The largest scale, in pixels per inch, at which the picture fits in box.
double FittingScale(const PrintPreview& preview, QSize box);

// What the picture says beside the feed arrow when the envelope goes in face down.
QString FaceDownText();

// The picture in one sentence, for those who cannot see it: "No. 10 envelope on Letter,
// fed upright at the left, face up; nothing will be cut."
QString DescribePreview(const PrintPreview& preview, const PreviewPicture& picture);
