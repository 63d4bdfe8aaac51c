// The plot window: one green line of the converted spectrum on a teal wall, without grid
// lines, tick marks or axis scales, against a fixed vertical range. One window for the whole
// run of the program, reconfigured by every plot.
#pragma once

#include "runtime/host.h"

#include <QWidget>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace trelvo::gui {

class SpecPlotWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SpecPlotWindow(QWidget* parent = nullptr);

    // Shows the view, placed to the right of the main window (`mainFrame`, screen coordinates).
    void plot(const PlotView& view, const QRect& mainFrame);

    QChart* chart() const { return chart_; }
    QLineSeries* series() const { return series_; }
    QValueAxis* axisX() const { return axisX_; }
    QValueAxis* axisY() const { return axisY_; }
    QValueAxis* axisY2() const { return axisY2_; }
    const std::vector<std::string>& labels() const { return labels_; }

  private:
    void hovered(const QPointF& point, bool state);

    QChartView* view_;
    QChart* chart_;
    QLineSeries* series_;
    QValueAxis *axisX_, *axisY_, *axisY2_;
    std::vector<std::string> labels_;
};

} // namespace trelvo::gui
