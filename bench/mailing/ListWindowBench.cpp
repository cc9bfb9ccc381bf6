// From a chosen list file to the list window on screen: the file read by the list readers,
// the window built over its rows and shown with its first rows painted. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/mailing/mailing_bench
// Target: under 1 s for 30,000 rows.
#include "lists/AddressListReader.h"
#include "ui/frmMailingList.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A contacts export of rows rows, every tenth without an address.
QByteArray Contacts(int rows) {
    QByteArray csv = "First Name,Last Name,Company,Street,City,State,ZIP,Email\r\n";
    for (int i = 1; i <= rows; ++i) {
        if (i % 10 == 0) {
            csv += QStringLiteral("Guest,Person%1,,,,,,p%1@example.com\r\n").arg(i).toUtf8();
        } else {
            csv += QStringLiteral("Guest,Person%1,\"Firm %2, Inc.\",%1 Maple Avenue,"
                                  "Springfield,IL,%3\r\n")
                       .arg(i)
                       .arg(i % 97)
                       .arg(60000 + i % 5000)
                       .toUtf8();
        }
    }
    return csv;
}

void BM_ListWindowShowsList(benchmark::State& bench) {
    const int rows = int(bench.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Contacts(rows)) < 0) {
        bench.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    ListRunPlan plan;
    plan.typeName = QStringLiteral("Address 30");
    plan.printer = QStringLiteral("Save as PDF");
    plan.labelType.Columns = 3;
    plan.labelType.Rows = 10;
    plan.labelType.StartColumn = 1;
    plan.labelType.StartRow = 1;
    int shown = 0;
    for (auto _ : bench) {
        AddressList list = addresslist::ReadFile(path);
        frmMailingList window(std::move(list), path, plan);
        window.show();
        // Painted: the table's visible rows drawn once.
        window.lstAddresses->viewport()->repaint();
        QApplication::processEvents();
        shown = window.Model().rowCount();
    }
    bench.counters["addresses"] = shown;
}

BENCHMARK(BM_ListWindowShowsList)->Arg(500)->Arg(30000)->Unit(benchmark::kMillisecond);

// The same without the window: how much of it is the reading.
void BM_ReadList(benchmark::State& bench) {
    const int rows = int(bench.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Contacts(rows)) < 0) {
        bench.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(addresslist::ReadFile(path).addresses.size());
    }
}

BENCHMARK(BM_ReadList)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
