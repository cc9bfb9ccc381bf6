#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Points "APPDATA" at a fresh temporary folder for one test and restores it afterwards.
class TempAppData {
public:
    TempAppData() : old_(qgetenv("APPDATA")), hadOld_(qEnvironmentVariableIsSet("APPDATA")) {
        qputenv("APPDATA", dir_.path().toLocal8Bit());
    }
    ~TempAppData() {
        if (hadOld_) {
            qputenv("APPDATA", old_);
        } else {
            qunsetenv("APPDATA");
        }
    }
    TempAppData(const TempAppData&) = delete;
    TempAppData& operator=(const TempAppData&) = delete;

    QString Path() const { return dir_.path(); }
    // The program's folder under it: APPDATA/Orvanex/Plimbo.
    QString ProgramFolder() const { return dir_.path() + QStringLiteral("/Orvanex/Plimbo"); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_;
};
