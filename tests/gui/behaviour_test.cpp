// How the window behaves around the layout's controls: busy during a batch, Escape, End and
// closing during a batch, the plot window's place and focus, tooltips and the title, captions
// that toggle their boxes, the folder list, one typeface, and hovering and zooming the plot.
#include "gui_support.h"

#include "gui/qt_text.h"
#include "gui/spec_plot.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValueAxis>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace trelvo::gui {
namespace {

using test::Window;

// A text file of counts, converted by the driver without a reader.
const char* const kCounts = "       5      10     200      30\r\n";

struct Batch : Window {
    QStringList statuses;
    std::vector<long> readingsAtStatus; // clock readings when each status was shown
    explicit Batch(const std::vector<const char*>& names = {"one.dat", "two.dat", "three.dat"}) {
        for (const char* n : names) trelvo::test::writeBytes(file(n), kCounts);
        get<QLineEdit>("Text1")->setText("*.dat");
        w->show();
        QObject::connect(get<QLineEdit>("Text2"), &QLineEdit::textChanged,
                         [this](const QString& s) {
                             statuses << s;
                             readingsAtStatus.push_back(clock.readings);
                         });
        get<QListWidget>("File1")->selectAll();
        get<QPushButton>("addfile")->click();
        statuses.clear();
        readingsAtStatus.clear();
    }
    QString path(const char* name) const { return QString::fromStdString(file(name)); }
    // Runs `during` at the first moment the window handles events in the batch, then the batch.
    void run(const std::function<void()>& during = {}) {
        if (during) QTimer::singleShot(0, during);
        get<QPushButton>("RunCode")->click();
        QCoreApplication::processEvents(); // whatever the batch left behind
    }
    void answerStopWith(Answer a) {
        w->host().answerer = [this, a](const std::string& text, Icon icon, Buttons buttons,
                                       const std::string& title) {
            messages.push_back({text, icon, buttons, title});
            return text == kStopAndQuit ? a : Answer::OK;
        };
    }
};

void press(QObject* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
}

void click(QWidget* target, QPoint at = QPoint(3, 3), bool twice = false) {
    const QPointF global = target->mapToGlobal(QPointF(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    if (twice) {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
}

// A click posted as the window system delivers it: handled whenever the window next looks.
void postClick(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

TEST(Behaviour, BusyDuringTheBatchAndInputDropped) {
    Batch t;
    std::map<std::string, bool> enabled;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    t.run([&] {
        for (const char* name : {"RunCode", "addfile", "remove", "Combo1", "Text1", "SPE", "DsGr",
                                 "File1", "Dir1", "Drive1", "End", "Help", "About", "List1"})
            enabled[name] = t.get<QWidget>(name)->isEnabled();
        if (const QCursor* c = QApplication::overrideCursor()) cursor = c->shape();
        // a click on Go, keys and a click in the batch list during the batch go nowhere
        postClick(t.get<QPushButton>("RunCode"));
        postClick(t.get<QPushButton>("addfile"));
        press(t.get<QLineEdit>("Text1"), Qt::Key_A);
        click(t.get<QListWidget>("List1")->viewport());
    });
    for (const char* name : {"RunCode", "addfile", "remove", "Combo1", "Text1", "SPE", "DsGr",
                             "File1", "Dir1", "Drive1"})
        EXPECT_FALSE(enabled[name]) << name;
    for (const char* name : {"End", "Help", "About", "List1"}) EXPECT_TRUE(enabled[name]) << name;
    EXPECT_EQ(cursor, Qt::WaitCursor);

    EXPECT_EQ(t.statuses, (QStringList{t.path("one.odf") + " done", t.path("three.odf") + " done",
                                       t.path("two.odf") + " done", "Finished 3 files"}));
    EXPECT_TRUE(t.messages.empty());
    EXPECT_EQ(t.get<QLineEdit>("Text1")->text(), "*.dat");
    EXPECT_TRUE(t.texts("List1").isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (const char* name : {"RunCode", "addfile", "Combo1", "Text1", "SPE", "File1"})
        EXPECT_TRUE(t.get<QWidget>(name)->isEnabled()) << name;
}

TEST(Behaviour, EscapeStopsAfterTheFileBeingConverted) {
    Batch t;
    t.get<QCheckBox>("DsGr")->click();
    t.run([&] { press(t.get<QLineEdit>("Text1"), Qt::Key_Escape); });
    EXPECT_EQ(t.statuses, (QStringList{t.path("one.odf") + " done", "Stopped after 1 files",
                                       "Stopped: 1 done, 2 wait"}));
    EXPECT_EQ(trelvo::test::readBytes(t.file("one.odf")),
              " 0  5\r\n 1  10\r\n 2  200\r\n 3  30\r\n");
    EXPECT_FALSE(std::filesystem::exists(t.file("two.odf")));
    EXPECT_EQ(t.texts("List1"), (QStringList{"three.dat", "two.dat"}));
    EXPECT_EQ(t.texts("List2"), (QStringList{t.path("three.dat"), t.path("two.dat")}));
    // what is left is marked as not converted, in the batch list and its tooltips
    EXPECT_EQ(t.w->notConverted(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(t.get<QListWidget>("List1")->item(0)->font().italic());
    EXPECT_EQ(t.get<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_TRUE(t.get<QPushButton>("RunCode")->isEnabled());
    EXPECT_FALSE(t.w->quitting());

    // the marks follow the entries that stay; an added entry carries none
    t.get<QListWidget>("List1")->item(0)->setSelected(true);
    t.get<QPushButton>("remove")->click();
    EXPECT_EQ(t.texts("List1"), (QStringList{"two.dat"}));
    EXPECT_EQ(t.w->notConverted(), (std::vector<bool>{true}));
    t.get<QListWidget>("File1")->clearSelection();
    t.get<QListWidget>("File1")->item(0)->setSelected(true);
    t.get<QPushButton>("addfile")->click();
    EXPECT_EQ(t.w->notConverted(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.get<QListWidget>("List1")->item(1)->font().italic());

    // Go again converts the rest, and the marks go
    t.run();
    EXPECT_TRUE(t.w->notConverted().empty());
    EXPECT_EQ(t.statuses.last(), "Finished 2 files");
    EXPECT_TRUE(std::filesystem::exists(t.file("two.odf")));
}

TEST(Behaviour, KeyOrClickInThePlotEndsThePlotWait) {
    Batch t({"one.dat"});
    t.get<QCheckBox>("DsGr")->click();
    t.run();
    ASSERT_EQ(t.readingsAtStatus.size(), 2u);
    const long fullWait = t.readingsAtStatus[0]; // a second at a quarter of a second a reading
    EXPECT_GE(fullWait, 5);

    for (int how = 0; how < 2; ++how) {
        t.get<QListWidget>("File1")->selectAll();
        t.get<QPushButton>("addfile")->click();
        t.readingsAtStatus.clear();
        t.clock.readings = 0;
        t.run([&] {
            if (how == 0)
                press(t.get<QLineEdit>("Text1"), Qt::Key_Space);
            else
                click(t.w->plotWindow()->chartView()->viewport(), QPoint(20, 20));
        });
        ASSERT_EQ(t.readingsAtStatus.size(), 2u) << how;
        EXPECT_LT(t.readingsAtStatus[0], fullWait) << how;
        EXPECT_EQ(t.statuses.last(), "Finished 1 files");
    }
}

TEST(Behaviour, EndOrClosingDuringTheBatchAsks) {
    {
        Batch t;
        t.answerStopWith(Answer::No);
        t.run([&] { t.get<QPushButton>("End")->click(); });
        ASSERT_EQ(t.messages.size(), 1u);
        EXPECT_EQ(t.messages[0].text, kStopAndQuit);
        EXPECT_EQ(t.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(t.statuses.last(), "Finished 3 files");
        EXPECT_TRUE(t.w->isVisible());
        EXPECT_FALSE(t.w->quitting());
    }
    {
        Batch t;
        t.answerStopWith(Answer::Yes);
        t.run([&] { t.w->close(); });
        ASSERT_EQ(t.messages.size(), 1u);
        EXPECT_EQ(t.statuses.last(), "Stopped after 1 files");
        EXPECT_EQ(t.texts("List1").size(), 2);
        EXPECT_TRUE(t.w->quitting());
        EXPECT_FALSE(t.w->isVisible());
    }
}

TEST(Behaviour, PlotPlacedInsideTheScreen) {
    const QRect screen(0, 0, 1920, 1050); // a panel along the bottom
    const QSize plot(660, 480), least(420, 320);
    struct Case {
        QRect main, at;
    } cases[] = {
        {{100, 100, 500, 420}, {625, 105, 660, 480}},   // fits: as the layout says
        {{700, 300, 500, 420}, {1225, 315, 660, 480}},  // just fits
        {{900, 300, 500, 420}, {1425, 315, 495, 480}},  // narrower, clear of the main window
        {{1300, 300, 500, 420}, {636, 300, 660, 480}},  // no room right: left of it instead
        {{1300, 100, 500, 420}, {1260, 524, 660, 480}}, // below, where it fits whole
        {{1000, 0, 600, 800}, {336, 0, 660, 480}},      // tall: left, where the room is
        {{100, 680, 500, 420}, {625, 714, 660, 336}},   // lower: against the bottom
        {{100, 800, 500, 420}, {625, 730, 660, 320}},
        {{-300, -100, 500, 420}, {225, 0, 660, 480}}, // above the screen: to its top
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotPlace(c.main, plot, least, screen), c.at) << c.main.x() << " " << c.main.y();
    EXPECT_EQ(plotPlace({0, 0, 100, 100}, QSize(3000, 2000), QSize(2500, 1500), screen), screen);
    // beside, below or above, the largest: here below
    EXPECT_EQ(plotPlace({500, 0, 1100, 560}, plot, least, screen), QRect(500, 564, 660, 480));

    // 1024x700 with the main window in the middle: no room beside it; the plot lies over no
    // control of the main window, at most over the far side of a list
    const QRect small(0, 0, 1024, 700), main(273, 135, 478, 430);
    const QList<QRect> controls = {
        {273, 135, 478, 26},  // the caption
        {281, 161, 462, 60},  // captions, format list, drive list, Help, About, Add, Remove
        {281, 440, 462, 120}, // progress bar, options, Go, End
        {593, 380, 150, 60},  // the status line
    };
    for (const QSize& want : {plot, QSize(400, 300), QSize(900, 650)}) {
        const QRect at = plotPlace(main, want, least, small, controls);
        EXPECT_TRUE(small.contains(at)) << want.width();
        EXPECT_GE(at.width(), least.width() / 2);
        EXPECT_GE(at.height(), least.height() / 2);
        for (const QRect& c : controls) EXPECT_FALSE(at.intersects(c)) << want.width();
    }

    Window t;
    t.w->show();
    PlotView view;
    view.title = "t";
    view.labels = {" 0", " 1"};
    view.values = {1, 2};
    t.w->showPlot(view);
    SpecPlotWindow* p = t.w->plotWindow();
    EXPECT_TRUE(t.w->screen()->availableGeometry().contains(p->frameGeometry()));
    EXPECT_TRUE(p->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(p->chartView()->focusPolicy(), Qt::NoFocus);
}

TEST(Behaviour, TooltipsAndTitle) {
    Window t;
    const std::string longPath = "/tmp/data/cnf/background-of-the-long-run-17.odf done";
    t.w->session().setStatus(longPath);
    EXPECT_EQ(t.get<QLineEdit>("Text2")->toolTip(), QString::fromStdString(longPath));

    // the batch list shows an entry too long for it whole
    const std::string longName = "background-of-the-long-run-17-with-the-new-shield.cnf";
    trelvo::test::writeBytes(t.file(longName), "x");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    t.w->show();
    t.get<QListWidget>("File1")->selectAll();
    t.get<QPushButton>("addfile")->click();
    auto* list1 = t.get<QListWidget>("List1");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 2),
                     list1->viewport()->mapToGlobal(QPointF(5, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(list1->viewport(), &move);
    EXPECT_EQ(list1->toolTip(), QString::fromStdString(t.file(longName))); // the whole path

    EXPECT_EQ(t.w->windowTitle(), QString::fromUtf8("Trelvo \u2014 Genie2K *.cnf"));
    auto* combo = t.get<QComboBox>("Combo1");
    for (const char* item : {"Canberra S-100 *.mca", "Canberra 35/40 *.mca", "Shimadzu *.spc",
                             "Thermo-Scientific *.spc", "All", "Old TA Instr TGA/DSC"}) {
        const int at = combo->findText(item);
        combo->setCurrentIndex(at);
        emit combo->activated(at);
        EXPECT_EQ(t.w->windowTitle(), QString::fromUtf8("Trelvo \u2014 ") + item);
    }
    const int genie = combo->findText("Genie2K *.cnf");
    emit combo->activated(genie);
    t.get<QLineEdit>("Text1")->setText("*.xyz");
    EXPECT_EQ(t.w->windowTitle(), QString::fromUtf8("Trelvo \u2014 *.xyz"));
    t.get<QLineEdit>("Text1")->setText("*.chn");
    EXPECT_EQ(t.w->windowTitle(), QString::fromUtf8("Trelvo \u2014 ORTEC/Maestro *.chn"));

    // the format list's edit field, hidden under the pattern box, takes no focus; the pattern
    // box opens the list
    EXPECT_EQ(combo->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(combo->lineEdit()->focusPolicy(), Qt::NoFocus);
    t.w->show();
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QCoreApplication::sendEvent(t.get<QLineEdit>("Text1"), &altDown);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST(Behaviour, CaptionsToggleTheirBoxes) {
    Window t;
    t.w->show();
    auto *spe = t.get<QCheckBox>("SPE"), *spo = t.get<QCheckBox>("SPO");
    click(t.get<QLabel>("displayGraph"));
    EXPECT_TRUE(t.get<QCheckBox>("DsGr")->isChecked());
    EXPECT_TRUE(t.w->session().DsGr);
    click(t.get<QLabel>("displayGraph"));
    EXPECT_FALSE(t.w->session().DsGr);
    click(t.get<QLabel>("MakeSPO"));
    click(t.get<QLabel>("MakeSPE")); // the rule runs: ticking SPE unticks SPO
    EXPECT_TRUE(spe->isChecked());
    EXPECT_FALSE(spo->isChecked());
    EXPECT_FALSE(t.w->session().SPO);
    click(t.get<QLabel>("linlogLabel"));
    EXPECT_TRUE(t.w->session().LogScale);
    click(t.get<QLabel>("rDXP")); // hidden with its box: nothing happens
    EXPECT_FALSE(t.w->session().cDXP);
    click(t.get<QLabel>("Label3")); // a caption of no box
    for (const char* name : {"MakeSPE", "MakeSPO", "displayGraph", "linlogLabel", "rOMDAQ", "rDXP"})
        EXPECT_TRUE(t.get<QLabel>(name)->buddy()) << name;
}

TEST(Behaviour, FolderListByTreeLevels) {
    Window t;
    const std::string longName(60, 'w');
    for (const std::string& sub :
         {std::string("alpha"), std::string("beta"), std::string("Bravo"), longName})
        std::filesystem::create_directory(t.file(sub));
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    t.w->show();
    auto* dir1 = t.get<QListWidget>("Dir1");
    const QStringList names = t.texts("Dir1");
    for (const QString& n : names) EXPECT_FALSE(n.startsWith(' ')) << n.toStdString();
    const int depth = static_cast<int>(
        std::distance(t.dir.path().begin(), t.dir.path().end())); // "/", "tmp", ...
    ASSERT_EQ(names.size(), depth + 4);
    EXPECT_EQ(names.mid(depth),
              (QStringList{"alpha", "beta", "Bravo", QString::fromStdString(longName)}));
    const int rowHeight = dir1->visualItemRect(dir1->item(0)).height();
    for (int i = 0; i < dir1->count(); ++i) {
        EXPECT_EQ(dir1->visualItemRect(dir1->item(i)).height(), rowHeight) << i;
        EXPECT_EQ(dir1->item(i)->data(Qt::UserRole + 1).toInt(), std::min(i, depth)) << i;
    }

    // typing letters selects the next folder starting with them
    dir1->setFocus();
    dir1->keyboardSearch("b");
    EXPECT_EQ(dir1->currentItem()->text(), "beta");
    dir1->keyboardSearch("r");
    EXPECT_EQ(dir1->currentItem()->text(), "Bravo");
    EXPECT_EQ(t.w->folder().toStdString(), t.dir.path().string()); // only Enter opens one

    // a long name shows whole on hover, a short one gives the list's own tooltip
    auto hover = [&](int row) {
        const QPoint at = dir1->visualItemRect(dir1->item(row)).center();
        QMouseEvent ev(QEvent::MouseMove, QPointF(at), dir1->viewport()->mapToGlobal(QPointF(at)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dir1->viewport(), &ev);
        return dir1->toolTip();
    };
    dir1->scrollToTop();
    EXPECT_EQ(hover(depth + 3), QString::fromStdString(longName));
    EXPECT_EQ(hover(depth), "select folder");
}

TEST(Behaviour, OneTypefaceThroughout) {
    Window t;
    const QString family = t.w->font().family();
    EXPECT_EQ(t.w->font().pointSize(), 8);
    for (const QWidget* w : t.w->findChildren<QWidget*>())
        EXPECT_EQ(w->font().family(), family) << w->objectName().toStdString();
    EXPECT_EQ(t.get<QWidget>("RunCode")->width(), px(t.w, 975));
}

TEST(Behaviour, PlotShowsThePointUnderThePointerAndZooms) {
    EXPECT_EQ(zoomedRange(1, 101, 51, 1, 1, 101), std::make_pair(11.0, 91.0));
    EXPECT_EQ(zoomedRange(11, 91, 51, -1, 1, 101), std::make_pair(1.0, 101.0));
    EXPECT_EQ(zoomedRange(1, 101, 1, 1, 1, 101), std::make_pair(1.0, 81.0)); // at the edge
    const auto [a, b] = zoomedRange(1, 3, 2, 20, 1, 101);
    EXPECT_DOUBLE_EQ(b - a, 1); // never closer than one point

    Window t;
    t.w->show();
    PlotView view;
    view.title = "spectrum";
    for (int i = 0; i < 100; ++i) {
        view.labels.push_back(" " + std::to_string(i * 2));
        view.values.push_back(i == 40 ? 1234567.5 : 10);
    }
    view.yMax = 1234567.5;
    t.w->showPlot(view);
    QCoreApplication::processEvents(); // the chart lays itself out
    SpecPlotWindow* p = t.w->plotWindow();
    QChart* chart = p->chart();
    const auto toView = [&](double x, double y) {
        return p->chartView()->mapFromScene(
            chart->mapToScene(chart->mapToPosition(QPointF(x, y), p->series())));
    };
    EXPECT_EQ(p->pointText(toView(41, 10)), "80: 1234567.5");
    EXPECT_EQ(p->pointText(toView(1, 10)), "0: 10");
    EXPECT_EQ(p->pointText(QPoint(1, 1)), ""); // outside the plot area

    auto* viewport = p->chartView()->viewport();
    const QPoint at = toView(41, 10);
    QWheelEvent wheel(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(p->axisX()->min(), 1);
    EXPECT_LT(p->axisX()->max(), 100);
    EXPECT_LT(p->axisX()->min(), 41);
    EXPECT_GT(p->axisX()->max(), 41);
    EXPECT_EQ(p->pointText(toView(41, 10)), "80: 1234567.5"); // the point stays under it
    EXPECT_EQ(p->axisY()->max(), 1234567.5);                  // the vertical range stays
    click(viewport, at, true);
    EXPECT_EQ(p->axisX()->min(), 1);
    EXPECT_EQ(p->axisX()->max(), 100);
    // the drawing keeps no grid, ticks or labels
    EXPECT_FALSE(p->axisX()->labelsVisible());
    EXPECT_FALSE(p->axisX()->isGridLineVisible());
}

} // namespace
} // namespace trelvo::gui
