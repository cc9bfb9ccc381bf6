// Opening the label type dialog with about 1,500 installed sheets: the dialog built, its
// ready-made sheets listed, shown. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/dialogs/dialogs_bench
// Target: under 100 ms. "Cold" gives every opening a data folder it has not read yet;
// "Again" opens it over the same folders, as a user does during one run.
#include "catalog/TemplateSet.h"
#include "core/Shell.h"
#include "core/UserPrompts.h"
#include "store/basLabel.h"
#include "ui/frmLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 1450; // about 1,470 sheets with the aliases and equivalents

class NoUserPrompts : public UserPrompts {
public:
    void ShowInfo(const QString& /*message*/) override {}
    int AskYesNo(const QString& /*message*/) override { return kNo; }
};

class NoShell : public Shell {
public:
    void OpenDocument(const QString& /*target*/) override {}
};

void BM_OpenLabelDialog(benchmark::State& bench, bool cold) {
    QTemporaryDir dir;
    // Two data folders with the same templates: a cold opening switches between them.
    const QString shares[] = {dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))};
    for (const QString& share : shares) {
        if (!TemplateSet::Write(share + QStringLiteral("/glabels-qt/templates"), kProducts)) {
            bench.SkipWithError("cannot write the templates");
            return;
        }
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    NoUserPrompts prompts;
    NoShell shell;
    basLabel labels(dir.filePath(QStringLiteral("label.dat")), prompts);
    int opening = 0;
    int entries = 0;
    for (auto _ : bench) {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(shares[cold ? opening % 2 : 0]));
        ++opening;
        frmLabel dialog(labels, prompts, shell);
        dialog.Mode = QStringLiteral("A");
        dialog.show();
        QApplication::processEvents();
        entries = dialog.cboStandardSheet->count();
    }
    bench.counters["sheets"] = entries;
}

BENCHMARK_CAPTURE(BM_OpenLabelDialog, Cold, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLabelDialog, Again, false)->Unit(benchmark::kMillisecond);

} // namespace
