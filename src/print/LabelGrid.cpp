#include "LabelGrid.h"

#include "PrintError.h"
#include "core/Units.h"

#include <QCoreApplication>
#include <cfenv>
#include <cmath>
#include <limits>

namespace labelgrid {

feed::PageOrigin LabelOrigin(const LabelType& type, int row, int column) {
    return {units::InchesToTwips(double(type.LeftMargin) + (column - 1) * double(type.Width)),
            units::InchesToTwips(double(type.TopMargin) + (row - 1) * double(type.Height))};
}

LabelRoom RoomOf(const LabelType& type, int row, int column) {
    const feed::PageOrigin corner = LabelOrigin(type, row, column);
    return {QRectF(corner.X, corner.Y, units::InchesToTwips(type.Width),
                   units::InchesToTwips(type.Height)),
            column < type.Columns, row < type.Rows};
}

std::optional<QRectF> GridOf(const LabelType& type) {
    if (type.Rows < 1 || type.Columns < 1) {
        return std::nullopt;
    }
    return QRectF(units::InchesToTwips(type.LeftMargin), units::InchesToTwips(type.TopMargin),
                  units::InchesToTwips(double(type.Columns) * double(type.Width)),
                  units::InchesToTwips(double(type.Rows) * double(type.Height)));
}

bool AdvanceLabel(const LabelType& type, int& row, int& column) {
    if (type.Columns >= column + 1) {
        ++column;
    } else {
        ++row;
        column = 1;
    }
    if (row > type.Rows) {
        row = 1;
        return true;
    }
    return false;
}

RunExtent ExtentOf(const LabelType& type, int count, int row, int column) {
    RunExtent extent;
    extent.onFirstSheet = qMax(0, count);
    extent.sheets = count > 0 ? 1 : 0;
    for (int label = 0; label < count; ++label) {
        if (AdvanceLabel(type, row, column)) {
            if (extent.onFirstSheet == count) {
                extent.onFirstSheet = label + 1;
            }
            if (label + 1 < count) {
                ++extent.sheets;
            }
        }
    }
    extent.nextRow = row;
    extent.nextColumn = column;
    return extent;
}

double NearestWhole(double value) {
    // nearbyint follows the rounding mode; make sure it is the one that rounds halves to even.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

qint16 RoundStartValue(double value) {
    const double rounded = NearestWhole(value);
    if (!(rounded >= std::numeric_limits<qint16>::min() &&
          rounded <= std::numeric_limits<qint16>::max())) {
        //: A start row or column too large for the program's numbers.
        throw PrintError(QCoreApplication::translate("PrintError", "Overflow"));
    }
    return qint16(rounded);
}

} // namespace labelgrid
