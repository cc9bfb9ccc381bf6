// How the program copes with the largest favorites files: 32,767 addresses (the most a
// store keeps) and a file of 100,000 lines. Times the store's load and save, the pop-up
// menu's build and showing, and the favorites dialog's opening and closing, offscreen.
#include "core/Shell.h"
#include "core/UserPrompts.h"
#include "print/SoundPlayer.h"
#include "print/cups/CupsPrinterCollection.h"
#include "store/basFavorites.h"
#include "ui/frmFavorites.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

class QuietPrompts : public UserPrompts {
public:
    void ShowInfo(const QString&) override {}
    int AskYesNo(const QString&) override { return kYes; }
};
class NoShell : public Shell {
public:
    void OpenDocument(const QString&) override {}
};
class NoSound : public SoundPlayer {
public:
    bool PlaySystem(const QString&) override { return false; }
    bool PlayFile(const QString&) override { return false; }
};

// The two files: 32,767 three-line addresses, and 20,000 five-line addresses (100,000
// lines), in random order so that loading sorts them.
enum Shape { kFullStore = 0, kManyLines = 1 };

QByteArray FileOf(Shape shape) {
    QRandomGenerator random(7);
    const int count = shape == kFullStore ? 32767 : 20000;
    QByteArray bytes = "\"2.1\"\r\n";
    for (int i = 0; i < count; ++i) {
        QByteArray address = "\"" + QByteArray::number(random.bounded(1000000)) + " Person\r\n" +
                             QByteArray::number(random.bounded(10000)) + " Main Street\r\n";
        if (shape == kManyLines) {
            address += "Suite " + QByteArray::number(i) + "\r\nBuilding 7\r\n";
        }
        address += "Springfield, IL 62704\"\r\n";
        bytes += address;
    }
    return bytes;
}

struct Setup {
    explicit Setup(Shape shape) : path(dir.filePath(QStringLiteral("ZEPFavorites.dat"))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(FileOf(shape)) < 0) {
            std::abort();
        }
    }
    QTemporaryDir dir;
    QString path;
    QuietPrompts prompts;
};

void BM_LoadFavorites(benchmark::State& state) {
    Setup setup(Shape(state.range(0)));
    qsizetype count = 0;
    for (auto _ : state) {
        basFavorites store(setup.path, setup.prompts);
        store.LoadFavorites();
        count = store.Favorites().size();
    }
    state.counters["addresses"] = double(count);
}

void BM_SaveFavorites(benchmark::State& state) {
    Setup setup(Shape(state.range(0)));
    basFavorites store(setup.path, setup.prompts);
    store.LoadFavorites();
    for (auto _ : state) {
        store.SetFavorites(store.Favorites()); // counts as a change, so the file is written
        if (!store.SaveFavorites()) {
            state.SkipWithError("save failed");
        }
    }
    state.counters["bytes"] = double(QFileInfo(setup.path).size());
}

// The real main window over a temporary APPDATA with the file in place.
struct Window {
    explicit Window(Shape shape)
        : setup(shape), printers(QString(), CupsPrinterCollection::CupsAccess::Skip) {
        qputenv("APPDATA", appData.path().toLocal8Bit());
        DataPaths paths = basGlobal::DataPathsFor(setup.dir.path(), QLatin1Char('/'));
        window = std::make_unique<frmMain>(
            MainServices{paths, setup.prompts, shell, printers, sound, nullptr, {}});
        window->FavoritesStore().LoadFavorites();
    }
    ~Window() { window.reset(); }
    QTemporaryDir appData;
    Setup setup;
    NoShell shell;
    NoSound sound;
    CupsPrinterCollection printers;
    std::unique_ptr<frmMain> window;
};

void BM_BuildFavoritesMenu(benchmark::State& state) {
    Window w(Shape(state.range(0)));
    for (auto _ : state) {
        QMenu menu;
        w.window->mnuPopupFavorites = &menu;
        w.window->BuildFavoritesMenu();
        benchmark::DoNotOptimize(menu.actions().size());
        w.window->mnuPopupFavorites = nullptr;
    }
}

// Building the menu and laying it out on screen, as a press of a Favorites button does.
void BM_ShowFavoritesMenu(benchmark::State& state) {
    Window w(Shape(state.range(0)));
    w.window->show();
    for (auto _ : state) {
        QMenu menu(w.window.get());
        w.window->mnuPopupFavorites = &menu;
        w.window->BuildFavoritesMenu();
        menu.popup(w.window->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        menu.hide();
        w.window->mnuPopupFavorites = nullptr;
    }
}

// Opening the dialog (it lists every address), showing it, and closing it (the store then
// takes the list's rows).
void BM_FavoritesDialogOpenAndClose(benchmark::State& state) {
    Window w(Shape(state.range(0)));
    for (auto _ : state) {
        frmFavorites dialog(w.window->FavoritesStore(), w.setup.prompts, nullptr, w.window.get());
        dialog.show();
        QApplication::processEvents();
        dialog.CloseClick();
    }
}

void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgName("file")->Arg(kFullStore)->Arg(kManyLines)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadFavorites)->Apply(Shapes);
BENCHMARK(BM_SaveFavorites)->Apply(Shapes);
BENCHMARK(BM_BuildFavoritesMenu)->Apply(Shapes)->Iterations(3);
BENCHMARK(BM_ShowFavoritesMenu)->Apply(Shapes)->Iterations(3);
BENCHMARK(BM_FavoritesDialogOpenAndClose)->Apply(Shapes)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("file=0: 32,767 three-line addresses; file=1: 20,000 five-line addresses "
                "(100,000 lines)\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
