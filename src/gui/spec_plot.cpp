#include "gui/spec_plot.h"

#include "gui/qt_text.h"
#include "plot/plot.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace trelvo::gui {
namespace {

const QColor kBackground(221, 221, 221);
const QColor kWall(0, 127, 127);
const QColor kLine(0, 255, 0);

// No grid lines, no tick marks, no scale: only the range matters.
void bare(QValueAxis* axis) {
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
    axis->setGridLinePen(Qt::NoPen);
    axis->setLineVisible(false);
    axis->setLabelsVisible(false);
    axis->setTickCount(2);
    axis->setMinorTickCount(0);
    axis->setTitleVisible(false);
}

} // namespace

SpecPlotWindow::SpecPlotWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("SpecPlot");
    setWindowTitle("Spectum Plot");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    chart_ = new QChart;
    chart_->setBackgroundBrush(kBackground);
    chart_->setPlotAreaBackgroundBrush(kWall);
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->legend()->hide();

    series_ = new QLineSeries;
    QPen pen(kLine);
    pen.setWidth(1);
    series_->setPen(pen);
    chart_->addSeries(series_);

    axisX_ = new QValueAxis;
    axisY_ = new QValueAxis;
    axisY2_ = new QValueAxis;
    for (QValueAxis* a : {axisX_, axisY_, axisY2_}) bare(a);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    chart_->addAxis(axisY2_, Qt::AlignRight);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    connect(series_, &QLineSeries::hovered, this, &SpecPlotWindow::hovered);

    view_ = new QChartView(chart_, this);
    view_->setObjectName("SpecPlot");
    view_->setRenderHint(QPainter::Antialiasing, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(640, 440);
}

void SpecPlotWindow::plot(const PlotView& view, const QRect& mainFrame) {
    move(mainFrame.left() + qRound(1.05 * mainFrame.width()), qRound(1.05 * mainFrame.top()));

    chart_->setTitle(fromBytes(view.title));
    labels_ = view.labels;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(view.values.size()));
    for (std::size_t i = 0; i < view.values.size(); ++i)
        points.append(QPointF(static_cast<double>(i + 1), view.values[i]));
    series_->replace(points);

    // the horizontal range follows the points; the vertical one is fixed
    const double last = static_cast<double>(view.values.size());
    axisX_->setRange(1, last > 1 ? last : 2);
    const PlotRange r = plotAxisRange(view);
    axisY_->setRange(r.min, r.max);
    axisY2_->setRange(r.min, r.max);

    show();
    raise();
    repaint();
}

void SpecPlotWindow::hovered(const QPointF& point, bool state) {
    if (!state) {
        QToolTip::hideText();
        return;
    }
    const double at = std::round(point.x()) - 1;
    if (!(at >= 0 && at < static_cast<double>(labels_.size()))) return;
    const auto i = static_cast<std::size_t>(at);
    const double y =
        static_cast<qsizetype>(i) < series_->count() ? series_->at(static_cast<int>(i)).y() : 0;
    QToolTip::showText(QCursor::pos(),
                       fromBytes(labels_[i]).trimmed() + QStringLiteral(": ") + QString::number(y));
}

} // namespace trelvo::gui
