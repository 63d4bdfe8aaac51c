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

// A small Genie2K file: the channel count after D0 01, the time record (real 100 s and live
// 90 s, stored complemented), and the counts as the last 4 x N bytes.
inline std::string cnfFile(const std::vector<std::int32_t>& counts) {
    std::string b(4, '\0');
    b += "\xD0\x01";
    trelvo::test::putU8(b, static_cast<std::uint8_t>(counts.size()));
    trelvo::test::putU8(b, 0);
    b.resize(40, '\0');
    trelvo::test::putU8(b, 1);
    trelvo::test::putU64(b, 160ULL * 365 * 86400 * 10'000'000); // early 2018
    trelvo::test::putU64(b, ~(100ULL * 10'000'000));
    trelvo::test::putU64(b, ~(90ULL * 10'000'000));
    b.resize(96, '\0');
    for (std::int32_t c : counts) trelvo::test::putI32(b, c);
    return b;
}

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
