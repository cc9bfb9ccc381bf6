#pragma once

class QWidget;

// The first control inside container, in the window's tab order, that can take the focus
// now (enabled, shown, reached by Tab); null when there is none.
QWidget* FirstInTabOrder(QWidget* container);
