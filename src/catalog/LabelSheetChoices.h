#pragma once

#include "catalog/LabelSheet.h"

#include <QList>

namespace LabelSheets {

// What the label type dialog offers: the built-in sheets and the installed templates' ones,
// in the order of their product codes (then makers). An installed product that is also
// built in (same maker and code) is left out: the built-in figures are checked.
QList<LabelSheet> Choices(const QList<LabelSheet>& installed);

} // namespace LabelSheets
