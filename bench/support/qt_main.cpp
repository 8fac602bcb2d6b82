// The main of the benchmarks that draw with Qt. The application lives here and
// ends before the static objects do: held in a static, it outlived Qt's thread
// storage and crashed at exit. The benchmark's flags are read first, before the
// application takes over the desktop's locale (a German one reads "0.5" no more).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
