#pragma once

// Qt's own accessible single-line field reports its text attributes as empty runs, and a
// screen reader that walks the runs then drops the last character ("4.125" is read
// "4.12"). Every line edit of the program gets this interface instead: the same role,
// states, text and editing as Qt's, with one attribute run over the whole text.
namespace LineEditAccessible {

// Gives every QLineEdit, made before or after, this interface; once is enough. Must be
// called after the QApplication is made (its own factory comes first otherwise).
void Install();

} // namespace LineEditAccessible
