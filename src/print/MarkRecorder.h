#pragma once

#include "PrintParts.h"
#include "Printer.h"

// A printer that draws on another and notes the box of each mark it draws: the part of the
// job, the line's number in its block and, for label text, the label it belongs to. The
// confirmation's picture and the list commands check these boxes by the same rules.
class MarkRecorder : public Printer, public PrintPartObserver {
public:
    explicit MarkRecorder(Printer& inner) : inner_(inner) {}

    const DrawnBoxes& Drawn() const { return drawn_; }
    void Clear() { drawn_.clear(); }

    void PartStarts(PrintPart part) override;
    void LabelStarts(const LabelRoom& room) override;

    void SetPrintQuality(int quality) override { inner_.SetPrintQuality(quality); }
    void SetOrientation(int orientation) override { inner_.SetOrientation(orientation); }
    int Orientation() const override { return inner_.Orientation(); }
    void SetPaperBin(int bin) override { inner_.SetPaperBin(bin); }
    void SetAdjustment(const PrinterAdjustment& adjustment) override {
        inner_.SetAdjustment(adjustment);
    }
    void SetFontName(const QString& name) override { inner_.SetFontName(name); }
    void SetFontBold(bool bold) override { inner_.SetFontBold(bold); }
    void SetFontItalic(bool italic) override { inner_.SetFontItalic(italic); }
    void SetFontStrikethru(bool strikethru) override { inner_.SetFontStrikethru(strikethru); }
    void SetFontUnderline(bool underline) override { inner_.SetFontUnderline(underline); }
    void SetFontSize(double points) override { inner_.SetFontSize(points); }
    void SetForeColor(qint32 rgb) override { inner_.SetForeColor(rgb); }
    void SetScaleMode(int mode) override { inner_.SetScaleMode(mode); }
    void SetFillStyle(int style) override { inner_.SetFillStyle(style); }
    void SetDrawWidth(int width) override { inner_.SetDrawWidth(width); }
    void SetCurrentX(float x) override { inner_.SetCurrentX(x); }
    void SetCurrentY(float y) override { inner_.SetCurrentY(y); }
    float CurrentX() const override { return inner_.CurrentX(); }
    float CurrentY() const override { return inner_.CurrentY(); }
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    float TextHeight(const QString& text) override { return inner_.TextHeight(text); }
    float TextWidth(const QString& text) override { return inner_.TextWidth(text); }
    void NewPage() override { inner_.NewPage(); }
    void EndDoc() override { inner_.EndDoc(); }

    void Print(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2) override;

private:
    Printer& inner_;
    PrintPart part_ = PrintPart::Labels;
    int line_ = 0;
    std::optional<LabelRoom> room_;
    DrawnBoxes drawn_;
};
