#pragma once

#include <QStringList>

class DialogLayout;
class QComboBox;
class QWidget;

namespace DialogParts {

// A drop-down of ready-made entries for a type dialog, placed in twips. It
// starts with nothing chosen; typing the first characters of an entry selects it (the
// drop-down's own keyboard search), and its list is wide enough for the longest entry.
QComboBox* StandardChoiceBox(QWidget* parent, const char* name, const QStringList& entries,
                             const DialogLayout& twips, double left, double top, double width);

// Back to nothing chosen, without reporting a change.
void ClearStandardChoice(QComboBox& box);

} // namespace DialogParts
