// The Help button's pop-up menu: the home page and the about box.
#include "MainCommandsFixture.h"
#include "ui/frmAbout.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kHelpWeb = QStringLiteral("&Help on the web...");
const QString kAbout = QStringLiteral("&About...");

} // namespace

using HelpMenuTest = MainCommandsFixture;

TEST_F(HelpMenuTest, ShowsTwoCommandsWithOneSeparatorAtTheButtonsTopRightCorner) {
    frmMain& w = OpenShown();
    ClickButton(w.cmdHelp);
    ASSERT_EQ(popups->shown, 1);
    EXPECT_EQ(popups->entries, (QStringList{kHelpWeb, QStringLiteral("-"), kAbout}));
    EXPECT_EQ(popups->topLeft, w.cmdHelp->mapToGlobal(QPoint(w.cmdHelp->width(), 0)));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(HelpMenuTest, HelpOnTheWebOpensTheHomePage) {
    frmMain& w = OpenShown();
    popups->Pick(kHelpWeb);
    ClickButton(w.cmdHelp);
    ASSERT_TRUE(popups->picked);
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://www.orvanex.com/ZEPEnvelopes")});
    EXPECT_TRUE(prompts.all.isEmpty());
}

TEST_F(HelpMenuTest, HelpOnTheWebShowsWhyNoBrowserOpened) {
    frmMain& w = OpenShown();
    shell.failure = QString::fromUtf8("Unable to open it. No web browser was found (“none”).");
    popups->Pick(kHelpWeb);
    ClickButton(w.cmdHelp);
    EXPECT_EQ(prompts.infos, QStringList{shell.failure});
}

TEST_F(HelpMenuTest, AboutOpensTheAboutBoxModallyOverTheWindow) {
    frmMain& w = OpenShown();
    QString version;
    bool modal = false;
    ModalDriver<frmAbout> about([&](frmAbout& d) {
        modal = d.isModal();
        version = d.lblAppVersion->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    popups->Pick(kAbout);
    ClickButton(w.cmdHelp);
    ASSERT_TRUE(about.found);
    EXPECT_TRUE(modal);
    EXPECT_EQ(about.title, QStringLiteral("About"));
    EXPECT_EQ(about.owner, &w);
    EXPECT_TRUE(version.startsWith(QStringLiteral("version 2.2.0\n"))) << version.toStdString();
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(w.isVisible());
}
