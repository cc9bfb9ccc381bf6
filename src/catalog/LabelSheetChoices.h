#pragma once

#include "catalog/LabelSheet.h"

#include <QList>

namespace LabelSheets {

// What the label type dialog offers: the built-in sheets and the installed templates' ones,
// in the order of their product codes (then makers), one entry per product (ProductMatch's
// loose rule: maker, code and paper). The built-in figures are checked, so they win: an
// installed copy of a built-in product is left out, and an installed alias or equivalent
// of one takes the built-in figures. Among installed copies of one product the first
// listed is kept.
QList<LabelSheet> Choices(const QList<LabelSheet>& installed);

} // namespace LabelSheets
