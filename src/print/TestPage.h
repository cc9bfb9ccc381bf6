#pragma once

#include "PrinterCollection.h"
#include "settings/PrinterAdjustment.h"

#include <QString>
#include <optional>

class Printer;

// A page a person measures with a ruler to find how a printer feeds: a cross near the top
// left and one near the bottom right corner, each a known distance from the two edges it is
// near, with that distance printed beside it and fine scales numbered from those edges.
namespace testpage {

// Whether lengths on entry index's paper are told in millimetres: the rule by which the
// print confirmation tells them, from the paper's size.
bool IsMetric(const PrinterCollection& printers, int index);

// How far each cross's centre lies from its two edges: 1 in, or 25 mm on metric paper.
double MarkInches(bool metric);

// Draws the page, portrait, on the printer as selected. adjustment names what the page is
// printed with, for the page to say; none for a page to measure.
void DrawTestPage(Printer& printer, const QString& printerName, bool metric,
                  const std::optional<PrinterAdjustment>& adjustment);

// Selects entry index and prints the page on it: without any adjustment to be measured, or
// with adjustment to confirm it. May throw PrintError.
void PrintTestPage(PrinterCollection& printers, int index,
                   const std::optional<PrinterAdjustment>& adjustment);

// The adjustment in words, in the page's units: "none", or its offsets, scales and turn.
QString Describe(const PrinterAdjustment& adjustment, bool metric);

} // namespace testpage
