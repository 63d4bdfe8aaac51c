// The Trelvo desktop program: the main window on the system's clock and regional settings,
// with the argument text after the program's name as the command line.
#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "runtime/memory.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    trelvo::keepFreedBlocksForTheBatch();
    // the window follows the screen's scale factor, fractional ones too (150 %)
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trelvo");
    QApplication::setFont(trelvo::gui::layoutFont());
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    trelvo::gui::MainWindow window;
    window.session().commandLine = commandLine;
    window.session().regional = trelvo::Regional::fromSystem();
    window.show();
    return app.exec();
}
