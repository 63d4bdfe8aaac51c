/*
 * Checks output naming, calendar arithmetic, command-line switches and timed waits. The session
 * tests set fields of a fresh Bench and read the result back through the session's methods, so
 * nothing carries over from one test to the next. The waits run on the Bench's own clock, which
 * advances as it is read, so they take no real time and the number of readings shows exactly when
 * a wait ended. The path and date tests mostly call free functions directly.
 */
#include "runtime/dates.h"
#include "runtime/paths.h"
#include "runtime/regional.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

TEST(Paths, OutputPathsKeepTheirNameInTheOutputFolder) {
    test::Bench b;
    // Until outputFolder is assigned, the path comes back untouched.
    EXPECT_EQ(b.s.outputPath("/data/run.1/a.odf"), "/data/run.1/a.odf");
    for (const std::string folder : {"/out", "/out/"}) {
        b.s.outputFolder = folder;
        // the system's separator joins a folder that ends without one
        const std::string in = folder.back() == '/' ? folder : folder + kSeparator;
        EXPECT_EQ(b.s.outputPath("/data/run.1/a.b.odf"), in + "a.b.odf");
        // Applying outputPath to its own result must change nothing, so a caller may pass a path
        // that has already been redirected.
        EXPECT_EQ(b.s.outputPath(in + "a.odf"), in + "a.odf"); // a second time: unchanged
        EXPECT_EQ(b.s.outputPath("a.dat"), in + "a.dat");
    }
}

TEST(Paths, ExtensionsNeverComeFromFolders) {
    struct Case {
        const char* path;
        std::size_t xlen;
        const char* ext;
        const char* without;
        const char* base;
    };
    // extensionOf lowers the case and looks for a dot only after the last separator. baseName
    // ignores dots and drops four characters, stopping at the folder: "scan.gaml" keeps "scan.",
    // "noext" keeps "n", and "a.b" keeps nothing but its folder.
    const Case cases[] = {
        {"/lab/run.1.CNF", 3, "cnf", "/lab/run.1", "/lab/run.1"},
        {"/lab/run.2/spec", 0, "", "/lab/run.2/spec", "/lab/run.2/"},
        {"/lab/a.b", 1, "b", "/lab/a", "/lab/"},
        {"/lab/x._", 1, "_", "/lab/x", "/lab/"},
        {"/lab/scan.gaml", 4, "gaml", "/lab/scan", "/lab/scan."},
        {"noext", 0, "", "noext", "n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extensionLength(c.path), c.xlen) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.ext) << c.path;
        EXPECT_EQ(withoutExtension(c.path), c.without) << c.path;
        EXPECT_EQ(baseName(c.path), c.base) << c.path;
    }
    EXPECT_EQ(folderOf("/lab/x.cnf"), "/lab/");
    EXPECT_EQ(fileNameOf("/lab/x.cnf"), "x.cnf");
    EXPECT_EQ(folderOf("x.cnf"), "");
}

// toDayNumber is the inverse of fromDayNumber on both sides of day 0 (30-12-1899): before it
// the day counts down and the time of day counts away from 0 (-1.25 is 29-12-1899 06:00).
TEST(Dates, ToDayNumberIsTheInverseOfFromDayNumber) {
    EXPECT_EQ(toDayNumber(fromCalendar(1899, 12, 29, 6, 0, 0)), -1.25);
    EXPECT_EQ(toDayNumber(fromCalendar(1899, 12, 30, 6, 0, 0)), 0.25);
    EXPECT_EQ(toDayNumber(fromCalendar(1900, 1, 1, 18, 0, 0)), 2.75);
    // Noon on day -15018 adds its half day away from zero, giving -15018.5 and not -15017.5.
    EXPECT_EQ(toDayNumber(fromCalendar(1858, 11, 17, 12, 0, 0)), -15018.5);
    // 14:05:09 is 50709 of 86400 seconds, a fraction without an exact double, hence the tolerance.
    EXPECT_NEAR(toDayNumber(fromCalendar(2018, 11, 17, 14, 5, 9)), 43421.5869097222, 1e-9);
    // The times lie one second either side of midnight around day 0, where a slip in sign or
    // rounding would move the result to another day. Comparing the printed text leaves out
    // differences below a second.
    for (const DateTime& t :
         {fromCalendar(1858, 11, 17, 0, 0, 1), fromCalendar(1899, 12, 29, 23, 59, 59),
          fromCalendar(1899, 12, 30, 0, 0, 1), fromCalendar(2026, 12, 18, 23, 10, 0)})
        EXPECT_EQ(dateAndTime(fromDayNumber(toDayNumber(t))), dateAndTime(t));
}

TEST(Dates, DayNumbers) {
    EXPECT_EQ(dateAndTime(fromDayNumber(0)), "30-12-1899  00:00:00");
    EXPECT_EQ(dateAndTime(fromDayNumber(-15018)), "17-11-1858  00:00:00");
    EXPECT_EQ(dateAndTime(fromDayNumber(43421.5869097222)), "17-11-2018  14:05:09");
    // The fraction is less than 0.01 s short of midnight, so rounding to whole seconds has to
    // carry into the next day.
    EXPECT_EQ(dateAndTime(fromDayNumber(1.9999999)), "01-01-1900  00:00:00"); // rounds to midnight
    EXPECT_EQ(dateAndTime(fromDayNumber(-1.25)), "29-12-1899  06:00:00");
    EXPECT_EQ(toDayNumber(fromCalendar(2018, 11, 17)), 43421);
    EXPECT_EQ(timeOfDay(3661), "01:01:01");
    // Whole days are dropped, so 86459 seconds read as 59.
    EXPECT_EQ(timeOfDay(86400 + 59), "00:00:59");
    Regional r;
    r.shortDateForm = "%m/%d/%Y";
    EXPECT_EQ(shortDate(fromCalendar(2018, 11, 17), r), "11/17/2018");
    EXPECT_EQ(shortTime(fromCalendar(2018, 11, 17, 9, 8, 7), r), "09:08:07");
}

TEST(Session, SwitchesAreTheWholeText) {
    test::Bench b;
    for (const char* on : {"/debug", "/deb", "/d"}) {
        b.s.commandLine = on;
        EXPECT_TRUE(b.s.debugSwitch()) << on;
    }
    // Case, a leading blank and trailing text each turn the switch off.
    for (const char* off : {"/debug x", "/Debug", "/D", " /d", ""}) {
        b.s.commandLine = off;
        EXPECT_FALSE(b.s.debugSwitch()) << off;
    }
    b.s.commandLine = "/noTime";
    EXPECT_TRUE(b.s.noTimeSwitch());
    b.s.commandLine = "/notime";
    EXPECT_FALSE(b.s.noTimeSwitch());
    b.s.commandLine = "/t";
    EXPECT_TRUE(b.s.timeSwitch());
}

TEST(Session, OutputExtensionAndHeadingLines) {
    test::Bench b;
    EXPECT_EQ(b.s.currentOutExt(), ".dat");
    b.s.SPE = true;
    EXPECT_EQ(b.s.currentOutExt(), ".spe");
    EXPECT_EQ(b.s.headingLines(), 8);
    // SPE is cleared first so that one format is set at a time; which of the two would win is not
    // tested.
    b.s.SPE = false;
    b.s.SPO = true;
    EXPECT_EQ(b.s.currentOutExt(), ".spo");
    EXPECT_EQ(b.s.headingLines(), 1);
}

TEST(Session, WaitsEndAfterTheTimeEvenAcrossMidnight) {
    test::Bench b;
    b.host.skip = false;
    // A quarter is exact in binary, so the sums have no rounding error and the counts of readings
    // below are exact.
    b.clock.step = 0.25;
    b.clock.seconds = 86399.5; // half a second before midnight
    b.s.delaySec(1);
    // readings: start, then 86399.75, 0, .25, .5 (1 s, not more), .75 (more than 1 s)
    EXPECT_EQ(b.clock.readings, 6);
    EXPECT_GT(b.host.keepAlives, 0);

    b.clock.readings = 0;
    b.clock.seconds = 100;
    // pause ends once the full second is reached, delaySec only when it is exceeded, which costs
    // delaySec one more reading at the same step.
    b.s.pause(1);
    EXPECT_EQ(b.clock.readings, 5); // at least 1 s: 100, then 100.25 .. 101

    b.clock.readings = 0;
    // When the host asks to skip, delaySec returns before it reads the clock even once.
    b.host.skip = true;
    b.s.delaySec(1);
    EXPECT_EQ(b.clock.readings, 0);
}

} // namespace
} // namespace trelvo
