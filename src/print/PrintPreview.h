#pragma once

#include "CutWarnings.h"
#include "PrintParts.h"
#include "Printer.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// What the confirmation before printing shows: the page the job will print, drawn by the
// job's own drawing, with the envelope's outline or the sheet's labels laid over it.
struct PrintPreview {
    // False when the job cannot be drawn (no type or printer, a feed method out of range);
    // Reason then says why, in the words of the job's own refusal.
    bool Drawable = false;
    QString Reason;
    QSize Paper;                          // portrait width and height of the paper, twips
    int Orientation = Printer::kPortrait; // the job's orientation
    // Draws the page shown (the first sheet) on a printer turned to Orientation.
    std::function<void(Printer&, PrintPartObserver*)> Draw;
    std::optional<QRectF> Envelope; // the envelope's outline on the page, twips
    std::optional<int> FeedMethod;  // how the envelope is fed (0 to 11); none for labels
    QString TypeName;               // the envelope or label type's name
    QList<QRectF> SheetLabels;      // every label of the sheet, twips
    QList<QRectF> UsedLabels;       // the labels before the start position
    std::optional<QRectF> Grid;     // all the sheet's labels, twips
    // What the printer can print on, on the page as laid out; none for "Save as PDF".
    std::optional<QRectF> Printable;
    // For a run of several sheets: "3 sheets, 75 labels, next label: column 1, row 6".
    QString RunSummary;

    // Where the job's marks must stay, for the cut warnings.
    cutwarnings::CutLimits Limits() const;
};

// The confirmation before printing. The UI shows the question with the page; tests answer
// from a queue.
class PrintConfirmation {
public:
    virtual ~PrintConfirmation() = default;
    // UserPrompts::kYes or UserPrompts::kNo. A preview that is not Drawable is shown with
    // its Reason in place of the page and without the question, and the answer is kNo.
    virtual int Confirm(const QString& question, const PrintPreview& preview) = 0;
};
