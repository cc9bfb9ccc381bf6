#include "SettingsFile.h"

#include "IniFile.h"
#include "ValueForms.h"
#include "core/AppInfo.h"
#include "core/DataFileLock.h"
#include "core/DataPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <chrono>

namespace basINI {

namespace {

QString SectionOrTitle(const QString& section) {
    return section.isEmpty() ? basGlobal::AppTitle() : section;
}

QString FileOrSettingsFile(const QString& file) {
    return file.isEmpty() ? SettingsFile() : file;
}

// A value as the settings file gives it back: trimmed, at most kMaxValueLength characters
// (never half of a surrogate pair), trimmed again where the cut left spaces.
QString AsRead(const QString& text) {
    // Shared, not copied, when there is nothing to trim (the usual case).
    QString value = TrimmedBlanks(text).size() == text.size() ? text : TrimBlanks(text);
    if (value.size() > kMaxValueLength) {
        value.truncate(kMaxValueLength);
        if (value.back().isHighSurrogate()) {
            value.chop(1);
        }
        value = TrimBlanks(value);
    }
    return value;
}

} // namespace

SettingsLocationInputs CurrentSettingsLocationInputs() {
    SettingsLocationInputs inputs;
    inputs.appData = qEnvironmentVariable("APPDATA");
#ifndef Q_OS_WIN
    inputs.platformConfigFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
    const QFileInfo program(QCoreApplication::applicationFilePath());
    inputs.programFolder = program.absolutePath();
    inputs.programFileName = program.fileName();
    return inputs;
}

QString SettingsFileFor(const SettingsLocationInputs& inputs) {
    const QString piece = QString::fromLatin1(basGlobal::kOrganizationFolder) + inputs.separator +
                          basGlobal::AppTitle();
    QString folder;
    if (!inputs.appData.isEmpty()) {
        folder = basFuncLib::JoinPath(inputs.appData, piece, inputs.separator);
    } else if (!inputs.platformConfigFolder.isEmpty()) {
        folder = inputs.platformConfigFolder;
    } else {
        folder = basFuncLib::JoinPath(inputs.programFolder, piece, inputs.separator);
    }
    QString baseName = inputs.programFileName;
    const qsizetype dot = baseName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        baseName.truncate(dot);
    }
    if (baseName.isEmpty()) {
        baseName = basGlobal::AppTitle();
    }
    return basFuncLib::JoinPath(folder, baseName + QStringLiteral(".INI"), inputs.separator);
}

QString SettingsFile() {
    return SettingsFileFor(CurrentSettingsLocationInputs());
}

QString ReadValue(const IniFile& ini, const QString& key, const QString& defaultValue,
                  const QString& section) {
    return AsRead(ini.Value(SectionOrTitle(section), key).value_or(defaultValue));
}

void SetValue(IniFile& ini, const QString& key, const QString& value, const QString& section) {
    ini.SetValue(SectionOrTitle(section), key, value);
}

QString ReadINI(const QString& key, const QString& defaultValue, const QString& section,
                const QString& file) {
    return ReadValue(IniFile::Load(FileOrSettingsFile(file)), key, defaultValue, section);
}

bool EditINI(const FileEdit& edit, const QString& file) {
    const QString path = FileOrSettingsFile(file);
    basGlobal::EnsurePrivateFolder(QFileInfo(path).absolutePath());
    // Without the lock (a folder that takes no new file, a holder hung past the wait) the
    // write goes ahead as it did before there was one: settings are never held back. A
    // holder that hangs costs one wait, not one a key: after a wait in vain the next writes
    // only try, until the lock is taken again.
    static std::atomic<bool> lastWaitInVain{false};
    const DataFileLock lock(path, lastWaitInVain ? std::chrono::milliseconds(0)
                                                 : DataFileLock::DefaultWait());
    lastWaitInVain = !lock.Locked();
    IniFile ini = IniFile::Load(path);
    if (!edit(ini)) {
        return false;
    }
    return ini.Save(path);
}

bool UpdateINI(const QString& key, const ValueChange& change, const QString& section,
               const QString& file) {
    return EditINI(
        [&](IniFile& ini) {
            std::optional<QString> stored = ini.Value(SectionOrTitle(section), key);
            if (stored) {
                stored = AsRead(*stored);
            }
            const std::optional<QString> value = change(stored);
            if (!value) {
                return false;
            }
            SetValue(ini, key, *value, section);
            return true;
        },
        file);
}

void WriteINI(const QString& key, const QString& value, const QString& section,
              const QString& file) {
    // A lost write is not reported: the program goes on either way.
    UpdateINI(
        key, [&value](const std::optional<QString>&) { return std::optional<QString>(value); },
        section, file);
}

void SetValue(IniFile& ini, const QString& key, qint16 value, const QString& section) {
    SetValue(ini, key, QString::number(value), section);
}

void SetValue(IniFile& ini, const QString& key, qint32 value, const QString& section) {
    SetValue(ini, key, QString::number(value), section);
}

void SetValue(IniFile& ini, const QString& key, double value, const QString& section) {
    SetValue(ini, key, NumberText(value), section);
}

void SetValue(IniFile& ini, const QString& key, Flag value, const QString& section) {
    SetValue(ini, key, value.on ? QStringLiteral("-1") : QStringLiteral("0"), section);
}

namespace {

template <typename T>
void WriteAny(const QString& key, T value, const QString& section, const QString& file) {
    // A lost write is not reported: the program goes on either way.
    EditINI(
        [&](IniFile& ini) {
            SetValue(ini, key, value, section);
            return true;
        },
        file);
}

} // namespace

void WriteINI(const QString& key, qint16 value, const QString& section, const QString& file) {
    WriteAny(key, value, section, file);
}

void WriteINI(const QString& key, qint32 value, const QString& section, const QString& file) {
    WriteAny(key, value, section, file);
}

void WriteINI(const QString& key, double value, const QString& section, const QString& file) {
    WriteAny(key, value, section, file);
}

void WriteINI(const QString& key, Flag value, const QString& section, const QString& file) {
    WriteAny(key, value, section, file);
}

} // namespace basINI
