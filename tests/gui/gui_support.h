// The application object of the window tests, and a main window on a stepping clock whose
// message boxes are recorded instead of shown.
#pragma once

#include "gui/main_window.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QListWidget>
#include <ostream>

// Readable QStrings in the failure messages of the tests.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace trelvo::gui::test {

// The application object, made before the first test and destroyed after the last one (a
// static one would outlive Qt's own globals at exit).
QApplication& app();

struct Window {
    trelvo::test::SteppingClock clock;
    trelvo::test::TempDir dir;
    std::vector<trelvo::test::Message> messages;
    MainWindow* w;

    Window() {
        app();
        w = new MainWindow(&clock);
        w->session().workingFolder = dir.path().string();
        w->host().answerer = [this](const std::string& text, Icon icon, Buttons buttons,
                                    const std::string& title) {
            messages.push_back({text, icon, buttons, title});
            return buttons == Buttons::OK ? Answer::OK : Answer::No;
        };
        w->setFolder(QString::fromStdString(dir.path().string()));
        // Help as on a desktop with a PDF viewer and without the manual's Markdown, whatever
        // this machine has
        w->pdfViewerInstalled = [] { return true; };
        w->manualMarkdown.clear();
    }
    ~Window() { delete w; }

    template <class T>
    T* get(const char* name) const {
        return w->findChild<T*>(name);
    }
    std::string file(const std::string& name) const { return dir.file(name); }
    QStringList texts(const char* list) const {
        QStringList out;
        auto* l = get<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
};

} // namespace trelvo::gui::test
