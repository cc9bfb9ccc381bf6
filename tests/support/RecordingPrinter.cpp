#include "RecordingPrinter.h"

#include "print/PrintError.h"

RecordingPrinter::RecordingPrinter()
    : lineHeight([](double size, const QString&) { return float(size * 23); }),
      textWidth([](double size, const QString& text) { return float(size * 10 * text.size()); }) {}

void RecordingPrinter::ThrowOn(const QString& op, int occurrence, const QString& description) {
    traps_.append({op, occurrence, description});
}

void RecordingPrinter::Log(const QString& op, QList<double> args, const QString& text,
                           bool read) const {
    const int occurrence = ++attempts_[op];
    for (const Trap& trap : traps_) {
        if (trap.op == op && trap.occurrence == occurrence) {
            throw PrintError(trap.description);
        }
    }
    calls.append({op, text, std::move(args), read});
}

QStringList RecordingPrinter::Ops(bool withReads) const {
    QStringList ops;
    for (const PrinterCall& call : calls) {
        if (withReads || !call.read) {
            ops.append(call.op);
        }
    }
    return ops;
}

QList<PrinterCall> RecordingPrinter::CallsOf(const QString& op) const {
    QList<PrinterCall> found;
    for (const PrinterCall& call : calls) {
        if (call.op == op) {
            found.append(call);
        }
    }
    return found;
}

QList<PrintedLine> RecordingPrinter::Lines() const {
    return printed_;
}

QList<QRectF> RecordingPrinter::Boxes() const {
    QList<QRectF> boxes;
    for (const PrinterCall& call : CallsOf(QStringLiteral("Line"))) {
        boxes.append(
            QRectF(QPointF(call.args[0], call.args[1]), QPointF(call.args[2], call.args[3]))
                .normalized());
    }
    return boxes;
}

void RecordingPrinter::SetAdjustment(const PrinterAdjustment& adjustment) {
    adjustments.append(adjustment);
}

void RecordingPrinter::SetPrintQuality(int value) {
    Log(QStringLiteral("SetPrintQuality"), {double(value)});
    quality = value;
}
void RecordingPrinter::SetOrientation(int value) {
    Log(QStringLiteral("SetOrientation"), {double(value)});
    orientation = value;
}
int RecordingPrinter::Orientation() const {
    Log(QStringLiteral("Orientation"), {}, {}, true);
    return orientation;
}
void RecordingPrinter::SetPaperBin(int bin) {
    Log(QStringLiteral("SetPaperBin"), {double(bin)});
    paperBin = bin;
}
void RecordingPrinter::SetFontName(const QString& name) {
    Log(QStringLiteral("SetFontName"), {}, name);
    fontName = name;
}
void RecordingPrinter::SetFontBold(bool value) {
    Log(QStringLiteral("SetFontBold"), {double(value)});
    fontBold = value;
}
void RecordingPrinter::SetFontItalic(bool value) {
    Log(QStringLiteral("SetFontItalic"), {double(value)});
    fontItalic = value;
}
void RecordingPrinter::SetFontStrikethru(bool value) {
    Log(QStringLiteral("SetFontStrikethru"), {double(value)});
    fontStrikethru = value;
}
void RecordingPrinter::SetFontUnderline(bool value) {
    Log(QStringLiteral("SetFontUnderline"), {double(value)});
    fontUnderline = value;
}
void RecordingPrinter::SetFontSize(double points) {
    Log(QStringLiteral("SetFontSize"), {points});
    fontSize = points;
}
void RecordingPrinter::SetForeColor(qint32 rgb) {
    Log(QStringLiteral("SetForeColor"), {double(rgb)});
    foreColor = rgb;
}
void RecordingPrinter::SetScaleMode(int mode) {
    Log(QStringLiteral("SetScaleMode"), {double(mode)});
    scaleMode = mode;
}
void RecordingPrinter::SetFillStyle(int style) {
    Log(QStringLiteral("SetFillStyle"), {double(style)});
    fillStyle = style;
}
void RecordingPrinter::SetDrawWidth(int width) {
    Log(QStringLiteral("SetDrawWidth"), {double(width)});
    drawWidth = width;
}
void RecordingPrinter::SetCurrentX(float x) {
    Log(QStringLiteral("SetCurrentX"), {double(x)});
    currentX = x;
}
void RecordingPrinter::SetCurrentY(float y) {
    Log(QStringLiteral("SetCurrentY"), {double(y)});
    currentY = y;
}
float RecordingPrinter::CurrentX() const {
    Log(QStringLiteral("CurrentX"), {}, {}, true);
    return currentX;
}
float RecordingPrinter::CurrentY() const {
    Log(QStringLiteral("CurrentY"), {}, {}, true);
    return currentY;
}
int RecordingPrinter::Width() const {
    Log(QStringLiteral("Width"), {}, {}, true);
    return orientation == kLandscape ? landscapeSize.width() : portraitSize.width();
}
int RecordingPrinter::Height() const {
    Log(QStringLiteral("Height"), {}, {}, true);
    return orientation == kLandscape ? landscapeSize.height() : portraitSize.height();
}
void RecordingPrinter::Print(const QString& text) {
    Log(QStringLiteral("Print"), {double(currentX), double(currentY)}, text);
    printed_.append({currentX, currentY, text, page, fontSize});
    // The position moves to the start of the next line, as a printer's does.
    currentX = 0;
    currentY += lineHeight(fontSize, text);
}
float RecordingPrinter::TextHeight(const QString& text) {
    Log(QStringLiteral("TextHeight"), {}, text, true);
    return lineHeight(fontSize, text);
}
float RecordingPrinter::TextWidth(const QString& text) {
    Log(QStringLiteral("TextWidth"), {}, text, true);
    return textWidth(fontSize, text);
}
void RecordingPrinter::Line(float x1, float y1, float x2, float y2) {
    Log(QStringLiteral("Line"), {double(x1), double(y1), double(x2), double(y2)});
}
void RecordingPrinter::NewPage() {
    Log(QStringLiteral("NewPage"));
    ++page;
}
void RecordingPrinter::EndDoc() {
    Log(QStringLiteral("EndDoc"));
    ended = true;
}
