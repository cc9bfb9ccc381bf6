#include "MarkRecorder.h"

#include "PrintSteps.h"

void MarkRecorder::PartStarts(PrintPart part) {
    part_ = part;
    line_ = 0;
    room_.reset();
}

void MarkRecorder::LabelStarts(const LabelRoom& room) {
    room_ = room;
    line_ = 0;
}

void MarkRecorder::Print(const QString& text) {
    // Measured once drawn, on the device the text went to.
    const float x = inner_.CurrentX();
    const float y = inner_.CurrentY();
    inner_.Print(text);
    drawn_.append({part_, printsteps::TextBox(inner_, text, x, y), ++line_, room_});
}

void MarkRecorder::Line(float x1, float y1, float x2, float y2) {
    drawn_.append({part_, QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), 0, room_});
    inner_.Line(x1, y1, x2, y2);
}
