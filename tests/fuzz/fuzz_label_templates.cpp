// The label template reader over any bytes: every sheet it keeps can be a label type (counts
// from 1 to 1000, lengths finite and within 1000 inches, a paper named), and its label type
// is finite.
#include "FuzzSupport.h"
#include "catalog/LabelSheet.h"
#include "catalog/LabelTemplateReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

namespace {

bool Length(double inches) {
    return std::isfinite(inches) && inches >= 0 && inches <= 1000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const LabelTemplates::ReadResult read = LabelTemplates::Read(xml);
    FUZZ_CHECK(read.skipped >= 0);
    for (const LabelSheet& s : read.sheets) {
        FUZZ_CHECK(!s.Code.isEmpty());
        FUZZ_CHECK(!s.Paper.isEmpty());
        FUZZ_CHECK(s.Columns >= 1 && s.Columns <= 1000 && s.Rows >= 1 && s.Rows <= 1000);
        for (double length :
             {s.TopMargin, s.LeftMargin, s.LabelHeight, s.LabelWidth, s.RowPitch, s.ColumnPitch}) {
            FUZZ_CHECK(Length(length));
        }
        FUZZ_CHECK(s.LabelHeight > 0 && s.LabelWidth > 0);
        const LabelType type = LabelSheets::TypeFromSheet(s);
        for (float length : {type.TopMargin, type.LeftMargin, type.Height, type.Width}) {
            FUZZ_CHECK(std::isfinite(length) && length >= 0);
        }
    }
    return 0;
}
