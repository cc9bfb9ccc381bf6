#pragma once

#include <QtCore/qnamespace.h>

class QKeyEvent;
class QWidget;

// Qt key events in the codes the input boxes work with: virtual key codes and shift bits for
// key-down, Windows-1252 codes for typed characters.
namespace EditKeyEvents {

// The virtual key code of the key, or -1 for a key with none.
int VirtualKey(const QKeyEvent* event);
// Shift 1, Ctrl 2, Alt 4.
int ShiftState(Qt::KeyboardModifiers modifiers);
// The code of the character the key types, or -1 when it types none (arrows, Delete, Tab,
// Alt combinations). Ctrl with a letter types the control code, as Ctrl+C types 3.
int TypedCode(const QKeyEvent* event);

// True for a key held with Alt (without Ctrl) that carries a character. Such a key is an
// access key that found no owner in the window: no box may type it, and KeyPress does not
// see it, since no character was typed.
bool IsAltCharacter(const QKeyEvent* event);

// What to do with a key press once the typed code went through the filter and the host:
// true when the event is used up. An unchanged code lets the edit field handle the original
// event; 0 swallows it; another code is inserted (Backspace and Enter act as those keys).
// insert places text in the edit field; readOnly refuses insertion.
template <typename Insert, typename SendKey>
bool ApplyTypedCode(int original, int code, bool readOnly, Insert insert, SendKey sendKey);

} // namespace EditKeyEvents

#include "AnsiCodePage.h"

#include <QString>

template <typename Insert, typename SendKey>
bool EditKeyEvents::ApplyTypedCode(int original, int code, bool readOnly, Insert insert,
                                   SendKey sendKey) {
    if (code == original) {
        return false;
    }
    if (code == 0 || readOnly) {
        return true;
    }
    if (code == 8) {
        sendKey(Qt::Key_Backspace);
    } else if (code == 13) {
        sendKey(Qt::Key_Return);
    } else if (code >= 32) {
        insert(QString(AnsiCodePage::CharOf(code)));
    }
    return true;
}
