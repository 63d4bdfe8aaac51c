/*
 * Checks the way from table rows to the picture handed to the host. The top of the axis is found
 * from the rows, the view is built on a linear or log scale, and its range is widened when nothing
 * could be drawn in it. The last test goes through a session, whose log option decides how the
 * view is built.
 */
#include "plot/plot.h"

#include "support/fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace trelvo {
namespace {

std::vector<TwoColumnRow> rows(const std::vector<double>& values) {
    std::vector<TwoColumnRow> out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out.push_back({" " + std::to_string(i), values[i]});
    return out;
}

// The running maximum begins at 0, so {-3, -1, -7} gives 0 and not -1.
TEST(Plot, YMaxStartsFromZero) {
    EXPECT_EQ(plotYMax(rows({})), 0);
    EXPECT_EQ(plotYMax(rows({-3, -1, -7})), 0);
    EXPECT_EQ(plotYMax(rows({2, 9, 9, 4})), 9);
}

// The tops fit the floor of log10 plus one: 5432 has log10 3.73 and gives 4, 1 gives 0 + 1 = 1,
// and 0.5 gives -1 + 1 = 0. Zero and negative values have no logarithm and give 0.
TEST(Plot, LogTop) {
    EXPECT_EQ(plotLogTop(0), 0);
    EXPECT_EQ(plotLogTop(-5), 0);
    EXPECT_EQ(plotLogTop(0.5), 0);
    EXPECT_EQ(plotLogTop(1), 1);
    EXPECT_EQ(plotLogTop(5432), 4);
    EXPECT_EQ(plotLogTop(99999), 5);
}

TEST(Plot, LinearViewKeepsValuesAndLabels) {
    const PlotView v = plotView(rows({3, -2, 8}), "/data/a.cnf", false);
    EXPECT_EQ(v.title, "/data/a.cnf");
    EXPECT_EQ(v.labels, (std::vector<std::string>{" 0", " 1", " 2"}));
    EXPECT_EQ(v.values, (std::vector<double>{3, -2, 8}));
    EXPECT_EQ(v.yMin, 0);
    EXPECT_EQ(v.yMax, 8);
    EXPECT_FALSE(v.logScale);
}

// Zero and -4 pass through unchanged, while 100 becomes 2. The axis top is the log top of 5432,
// which is 4, not the largest transformed value of about 3.73.
TEST(Plot, LogViewTransformsOnlyPositiveValues) {
    const PlotView v = plotView(rows({1, 0, -4, 100, 5432}), "t", true);
    ASSERT_EQ(v.values.size(), 5u);
    EXPECT_EQ(v.values[0], 0);
    EXPECT_EQ(v.values[1], 0);
    EXPECT_EQ(v.values[2], -4);
    EXPECT_DOUBLE_EQ(v.values[3], 2);
    EXPECT_DOUBLE_EQ(v.values[4], std::log(5432.0) / std::log(10.0));
    EXPECT_EQ(v.yMin, 0);
    EXPECT_EQ(v.yMax, 4);
}

TEST(Plot, EmptyRangesStillGetADrawableAxis) {
    struct Case {
        std::vector<double> values;
        bool log;
        double min, max;
    } cases[] = {
        {{}, false, 0, 1},        // no points: 0 to 0
        {{-1, -2}, false, 0, 1},  // all negative
        {{0.5, 0.2}, true, 0, 1}, // log top 0
        {{7, 3}, false, 0, 7},    // a proper range stays
        {{1.0e3, 2}, true, 0, 3}, // log10(1000) formed as ln/ln gives just below 3
    };
    for (const Case& c : cases) {
        const PlotRange r = plotAxisRange(plotView(rows(c.values), "", c.log));
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
    }
    // An infinite top cannot be scaled either, so the range falls back to 1 as it does for an
    // empty one.
    PlotView inf;
    inf.yMax = std::numeric_limits<double>::infinity();
    EXPECT_EQ(plotAxisRange(inf).max, 1);
}

// Only two of the three rows reach the first plot, and its 10 arrives as log10 = 1. The option is
// changed between the calls, so each plot must follow the value it had when drawn.
TEST(Plot, DrawSpecPlotShowsTheFirstNRowsWithTheLogOption) {
    test::Bench b;
    std::vector<TwoColumnRow> table = rows({10, 1000, 50});
    b.s.LogScale = true;
    DrawSpecPlot(b.s, table, 2, "first");
    b.s.LogScale = false;
    std::vector<TwoColumnRow> again = rows({10, 1000, 50});
    DrawSpecPlot(b.s, again, 3, "second");
    ASSERT_EQ(b.host.plots.size(), 2u);
    EXPECT_TRUE(b.host.plots[0].logScale);
    EXPECT_EQ(b.host.plots[0].values.size(), 2u);
    EXPECT_DOUBLE_EQ(b.host.plots[0].values[0], 1);
    EXPECT_EQ(b.host.plots[1].values, (std::vector<double>{10, 1000, 50}));
    EXPECT_EQ(b.host.plots[1].yMax, 1000);
    EXPECT_EQ(b.host.plots[1].title, "second");
}

} // namespace
} // namespace trelvo
