// One of several Plimbo processes on one data folder: keeps its stores loaded, as the window
// does, and in a loop adds a favorite, adds a label type and moves its own label type's start
// position, saving after each change. Says "wrote N" at the end.
//
//   fault_shared_writer <data folder> <writer name> <rounds>
#include "FailingPrompts.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <writer name> <rounds>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int rounds = QByteArray(argv[3]).toInt();
    FailingPrompts prompts;
    basFavorites favorites(folder + QStringLiteral("/ZEPFavorites.dat"), prompts);
    favorites.LoadFavorites();
    basLabel labels(folder + QStringLiteral("/ZEPLabel.dat"), prompts);
    labels.LoadLabelTypes();
    LabelType own;
    basLabel::InitLabelType(own);
    own.Name = name;
    own.Columns = 3;
    own.Rows = 10;
    if (!labels.AddLabelType(own) || !labels.SaveLabelTypes()) {
        return 4;
    }
    for (int round = 1; round <= rounds; ++round) {
        if (!favorites.AddFavorite(QStringLiteral("%1\r\nFavorite %2").arg(name).arg(round)) ||
            !favorites.SaveFavorites()) {
            return 5;
        }
        LabelType added;
        basLabel::InitLabelType(added);
        added.Name = QStringLiteral("%1 sheet %2").arg(name).arg(round);
        if (!labels.AddLabelType(added) || !labels.SaveLabelTypes()) {
            return 6;
        }
        own.StartRow = float(round);
        if (!labels.UpdateLabelType(own) || !labels.SaveLabelTypes()) {
            return 7;
        }
    }
    std::printf("wrote %d\n", rounds);
    return 0;
}
