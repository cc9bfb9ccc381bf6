#include "QtUserPrompts.h"

#include "core/AppInfo.h"

#include <QMessageBox>

void QtUserPrompts::ShowInfo(const QString& message) {
    QMessageBox box(QMessageBox::Information, basGlobal::AppTitle(), message, QMessageBox::Ok,
                    parent_);
    box.exec();
}

int QtUserPrompts::AskYesNo(const QString& message) {
    QMessageBox box(QMessageBox::Question, basGlobal::AppTitle(), message,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? kYes : kNo;
}
