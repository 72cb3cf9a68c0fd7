// A huge page stays fast: opening it (format detection and loading into a shown edit control,
// first paint included), typing a character in its middle with the caret report the status bar
// shows, and turning it back into file bytes for saving. The same page in 8-bit bytes is
// turned into text when opened and back into bytes when saved; the UTF-8 page of the same text
// is the floor it is printed beside.
//   build/bench/bench_huge_page

#include "documents/page_format.h"
#include "generated_page.h"
#include "platform/edit_control.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>

namespace {

std::unique_ptr<EditControl> openPage(const QByteArray &fileBytes)
{
    const DecodedPage page = decodePage(fileBytes);
    auto editor = std::make_unique<EditControl>();
    editor->resize(800, 600);
    editor->show();
    editor->setPageBytes(page.text, page.format.utf8);
    QCoreApplication::processEvents();
    return editor;
}

void BM_OpenPage(benchmark::State &state)
{
    const QByteArray bytes = generatedPage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(openPage(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The generated page with its accented letters as single bytes.
QByteArray eightBitPage(int megabytes)
{
    return QString::fromUtf8(generatedPage(megabytes)).toLatin1();
}

void BM_OpenEightBitPage(benchmark::State &state)
{
    const QByteArray bytes = eightBitPage(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(openPage(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_TypeInTheMiddle(benchmark::State &state)
{
    auto editor = openPage(generatedPage(int(state.range(0))));
    editor->setSelection(editor->textLength() / 2, 0);
    QWidget *surface = editor->focusProxy();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(surface, &press);
        const int start = editor->selStart();
        benchmark::DoNotOptimize(editor->lineFromOffset(start));
    }
}

void BM_BytesForSaving(benchmark::State &state)
{
    auto editor = openPage(generatedPage(int(state.range(0))));
    const PageFormat format;
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePage(editor->pageBytes(), format));
}

void BM_EightBitBytesForSaving(benchmark::State &state)
{
    const QByteArray bytes = eightBitPage(int(state.range(0)));
    auto editor = openPage(bytes);
    const DecodedPage page = decodePage(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePage(editor->pageBytes(), page.format));
}

BENCHMARK(BM_OpenPage)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenEightBitPage)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypeInTheMiddle)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BytesForSaving)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EightBitBytesForSaving)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
