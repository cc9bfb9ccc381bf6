#pragma once

#include "print/PrintPreview.h"

class QWidget;

// The confirmation before printing as a modal PrintPreviewDialog.
class QtPrintConfirmation : public PrintConfirmation {
public:
    explicit QtPrintConfirmation(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    int Confirm(const QString& question, const PrintPreview& preview) override;

private:
    QWidget* parent_;
};
