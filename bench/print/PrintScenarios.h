#pragma once

#include <QString>

// The documents the benchmark renders, each once, into folder. Returns the PDF's path.
// Needs a QGuiApplication.
namespace PrintScenarios {

enum class Kind {
    EnvelopeProgram, // one envelope with barcode through the envelope job and the real Printer
    EnvelopeBare,    // the same text and bars drawn straight on a QPdfWriter
    LabelsProgram,   // 30,000 labels (1,000 sheets) through the label job and the real Printer
    LabelsBare,      // the same labels drawn straight on a QPdfWriter with drawText
    LabelsGlyphRuns, // the same labels as glyph runs laid out once, drawn with drawGlyphRun
};

inline constexpr int kLabelCount = 30000;

QString Run(Kind kind, const QString& folder);
const char* Name(Kind kind);

} // namespace PrintScenarios
