#include "DataPaths.h"

#include "AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace basGlobal {

DataLocationInputs CurrentDataLocationInputs() {
    DataLocationInputs inputs;
    inputs.appData = qEnvironmentVariable("APPDATA");
#ifdef Q_OS_WIN
    inputs.windir = qEnvironmentVariable("windir");
#else
    inputs.platformDataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
    return inputs;
}

QString DataFolderFor(const DataLocationInputs& inputs) {
    const QString piece = QString::fromLatin1(kOrganizationFolder) + inputs.separator + AppTitle();
    if (!inputs.appData.isEmpty()) {
        return basFuncLib::JoinPath(inputs.appData, piece, inputs.separator);
    }
    if (!inputs.platformDataLocation.isEmpty()) {
        return inputs.platformDataLocation;
    }
    const QString base =
        basFuncLib::JoinPath(inputs.windir, QStringLiteral("Application Data"), inputs.separator);
    return basFuncLib::JoinPath(base, piece, inputs.separator);
}

DataPaths DataPathsFor(const QString& dataFolder, QChar separator) {
    DataPaths paths;
    paths.EnvelopeDataFile =
        basFuncLib::JoinPath(dataFolder, QStringLiteral("ZEPEnvelope.dat"), separator);
    paths.LabelDataFile =
        basFuncLib::JoinPath(dataFolder, QStringLiteral("ZEPLabel.dat"), separator);
    paths.FavoritesDataFile =
        basFuncLib::JoinPath(dataFolder, QStringLiteral("ZEPFavorites.dat"), separator);
    return paths;
}

bool EnsurePrivateFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    const QFileInfo info(QDir(folder).absolutePath());
    if (info.isDir()) {
        return true;
    }
    // Every missing level is made here, each readable by the user only from its first
    // moment (a parent made by mkpath would be open to all).
    const QString parent = info.path();
    if (parent != info.filePath() && !QFileInfo(parent).isDir() && !EnsurePrivateFolder(parent)) {
        return false;
    }
    return QDir().mkdir(info.filePath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
           QFileInfo(info.filePath()).isDir();
}

} // namespace basGlobal
