// What the plot window shows of a converted spectrum: the points, the fixed vertical range
// (0 to the largest intensity, or 0 to floor(log10 ymax) + 1 in the log mode) and the title.
#pragma once

#include <string>
#include <vector>

#include "outputs/two_column.h"
#include "runtime/host.h"

namespace trelvo {

class Session;

// The largest intensity of the rows, but at least 0.
double plotYMax(const std::vector<TwoColumnRow>& rows);
// floor(log10(ymax)) + 1 for ymax > 0, otherwise 0.
double plotLogTop(double ymax);
// The view of the table: in the log mode every intensity above 0 becomes its decimal logarithm.
PlotView plotView(const std::vector<TwoColumnRow>& rows, const std::string& title, bool logScale);

// The vertical range the chart is given for a view: its fixed range, or, when that range is
// empty (top not above bottom) or not finite, one unit above the bottom, so the line is still
// drawn and no axis rejects it.
struct PlotRange {
    double min = 0, max = 1;
};
PlotRange plotAxisRange(const PlotView& view);

// Shows the table in the plot window (reads LogScale).
void DrawSpecPlot(Session& s, std::vector<TwoColumnRow>& table, long n, const std::string& title);

} // namespace trelvo
