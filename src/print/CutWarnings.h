#pragma once

#include "PrintParts.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

// What of a job will not print as drawn: marks outside the paper, the printer's printable
// area or the envelope, label text running past its label, an envelope or a label sheet
// larger than the paper. The confirmation's picture and the list commands use these alone.
namespace cutwarnings {

// Where a job's marks must stay, in twips on the page as the job lays it out.
struct CutLimits {
    QRectF Paper;
    std::optional<QRectF> Envelope;  // the envelope on the page
    std::optional<QRectF> Printable; // what the printer reaches; none for a PDF file
    std::optional<QRectF> Grid;      // a label sheet's labels
    bool Landscape = false;          // the page lies across the paper path
    bool Metric = false;             // distances in millimetres, else inches
};

// Distances are told in inches on paper whose sides are whole eighths of an inch (Letter,
// Legal, Executive), and in millimetres on any other (A4, A5, B5).
bool IsMetricPaper(QSize paperTwips);
// "0.12 in" or "3.0 mm".
QString Distance(double twips, bool metric);

// The pieces of the boxes that lie outside where they must stay.
QList<QRectF> CutAreas(const DrawnBoxes& drawn, const CutLimits& limits);

// True when CutWarning has something to say.
bool IsCut(const DrawnBoxes& drawn, const CutLimits& limits);

// One line naming each part that will be cut, how far and past which edge, e.g. "Will be
// cut: the return address (0.25 in past the left edge of the paper)." or "Will be cut: line 3
// of the label runs 0.12 in into the label below."; empty when nothing is. Of the paper, the
// printable area, the envelope and the label, the first a mark crosses is named.
QString CutWarning(const DrawnBoxes& drawn, const CutLimits& limits);

// What does not fit before anything is drawn: an envelope wider or longer than the paper, a
// sheet whose labels run off the paper; empty when both fit.
QString SheetWarning(const CutLimits& limits);

// SheetWarning and CutWarning as one line.
QString JobWarning(const DrawnBoxes& drawn, const CutLimits& limits);

// True when no line box runs past the right or bottom edge of its label's room, the paper
// or the printable area: the edges a smaller font draws the text back from.
bool FitsLabel(const QList<QRectF>& lines, const LabelRoom& room, const CutLimits& limits);

} // namespace cutwarnings
