// What opening the label type dialog costs with a full set of installed templates: about
// 1,100 products, a third of them equivalents, read and merged with the built-in sheets.
// Target: well under 100 ms, so the dialog opens without a noticeable wait.
#include "catalog/LabelSheetChoices.h"
#include "catalog/LabelTemplateReader.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kProducts = 1100;

QByteArray Templates() {
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Glabels-templates>\n";
    for (int i = 0; i < kProducts; ++i) {
        const QByteArray part = QByteArray::number(10000 + i);
        if (i % 3 == 2) {
            xml += "<Template brand=\"Maker" + QByteArray::number((i - 1) % 7) + "\" part=\"" +
                   part + "\" size=\"US-Letter\" equiv=\"" + QByteArray::number(10000 + i - 1) +
                   "\" description=\"Equivalent\"/>\n";
            continue;
        }
        xml += "<Template brand=\"Maker" + QByteArray::number(i % 7) + "\" part=\"" + part +
               "\" size=\"A4\" description=\"Address labels\">\n"
               "  <Meta category=\"label\"/>\n  <Alias brand=\"Other\" part=\"A" +
               part +
               "\"/>\n"
               "  <Label-rectangle id=\"0\" width=\"63.5mm\" height=\"38.1mm\" round=\"2mm\">\n"
               "    <Markup-margin size=\"1.5mm\"/>\n"
               "    <Layout nx=\"3\" ny=\"7\" x0=\"7.25mm\" y0=\"15.15mm\" dx=\"66mm\" "
               "dy=\"38.1mm\"/>\n"
               "  </Label-rectangle>\n</Template>\n";
    }
    return xml + "</Glabels-templates>\n";
}

void BM_ReadAndListInstalledTemplates(benchmark::State& state) {
    const QByteArray xml = Templates();
    for (auto _ : state) {
        const LabelTemplates::ReadResult read = LabelTemplates::Read(xml);
        const QList<LabelSheet> choices = LabelSheets::Choices(read.sheets);
        benchmark::DoNotOptimize(choices.size());
    }
    state.SetLabel(std::to_string(xml.size() / 1024) + " KiB of templates");
}
BENCHMARK(BM_ReadAndListInstalledTemplates)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
