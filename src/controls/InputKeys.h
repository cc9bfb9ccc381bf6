#pragma once

#include <QString>

// The key handling the input boxes share, on plain codes: virtual key codes with a shift
// bit set for key-down, Windows-1252 character codes for typed characters.
namespace InputKeys {

inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The key filter for a typed character: with numbersOnly, anything but control codes,
// digits, ". , - $" and codes above 128 becomes 0; with uppercaseOnly, letters become
// capitals. The caller raises KeyPress with the result.
int FilterTypedCode(int code, bool numbersOnly, bool uppercaseOnly);

struct WordDelete {
    QString Text; // the text after the deletion
    int Caret;    // where the caret goes
};

// Ctrl+Delete from caret: removes the character after the caret, the rest of its word and
// the spaces after it. Only the space separates words.
WordDelete DeleteWordRight(const QString& text, int caret);

} // namespace InputKeys
