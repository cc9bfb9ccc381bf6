#pragma once

#include <QList>
#include <QRectF>
#include <optional>

// The parts a print job draws, so that a surface can tell what each mark belongs to.
enum class PrintPart { ReturnAddress, Barcode, DeliveryAddress, Labels };

// Where one label's text may go, in twips on the page: from the label's corner to where the
// next label starts, and whether another label lies to its right and below it.
struct LabelRoom {
    QRectF Box;
    bool LabelRight = false;
    bool LabelBelow = false;

    friend bool operator==(const LabelRoom&, const LabelRoom&) = default;
};

// Told by the job drawings before each part starts, and before each label's text.
class PrintPartObserver {
public:
    virtual ~PrintPartObserver() = default;
    virtual void PartStarts(PrintPart part) = 0;
    virtual void LabelStarts(const LabelRoom& /*room*/) {}
};

// One mark a job drew (a line of text or a bar), in twips on the page.
struct DrawnBox {
    DrawnBox() = default;
    DrawnBox(PrintPart part, const QRectF& box, int line = 0,
             const std::optional<LabelRoom>& room = std::nullopt)
        : Part(part), Box(box), Line(line), Room(room) {}

    PrintPart Part = PrintPart::Labels;
    QRectF Box;
    int Line = 0;                  // a line of text's number in its block, from 1; 0 for a bar
    std::optional<LabelRoom> Room; // the label a line of label text belongs to
};
using DrawnBoxes = QList<DrawnBox>;
