#include "gui/qt_host.h"

#include "gui/main_window.h"
#include "gui/qt_text.h"
#include "runtime/paths.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace trelvo::gui {

ShownMessage shownMessage(const std::string& text, const std::string& title,
                          const std::string& subject) {
    ShownMessage m{title.empty() ? QStringLiteral("Trelvo") : fromBytes(title), messageText(text)};
    if (subject.empty()) return m;
    const QString path = fromPath(subject);
    const QString name = fromPath(fileNameOf(subject));
    m.title += QStringLiteral(" \u2014 ") + (name.isEmpty() ? path : name);
    if (!m.text.contains(path)) m.text = path + QStringLiteral("\n\n") + m.text;
    return m;
}

Answer QtHost::messageBox(const std::string& text, Icon icon, Buttons buttons,
                          const std::string& title) {
    window_.noteMessage(text);
    if (answerer) return answerer(text, icon, buttons, title);
    // a message during the batch is answered with the normal cursor, not the wait cursor
    struct NormalCursor {
        const bool busy = QApplication::overrideCursor() != nullptr;
        NormalCursor() {
            if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
        }
        ~NormalCursor() {
            if (busy) QApplication::restoreOverrideCursor();
        }
    } normal;
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                              QMessageBox::Warning, QMessageBox::Information};
    const ShownMessage shown = shownMessage(text, title, window_.messageSubject());
    QMessageBox box(
        icons[static_cast<int>(icon)], shown.title, shown.text,
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, &window_);
    box.setObjectName("message");
    const int pressed = box.exec();
    if (buttons == Buttons::OK) return Answer::OK;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtHost::beep() {
    QApplication::beep();
}
void QtHost::statusChanged() {
    window_.showStatus();
}
void QtHost::progressChanged() {
    window_.showProgress();
}
void QtHost::listsChanged() {
    window_.showLists();
}
void QtHost::optionsChanged() {
    window_.showOptions();
}
void QtHost::showPlot(const PlotView& view) {
    window_.showPlot(view);
}

void QtHost::keepAlive() {
    // user input too: the window drops what is meant for the batch's controls and takes
    // Escape, End and closing as requests to stop, rather than keeping them for afterwards
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // the waits call this in a loop: give the processor back between two looks at the clock
    QThread::msleep(1);
}

} // namespace trelvo::gui
