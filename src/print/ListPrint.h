#pragma once

#include "MainWindowState.h"
#include "PrintParts.h"
#include "Printer.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

// Printing a whole address list: one label or one envelope per address, in one document,
// with the same placement, fonts and options as the window's jobs. Each address is its
// lines joined by CR LF. Any failure throws (PrintError) before EndDoc, so nothing half
// drawn is sent.
namespace listprint {

// The smallest size a list run shrinks a label's font to so that its address fits the label.
inline constexpr double kSmallestShrunkFontPoints = 6.0;

// Told after each address of a run is drawn, with how many are drawn so far; false stops the
// run before its document is ended, so nothing of it is sent.
using RunProgress = std::function<bool(int drawn)>;

// Thrown when a RunProgress stopped the run.
class RunCancelled : public std::runtime_error {
public:
    RunCancelled() : std::runtime_error("the run was cancelled") {}
};

// What a run finds will not print as drawn. Addresses are counted from 0 in the list's order.
struct RunCuts {
    QList<int> addresses; // the addresses of which something will be cut
    QString warning;      // one line naming what will be cut, as the confirmation says it
    QString sheet;        // an envelope or a sheet of labels that does not fit the paper
};

struct LabelRun {
    int labels = 0;
    int sheets = 0;
    // Where the next label goes after the run, as the window's run stores it.
    int nextRow = 1;
    int nextColumn = 1;
    // Addresses printed in a smaller font so that they fit their labels.
    int shrunk = 0;
    RunCuts cuts;
};

// One label per address on CurrentLabelType's sheets, from its start row and column, in
// LabelOrientation and LabelAddressFont. An address that runs past its label is printed in the
// largest size, in tenths of a point down to kSmallestShrunkFontPoints, at which it fits;
// one that fits at none is printed as it is. printable: the printer's printable area on the
// upright paper, none for a PDF file. Does not change the state.
LabelRun PrintLabels(Printer& printer, const MainWindowState& state, const QStringList& addresses,
                     const std::optional<QRectF>& printable = std::nullopt,
                     const RunProgress& progress = {});

// The labels PrintLabels puts on the run's first sheet, drawn the same way (shrunk to fit
// alike), without ending the page or the document: the confirmation's picture of a run.
// observer is told of each part and label, as the window's drawing tells it.
void DrawFirstSheet(Printer& printer, const MainWindowState& state, const QStringList& addresses,
                    const std::optional<QRectF>& printable, PrintPartObserver* observer);

struct EnvelopeRun {
    int envelopes = 0;
    // Envelopes printed without a barcode because their address ends in no valid ZIP
    // (only counted with PrintBarcode on and POSTNET chosen).
    int withoutBarcode = 0;
    // Envelopes that carry an Intelligent Mail barcode, with serial numbers counting up from
    // firstSerialNumber.
    int intelligentMail = 0;
    qint32 firstSerialNumber = 0;
    RunCuts cuts;
};

// One envelope per address, each on its own page, drawn as the window draws one: the return
// address when PrintReturn is on, the barcode when PrintBarcode is on (POSTNET when the
// address has a ZIP; the Intelligent Mail barcode with the serial number counting up by one
// an envelope), placed by CurrentEnvelopeType and FeedMethod, fed from paperBin when given.
// Intelligent Mail fields that do not check, or serial numbers that would run out during the
// run, stop it before anything is drawn.
EnvelopeRun PrintEnvelopes(Printer& printer, const MainWindowState& state,
                           const QStringList& addresses, std::optional<int> paperBin,
                           const std::optional<QRectF>& printable = std::nullopt,
                           const RunProgress& progress = {});

} // namespace listprint
