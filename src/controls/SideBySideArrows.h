#pragma once

class QWidget;

// Option buttons laid out side by side move the choice with Left and Right only; a keyboard
// user expects Up and Down to move it too, as in a column. Once for each button.
namespace SideBySideArrows {

void Install(QWidget* button);

} // namespace SideBySideArrows
