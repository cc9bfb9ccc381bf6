// Saves the favorites, an envelope type and the settings over and over, one generation
// after another, and says "saved N" once generation N is wholly on disk. The interrupted-save
// test kills it at random moments.
//
//   fault_save_writer <data folder> <settings file> <first generation>
#include "FailingPrompts.h"
#include "SaveGenerations.h"
#include "settings/SettingsFile.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <settings file> <first generation>\n",
                     argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString settings = QString::fromLocal8Bit(argv[2]);
    const int first = QByteArray(argv[3]).toInt();
    FailingPrompts prompts;
    basFavorites favorites(folder + QStringLiteral("/ZEPFavorites.dat"), prompts);
    favorites.LoadFavorites();
    basEnvelope envelopes(folder + QStringLiteral("/ZEPEnvelope.dat"), prompts);
    envelopes.LoadEnvelopeTypes();
    for (int generation = first;; ++generation) {
        favorites.SetFavorites(saveGenerations::FavoritesOf(generation));
        if (!favorites.SaveFavorites()) {
            return 4;
        }
        EnvelopeType type;
        basEnvelope::InitEnvelopeType(type);
        type.ID = 1;
        type.Name = saveGenerations::EnvelopeNameOf(generation);
        type.Height = 4.125;
        type.Width = 9.5;
        if (envelopes.Count() == 0 ? !envelopes.AddEnvelopeType(type)
                                   : !envelopes.UpdateEnvelopeType(type)) {
            return 5;
        }
        if (!envelopes.SaveEnvelopeTypes()) {
            return 6;
        }
        for (int key = 0; key < saveGenerations::kSettingsKeys; ++key) {
            basINI::WriteINI(saveGenerations::SettingsKey(key),
                             saveGenerations::SettingsValue(generation, key),
                             saveGenerations::kSection, settings);
        }
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}
