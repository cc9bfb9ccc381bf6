#pragma once

#include <QString>

// The documents the benchmark renders, each once, into folder. Returns the PDF's path.
// Needs a QGuiApplication.
namespace PrintScenarios {

enum class Kind {
    EnvelopeProgram, // one envelope with barcode through the envelope job and the real Printer
    EnvelopeBare,    // the same text and bars drawn straight on a QPdfWriter
    LabelsProgram,   // 3,000 labels (100 sheets) through the label job and the real Printer
    LabelsBare,      // the same labels drawn straight on a QPdfWriter
};

inline constexpr int kLabelCount = 3000;

QString Run(Kind kind, const QString& folder);
const char* Name(Kind kind);

} // namespace PrintScenarios
