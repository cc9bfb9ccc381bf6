#pragma once

#include "print/PrintPreview.h"

#include <QImage>
#include <QSize>
#include <QString>

// The picture of a print preview: the paper as the job's own drawing prints it, with the
// area around it, the envelope's outline or the sheet's labels (used ones shaded), and what
// will be cut in red.
struct PreviewPicture {
    QImage Picture;  // everything, as the confirmation shows it
    QImage Page;     // the paper alone, exactly as drawn for printing (no outlines)
    QString Warning; // one line saying what will be cut; empty when nothing is
};

// Draws preview (which must be Drawable) at pixelsPerInch.
PreviewPicture DrawPreviewPicture(const PrintPreview& preview, double pixelsPerInch);

// The largest scale, in pixels per inch, at which the picture fits in box.
double FittingScale(const PrintPreview& preview, QSize box);
