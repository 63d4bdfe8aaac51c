// Everything a reader or the driver may ask of a window: message boxes, the beep, the status
// line, the progress bar, the batch lists, the option boxes and the plot. The Qt window, the
// terminal converter and the tests each implement it. Texts are single-byte; lines inside a
// message are separated by CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trelvo {

enum class Icon { None, Critical, Exclamation, Information };
enum class Buttons { OK, YesNo };
enum class Answer { OK, Yes, No };

// What the plot window shows: computed by DrawSpecPlot (plot/plot.h).
struct PlotView {
    std::string title;
    std::vector<std::string> labels; // the abscissa texts, one per point
    std::vector<double> values;      // the intensities (or their logarithms), one per point
    double yMin = 0, yMax = 0;       // the fixed vertical range
    bool logScale = false;
};

class Host {
  public:
    virtual ~Host() = default;

    // Blocks until answered. An empty title means the platform's default title.
    virtual Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                              const std::string& title) = 0;
    virtual void beep() {}

    // The session keeps the state; the host shows it when it changes.
    virtual void statusChanged() {}   // status line text, colour or weight
    virtual void progressChanged() {} // progress bar value
    virtual void listsChanged() {}    // batch lists List1 / List2
    virtual void optionsChanged() {}  // a reader ticked or unticked an option box

    virtual void showPlot(const PlotView& view) { (void)view; }

    // Called while the batch waits and between files: a window repaints here.
    virtual void keepAlive() {}
    // True where no one watches the waits (the terminal converter): they return at once.
    virtual bool skipWaits() const { return false; }
};

} // namespace trelvo
