#pragma once

#include "core/TextUtil.h"

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <type_traits>

class IniFile;

// The user's settings file: one value read or written per call, each call reading or
// replacing the whole file, nothing kept open in between; or many values in one step, read
// from the contents once read (ReadValue) and written by EditINI. Every write holds the
// file's lock (core/DataFileLock) from its read to its write, so writes of two Plimbo
// processes never undo each other.
namespace basINI {

// The longest value a read returns; longer stored values come back cut.
inline constexpr qsizetype kMaxValueLength = 1023;

// What the settings file's place is computed from.
struct SettingsLocationInputs {
    QString appData;              // "APPDATA"
    QString platformConfigFolder; // e.g. ~/.config/Orvanex/Plimbo; empty on Windows
    QString programFolder;        // the running program file's folder
    QString programFileName;      // the running program file's name, extension and all
    QChar separator = basFuncLib::PlatformSeparator();
};

// The inputs as this machine gives them now.
SettingsLocationInputs CurrentSettingsLocationInputs();

// "APPDATA"/Orvanex/<title> when "APPDATA" is set and not empty, else the system's
// per-user settings folder, else <program folder>/Orvanex/<title>; the file is named after
// the program file without its extension, plus ".INI".
QString SettingsFileFor(const SettingsLocationInputs& inputs);

// The settings file, computed again on every call.
QString SettingsFile();

// An on/off value, written "-1" or "0".
struct Flag {
    explicit Flag(bool on) : on(on) {}
    bool on;
};

// The key's value, spaces around it removed and cut to kMaxValueLength characters; the
// default (treated the same way) when the file, the section or the key is missing. A key
// with an empty value gives the empty text. An empty section means the application title;
// an empty file means SettingsFile().
QString ReadINI(const QString& key, const QString& defaultValue, const QString& section = {},
                const QString& file = {});

// ReadINI on a settings file already read (IniFile::Load or IniFile::FromBytes): what
// ReadINI does once it has the file's contents.
QString ReadValue(const IniFile& ini, const QString& key, const QString& defaultValue,
                  const QString& section = {});

// What WriteINI does to the file's contents between reading and saving them, for each form
// of value WriteINI takes.
void SetValue(IniFile& ini, const QString& key, const QString& value, const QString& section = {});
void SetValue(IniFile& ini, const QString& key, qint16 value, const QString& section = {});
void SetValue(IniFile& ini, const QString& key, qint32 value, const QString& section = {});
void SetValue(IniFile& ini, const QString& key, double value, const QString& section = {});
void SetValue(IniFile& ini, const QString& key, Flag value, const QString& section = {});
// A bare bool would be written "1" as an integer: say Flag(on).
template <typename T>
requires std::is_same_v<T, bool>
void SetValue(IniFile& ini, const QString& key, T value, const QString& section = {}) = delete;

// Reads the file, lets edit change its contents and saves them: one read and one write,
// however many keys edit sets, under the lock all the way, creating the settings folder
// when missing. Nothing is saved when edit gives false. False when nothing was written.
using FileEdit = std::function<bool(IniFile& ini)>;
bool EditINI(const FileEdit& edit, const QString& file = {});

// Sets the key to the value's text, adding the key (after the section's keys) or the section
// (at the end) when missing, and creating the settings folder when missing. Failure is
// silent: a value that cannot be written is lost and the old file stays whole.
void WriteINI(const QString& key, const QString& value, const QString& section = {},
              const QString& file = {});
void WriteINI(const QString& key, qint16 value, const QString& section = {},
              const QString& file = {});
void WriteINI(const QString& key, qint32 value, const QString& section = {},
              const QString& file = {});
void WriteINI(const QString& key, double value, const QString& section = {},
              const QString& file = {});
void WriteINI(const QString& key, Flag value, const QString& section = {},
              const QString& file = {});
// Reads the key's stored value (as ReadINI gives it; none when the file, the section or the
// key is missing) and writes the value change makes of it, in one step under the lock: no
// other Plimbo process writes the file in between. Nothing is written when change gives none.
// False when nothing was written.
using ValueChange = std::function<std::optional<QString>(const std::optional<QString>& stored)>;
bool UpdateINI(const QString& key, const ValueChange& change, const QString& section = {},
               const QString& file = {});

// A bare bool would be written "1" as an integer: say Flag(on).
template <typename T>
requires std::is_same_v<T, bool>
void WriteINI(const QString& key, T value, const QString& section = {},
              const QString& file = {}) = delete;

} // namespace basINI
