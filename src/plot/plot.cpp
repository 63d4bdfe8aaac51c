/*
 * Turns the rows of a two-column file into what the chart needs: labels, values and a vertical
 * range that starts at 0. DrawSpecPlot cuts the table to length and hands plotView's result to the
 * host, while plotAxisRange works on a finished view.
 */
#include "plot/plot.h"

#include "runtime/session.h"

#include <cmath>

namespace trelvo {

double plotYMax(const std::vector<TwoColumnRow>& rows) {
    double ymax = 0;
    for (const TwoColumnRow& r : rows)
        if (r.value > ymax) ymax = r.value;
    return ymax;
}

double plotLogTop(double ymax) {
    // For ymax 250 the logarithm is about 2.4, so the top is 3. For 0.05 it is about -1.3 and the
    // top is -1, below the bottom at 0; plotAxisRange then gives 0 to 1.
    return ymax > 0 ? std::floor(std::log(ymax) / std::log(10.0)) + 1 : 0;
}

PlotView plotView(const std::vector<TwoColumnRow>& rows, const std::string& title, bool logScale) {
    PlotView v;
    v.title = title;
    v.logScale = logScale;
    v.labels.reserve(rows.size());
    v.values.reserve(rows.size());
    for (const TwoColumnRow& r : rows) {
        v.labels.push_back(r.label);
        v.values.push_back(logScale && r.value > 0 ? std::log(r.value) / std::log(10.0) : r.value);
    }
    const double ymax = plotYMax(rows);
    v.yMin = 0;
    v.yMax = logScale ? plotLogTop(ymax) : ymax;
    return v;
}

PlotRange plotAxisRange(const PlotView& view) {
    PlotRange r;
    r.min = std::isfinite(view.yMin) ? view.yMin : 0;
    r.max = std::isfinite(view.yMax) && view.yMax > r.min ? view.yMax : r.min + 1;
    return r;
}

void DrawSpecPlot(Session& s, std::vector<TwoColumnRow>& table, long n, const std::string& title) {
    // This shortens the caller's own table; a negative n empties it.
    if (n < static_cast<long>(table.size())) table.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    s.host.showPlot(plotView(table, title, s.LogScale));
}

} // namespace trelvo
