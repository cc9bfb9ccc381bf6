#pragma once

class QPushButton;
class QWidget;

// A push button that opens a menu of its own ("Favorites  >>", "Help  >>"). A screen reader
// is told so: the has-popup state, and, since Qt passes that state on to no screen reader
// on Linux, collapsed or expanded as the menu is closed or open. The program can also tell
// whether the last press came from the keyboard, where the opened menu then starts on its
// first entry.
namespace MenuButton {

// Marks button as opening a menu; its accessible name must be set already. Once is enough.
void Mark(QPushButton* button);

// Tells a screen reader that the button's menu opened or closed.
void SetMenuOpen(QWidget* button, bool open);

// True when the last press of a marked button was a key (Space, Enter, its access key),
// not the mouse.
bool PressedFromKeyboard(const QWidget* button);

} // namespace MenuButton
