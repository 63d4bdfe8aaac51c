// The plot window: one green line of the converted spectrum on a teal wall, without grid
// lines, tick marks or axis scales, against a fixed vertical range. One window for the whole
// run of the program, reconfigured by every plot. Hovering shows the point under the pointer,
// the wheel zooms the horizontal axis around the pointer, a double click shows all points
// again.
#pragma once

#include "runtime/host.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <utility>

class QChart;
class QGraphicsSimpleTextItem;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace trelvo::gui {

// The plot window's size (client area) unless the user gives it another, and the smallest it
// is made to keep clear of the main window.
inline const QSize kPlotSize(640, 440);
inline const QSize kSmallestPlot(400, 280);

// Where the plot window's frame goes, within `available` (the screen's area without panels):
// 1. right of the main window's frame as the layout says, made narrower or lower down to
//    `smallest` where the screen ends, as long as it stays clear of the main window;
// 2. else beside (right or left of) or below or above the main window, wherever the largest
//    frame of at least `smallest` fits clear of it;
// 3. else over the main window, as large as it gets: at least `smallest` over no place of
//    `keepClear` (the main window's controls other than its lists, and its caption), so that
//    it covers only the far side of a list; else at least `smallest` over no place of
//    `mustClear` (Go, End, the status line and the caption) and over as little of
//    `keepClear` as it can; else down to half of `smallest` over no place of `keepClear`,
//    else of `mustClear`;
//    among frames alike, the one over the least of `avoid` (the batch list, whose entries
//    show how the batch goes);
// 4. else (a screen too small for any of these) moved inside the screen as in 1.
QRect plotPlace(const QRect& mainFrame, const QSize& wanted, const QSize& smallest,
                const QRect& available, const QList<QRect>& keepClear = {},
                const QList<QRect>& mustClear = {}, const QList<QRect>& avoid = {});

// The horizontal range after `notches` wheel steps (positive: in) around `at`, kept within
// [lo, hi] and at least one point wide; zooming out ends at [lo, hi].
// The intensity shown for a point's value: in the log mode the count whose decimal logarithm
// it is ("0 or 1" for 0, which both give; a value below 0 was not transformed).
QString countText(double value, bool logScale);

std::pair<double, double> zoomedRange(double min, double max, double at, double notches, double lo,
                                      double hi);

class SpecPlotWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SpecPlotWindow(QWidget* parent = nullptr);

    // Shows the view, placed by plotPlace beside the main window (`mainFrame`, its controls
    // `keepClear`, those that stay in sight `mustClear` and the batch list `avoid`, screen
    // coordinates), and raises it, over the main window too, without taking the keyboard
    // focus from it.
    void plot(const PlotView& view, const QRect& mainFrame, const QList<QRect>& keepClear = {},
              const QList<QRect>& mustClear = {}, const QList<QRect>& avoid = {});
    // How often a plot raised the window (each new plot does).
    int raises() const { return raises_; }

    // The text shown for the point under `pos` (viewport coordinates of the chart view): its
    // label and intensity (in the log mode the count, not its logarithm); empty off the
    // points.
    QString pointText(const QPoint& pos) const;

    QChart* chart() const { return chart_; }
    QChartView* chartView() const { return view_; }
    QLineSeries* series() const { return series_; }
    QValueAxis* axisX() const { return axisX_; }
    QValueAxis* axisY() const { return axisY_; }
    QValueAxis* axisY2() const { return axisY2_; }
    const std::vector<std::string>& labels() const { return labels_; }
    QString title() const { return fullTitle_; }
    // The word shown on the wall (a LOG plot whose values are all below 1); empty for none.
    QString notice() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double valueAt(const QPoint& pos) const; // the horizontal value under a viewport point
    void showAllPoints();
    void showTitle();
    void placeNotice();

    QChartView* view_;
    QChart* chart_;
    QLineSeries* series_;
    QValueAxis *axisX_, *axisY_, *axisY2_;
    std::vector<std::string> labels_;
    double xLo_ = 1, xHi_ = 2; // the horizontal range of all points
    bool logScale_ = false;
    QString fullTitle_; // the path; the chart shows it elided in its middle
    QSize userSize_;    // the size the user gave the window
    QSize placedSize_;  // the size the last plot gave it
    int raises_ = 0;
    QGraphicsSimpleTextItem* notice_;
};

} // namespace trelvo::gui
