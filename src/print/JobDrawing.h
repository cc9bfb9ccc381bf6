#pragma once

#include "EnvelopeBarcode.h"
#include "FeedMethod.h"
#include "MainWindowState.h"
#include "PrintParts.h"
#include "Printer.h"

// What the envelope and label jobs draw once the printer is chosen and turned. The jobs
// print with it, and the print preview runs it on a picture, so the two cannot differ.
namespace jobdrawing {

// The return address (when PrintReturn is on), the barcode (when PrintBarcode is on and it is
// not empty) and the delivery address, placed by the envelope type and the feed method.
void DrawEnvelope(Printer& printer, const MainWindowState& state,
                  const feed::FeedPlacement& placement,
                  const envelopebarcode::EnvelopeBarcode& barcode,
                  PrintPartObserver* observer = nullptr);

// The label font, and twips as the scale.
void ApplyLabelFont(Printer& printer, const MainWindowState& state);

// After ApplyLabelFont: count labels of LabelAddress from row and column on, a new page after each
// full sheet; row and column end at the place after the last label. Returns the number of
// pages it ended. A type of no rows ends a page after every label.
int DrawLabels(Printer& printer, const MainWindowState& state, int count, int& row, int& column,
               PrintPartObserver* observer = nullptr);

} // namespace jobdrawing
