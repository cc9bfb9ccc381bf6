#include "QtUserPrompts.h"

#include "core/AppInfo.h"

#include <QMessageBox>

namespace {

// Messages carry printer names, CUPS replies and paths, any of which may look like markup;
// each is shown exactly as it reads.
void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

} // namespace

void QtUserPrompts::ShowInfo(const QString& message) {
    QMessageBox box(QMessageBox::Information, basGlobal::AppTitle(), message, QMessageBox::Ok,
                    parent_);
    ShowAsPlainText(box);
    box.exec();
}

int QtUserPrompts::AskYesNo(const QString& message) {
    QMessageBox box(QMessageBox::Question, basGlobal::AppTitle(), message,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    ShowAsPlainText(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? kYes : kNo;
}
