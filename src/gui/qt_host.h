// The main window as the converter's host: message boxes, the beep, and the refreshes of the
// status line, progress bar, lists, option boxes and plot that the session asks for.
#pragma once

#include "runtime/host.h"

#include <QString>
#include <functional>

namespace trelvo::gui {

class MainWindow;

// A message box as shown: its title and text. A message about an input (`subject`, its path;
// empty for none) names the input's file in its title ("Trelvo — one.cnf", or the reader's
// title followed by the name) and, unless the text already holds the path, gives the path as
// its first line, as the terminal converter names the input before each of its messages.
struct ShownMessage {
    QString title, text;
};
ShownMessage shownMessage(const std::string& text, const std::string& title,
                          const std::string& subject);

class QtHost : public Host {
  public:
    explicit QtHost(MainWindow& window) : window_(window) {}

    Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                      const std::string& title) override;
    void beep() override;
    void statusChanged() override;
    void progressChanged() override;
    void listsChanged() override;
    void optionsChanged() override;
    void showPlot(const PlotView& view) override;
    // Repaints the windows and handles the input the window takes during a batch.
    void keepAlive() override;

    // Answers the message boxes instead of showing them (tests, scripted runs); it is given
    // the message as the converter wrote it.
    std::function<Answer(const std::string& text, Icon, Buttons, const std::string& title)>
        answerer;

  private:
    MainWindow& window_;
};

} // namespace trelvo::gui
