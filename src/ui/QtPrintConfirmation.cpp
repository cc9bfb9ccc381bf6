#include "QtPrintConfirmation.h"

#include "PrintPreviewDialog.h"
#include "core/UserPrompts.h"

int QtPrintConfirmation::Confirm(const QString& question, const PrintPreview& preview) {
    PrintPreviewDialog dialog(question, preview, parent_);
    return dialog.exec() == QDialog::Accepted ? UserPrompts::kYes : UserPrompts::kNo;
}
