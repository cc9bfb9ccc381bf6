// Opening the home page: when nothing can start a browser, the user is told why instead of
// waiting for a window that never comes.
#include "ui/QtShell.h"

#include "support/ScopedEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPage = QStringLiteral("https://www.orvanex.com/ZEPEnvelopes");

TEST(QtShellTest, HandsTheAddressToTheDesktop) {
    QList<QUrl> opened;
    QtShell shell([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    EXPECT_NO_THROW(shell.OpenDocument(kPage));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(kPage)});
}

TEST(QtShellTest, NoBrowserAtAllIsAnErrorThatSaysSo) {
    QTemporaryDir emptyPath;
    const ScopedEnv path("PATH", emptyPath.path().toLocal8Bit());
    const ScopedEnv browser("BROWSER", QByteArray());
    QtShell shell([](const QUrl&) { return false; });
    try {
        shell.OpenDocument(kPage);
        ADD_FAILURE() << "no error raised";
    } catch (const ShellError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "Unable to open " + kPage +
                      ". No web browser was found: the program xdg-open is not installed and no "
                      "BROWSER is set.");
    }
}

TEST(QtShellTest, ABrowserThatDoesNotStartIsAnErrorThatSaysSo) {
    const ScopedEnv browser("BROWSER", "no-such-browser");
    QtShell shell([](const QUrl&) { return false; });
    try {
        shell.OpenDocument(kPage);
        ADD_FAILURE() << "no error raised";
    } catch (const ShellError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "Unable to open " + kPage + ". The program that opens it could not be started.");
    }
}

} // namespace
