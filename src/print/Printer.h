#pragma once

#include "settings/PrinterAdjustment.h"

#include <QString>

// The current printer as the print jobs draw on it. Coordinates are twips once ScaleMode is
// 1. A job starts with the first output after the printer was selected and ends with
// EndDoc. Any operation may throw PrintError.
class Printer {
public:
    static constexpr int kHighQuality = -4;
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;
    static constexpr int kScaleTwips = 1;
    static constexpr int kFillSolid = 0;

    virtual ~Printer() = default;

    virtual void SetPrintQuality(int quality) = 0;
    // 1 portrait, 2 landscape; Width and Height follow it.
    virtual void SetOrientation(int orientation) = 0;
    virtual int Orientation() const = 0;
    // A bin number as the printer collection reports it.
    virtual void SetPaperBin(int bin) = 0;
    // Where this printer's marks land on the sheet, corrected from the next page on; every
    // coordinate, measurement and size the job uses stays as intended.
    virtual void SetAdjustment(const PrinterAdjustment& adjustment) = 0;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontItalic(bool italic) = 0;
    virtual void SetFontStrikethru(bool strikethru) = 0;
    virtual void SetFontUnderline(bool underline) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetForeColor(qint32 rgb) = 0; // 0x00BBGGRR

    virtual void SetScaleMode(int mode) = 0;
    virtual void SetFillStyle(int style) = 0;
    virtual void SetDrawWidth(int width) = 0;

    virtual void SetCurrentX(float x) = 0;
    virtual void SetCurrentY(float y) = 0;
    virtual float CurrentX() const = 0;
    virtual float CurrentY() const = 0;

    // Paper size in twips in the current orientation, whole numbers.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Draws one line of text with its top-left corner at the current position.
    virtual void Print(const QString& text) = 0;
    // One line's height in the current font, also for an empty text.
    virtual float TextHeight(const QString& text) = 0;
    // How far the text reaches across from where it starts, in the current font.
    virtual float TextWidth(const QString& text) = 0;
    // A solid black box from (x1, y1) to (x2, y2).
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void NewPage() = 0;
    // Finishes the document and sends it; a document with no output sends nothing, and a
    // NewPage right before EndDoc makes no empty sheet.
    virtual void EndDoc() = 0;
};
