#pragma once

#include "TextUtil.h"

#include <QChar>
#include <QString>

// Where the three data files live, computed once at start-up.
struct DataPaths {
    QString EnvelopeDataFile;
    QString LabelDataFile;
    QString FavoritesDataFile;
};

namespace basGlobal {

// What the data folder is computed from: the environment and the system's own per-user
// data folder (empty on a system that has none).
struct DataLocationInputs {
    QString appData;              // "APPDATA"
    QString windir;               // "windir", used only when there is no platform folder
    QString platformDataLocation; // e.g. ~/.local/share/Orvanex/Plimbo
    QChar separator = basFuncLib::PlatformSeparator();
};

// The inputs as this machine gives them.
DataLocationInputs CurrentDataLocationInputs();

// The data folder: "APPDATA"\Orvanex\<title> when "APPDATA" is set, else the system's
// per-user folder, else "windir"\Application Data\Orvanex\<title>.
QString DataFolderFor(const DataLocationInputs& inputs);

DataPaths DataPathsFor(const QString& dataFolder,
                       QChar separator = basFuncLib::PlatformSeparator());

// Creates a missing folder, and any missing folder above it, readable by the user only. A
// folder that cannot be made is not an error here: the saves report their own failures later.
bool EnsurePrivateFolder(const QString& folder);

} // namespace basGlobal
