// ColorTags on generated pages of ordinary HTML, beside the floor: a bare loop that finds the
// same tag ranges and paints them through the same edit control. At the end the run prints, per
// page size, both times and their ratio.
//   build/bench/bench_tag_colouring --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "platform/edit_control.h"
#include "tags/tag_colouring.h"
#include "generated_page.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdio>
#include <memory>

namespace {

constexpr quint32 kTagColour = 0x0000FF;
constexpr quint32 kTextColour = 0x000000;
constexpr quint32 kPlainColour = 0x808080;

// The floor: the same ranges, found by a bare loop and painted one by one.
void paintTagsBare(EditControl &editor, quint32 colour)
{
    const QString text = editor.text();
    qsizetype position = 0;
    while ((position = text.indexOf(QLatin1Char('<'), position)) >= 0) {
        const qsizetype closing = text.indexOf(QLatin1Char('>'), position + 1);
        const qsizetype end = closing < 0 ? text.size() : closing + 1;
        editor.setRangeColor(int(position), int(end - position), colour);
        position = end;
    }
}

std::unique_ptr<EditControl> shownPage(int megabytes)
{
    auto editor = std::make_unique<EditControl>();
    editor->resize(800, 600);
    editor->show();
    editor->setPageBytes(generatedPage(megabytes), true);
    return editor;
}

template <typename Paint>
void runPainting(benchmark::State &state, Paint paint)
{
    const int megabytes = int(state.range(0));
    auto editor = shownPage(megabytes);
    for (auto _ : state) {
        state.PauseTiming();
        // A page as the user leaves it: uncoloured, laid out, the caret somewhere inside.
        editor->setRangeColor(0, editor->textLength(), kPlainColour);
        editor->setSelection(editor->textLength() / 3, 0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        paint(*editor);
    }
    state.SetBytesProcessed(state.iterations() * generatedPage(megabytes).size());
}

void BM_ColorTags(benchmark::State &state)
{
    runPainting(state, [](EditControl &editor) { ColorTags(editor, kTagColour, kTextColour); });
}

void BM_Floor(benchmark::State &state)
{
    runPainting(state, [](EditControl &editor) { paintTagsBare(editor, kTagColour); });
}

BENCHMARK(BM_ColorTags)->Arg(1)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->Arg(1)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then ColorTags against the floor per page size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean")
                continue;
            const std::string name = run.run_name.function_name;
            const std::string size = run.run_name.args;
            const double ms = run.GetAdjustedRealTime();
            (name == "BM_ColorTags" ? m_colorTags : m_floor)[size] = ms;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %14s %14s %8s\n", "page MB", "ColorTags ms", "floor ms", "ratio");
        for (const auto &[size, ms] : m_colorTags.toStdMap()) {
            if (!m_floor.contains(size))
                continue;
            std::printf("%-8s %14.1f %14.1f %8.2f\n", size.c_str(), ms, m_floor.value(size), ms / m_floor.value(size));
        }
    }

private:
    QMap<std::string, double> m_colorTags;
    QMap<std::string, double> m_floor;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
