// The Trelvo desktop program (the full main window is built in src/gui).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Trelvo");
    label.show();
    return app.exec();
}
