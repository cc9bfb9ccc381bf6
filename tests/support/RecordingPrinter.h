#pragma once

#include "print/Printer.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// One call on the printer: its name, its text argument (Print, TextHeight, SetFontName)
// and its numbers, coordinates in twips. A Print also records the position it drew at.
struct PrinterCall {
    QString op;
    QString text;
    QList<double> args;
    bool read = false; // a query (Width, TextHeight, ...) rather than a setting or output

    friend bool operator==(const PrinterCall&, const PrinterCall&) = default;
};

// One printed line: its top-left corner in twips, the page it went on (from 1) and the
// font size it was drawn with.
struct PrintedLine {
    double x = 0;
    double y = 0;
    QString text;
    int page = 1;
    double fontSize = 0;

    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// A Printer that logs every call. Paper sizes per orientation and the line height are
// configurable; any call (its n-th occurrence) can be made to throw PrintError.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();

    // The paper in each orientation, in twips. Defaults: US Letter, 12240 x 15840 portrait.
    QSize portraitSize{12240, 15840};
    QSize landscapeSize{15840, 12240};
    // Line height for a text at a font size; defaults to 23 twips per point.
    std::function<float(double fontSize, const QString& text)> lineHeight;
    // A text's width at a font size; defaults to 10 twips per point for each character.
    std::function<float(double fontSize, const QString& text)> textWidth;

    // The occurrence-th call (from 1) of op throws PrintError(description).
    void ThrowOn(const QString& op, int occurrence = 1,
                 const QString& description = QStringLiteral("The printer stopped."));

    // Every call that did not throw, in order; queries are logged too, marked read.
    mutable QList<PrinterCall> calls;

    // Names of the logged calls in order, queries left out unless asked for.
    QStringList Ops(bool withReads = false) const;
    // Calls of one name, in order.
    QList<PrinterCall> CallsOf(const QString& op) const;
    int CountOf(const QString& op) const { return int(CallsOf(op).size()); }
    // Every Print with where it drew.
    QList<PrintedLine> Lines() const;
    // Every Line box, as x1, y1 to x2, y2 (normalised).
    QList<QRectF> Boxes() const;

    // The state the calls left behind.
    int quality = 0;
    int orientation = kPortrait;
    int paperBin = 0;
    // Every adjustment set, in order; not among the calls, which list what the jobs draw.
    QList<PrinterAdjustment> adjustments;
    QString fontName;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontStrikethru = false;
    bool fontUnderline = false;
    double fontSize = 0;
    qint32 foreColor = 0;
    int scaleMode = 0;
    int fillStyle = 1;
    int drawWidth = 0;
    float currentX = 0;
    float currentY = 0;
    int page = 1;
    bool ended = false;

    void SetPrintQuality(int quality) override;
    void SetOrientation(int orientation) override;
    int Orientation() const override;
    void SetPaperBin(int bin) override;
    void SetAdjustment(const PrinterAdjustment& adjustment) override;
    void SetFontName(const QString& name) override;
    void SetFontBold(bool bold) override;
    void SetFontItalic(bool italic) override;
    void SetFontStrikethru(bool strikethru) override;
    void SetFontUnderline(bool underline) override;
    void SetFontSize(double points) override;
    void SetForeColor(qint32 rgb) override;
    void SetScaleMode(int mode) override;
    void SetFillStyle(int style) override;
    void SetDrawWidth(int width) override;
    void SetCurrentX(float x) override;
    void SetCurrentY(float y) override;
    float CurrentX() const override;
    float CurrentY() const override;
    int Width() const override;
    int Height() const override;
    void Print(const QString& text) override;
    float TextHeight(const QString& text) override;
    float TextWidth(const QString& text) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void NewPage() override;
    void EndDoc() override;

private:
    void Log(const QString& op, QList<double> args = {}, const QString& text = {},
             bool read = false) const;

    struct Trap {
        QString op;
        int occurrence;
        QString description;
    };
    QList<Trap> traps_;
    mutable QHash<QString, int> attempts_; // calls of each name, thrown ones included
    QList<PrintedLine> printed_;
};
