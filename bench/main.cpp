#include <QApplication>
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

int main(int argc, char** argv) {
    // Under X11 the benchmark stays connected to the display for its whole run. A display server
    // left without clients resets, and the next program that connects pays for it (its keymap
    // compiled again, its memory taken afresh, slower from one reset to the next): a farmer's
    // display keeps its desktop's clients, so no measured program meets a server just reset.
    Display* affichage = qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : XOpenDisplay(nullptr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (affichage) XCloseDisplay(affichage);
    return 0;
}
