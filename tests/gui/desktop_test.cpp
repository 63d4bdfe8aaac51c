// The window as a desktop tool: it resizes with the layout as its smallest size, the plot
// stays in view, names are elided in their middle, the batch list shows each entry's state,
// the keyboard acts from the selection after a refill, Help shows the built-in manual, a LOG
// plot below 1 says so, and the folder tree notices new folders.
#include "gui_support.h"

#include "app/convert.h"
#include "gui/manual_window.h"
#include "gui/qt_text.h"
#include "gui/spec_plot.h"
#include "gui/status_line.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace trelvo::gui {
namespace {

using test::Window;

std::map<QString, QRect> places(const Window& t) {
    std::map<QString, QRect> out;
    for (const QWidget* c : t.w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->property("units").isValid()) out[c->objectName()] = c->geometry();
    return out;
}

TEST(Desktop, TheWindowGrowsFromTheLayoutAndItsControlsFollowTheirEdges) {
    Window t;
    t.w->show();
    QCoreApplication::processEvents();
    const QSize least = t.w->size();
    EXPECT_EQ(t.w->minimumSize(), least);
    EXPECT_EQ(t.w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const std::map<QString, QRect> at = places(t);

    // 300 wider (a third for each column) and 200 taller
    t.w->resize(least + QSize(300, 200));
    QCoreApplication::processEvents();
    const std::map<QString, QRect> grown = places(t);
    struct Case {
        const char* name;
        int dx, dy, dw, dh;
    } cases[] = {
        {"Label3", 0, 0, 0, 0},      {"Label2", 0, 0, 0, 0},           {"Combo1", 0, 0, 100, 0},
        {"Text1", 0, 0, 100, 0},     {"File1", 0, 0, 100, 200},        {"Label1", 100, 0, 0, 0},
        {"Drive1", 100, 0, 100, 0},  {"Dir1", 100, 0, 100, 200},       {"List1", 200, 0, 100, 200},
        {"Text2", 200, 200, 100, 0}, {"ProgressBar1", 0, 200, 300, 0}, {"addfile", 300, 0, 0, 0},
        {"remove", 300, 0, 0, 0},    {"Help", 300, 0, 0, 0},           {"About", 300, 0, 0, 0},
        {"RunCode", 300, 200, 0, 0}, {"End", 300, 200, 0, 0},          {"SPE", 0, 200, 0, 0},
        {"SPO", 0, 200, 0, 0},       {"DsGr", 0, 200, 0, 0},           {"LogScale", 0, 200, 0, 0},
        {"MakeSPE", 0, 200, 0, 0},   {"linlogLabel", 0, 200, 0, 0},
    };
    for (const Case& c : cases) {
        const QRect was = at.at(c.name), now = grown.at(c.name);
        EXPECT_EQ(now,
                  QRect(was.x() + c.dx, was.y() + c.dy, was.width() + c.dw, was.height() + c.dh))
            << c.name;
    }
    // on a screen smaller than the window: made smaller, not below the layout's size
    t.w->fitInto(QRect(0, 0, least.width() + 100, 2000));
    EXPECT_LE(t.w->frameGeometry().width(), least.width() + 100);
    EXPECT_EQ(t.w->height(), least.height() + 200);
    // shrunk back: every control at its layout place again
    t.w->resize(least);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(t), at);

    // the two-column format's taller layout: a window at its smallest follows it, a larger
    // one keeps its size, and the bottom row keeps to the bottom
    auto* combo = t.get<QComboBox>("Combo1");
    const int odf = combo->findText("OriginLab (X,Y) *.odf");
    emit combo->activated(odf);
    QCoreApplication::processEvents();
    const QSize tall = t.w->size();
    EXPECT_GT(tall.height(), least.height());
    EXPECT_EQ(t.w->minimumSize(), tall);
    const QRect dxpAt = t.get<QWidget>("cDXP")->geometry();
    t.w->resize(tall + QSize(90, 120));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.get<QWidget>("cDXP")->geometry(), dxpAt.translated(0, 120));
    emit combo->activated(combo->findText("Genie2K *.cnf"));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.w->size(), tall + QSize(90, 120));
    EXPECT_EQ(t.w->minimumSize(), least);
}

TEST(Desktop, ThePlotAtLeastItsSmallestOverTheMainWindowLeavesGoEndAndStatusInSight) {
    // 1024x700 at 100 %, the main window in the middle: no room beside it
    const QRect screen(0, 0, 1024, 700), main(273, 135, 478, 430);
    const QRect caption(273, 135, 478, 26), status(593, 380, 150, 20), goEnd(673, 470, 70, 90);
    const QList<QRect> controls = {caption, {281, 161, 462, 60}, {281, 440, 462, 120}, status};
    const QList<QRect> inSight = {caption, status, goEnd};
    for (const QSize& want : {QSize(660, 480), QSize(400, 280), QSize(900, 650)}) {
        const QRect at = plotPlace(main, want, kSmallestPlot, screen, controls, inSight);
        EXPECT_TRUE(screen.contains(at)) << want.width();
        EXPECT_GE(at.width(), kSmallestPlot.width()) << want.width();
        EXPECT_GE(at.height(), kSmallestPlot.height()) << want.width();
        for (const QRect& c : inSight) EXPECT_FALSE(at.intersects(c)) << want.width();
    }
    // where it fits clear of every control, it still does so
    const QRect roomy(0, 0, 1600, 1000);
    const QRect beside = plotPlace(main, QSize(660, 480), kSmallestPlot, roomy, controls, inSight);
    EXPECT_FALSE(beside.intersects(main));
}

TEST(Desktop, NamesAreElidedInTheirMiddleKeepingTheEndAndDone) {
    Window t;
    t.w->show();
    auto* text2 = static_cast<StatusLine*>(t.get<QLineEdit>("Text2"));
    for (const std::string name : {"000_1110C_backgr.odf", "000_1110C_background_of_the_run.odf"}) {
        const std::string status = t.file(name) + " done";
        t.w->session().setStatus(status);
        const QString shown = text2->shownText();
        EXPECT_TRUE(shown.endsWith(QString::fromStdString(name.substr(name.size() - 7)) + " done"))
            << shown.toStdString();
        EXPECT_LE(text2->fontMetrics().horizontalAdvance(shown), text2->width());
        EXPECT_EQ(text2->text(), QString::fromStdString(status)); // the text itself whole
        EXPECT_EQ(text2->toolTip(), QString::fromStdString(status));
    }
    // the lists keep a name's start and end: their entries are no wider than the list (no
    // scrolling sideways), and follow it when the window grows
    for (const char* list : {"File1", "List1", "Dir1"})
        EXPECT_EQ(t.get<QListWidget>(list)->textElideMode(), Qt::ElideMiddle) << list;
    const std::string longName = "000_1110C_background_of_the_long_run_with_the_new_shield.cnf";
    trelvo::test::writeBytes(t.file(longName), "x");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    auto* file1 = t.get<QListWidget>("File1");
    QCoreApplication::processEvents();
    const auto entryWidth = [&] {
        file1->doItemsLayout();
        return file1->visualItemRect(file1->item(0)).width();
    };
    const int narrow = entryWidth();
    EXPECT_LE(narrow, file1->viewport()->width());
    EXPECT_EQ(file1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    t.w->resize(t.w->size() + QSize(600, 0));
    QCoreApplication::processEvents();
    EXPECT_GT(entryWidth(), narrow + 150);
    EXPECT_LE(entryWidth(), file1->viewport()->width());
}

// A text file of counts, converted by the driver without a reader.
const char* const kCounts = "       5      10     200      30\r\n";

TEST(Desktop, TheBatchListShowsEachEntrysStateAndTheStatusWhatWasNotConverted) {
    Window t;
    for (const char* n : {"a-one.dat", "b-two.dat", "c-three.dat"})
        trelvo::test::writeBytes(t.file(n), kCounts);
    std::filesystem::create_directory(t.file("b-two.odf")); // its output cannot be written
    t.get<QLineEdit>("Text1")->setText("*.dat");
    t.w->show();
    t.get<QListWidget>("File1")->selectAll();
    t.get<QPushButton>("addfile")->click();
    auto* list1 = t.get<QListWidget>("List1");
    auto* bar = t.get<QProgressBar>("ProgressBar1");
    QStringList seen; // the states and the bar's text when the failure is shown
    t.w->host().answerer = [&](const std::string& text, Icon icon, Buttons buttons,
                               const std::string& title) {
        t.messages.push_back({text, icon, buttons, title});
        for (int i = 0; i < list1->count(); ++i)
            seen << list1->item(i)->text() + "=" +
                        QString::number(list1->item(i)->data(kEntryStateRole).toInt());
        seen << bar->text();
        // the failed entry's tooltip: its path, and the message
        const QPointF at = list1->visualItemRect(list1->item(1)).center();
        QMouseEvent move(QEvent::MouseMove, at, list1->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list1->viewport(), &move);
        seen << list1->toolTip().section('\n', 0, 2);
        return Answer::OK;
    };
    std::vector<QString> progressTexts;
    QObject::connect(bar, &QProgressBar::valueChanged,
                     [&] { progressTexts.push_back(bar->text()); });
    t.get<QPushButton>("RunCode")->click();

    ASSERT_EQ(t.messages.size(), 1u);
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen.mid(0, 4),
              (QStringList{"a-one.dat=1", "b-two.dat=2", "c-three.dat=0", "1 of 3"}));
    EXPECT_EQ(seen[4], QString::fromStdString(t.file("b-two.dat")) + " (not converted)\n\n" +
                           QString::fromStdString(t.messages[0].text).section("\r\n", 0, 0));
    ASSERT_FALSE(progressTexts.empty());
    EXPECT_EQ(progressTexts.front(), "1 of 3");
    // the lists emptied, as ever; the status says where the batch stopped, its tooltip which
    // files were not converted
    EXPECT_EQ(list1->count(), 0);
    EXPECT_EQ(t.w->session().statusText, "Stopped at b-two.dat: 1 converted, 2 not converted");
    EXPECT_EQ(t.get<QLineEdit>("Text2")->toolTip(),
              QString::fromStdString("Not converted:\n" + t.file("b-two.dat") + "\n" +
                                     t.file("c-three.dat")));
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(trelvo::test::readBytes(t.file("a-one.odf")).size() > 0, true);
    EXPECT_FALSE(std::filesystem::exists(t.file("c-three.odf")));

    // a status set afterwards has its own tooltip again
    t.get<QListWidget>("File1")->selectAll();
    t.get<QPushButton>("addfile")->click();
    EXPECT_EQ(t.get<QLineEdit>("Text2")->toolTip(), "");
}

// Every file of a folder, by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file())
            out[e.path().filename().string()] = trelvo::test::readBytes(e.path().string());
    return out;
}

TEST(Desktop, AWindowBatchWritesTheBytesOfTheTerminalConverter) {
    const std::map<std::string, std::string> inputs = {
        {"a.cnf", test::cnfFile({0, 0, 5, 10, 200, 1500, 30, 7})},
        {"b.dat", "       5      10     200      30\r\n       1       0       2       9\r\n"},
        {"c.spe", "$SPEC_ID:\r\nx\r\n$DATA:\r\n0 3\r\n4\r\n5\r\n6\r\n7\r\n"},
        {"d.odf", " 1  2.5\r\n 2  3\r\n 3  .25\r\n"},
    };
    for (const char* box : {"SPE", "SPO", ""}) {
        Window t;
        for (const auto& [name, bytes] : inputs) trelvo::test::writeBytes(t.file(name), bytes);
        // the window: every file of the folder, with the plot in the log mode
        t.get<QLineEdit>("Text1")->setText("*.cnf;*.dat;*.spe");
        t.w->setFolder(QString::fromStdString(t.dir.path().string()));
        t.w->show();
        if (*box) t.get<QCheckBox>(box)->click();
        t.get<QCheckBox>("DsGr")->click();
        t.get<QCheckBox>("LogScale")->click();
        t.get<QListWidget>("File1")->selectAll();
        t.get<QPushButton>("addfile")->click();
        t.get<QPushButton>("RunCode")->click();
        for (const auto& m : t.messages) ADD_FAILURE() << box << ": " << m.text;
        const std::map<std::string, std::string> byWindow = filesOf(t.dir.path());
        EXPECT_GT(byWindow.size(), inputs.size() + 2) << box;

        // the terminal converter on the same inputs, in the same place
        for (const auto& [name, bytes] : byWindow)
            if (!inputs.count(name)) std::filesystem::remove(t.file(name));
        ConvertOptions o;
        o.spe = std::string(box) == "SPE";
        o.spo = std::string(box) == "SPO";
        std::vector<std::string> files;
        for (const char* name : {"a.cnf", "b.dat", "c.spe"}) files.push_back(t.file(name));
        EXPECT_TRUE(convertFiles(files, o).ok()) << box;
        EXPECT_EQ(filesOf(t.dir.path()), byWindow) << box;
    }
}

void key(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
}

TEST(Desktop, AfterARefillTheFirstKeyActsFromTheSelection) {
    Window t;
    for (int i = 0; i < 60; ++i)
        trelvo::test::writeBytes(t.file("f" + std::to_string(100 + i) + ".cnf"), "x");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    t.w->show();
    auto* file1 = t.get<QListWidget>("File1");
    file1->setFocus();

    // nothing selected: End selects the last file, Down the first
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    key(file1, Qt::Key_End);
    EXPECT_EQ(file1->currentRow(), 59);
    ASSERT_EQ(file1->selectedItems().size(), 1);
    EXPECT_EQ(file1->selectedItems().front()->text(), "f159.cnf");
    file1->clearSelection();
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    key(file1, Qt::Key_Down);
    EXPECT_EQ(file1->selectedItems().front()->text(), "f100.cnf");

    // a selection survives the refill of its folder, and the keys go on from it; the list
    // shows its top
    file1->setCurrentRow(40, QItemSelectionModel::ClearAndSelect);
    file1->scrollToBottom();
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    EXPECT_EQ(file1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(file1->currentRow(), 40);
    key(file1, Qt::Key_Down);
    EXPECT_EQ(file1->selectedItems().front()->text(), "f141.cnf");

    // a one-file list: Down and Enter add the file
    Window u;
    trelvo::test::writeBytes(u.file("only.cnf"), "x");
    u.w->setFolder(QString::fromStdString(u.dir.path().string()));
    u.w->show();
    auto* only = u.get<QListWidget>("File1");
    only->setFocus();
    key(only, Qt::Key_Down);
    key(only, Qt::Key_Return);
    EXPECT_EQ(u.texts("List1"), QStringList{"only.cnf"});
}

TEST(Desktop, HelpShowsTheBuiltInManualWhereNoPdfIsFound) {
    for (const bool viewer : {true, false}) {
        Window t;
        t.w->pdfViewerInstalled = [viewer] { return viewer; };
        t.w->manualMarkdown = {QString::fromStdString(t.file("missing.md")),
                               QString::fromLatin1(kBuiltInManual)};
        t.get<QPushButton>("Help")->click();
        EXPECT_TRUE(t.messages.empty()) << viewer;
        ASSERT_TRUE(t.w->manualWindow()) << viewer;
        auto* browser = t.w->manualWindow()->findChild<QTextBrowser*>("manualText");
        ASSERT_TRUE(browser);
        EXPECT_TRUE(browser->toPlainText().contains("Trelvo")) << viewer;
        EXPECT_GT(browser->toPlainText().size(), 1000) << viewer;
    }
}

TEST(Desktop, ALogPlotBelowOneSaysSo) {
    Window t;
    t.w->show();
    PlotView view;
    view.title = "t";
    view.labels = {" 1", " 2"};
    view.values = {std::log10(0.5), std::log10(0.25)};
    view.logScale = true;
    view.yMax = 0;
    t.w->showPlot(view);
    SpecPlotWindow* p = t.w->plotWindow();
    EXPECT_EQ(p->notice(), "All values are below 1: on the LOG scale none lies above 0");
    view.logScale = false;
    view.values = {0.5, 0.25};
    view.yMax = 0.5;
    t.w->showPlot(view);
    EXPECT_EQ(p->notice(), "");
}

TEST(Desktop, TheFolderTreeNoticesANewFolderWhenItsParentIsOpenedAgain) {
    Window t;
    const std::string inner = t.file("inner");
    std::filesystem::create_directory(inner);
    t.w->setFolder(QString::fromStdString(inner));
    auto* dir1 = t.get<QListWidget>("Dir1");
    const auto shown = [&](const char* name) {
        return !dir1->findItems(name, Qt::MatchExactly).isEmpty();
    };
    std::filesystem::create_directory(t.file("made-later"));
    std::filesystem::create_directory(inner + "/made-inside");
    EXPECT_FALSE(shown("made-later"));
    // the parent opened again
    const QList<QListWidgetItem*> parent =
        dir1->findItems(QString::fromStdString(t.dir.path().filename().string()), Qt::MatchExactly);
    ASSERT_EQ(parent.size(), 1);
    emit dir1->itemActivated(parent.front());
    EXPECT_TRUE(shown("made-later"));
    // the open folder opened again
    emit dir1->itemActivated(dir1->findItems("inner", Qt::MatchExactly).front());
    EXPECT_TRUE(shown("made-inside"));
}

} // namespace
} // namespace trelvo::gui
