#include "QtUserPrompts.h"

#include "core/AppInfo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

// Messages carry printer names, CUPS replies and paths, any of which may look like markup;
// each is shown exactly as it reads.
void ShowAsPlainText(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
}

} // namespace

void QtUserPrompts::ShowInfo(const QString& message) {
    if (quiet_) {
        std::fprintf(stderr, "plimbo: %s\n", qPrintable(message));
        return;
    }
    QMessageBox box(QMessageBox::Information, basGlobal::AppTitle(), message, QMessageBox::Ok,
                    parent_);
    ShowAsPlainText(box);
    box.exec();
}

int QtUserPrompts::AskYesNo(const QString& message) {
    if (quiet_) {
        //: Printed on the terminal when no question can be asked; %1 is the question.
        const QString answered = QCoreApplication::translate("QtUserPrompts", "%1 (answered No)");
        std::fprintf(stderr, "plimbo: %s\n", qPrintable(answered.arg(message)));
        return kNo;
    }
    QMessageBox box(QMessageBox::Question, basGlobal::AppTitle(), message,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    ShowAsPlainText(box);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? kYes : kNo;
}
