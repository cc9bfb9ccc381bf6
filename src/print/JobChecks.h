#pragma once

#include "store/EnvelopeType.h"
#include "store/LabelType.h"

#include <QString>
#include <optional>

// What a job checks in its type and in the values typed on the page before anything is drawn,
// whoever prints (the window, a list command). Each check gives the message that refuses the
// job, or none when the job can go on.
namespace jobchecks {

// A stored type no sheet or envelope can have: fewer than 1 column or row, a height or width
// of 0 or less. The type dialogs refuse such values, so only an older or hand-edited file
// holds one; printing with it would give blank pages or labels off the paper.
std::optional<QString> LabelTypeFault(const LabelType& type);
std::optional<QString> EnvelopeTypeFault(const EnvelopeType& type);

// A label count of 0 or less.
std::optional<QString> CountFault(int count);

// A start column or row (to the nearest whole number, as the job takes it) outside the
// type's sheet. The type must have no LabelTypeFault.
struct StartFault {
    enum class Box { Column, Row };
    Box FixAt;
    QString Message;
};
std::optional<StartFault> StartPositionFault(const LabelType& type);

} // namespace jobchecks
