#pragma once

#include "catalog/LabelSheet.h"

#include <QList>

namespace LabelSheets {

// The common US Letter and A4 address label sheets, one entry per product code (codes
// that share a layout each have an entry), in the order of their codes.
const QList<LabelSheet>& Standard();

} // namespace LabelSheets
