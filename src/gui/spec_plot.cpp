#include "gui/spec_plot.h"

#include "app/file_panel.h"
#include "gui/qt_text.h"
#include "gui/status_line.h"
#include "plot/plot.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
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

QRect plotPlace(const QRect& mainFrame, const QSize& wanted, const QSize& smallest,
                const QRect& available, const QList<QRect>& keepClear,
                const QList<QRect>& mustClear, const QList<QRect>& avoid) {
    QPoint at(mainFrame.left() + qRound(1.05 * mainFrame.width()), qRound(1.05 * mainFrame.top()));
    if (available.isEmpty()) return QRect(at, wanted);
    // 1. the layout's place: narrower and lower first, down to the smallest size; then moved
    const auto fit = [](int want, int least, int from, int end, int room) {
        int n = want;
        if (from + n > end) n = std::max(std::min(want, least), end - from);
        return std::min(n, room);
    };
    const int w =
        fit(wanted.width(), smallest.width(), at.x(), available.right() + 1, available.width());
    const int h =
        fit(wanted.height(), smallest.height(), at.y(), available.bottom() + 1, available.height());
    at.setX(std::max(std::min(at.x(), available.right() + 1 - w), available.left()));
    at.setY(std::max(std::min(at.y(), available.bottom() + 1 - h), available.top()));
    const QRect layoutPlace(at, QSize(w, h));
    if (!layoutPlace.intersects(mainFrame)) return layoutPlace;

    const auto inside = [&](QRect r) {
        r.moveLeft(
            std::max(std::min(r.left(), available.right() + 1 - r.width()), available.left()));
        r.moveTop(
            std::max(std::min(r.top(), available.bottom() + 1 - r.height()), available.top()));
        return r;
    };
    const auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };

    // 2. beside, below or above the main window, the largest that fits
    const int gap = 4;
    const QRect room[] = {
        QRect(QPoint(mainFrame.right() + 1 + gap, available.top()), available.bottomRight()),
        QRect(QPoint(available.left(), mainFrame.bottom() + 1 + gap), available.bottomRight()),
        QRect(available.topLeft(), QPoint(mainFrame.left() - 1 - gap, available.bottom())),
        QRect(available.topLeft(), QPoint(available.right(), mainFrame.top() - 1 - gap)),
    };
    QRect best;
    for (int side = 0; side < 4; ++side) {
        const QRect r = room[side].intersected(available);
        if (r.width() < smallest.width() || r.height() < smallest.height()) continue;
        const QSize size(std::min(wanted.width(), r.width()),
                         std::min(wanted.height(), r.height()));
        // along the main window: its top beside it, its left edge below or above it
        QRect c(side == 0   ? r.left()
                : side == 2 ? r.right() + 1 - size.width()
                            : mainFrame.left(),
                side == 1   ? r.top()
                : side == 3 ? r.bottom() + 1 - size.height()
                            : mainFrame.top(),
                size.width(), size.height());
        c.moveLeft(std::clamp(c.left(), r.left(), r.right() + 1 - c.width()));
        c.moveTop(std::clamp(c.top(), r.top(), r.bottom() + 1 - c.height()));
        if (area(c) > area(best)) best = c;
    }
    if (!best.isNull()) return best;

    // 3. over the main window: at least `smallest` over the lists' far side only; else at
    // least `smallest` clear of what must stay in sight, over as little of the other controls
    // as it can; else down to half of `smallest` over the lists' far side only
    QList<int> xs{available.left(), mainFrame.left(), mainFrame.right() + 1, at.x()};
    QList<int> ys{available.top(), mainFrame.top(), mainFrame.bottom() + 1, at.y()};
    for (const QList<QRect>* rects : {&keepClear, &mustClear})
        for (const QRect& k : *rects) {
            xs << k.left() << k.right() + 1;
            ys << k.top() << k.bottom() + 1;
        }
    const auto overlap = [&](const QRect& c, const QList<QRect>& rects) {
        long long sum = 0;
        for (const QRect& k : rects) sum += area(c.intersected(k));
        return sum;
    };
    // the largest frame from `wanted` down to `least` clear of `clear`, then the one over the
    // least of `keepClear` and `avoid`, then the one least over the main window, then the one
    // nearest the layout's place
    const auto search = [&](const QList<QRect>& clear, const QSize& least) -> QRect {
        for (int step = 0; step <= 10; ++step) {
            const double f = 1.0 - step * 0.05 * 2; // 1, 0.9 ... 0
            const QSize size(std::max(least.width(), qRound(wanted.width() * f)),
                             std::max(least.height(), qRound(wanted.height() * f)));
            if (size.width() > available.width() || size.height() > available.height()) continue;
            QRect found;
            long long foundCovered = 0, foundOver = 0, foundFar = 0;
            for (int x : xs)
                for (int y : ys)
                    for (int corner = 0; corner < 4; ++corner) {
                        // the candidate with this point as one of its corners
                        const QRect c = inside(QRect(QPoint(corner & 1 ? x - size.width() : x,
                                                            corner & 2 ? y - size.height() : y),
                                                     size));
                        if (std::any_of(clear.begin(), clear.end(),
                                        [&](const QRect& k) { return k.intersects(c); }))
                            continue;
                        const long long covered = overlap(c, keepClear) + overlap(c, avoid);
                        const long long over = area(c.intersected(mainFrame));
                        const long long far = (c.center() - layoutPlace.center()).manhattanLength();
                        if (found.isNull() || covered < foundCovered ||
                            (covered == foundCovered &&
                             (over < foundOver || (over == foundOver && far < foundFar)))) {
                            found = c;
                            foundCovered = covered;
                            foundOver = over;
                            foundFar = far;
                        }
                    }
            if (!found.isNull()) return found;
            if (size == least) break;
        }
        return {};
    };
    const QSize half(std::max(1, smallest.width() / 2), std::max(1, smallest.height() / 2));
    if (!keepClear.isEmpty())
        if (const QRect r = search(keepClear, smallest); !r.isNull()) return r;
    if (!mustClear.isEmpty())
        if (const QRect r = search(mustClear, smallest); !r.isNull()) return r;
    if (!keepClear.isEmpty())
        if (const QRect r = search(keepClear, half); !r.isNull()) return r;
    if (!mustClear.isEmpty())
        if (const QRect r = search(mustClear, half); !r.isNull()) return r;
    // 4. nowhere clear: as the layout says, inside the screen
    return layoutPlace;
}

QString countText(double value, bool logScale) {
    if (!logScale || value < 0) return QString::number(value, 'g', 15);
    if (value == 0) return QStringLiteral("0 or 1");
    // the count whose logarithm the point is, to the digits the logarithm kept
    return QString::number(std::pow(10.0, value), 'g', 12);
}

std::pair<double, double> zoomedRange(double min, double max, double at, double notches, double lo,
                                      double hi) {
    at = std::clamp(at, min, max);
    const double f = std::pow(0.8, notches);
    double a = at - (at - min) * f, b = at + (max - at) * f;
    const double full = hi - lo;
    if (!(b - a < full)) return {lo, hi};
    if (b - a < 1) { // no closer than one point
        const double mid = (a + b) / 2;
        a = mid - 0.5;
        b = mid + 0.5;
    }
    // shifted back inside the points rather than cut
    const double shift = a < lo ? lo - a : b > hi ? hi - b : 0;
    return {std::max(a + shift, lo), std::min(b + shift, hi)};
}

SpecPlotWindow::SpecPlotWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("SpecPlot");
    setWindowTitle("Spectum Plot");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    // shown and raised with every plot, but the keyboard stays with the main window
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (parent) setFont(parent->font());

    chart_ = new QChart;
    chart_->setBackgroundBrush(kBackground);
    chart_->setPlotAreaBackgroundBrush(kWall);
    chart_->setPlotAreaBackgroundVisible(true);
    chart_->legend()->hide();
    chart_->setTitleFont(font());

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

    view_ = new QChartView(chart_, this);
    view_->setObjectName("SpecPlot");
    view_->setRenderHint(QPainter::Antialiasing, false);
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setMouseTracking(true);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // a word on the wall where the plot shows nothing of its points
    notice_ = new QGraphicsSimpleTextItem(chart_);
    notice_->setBrush(Qt::white);
    notice_->setFont(font());
    notice_->setZValue(10);
    notice_->hide();
    connect(chart_, &QChart::plotAreaChanged, this, [this] { placeNotice(); });
    resize(kPlotSize);
}

// The path in the title elided in its middle, so that the file's name stays in sight.
void SpecPlotWindow::showTitle() {
    chart_->setTitle(
        elidePath(fullTitle_, QFontMetrics(chart_->titleFont()),
                  std::max(40, chart_->plotArea().width() > 0 ? qRound(chart_->plotArea().width())
                                                              : view_->width() - 80)));
}

void SpecPlotWindow::resizeEvent(QResizeEvent* event) {
    // the window system confirms the size given with the plot; any other is the user's
    if (isVisible() && event->spontaneous() && size() != placedSize_) userSize_ = size();
    QWidget::resizeEvent(event);
    if (!fullTitle_.isEmpty()) showTitle();
}

void SpecPlotWindow::plot(const PlotView& view, const QRect& mainFrame,
                          const QList<QRect>& keepClear, const QList<QRect>& mustClear,
                          const QList<QRect>& avoid) {
    // the frame around the client area; before the first show it is not known yet: take it as
    // thick as the main window's
    QSize frame = frameGeometry().size() - size();
    if (!isVisible())
        if (const QWidget* main = parentWidget())
            frame = main->frameGeometry().size() - main->geometry().size();
    const QPoint wanted(mainFrame.left() + qRound(1.05 * mainFrame.width()),
                        qRound(1.05 * mainFrame.top()));
    const QScreen* screen = QGuiApplication::screenAt(wanted);
    if (!screen && parentWidget()) screen = parentWidget()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect place = plotPlace(
        mainFrame, (userSize_.isValid() ? userSize_ : kPlotSize) + frame, kSmallestPlot + frame,
        screen ? screen->availableGeometry() : QRect(), keepClear, mustClear, avoid);
    placedSize_ = place.size() - frame;
    resize(placedSize_);
    move(place.topLeft());

    fullTitle_ = fromBytes(view.title);
    showTitle();
    logScale_ = view.logScale;
    labels_ = view.labels;
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(view.values.size()));
    for (std::size_t i = 0; i < view.values.size(); ++i)
        points.append(QPointF(static_cast<double>(i + 1), view.values[i]));
    series_->replace(points);

    // the horizontal range follows the points; the vertical one is fixed
    const double last = static_cast<double>(view.values.size());
    xLo_ = 1;
    xHi_ = last > 1 ? last : 2;
    showAllPoints();
    const PlotRange r = plotAxisRange(view);
    axisY_->setRange(r.min, r.max);
    axisY2_->setRange(r.min, r.max);
    notice_->setText(fromBytes(logPlotNotice(view)));
    notice_->setVisible(!notice_->text().isEmpty());
    placeNotice();

    // every new plot comes to the front, over the main window too, without taking the keyboard
    // focus from it (the window is shown without activating)
    show();
    raise();
    ++raises_;
    repaint();
}

QString SpecPlotWindow::notice() const {
    return notice_->isVisible() ? notice_->text() : QString();
}

void SpecPlotWindow::placeNotice() {
    const QRectF area = chart_->plotArea();
    const QRectF text = notice_->boundingRect();
    notice_->setPos(area.center().x() - text.width() / 2, area.center().y() - text.height() / 2);
}

void SpecPlotWindow::showAllPoints() {
    axisX_->setRange(xLo_, xHi_);
}

double SpecPlotWindow::valueAt(const QPoint& pos) const {
    const QPointF inChart = chart_->mapFromScene(view_->mapToScene(pos));
    return chart_->mapToValue(inChart, series_).x();
}

QString SpecPlotWindow::pointText(const QPoint& pos) const {
    const QPointF inChart = chart_->mapFromScene(view_->mapToScene(pos));
    if (!chart_->plotArea().contains(inChart)) return {};
    const double at = std::round(valueAt(pos)) - 1;
    if (!(at >= 0 && at < static_cast<double>(labels_.size()) &&
          at < static_cast<double>(series_->count())))
        return {};
    const auto i = static_cast<std::size_t>(at);
    return fromBytes(labels_[i]).trimmed() + QStringLiteral(": ") +
           countText(series_->at(static_cast<int>(i)).y(), logScale_);
}

bool SpecPlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_->viewport()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QString text = pointText(pos);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(view_->viewport()->mapToGlobal(pos), text, view_);
        return false;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const double notches = wheel->angleDelta().y() / 120.0;
        if (notches == 0 || series_->count() < 2) return true;
        const auto [a, b] = zoomedRange(axisX_->min(), axisX_->max(),
                                        valueAt(wheel->position().toPoint()), notches, xLo_, xHi_);
        axisX_->setRange(a, b);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        showAllPoints();
        return true;
    default:
        return false;
    }
}

} // namespace trelvo::gui
