#include "ui/frmAbout.h"

#include "support/FakeShell.h"
#include "support/FakeUserPrompts.h"
#include "ui/HomePage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class frmAboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programFile = dir.filePath("plimbo");
        QFile file(programFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)),
                                     QFileDevice::FileModificationTime));
    }
    AboutSources Sources() const {
        return AboutSources{QDate(2031, 6, 15), programFile, "2.2.0",
                            QLocale(QLocale::English, QLocale::UnitedStates)};
    }

    QTemporaryDir dir;
    QString programFile;
    FakeShell shell;
    FakeUserPrompts prompts;
};

TEST_F(frmAboutTest, TextsAtLoad) {
    frmAbout about(shell, prompts, nullptr, Sources());
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.lblAppTitle->text(), "Plimbo");
    EXPECT_EQ(about.lnkHelpRoot->text(), "https://www.orvanex.com/ZEPEnvelopes");
    EXPECT_EQ(about.lblNotice->text(), QString::fromUtf8("Copyright \xC2\xA9 2004-2031"));
    EXPECT_FALSE(about.lblNotice->text().contains("9999"));
    EXPECT_EQ(about.Label3->text(), "Orvanex");
    EXPECT_EQ(about.lblAppVersion->text(), "version 2.2.0\nSaturday, March 9, 2024   2:05:07 PM");
    EXPECT_EQ(about.cmdOK->text(), "&OK");
    EXPECT_TRUE(about.cmdOK->isDefault());
}

TEST_F(frmAboutTest, TheFileDateTakesTheLocalesForms) {
    AboutSources sources = Sources();
    sources.locale = QLocale(QLocale::German, QLocale::Germany);
    frmAbout about(shell, prompts, nullptr, sources);
    EXPECT_EQ(about.lblAppVersion->text(),
              QString::fromUtf8("version 2.2.0\nSamstag, 9. März 2024   14:05:07"));
}

TEST_F(frmAboutTest, MissingProgramFileLeavesJustVersion) {
    AboutSources sources = Sources();
    sources.programFile = dir.filePath("no-such-program");
    frmAbout about(shell, prompts, nullptr, sources);
    EXPECT_EQ(about.lblAppVersion->text(), "version");
    EXPECT_TRUE(about.lblNotice->text().endsWith("2031")); // the other steps still ran
}

TEST_F(frmAboutTest, AFixedWindowWithALinkAndALargeTitle) {
    frmAbout about(shell, prompts, nullptr, Sources());
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about.lblNotice->size(), about.lblNotice->sizeHint()); // sized to its text

    EXPECT_EQ(about.lnkHelpRoot->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(about.lnkHelpRoot->font().underline());
    EXPECT_EQ(about.lnkHelpRoot->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_DOUBLE_EQ(about.lblAppTitle->font().pointSizeF(), 15.75);
    EXPECT_TRUE(about.lblAppTitle->wordWrap());
    EXPECT_TRUE(about.lblAppTitle->alignment() & Qt::AlignHCenter);
}

TEST_F(frmAboutTest, EnterAndEscCloseIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout about(shell, prompts, nullptr, Sources());
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(frmAboutTest, OkClosesIt) {
    frmAbout about(shell, prompts, nullptr, Sources());
    about.show();
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(frmAboutTest, LinkOpensTheHomePage) {
    frmAbout about(shell, prompts, nullptr, Sources());
    about.show();
    QTest::mouseClick(about.lnkHelpRoot, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{HomePageUrl()});
    EXPECT_TRUE(prompts.all.isEmpty());
    EXPECT_TRUE(about.isVisible());

    QTest::mouseClick(about.lnkHelpRoot, Qt::RightButton);
    EXPECT_EQ(shell.opened.size(), 1);
}

TEST_F(frmAboutTest, LinkFailureIsShownUnchanged) {
    shell.failure = "No browser is installed.";
    frmAbout about(shell, prompts, nullptr, Sources());
    about.show();
    QTest::mouseClick(about.lnkHelpRoot, Qt::LeftButton);
    EXPECT_EQ(prompts.infos, QStringList{"No browser is installed."});
    EXPECT_TRUE(about.isVisible());
}

TEST_F(frmAboutTest, ShowsTheOwnersIcon) {
    QWidget owner;
    QPixmap red(32, 32);
    red.fill(Qt::red);
    owner.setWindowIcon(QIcon(red));
    frmAbout about(shell, prompts, &owner, Sources());
    ASSERT_FALSE(about.imgIcon->pixmap().isNull());
    EXPECT_EQ(about.imgIcon->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(about.parentWidget(), &owner);
}

} // namespace
