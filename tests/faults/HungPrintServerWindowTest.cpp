// A print server that takes connections but never answers does not hold the window: it shows
// with the saved printers while the server is still being waited on, and closes without
// waiting for it.
#include "core/DataPaths.h"
#include "print/cups/CupsPrinterCollection.h"
#include "settings/basINI.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeUserPrompts.h"
#include "support/ScopedEnv.h"
#include "support/TempAppData.h"
#include "ui/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(HungPrintServerWindowTest, TheWindowShowsWithTheSavedPrintersWhileTheServerIsWaitedOn) {
    TempAppData appData;
    ASSERT_TRUE(QDir().mkpath(appData.ProgramFolder()));
    QFile settings(basINI::SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Plimbo]\r\nEnvelopePrinter=Office Laser\r\nLabelPrinter=Save as PDF\r\n");
    settings.close();

    QTemporaryDir serverDir;
    QLocalServer server;
    const QString socket = serverDir.filePath(QStringLiteral("cups.sock"));
    ASSERT_TRUE(server.listen(socket)) << server.errorString().toStdString();
    const ScopedEnv cupsServer("CUPS_SERVER", socket.toLocal8Bit());

    QTemporaryDir pdfDir;
    CupsPrinterCollection printers(pdfDir.path(), CupsPrinterCollection::CupsAccess::Later);
    FakeUserPrompts prompts;
    FakeShell shell;
    FakeSoundPlayer sound;
    auto window = std::make_unique<frmMain>(
        MainServices{basGlobal::DataPathsFor(appData.ProgramFolder(), QLatin1Char('/')),
                     prompts,
                     shell,
                     printers,
                     sound,
                     nullptr,
                     {}});
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The printers are asked for once the window shows; the server takes the connection and
    // says nothing.
    ASSERT_TRUE(server.waitForNewConnection(10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(printers.Loaded());
    EXPECT_EQ(window->cboEnvelopePrinter->count(), 1);
    EXPECT_EQ(window->cboEnvelopePrinter->currentText(), QStringLiteral("Office Laser"));
    EXPECT_EQ(window->cboLabelPrinter->currentText(), QStringLiteral("Save as PDF"));
    window->close();
    window.reset();
    // The unload kept the saved printers.
    EXPECT_EQ(basINI::ReadINI(QStringLiteral("EnvelopePrinter"), {}),
              QStringLiteral("Office Laser"));
    EXPECT_FALSE(printers.Loaded());
}

} // namespace
