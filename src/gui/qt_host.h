// The main window as the converter's host: message boxes, the beep, and the refreshes of the
// status line, progress bar, lists, option boxes and plot that the session asks for.
#pragma once

#include "runtime/host.h"

#include <functional>

namespace trelvo::gui {

class MainWindow;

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

    // Answers the message boxes instead of showing them (tests, scripted runs).
    std::function<Answer(const std::string& text, Icon, Buttons, const std::string& title)>
        answerer;

  private:
    MainWindow& window_;
};

} // namespace trelvo::gui
