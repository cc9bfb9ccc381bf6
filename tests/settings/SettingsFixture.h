#pragma once

#include "settings/SettingsFile.h"
#include "support/TempAppData.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// A private "APPDATA" per test, with the settings file's bytes at hand.
class SettingsFixture : public ::testing::Test {
protected:
    QString Path() const { return basINI::SettingsFile(); }

    void WriteRaw(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(appData.ProgramFolder()));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadRaw() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempAppData appData;
};
