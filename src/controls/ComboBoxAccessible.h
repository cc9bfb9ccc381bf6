#pragma once

// Qt's own accessible drop-down list takes its name from the chosen entry, so a screen
// reader would announce "Office Laser" rather than "Envelope printer", and the name would
// change with every choice. A drop-down list given an accessible name gets this interface
// instead: the name is the given one, the chosen entry is the value, and the list of
// entries and the open action are as Qt's own.
class QComboBox;

namespace ComboBoxAccessible {

// Gives combo, which must have its accessible name already, this interface: registers the
// factory once and drops an interface Qt made for it earlier (a list inside one of Qt's own
// dialogs can be asked for one while the dialog is built).
void Adopt(QComboBox* combo);

} // namespace ComboBoxAccessible
