#pragma once

class QString;
class QWidget;

// Names a control for assistive tools (screen readers). A control made of an outer box and
// an inner field that takes the focus (the input boxes, the check box) names both, so the
// name is said whichever of the two the tool lands on.
void SetAccessibleName(QWidget* control, const QString& name);

// The name a caption gives the control it labels: without its access-key marks and
// without a closing colon ("&Number to print:" names "Number to print").
QString NameOfCaption(const QString& caption);
