// The Help button's commands.
#include "HomePage.h"
#include "core/Shell.h"
#include "core/UserPrompts.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <exception>

void frmMain::HelpWebClick() {
    try {
        services_.shell.OpenDocument(HomePageUrl());
    } catch (const std::exception& error) {
        services_.prompts.ShowInfo(QString::fromUtf8(error.what()));
    }
}

void frmMain::HelpAboutClick() {
    frmAbout about(services_.shell, services_.prompts, this);
    about.exec();
}
