#pragma once

#include <QList>
#include <QRectF>

// The parts a print job draws, so that a surface can tell what each mark belongs to.
enum class PrintPart { ReturnAddress, Barcode, DeliveryAddress, Labels };

// Told by the job drawings before each part starts.
class PrintPartObserver {
public:
    virtual ~PrintPartObserver() = default;
    virtual void PartStarts(PrintPart part) = 0;
};

// One mark a job drew (a line of text or a bar), in twips on the page.
struct DrawnBox {
    PrintPart Part = PrintPart::Labels;
    QRectF Box;
};
using DrawnBoxes = QList<DrawnBox>;
