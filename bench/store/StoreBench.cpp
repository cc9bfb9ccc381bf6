// Loads and saves full data files: 32,767 envelope types, label types and favorites.
#include "core/UserPrompts.h"
#include "store/basEnvelope.h"
#include "store/basFavorites.h"
#include "store/basLabel.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kFull = 32767;

class SilentPrompts : public UserPrompts {
public:
    void ShowInfo(const QString&) override { std::abort(); }
    int AskYesNo(const QString&) override { std::abort(); }
};

QString Name(int i) {
    return QStringLiteral("Type %1, \"size\" %2").arg(i).arg(i % 97);
}

// Addresses in random order, so that loading has to sort them.
QString Address(QRandomGenerator& random) {
    return QStringLiteral("%1 Person\r\n%2 Main Street\r\nSpringfield, IL 6%3")
        .arg(random.bounded(1000000))
        .arg(random.bounded(10000))
        .arg(random.bounded(10000), 4, 10, QLatin1Char('0'));
}

struct Files {
    Files() {
        SilentPrompts prompts;
        basEnvelope envelopes(Envelope(), prompts);
        basLabel labels(Label(), prompts);
        basFavorites favorites(Favorites(), prompts);
        envelopes.LoadEnvelopeTypes();
        labels.LoadLabelTypes();
        favorites.LoadFavorites();
        QStringList addresses;
        QRandomGenerator random(42);
        for (int i = 1; i <= kFull; ++i) {
            EnvelopeType e{0, Name(i), 4.125f, 9.5f, 4.5f, 2.0f, 0.25f, 0.1875f + i, false};
            envelopes.AddEnvelopeType(e);
            LabelType l{0, Name(i), 3, 10, 0.5f, 0.1875f, 1.0f, 2.625f, 2.0f, 1.0f / i, false};
            labels.AddLabelType(l);
            addresses.append(Address(random));
        }
        favorites.SetFavorites(addresses);
        envelopes.SaveEnvelopeTypes();
        labels.SaveLabelTypes();
        favorites.SaveFavorites();
    }
    QString Envelope() const { return dir.filePath(QStringLiteral("ZEPEnvelope.dat")); }
    QString Label() const { return dir.filePath(QStringLiteral("ZEPLabel.dat")); }
    QString Favorites() const { return dir.filePath(QStringLiteral("ZEPFavorites.dat")); }

    QTemporaryDir dir;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

void LoadEnvelopeTypes(benchmark::State& state) {
    SilentPrompts prompts;
    basEnvelope store(TheFiles().Envelope(), prompts);
    for (auto _ : state) {
        store.LoadEnvelopeTypes();
    }
    if (store.Count() != kFull) {
        state.SkipWithError("wrong count");
    }
}

void SaveEnvelopeTypes(benchmark::State& state) {
    SilentPrompts prompts;
    basEnvelope store(TheFiles().Envelope(), prompts);
    store.LoadEnvelopeTypes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.SaveEnvelopeTypes());
    }
}

void LoadLabelTypes(benchmark::State& state) {
    SilentPrompts prompts;
    basLabel store(TheFiles().Label(), prompts);
    for (auto _ : state) {
        store.LoadLabelTypes();
    }
    if (store.Count() != kFull) {
        state.SkipWithError("wrong count");
    }
}

void SaveLabelTypes(benchmark::State& state) {
    SilentPrompts prompts;
    basLabel store(TheFiles().Label(), prompts);
    store.LoadLabelTypes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.SaveLabelTypes());
    }
}

void LoadFavorites(benchmark::State& state) {
    SilentPrompts prompts;
    for (auto _ : state) {
        basFavorites store(TheFiles().Favorites(), prompts); // loads once per object
        store.LoadFavorites();
        if (store.Favorites().size() != kFull) {
            state.SkipWithError("wrong count");
        }
    }
}

void SaveFavorites(benchmark::State& state) {
    SilentPrompts prompts;
    basFavorites store(TheFiles().Favorites(), prompts);
    store.LoadFavorites();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.SaveFavorites());
    }
}

// Adding one address to a full-size list, the new one sorting to the front.
void AddFavoriteToLargeList(benchmark::State& state) {
    SilentPrompts prompts;
    basFavorites store(TheFiles().Favorites(), prompts);
    store.LoadFavorites();
    const QStringList loaded = store.Favorites();
    for (auto _ : state) {
        state.PauseTiming();
        store.SetFavorites(loaded.mid(1));
        state.ResumeTiming();
        store.AddFavorite(QStringLiteral("0 First"));
    }
}

} // namespace

BENCHMARK(LoadEnvelopeTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveEnvelopeTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLabelTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLabelTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFavorites)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFavorites)->Unit(benchmark::kMillisecond);
BENCHMARK(AddFavoriteToLargeList)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
