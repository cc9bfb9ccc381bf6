#pragma once

class QAbstractButton;
class QWidget;

// Buttons that behave as option buttons (one of a group is chosen, arrows move the choice)
// but are not QRadioButtons, such as picture buttons, or option buttons whose caption is
// not their frame's title. A screen reader meets them as radio buttons, checked or not,
// labelled by the caption of their group (when given) instead of the frame they sit in.
namespace RadioChoiceAccessible {

// Gives button this interface; caption is the group's caption, or null. Its accessible
// name must be set already. Once for each button.
void Adopt(QAbstractButton* button, QWidget* caption);

} // namespace RadioChoiceAccessible
