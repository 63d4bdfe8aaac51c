/*
 * Drives the main window through whole batches and checks what a user would see and find on disk.
 * A fixture writes two small spectra into a temporary folder, shows the window and records status
 * texts and progress values as they change. The first test converts both files with the plot on,
 * then repeats one in log mode; the second covers a batch without files and a plot without points.
 * Clicking the run button returns only when the batch has ended, so the checks can follow it
 * directly.
 */
#include "gui_support.h"

#include "gui/spec_plot.h"

#include <QChart>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValueAxis>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

namespace trelvo::gui {
namespace {

using test::cnfFile;
using test::Window;

// The two leading zeros are the channels where the live and real times, 90 and 100, appear in the
// output. The peak of 1500 sets the top of the logarithmic axis.
const std::vector<std::int32_t> kCounts{0, 0, 5, 10, 200, 1500, 30, 7};

struct Batch : Window {
    QStringList statuses;
    std::vector<int> progress;
    Batch() {
        trelvo::test::writeBytes(file("one.cnf"), cnfFile(kCounts));
        trelvo::test::writeBytes(file("two.cnf"), cnfFile({0, 0, 3, 0, 0, 0, 0, 0}));
        // The inputs must exist before the folder is set, so that the file list can show them.
        w->setFolder(QString::fromStdString(dir.path().string()));
        w->show();
        // textChanged fires only when the text differs, so the same status shown twice in a row is
        // recorded once.
        QObject::connect(get<QLineEdit>("Text2"), &QLineEdit::textChanged,
                         [this](const QString& s) { statuses << s; });
        QObject::connect(get<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                         [this](int v) { progress.push_back(v); });
    }
    void addAll() {
        get<QListWidget>("File1")->selectAll();
        get<QPushButton>("addfile")->click();
    }
};

std::vector<double> ys(const QLineSeries* s) {
    std::vector<double> out;
    for (const QPointF& p : s->points()) out.push_back(p.y());
    return out;
}

TEST(GuiBatch, ConvertsWithThePlotAndReportsProgress) {
    Batch t;
    t.get<QCheckBox>("DsGr")->click();
    t.addAll();
    ASSERT_EQ(t.texts("List1"), (QStringList{"one.cnf", "two.cnf"}));
    // Drops values recorded before the run, so that the exact comparison below sees the batch
    // alone.
    t.progress.clear();
    bool ranDuringBatch = false; // the window's events go on while the batch waits
    // A zero timer fires only when events are processed. As the click below blocks until the batch
    // ends, the flag turns true only if the batch handles events itself.
    QTimer::singleShot(0, [&] { ranDuringBatch = t.w->batchRunning(); });
    t.get<QPushButton>("RunCode")->click();
    EXPECT_TRUE(ranDuringBatch);

    for (const auto& m : t.messages) ADD_FAILURE() << m.text;
    EXPECT_EQ(t.statuses, (QStringList{QString::fromStdString(t.file("one.odf")) + " done",
                                       QString::fromStdString(t.file("two.odf")) + " done",
                                       "Finished 2 files"}));
    // One of two files gives 50, two of two give 100, and the bar then returns to 0.
    EXPECT_EQ(t.progress, (std::vector<int>{50, 100, 0}));
    EXPECT_EQ(t.get<QLineEdit>("Text2")->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_TRUE(t.texts("List1").isEmpty());
    EXPECT_TRUE(t.texts("List2").isEmpty());
    EXPECT_GT(t.clock.readings, 8); // the waits of one second after each plot and at the end

    EXPECT_EQ(trelvo::test::readBytes(t.file("one.odf")),
              " 0  90\r\n 1  100\r\n 2  5\r\n 3  10\r\n 4  200\r\n 5  1500\r\n 6  30\r\n 7  7\r\n");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");

    // the outputs are next to the inputs, and the file list shows them once they match
    t.get<QLineEdit>("Text1")->setText("*.odf");
    EXPECT_EQ(t.texts("File1"), (QStringList{"one.odf", "two.odf"}));

    SpecPlotWindow* plot = t.w->plotWindow();
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->objectName(), "SpecPlot");
    EXPECT_EQ(plot->windowTitle(), "Spectum Plot");
    EXPECT_TRUE(plot->isVisible());
    // right of the main window, moved inside the screen where it would not fit
    const QRect screen = t.w->screen()->availableGeometry();
    // What the window system adds around the plot. plotPlace works with outer frames, so both the
    // wanted and the smallest size grow by it.
    const QSize frame = plot->frameGeometry().size() - plot->size();
    EXPECT_EQ(plot->frameGeometry(),
              plotPlace(t.w->frameGeometry(), kPlotSize + frame, kSmallestPlot + frame, screen));
    EXPECT_TRUE(screen.contains(plot->frameGeometry())) << screen.width();
    EXPECT_EQ(plot->palette().color(QPalette::Window), QColor(221, 221, 221));
    QChart* chart = plot->chart();
    // Both files share one plot window, so it ends up showing the second.
    EXPECT_EQ(chart->title(), QString::fromStdString(t.file("two.dat")));
    EXPECT_EQ(chart->plotAreaBackgroundBrush().color(), QColor(0, 127, 127));
    EXPECT_EQ(chart->series().size(), 1);
    EXPECT_EQ(plot->series()->pen().color(), QColor(0, 255, 0));
    EXPECT_EQ(plot->series()->pen().width(), 1);
    // the live and real times stand in the first two channels
    EXPECT_EQ(ys(plot->series()), (std::vector<double>{90, 100, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(plot->labels().size(), 8u);
    for (QValueAxis* axis : {plot->axisX(), plot->axisY(), plot->axisY2()}) {
        EXPECT_FALSE(axis->isGridLineVisible());
        EXPECT_FALSE(axis->labelsVisible());
        EXPECT_FALSE(axis->isLineVisible());
    }
    EXPECT_EQ(plot->axisY()->min(), 0);
    EXPECT_EQ(plot->axisY()->max(), 100);
    EXPECT_EQ(plot->axisY2()->max(), 100);
    // The axis counts channels from 1, while the rows of the .odf file count from 0.
    EXPECT_EQ(plot->axisX()->min(), 1);
    EXPECT_EQ(plot->axisX()->max(), 8);

    // a second batch, in the log mode, reuses the window
    t.get<QLineEdit>("Text1")->setText("*.cnf");
    t.get<QCheckBox>("LogScale")->click();
    t.get<QListWidget>("File1")->clearSelection();
    t.get<QListWidget>("File1")->item(0)->setSelected(true);
    t.get<QPushButton>("addfile")->click();
    t.get<QPushButton>("RunCode")->click();
    EXPECT_EQ(t.w->plotWindow(), plot);
    const std::vector<double> logs = ys(plot->series());
    ASSERT_EQ(logs.size(), 8u);
    // Channel 1 holds 100, whose base 10 logarithm is 2; a quotient of logarithms may be off in
    // the last digits, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(logs[1], 2);
    EXPECT_EQ(logs[3], 1);
    EXPECT_DOUBLE_EQ(logs[5], std::log(1500.0) / std::log(10.0));
    EXPECT_EQ(plot->axisY()->min(), 0);
    // The logarithm of 1500 is about 3.18, and the axis ends at the next whole number.
    EXPECT_EQ(plot->axisY()->max(), 4);
    EXPECT_EQ(t.get<QLineEdit>("Text2")->text(), "Finished 1 files");
}

TEST(GuiBatch, EmptyBatchAndEmptyRange) {
    Batch t;
    t.get<QPushButton>("RunCode")->click();
    EXPECT_EQ(t.get<QLineEdit>("Text2")->text(), "Add files first !");
    EXPECT_EQ(t.get<QLineEdit>("Text2")->palette().color(QPalette::Text), QColor(255, 0, 0));

    PlotView empty;
    empty.title = "nothing";
    t.w->showPlot(empty);
    ASSERT_TRUE(t.w->plotWindow());
    EXPECT_EQ(t.w->plotWindow()->series()->count(), 0);
    EXPECT_EQ(t.w->plotWindow()->axisY()->min(), 0);
    // Without values the axis still spans 0 to 1, so its range is not zero.
    EXPECT_EQ(t.w->plotWindow()->axisY()->max(), 1);
}

} // namespace
} // namespace trelvo::gui
