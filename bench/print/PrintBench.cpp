// Rendering cost of the real printer: one envelope with barcode and 30,000 labels (1,000
// sheets) through the jobs and the QPdfWriter page printer, each beside a bare QPdfWriter
// loop that draws the same text with no program logic (drawText), and the labels also as a
// bare loop over glyph runs laid out once. Prints wall time per document, the
// PDF's size, program/bare ratios, and the peak memory of a process that renders it once.
//
//   print_bench                      all benchmarks and the summary
//   print_bench --measure=KIND       (internal) renders KIND once and prints its peak memory
#include "PrintScenarios.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

using PrintScenarios::Kind;

constexpr Kind kKinds[] = {Kind::EnvelopeProgram, Kind::EnvelopeBare, Kind::LabelsProgram,
                           Kind::LabelsBare, Kind::LabelsGlyphRuns};

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key) + ':')) {
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Starts a new peak: the kernel resets the high-water mark to the present size.
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) {
        refs.write("5");
    }
}

struct Memory {
    long before = -1; // resident after Qt started, before rendering
    long peak = -1;   // the highest resident size while rendering
};

// The memory of a fresh process that starts Qt and renders kind once; the least of a few
// runs, as the start-up varies a little.
Memory MeasureMemory(const char* kind) {
    Memory least;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure=%1").arg(QLatin1String(kind))});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            return {};
        }
        const QStringList values =
            QString::fromUtf8(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (values.size() == 2 && (least.peak < 0 || values[1].toLong() < least.peak)) {
            least = {values[0].toLong(), values[1].toLong()};
        }
    }
    return least;
}

void PrintPeakMemory() {
    std::printf("Memory of a process that renders one document (resident before it; peak while "
                "rendering; the difference):\n");
    for (Kind kind : kKinds) {
        const Memory memory = MeasureMemory(PrintScenarios::Name(kind));
        std::printf("  %-16s before %6ld kB, peak %6ld kB, +%ld kB\n", PrintScenarios::Name(kind),
                    memory.before, memory.peak, memory.peak - memory.before);
    }
}

void BM_Render(benchmark::State& state, Kind kind) {
    QTemporaryDir folder;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString pdf = PrintScenarios::Run(kind, folder.path());
        state.PauseTiming();
        bytes = QFileInfo(pdf).size();
        QFile::remove(pdf);
        state.ResumeTiming();
    }
    state.counters["pdf_kB"] = double(bytes) / 1024.0;
}

BENCHMARK_CAPTURE(BM_Render, EnvelopeProgram, Kind::EnvelopeProgram)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, EnvelopeBare, Kind::EnvelopeBare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, LabelsProgram, Kind::LabelsProgram)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, LabelsBare, Kind::LabelsBare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, LabelsGlyphRuns, Kind::LabelsGlyphRuns)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's wall time for the closing comparison.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                std::string name = run.benchmark_name();
                name.erase(0, name.find('/') + 1); // "BM_Render/LabelsBare" -> "LabelsBare"
                realTime[name] = run.GetAdjustedRealTime();
                cpuTime[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Wall time, and CPU time, which a machine shared with other work disturbs less.
    void PrintRatios() const {
        for (const auto* times : {&realTime, &cpuTime}) {
            const char* what = times == &realTime ? "wall" : "CPU";
            for (const char* job : {"Envelope", "Labels"}) {
                const auto program = times->find(std::string(job) + "Program");
                const auto bare = times->find(std::string(job) + "Bare");
                if (program != times->end() && bare != times->end() && bare->second > 0) {
                    std::printf("%s: program / bare QPdfWriter drawText %s time = %.2f (goal %s)\n",
                                job, what, program->second / bare->second,
                                std::string(job) == "Labels" ? "at most 0.80" : "at most 1.50");
                }
            }
            const auto runs = times->find("LabelsGlyphRuns");
            const auto bare = times->find("LabelsBare");
            if (runs != times->end() && bare != times->end() && bare->second > 0) {
                std::printf("Labels: bare glyph runs / bare drawText %s time = %.2f\n", what,
                            runs->second / bare->second);
            }
        }
    }

    std::map<std::string, double> realTime;
    std::map<std::string, double> cpuTime;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QStringLiteral("--measure="))) {
            QTemporaryDir folder;
            for (Kind kind : kKinds) {
                if (argument.mid(10) == QLatin1String(PrintScenarios::Name(kind))) {
                    const long before = StatusKb("VmRSS");
                    ResetPeak();
                    PrintScenarios::Run(kind, folder.path());
                    std::printf("%ld %ld\n", before, StatusKb("VmHWM"));
                    return 0;
                }
            }
            return 2;
        }
    }
    benchmark::Initialize(&argc, argv);
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    PrintPeakMemory();
    benchmark::Shutdown();
    return 0;
}
