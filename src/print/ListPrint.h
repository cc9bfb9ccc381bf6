#pragma once

#include "MainWindowState.h"
#include "Printer.h"

#include <QStringList>
#include <optional>

// Printing a whole address list: one label or one envelope per address, in one document,
// with the same placement, fonts and options as the window's jobs. Each address is its
// lines joined by CR LF. Any failure throws (PrintError) before EndDoc, so nothing half
// drawn is sent.
namespace listprint {

struct LabelRun {
    int labels = 0;
    int sheets = 0;
    // Where the next label goes after the run, as the window's run stores it.
    int nextRow = 1;
    int nextColumn = 1;
};

// One label per address on CurrentLabelType's sheets, from its start row and column, in
// LabelOrientation and LabelAddressFont. Does not change the state.
LabelRun PrintLabels(Printer& printer, const MainWindowState& state, const QStringList& addresses);

struct EnvelopeRun {
    int envelopes = 0;
    // Envelopes printed without a barcode because their address ends in no valid ZIP
    // (only counted with PrintBarcode on and POSTNET chosen).
    int withoutBarcode = 0;
    // Envelopes that carry an Intelligent Mail barcode, with serial numbers counting up from
    // firstSerialNumber.
    int intelligentMail = 0;
    qint32 firstSerialNumber = 0;
};

// One envelope per address, each on its own page, drawn as the window draws one: the return
// address when PrintReturn is on, the barcode when PrintBarcode is on (POSTNET when the
// address has a ZIP; the Intelligent Mail barcode with the serial number counting up by one
// an envelope), placed by CurrentEnvelopeType and FeedMethod, fed from paperBin when given.
// Intelligent Mail fields that do not check, or serial numbers that would run out during the
// run, stop it before anything is drawn.
EnvelopeRun PrintEnvelopes(Printer& printer, const MainWindowState& state,
                           const QStringList& addresses, std::optional<int> paperBin);

} // namespace listprint
