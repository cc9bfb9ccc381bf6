#pragma once

#include "core/DataPaths.h"
#include "settings/basINI.h"
#include "support/FakePrinterCollection.h"
#include "support/FakeShell.h"
#include "support/FakeSoundPlayer.h"
#include "support/FakeUserPrompts.h"
#include "support/TempAppData.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The real main window over a temporary APPDATA, scripted prompts and fake printers.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        QDir().mkpath(appData.ProgramFolder());
        printers.Add(QStringLiteral("Save as PDF"));
        printers.Add(QStringLiteral("Office Laser"), 7,
                     {{1, QStringLiteral("Upper tray")},
                      {7, QStringLiteral("Auto select")},
                      {4, QStringLiteral("Manual feed")}},
                     QStringLiteral("ipp://office"));
        printers.defaultName = QStringLiteral("Office Laser");
    }

    DataPaths Paths() const {
        return basGlobal::DataPathsFor(appData.ProgramFolder(), QLatin1Char('/'));
    }

    frmMain& Open() {
        window = std::make_unique<frmMain>(
            MainServices{Paths(), prompts, shell, printers, sound, nullptr, {}});
        return *window;
    }
    // Closes the window as the user would, running the unload.
    void Close() {
        if (window) {
            window->close();
            window.reset();
        }
    }

    void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void WriteSettings(const QByteArray& body) {
        WriteFile(basINI::SettingsFile(), "[Plimbo]\r\n" + body);
    }
    void WriteEnvelopeTypes(const QByteArray& lines) {
        WriteFile(Paths().EnvelopeDataFile, "\"2.1\"\r\n" + lines);
    }
    void WriteLabelTypes(const QByteArray& lines) {
        WriteFile(Paths().LabelDataFile, "\"2.1\"\r\n" + lines);
    }
    QString Setting(const char* key) {
        return basINI::ReadINI(QString::fromLatin1(key), QStringLiteral("<missing>"));
    }
    // The keys of the settings file in file order.
    QStringList SettingsKeys() {
        QFile file(basINI::SettingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList keys;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0) {
                keys.append(QString::fromUtf8(line.left(equals)));
            }
        }
        return keys;
    }

    TempAppData appData;
    FakeUserPrompts prompts;
    FakeShell shell;
    FakePrinterCollection printers;
    FakeSoundPlayer sound;
    std::unique_ptr<frmMain> window;
};
