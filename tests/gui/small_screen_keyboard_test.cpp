// The window on small screens, at a larger scale and from the keyboard: access keys, Enter and
// Delete, the tab order, focus frames, the status line elided in the middle, messages that
// name their file, the layout scaled to fit, the plot kept clear of the main window's
// controls, the LOG hover, Help without a PDF viewer and the About box's icon.
#include "gui_support.h"

#include "gui/about.h"
#include "gui/manual_window.h"
#include "gui/qt_host.h"
#include "gui/qt_text.h"
#include "gui/spec_plot.h"
#include "gui/status_line.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace trelvo::gui {
namespace {

using test::Window;

// A window shown and active, so that its access keys work.
struct Shown : Window {
    // Showing and activating the window only queues events. They are run here so that the window
    // is active before a test sends its first key; an access key does nothing in a window that is
    // not active.
    Shown() {
        w->show();
        QApplication::setActiveWindow(w);
        w->activateWindow();
        QCoreApplication::processEvents();
    }
    // a button pressed by its access key is released a moment later (animateClick)
    void alt(Qt::Key key) {
        // The wait keeps the event loop running, which a plain sleep would not. The release and
        // its click arrive in that loop, so a check made right after the key press would still see
        // the old state.
        QTest::keyClick(w, key, Qt::AltModifier);
        QTest::qWait(150);
    }
    // Numbering from 100 gives the names equal length, so a list sorted by name has file i at row
    // i: row 7 is f107.cnf. The content is no spectrum, which is enough for tests that only move
    // names about. The folder is set after the writing, so that its listing finds the files.
    void files(int n) {
        for (int i = 0; i < n; ++i)
            trelvo::test::writeBytes(file("f" + std::to_string(100 + i) + ".cnf"), "x");
        w->setFolder(QString::fromStdString(dir.path().string()));
    }
};

// Takes the letter after the first ampersand, in upper case: "Sa&ve" gives V. A text without an
// ampersand, or with one as its last character, gives a null QChar, which equals no letter.
QChar accessKey(const QString& text) {
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
}

TEST(Keyboard, EveryButtonAndCaptionHasAnAccessKeyOfItsOwn) {
    Window t;
    // The table mixes buttons and captions, so an entry must name a QPushButton or a QLabel. A new
    // control with an access key needs a letter that no other row has.
    const std::pair<const char*, char> keys[] = {
        {"RunCode", 'G'},      {"addfile", 'A'},     {"End", 'E'},     {"remove", 'R'},
        {"Help", 'H'},         {"About", 'B'},       {"MakeSPE", 'S'}, {"MakeSPO", 'O'},
        {"displayGraph", 'P'}, {"linlogLabel", 'L'}, {"Label3", 'T'},  {"Label1", 'F'},
        {"Label2", 'N'},       {"rOMDAQ", 'M'},      {"rDXP", 'D'}};
    std::set<QChar> seen;
    for (const auto& [name, key] : keys) {
        // Looked up as a plain QWidget because the row does not say which kind it is; the cast to
        // QLabel then decides whose text is read.
        QWidget* w = t.get<QWidget>(name);
        ASSERT_TRUE(w) << name;
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                      : qobject_cast<QPushButton*>(w)->text();
        EXPECT_EQ(accessKey(text), QChar(key)) << name;
        // insert reports false in second when the letter is already in the set, which catches two
        // controls with the same key. Qt would treat such a key as ambiguous and click neither.
        EXPECT_TRUE(seen.insert(accessKey(text)).second) << name;
    }
    // the captions are the buddies of what they name
    EXPECT_EQ(t.get<QLabel>("Label3")->buddy(), t.get<QWidget>("Text1"));
    EXPECT_EQ(t.get<QLabel>("Label1")->buddy(), t.get<QWidget>("Dir1"));
    EXPECT_EQ(t.get<QLabel>("Label2")->buddy(), t.get<QWidget>("File1"));
    EXPECT_EQ(t.get<QLabel>("MakeSPE")->buddy(), t.get<QWidget>("SPE"));
}

TEST(Keyboard, AccessKeysWork) {
    Shown t;
    t.files(3);
    // A caption's key goes to its buddy: it takes the focus and, being a button, is clicked too.
    // So S ticks the SPE box, while T, F and N further down only move the focus.
    t.alt(Qt::Key_S);
    EXPECT_TRUE(t.w->session().SPE);
    t.alt(Qt::Key_O); // SPO unticks SPE
    EXPECT_TRUE(t.w->session().SPO);
    EXPECT_FALSE(t.w->session().SPE);
    t.alt(Qt::Key_P);
    EXPECT_TRUE(t.w->session().DsGr);
    t.alt(Qt::Key_L);
    EXPECT_TRUE(t.w->session().LogScale);
    // A second press undoes the first, so the steps below run with the plot and the log scale off
    // again.
    t.alt(Qt::Key_P);
    t.alt(Qt::Key_L);

    t.alt(Qt::Key_T);
    EXPECT_EQ(QApplication::focusWidget(), t.get<QWidget>("Text1"));
    t.alt(Qt::Key_F);
    EXPECT_EQ(QApplication::focusWidget(), t.get<QWidget>("Dir1"));
    t.alt(Qt::Key_N);
    EXPECT_EQ(QApplication::focusWidget(), t.get<QWidget>("File1"));

    t.get<QListWidget>("File1")->selectAll();
    t.alt(Qt::Key_A);
    EXPECT_EQ(t.texts("List1"), (QStringList{"f100.cnf", "f101.cnf", "f102.cnf"}));
    // Row 1 is f101.cnf, so the removal has to close a gap in the middle and leave the order of
    // the others alone.
    t.get<QListWidget>("List1")->item(1)->setSelected(true);
    t.alt(Qt::Key_R);
    EXPECT_EQ(t.texts("List1"), (QStringList{"f100.cnf", "f102.cnf"}));
    t.get<QListWidget>("List1")->clearSelection();
    // Emptying the list first matters: with entries left, G would start a real batch on files that
    // are no spectra.
    t.get<QListWidget>("List1")->selectAll();
    t.alt(Qt::Key_R);
    t.alt(Qt::Key_G); // an empty batch
    EXPECT_EQ(t.get<QLineEdit>("Text2")->text(), "Add files first !");
    t.alt(Qt::Key_H); // no manual here
    // One message in all, counted since the start of the test: the empty batch spoke only through
    // the status line, and the one box came from Help.
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].text.find("Trelvo.pdf"), std::string::npos);
    t.alt(Qt::Key_B);
    ASSERT_TRUE(t.w->aboutBox());
    EXPECT_TRUE(t.w->aboutBox()->isVisible());
    t.w->aboutBox()->close();
    // The About box was the active window until it closed. Without making the main window active
    // again, E might not reach its button.
    QApplication::setActiveWindow(t.w);
    t.alt(Qt::Key_E);
    EXPECT_FALSE(t.w->isVisible());
}

TEST(Keyboard, EnterAddsAndDeleteRemoves) {
    Shown t;
    t.files(3);
    auto* file1 = t.get<QListWidget>("File1");
    file1->setFocus();
    file1->item(0)->setSelected(true);
    file1->item(2)->setSelected(true);
    // Return and Enter are two different keys to Qt, the main one and the one on the number pad,
    // so both are tried.
    QTest::keyClick(file1, Qt::Key_Return);
    EXPECT_EQ(t.texts("List1"), (QStringList{"f100.cnf", "f102.cnf"}));
    // The selection in File1 outlives the adding, so the second key adds the same two files again.
    // Duplicates are allowed in the batch, which now reads f100, f102, f100, f102.
    QTest::keyClick(file1, Qt::Key_Enter);
    EXPECT_EQ(t.texts("List1").size(), 4);

    auto* list1 = t.get<QListWidget>("List1");
    list1->setFocus();
    // Rows 0 and 3 are the first f100 and the last f102. What stays is f102, f100, an order that
    // shows the rows were removed by position and not by name.
    list1->item(0)->setSelected(true);
    list1->item(3)->setSelected(true);
    QTest::keyClick(list1, Qt::Key_Delete);
    EXPECT_EQ(t.texts("List1"), (QStringList{"f102.cnf", "f100.cnf"}));
    // List2 has to lose the same number of rows as List1.
    EXPECT_EQ(t.texts("List2").size(), 2);
}

TEST(Keyboard, TabFollowsTheWorkflow) {
    Shown t;
    t.get<QWidget>("Text1")->setFocus();
    QStringList order{"Text1"};
    for (int i = 0; i < 12; ++i) {
        // The key goes to whichever widget has the focus now, so each press carries on from where
        // the last one landed. Twelve presses and the starting field make the thirteen names
        // compared below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Text1", "Drive1", "Dir1", "File1", "addfile", "List1", "remove",
                                  "SPE", "SPO", "DsGr", "LogScale", "RunCode", "End"}));
}

TEST(Keyboard, ListsShowAFocusFrame) {
    Shown t;
    t.files(2);
    for (const char* name : {"File1", "Dir1", "List1"}) {
        auto* list = t.get<QListWidget>(name);
        // The focus is parked in Text1 for the first picture, since a list that still had it would
        // be drawn with its frame both times.
        t.get<QWidget>("Text1")->setFocus();
        const QImage without = list->grab().toImage();
        list->setFocus();
        ASSERT_TRUE(list->hasFocus()) << name;
        const QImage with = list->grab().toImage();
        // the frame differs along the edge, not the entries inside
        EXPECT_NE(without.pixel(0, list->height() / 2), with.pixel(0, list->height() / 2)) << name;
        // Columns 0 and 1 are both sampled at half height, so the frame must be at least two
        // pixels wide on the left edge.
        EXPECT_NE(without.pixel(1, list->height() / 2), with.pixel(1, list->height() / 2)) << name;
        EXPECT_EQ(without.copy(4, 4, list->width() - 8, list->height() - 8).size(),
                  with.copy(4, 4, list->width() - 8, list->height() - 8).size());
    }
}

TEST(StatusLine, ElidedInTheMiddleKeepingTheName) {
    test::app(); // before any font, style or pixmap
    const QFontMetrics fm(layoutFont());
    const QString path = "/home/lab/measurements/2026/december/long-runs/background-17.odf done";
    // With room to spare the text comes back unchanged, without an ellipsis.
    EXPECT_EQ(elidePath(path, fm, 10000), path);
    // Half the full width forces a cut. The start of the path and the whole last part, with the
    // word after it, must survive, so the folders in between are what gives way.
    const int room = fm.horizontalAdvance(path) / 2;
    const QString shown = elidePath(path, fm, room);
    EXPECT_LE(fm.horizontalAdvance(shown), room);
    EXPECT_TRUE(shown.startsWith("/h")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("/background-17.odf done")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // a name too long for any folder to show: its end stays
    const QString tight = elidePath(path, fm, fm.horizontalAdvance("/background-17.odf"));
    // The room is that of the name without " done", so not even the last part fits whole. The
    // result then begins with the ellipsis and still keeps to the width.
    EXPECT_LE(fm.horizontalAdvance(tight), fm.horizontalAdvance("/background-17.odf"));
    EXPECT_TRUE(tight.startsWith(QChar(0x2026)));
    // no path: elided in the middle
    const QString words = "Finished 1234 files of a very long batch of files today";
    // There is no slash in the text, so there is no file name to protect and the ordinary middle
    // cut applies.
    EXPECT_TRUE(elidePath(words, fm, fm.horizontalAdvance(words) / 2).contains(QChar(0x2026)));

    Shown t;
    const std::string status =
        t.file("a-long-folder-name/and-another-one/spectrum-42.odf") + " done";
    t.w->session().setStatus(status);
    // The lookup is by the base class and static_cast checks nothing, so Text2 has to be created
    // as a StatusLine for shownText to be valid.
    auto* text2 = static_cast<StatusLine*>(t.get<QLineEdit>("Text2"));
    // text() and the tooltip carry the full status and only shownText() is shortened, so code that
    // reads the field back never meets an ellipsis.
    EXPECT_EQ(text2->text(), QString::fromStdString(status)); // the text stays whole
    EXPECT_EQ(text2->toolTip(), QString::fromStdString(status));
    EXPECT_TRUE(text2->shownText().endsWith("/spectrum-42.odf done"))
        << text2->shownText().toStdString();
    EXPECT_TRUE(text2->shownText().contains(QChar(0x2026)));
    text2->grab(); // drawn elided without fault
}

TEST(Messages, ReaderMessagesNameTheirFile) {
    test::app(); // before any font, style or pixmap
    // The arguments are the text, a title and the file concerned. With no title the program's name
    // stands in, with no file nothing is added, and CR LF becomes a single line feed.
    const ShownMessage none = shownMessage("Bad file\r\nskipped", "", "");
    EXPECT_EQ(none.title, "Trelvo");
    EXPECT_EQ(none.text, "Bad file\nskipped");
    // A file puts its bare name in the title and its full path above the text, with a blank line
    // between.
    const ShownMessage named = shownMessage("Bad file", "", "/data/run/one.cnf");
    EXPECT_EQ(named.title, QString::fromUtf8("Trelvo \u2014 one.cnf"));
    EXPECT_EQ(named.text, "/data/run/one.cnf\n\nBad file");
    const ShownMessage titled =
        shownMessage("In /data/run/one.cnf: bad", "Erro", "/data/run/one.cnf");
    EXPECT_EQ(titled.title, QString::fromUtf8("Erro \u2014 one.cnf"));
    EXPECT_EQ(titled.text, "In /data/run/one.cnf: bad"); // names it already

    // a reader's message during a batch, shown as a real message box
    Shown t;
    trelvo::test::writeBytes(t.file("broken.cnf"), "not a spectrum");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    t.get<QListWidget>("File1")->selectAll();
    t.get<QPushButton>("addfile")->click();
    // With no answerer set, the host puts up a real modal box, and the click on RunCode further
    // down does not return until that box is closed.
    t.w->host().answerer = nullptr;
    QStringList titles, texts;
    QTimer closer;
    // The timer fires inside the box's own event loop, the only place where code can run while
    // RunCode is blocked. It keeps ticking, so several boxes in one batch are recorded and closed
    // one after another. A modal window of another kind is left alone and would hold the test up.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titles << box->windowTitle();
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(5);
    t.get<QPushButton>("RunCode")->click();
    closer.stop();
    // The loop below passes on an empty list, so at least one message is required first.
    ASSERT_FALSE(titles.isEmpty()) << "the broken file gave no message";
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_TRUE(titles[i].endsWith(QString::fromUtf8("\u2014 broken.cnf")))
            << titles[i].toStdString();
        EXPECT_TRUE(texts[i].contains(QString::fromStdString(t.file("broken.cnf"))))
            << texts[i].toStdString();
    }
    // the window's own question names no file
    EXPECT_EQ(t.w->messageSubject(), "");
}

TEST(SmallScreen, TheLayoutShrinksAsAWholeToFit) {
    Window t;
    const QRect runAt = t.get<QWidget>("RunCode")->geometry();
    const QSize full = t.w->size();
    // where it fits, nothing moves
    EXPECT_EQ(t.w->scaleToFit(QRect(0, 0, 1024, 700)), 1.0);
    t.w->fitInto(QRect(0, 0, 1024, 700));
    EXPECT_EQ(t.get<QWidget>("RunCode")->geometry(), runAt);
    EXPECT_EQ(t.w->size(), full);

    // a screen too small: the window, its frame counted, fits, and keeps its proportions
    const QRect small(0, 0, full.width() * 3 / 4, full.height() * 3 / 4);
    const double k = t.w->scaleToFit(small);
    EXPECT_LT(k, 0.75);
    EXPECT_GT(k, 0.6);
    t.w->fitInto(small);
    EXPECT_LE(t.w->width(), small.width());
    EXPECT_LE(t.w->height() + px(t.w, kFrameHeight) / k * k, small.height() + 1);
    const double ratio = static_cast<double>(full.width()) / full.height();
    // Width and height shrink by one factor, so their ratio holds; the 0.02 allows for rounding to
    // whole pixels.
    EXPECT_NEAR(static_cast<double>(t.w->width()) / t.w->height(), ratio, 0.02);
    for (const char* name : {"RunCode", "End", "SPO", "LogScale", "Text2", "List1"}) {
        const QWidget* c = t.get<QWidget>(name);
        EXPECT_TRUE(t.w->rect().contains(c->geometry())) << name;
    }
    const QRect run = t.get<QWidget>("RunCode")->geometry();
    // Position and width are each rounded to whole pixels, hence a tolerance of 1.5 and not an
    // exact match.
    EXPECT_NEAR(run.left(), runAt.left() * k, 1.5);
    EXPECT_NEAR(run.width(), runAt.width() * k, 1.5);
    // The type shrinks with the controls, or captions would no longer fit them. The unscaled size
    // is the 8 points checked at the end.
    EXPECT_LT(t.w->font().pointSizeF(), 8);

    // the tall window of the two-column format fits too
    t.get<QLineEdit>("Text1")->setText("*.odf");
    auto* combo = t.get<QComboBox>("Combo1");
    const int odf = combo->findText("OriginLab (X,Y) *.odf");
    combo->setCurrentIndex(odf);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user. It is emitted by hand so that the window lays itself out for the new format.
    emit combo->activated(odf);
    t.w->fitInto(small);
    EXPECT_LE(t.w->height() + px(t.w, kFrameHeight), small.height() + 2);

    // back on a large screen: as the layout says
    const int normal = combo->findText("Genie2K *.cnf");
    emit combo->activated(normal);
    t.w->fitInto(QRect(0, 0, 1600, 1000));
    // Exact equality after two shrinkings: positions have to be worked out from the unscaled
    // layout. Scaling up the shrunk and rounded ones could leave a control a pixel off. The screen
    // is larger than needed, yet the window does not grow past its designed size.
    EXPECT_EQ(t.get<QWidget>("RunCode")->geometry(), runAt);
    EXPECT_EQ(t.w->size(), full);
    EXPECT_EQ(t.w->font().pointSize(), 8);
}

TEST(SmallScreen, ShownOnTheScreenAndLeftWhereTheUserPutsIt) {
    Window t;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    t.w->move(screen.right() - 50, screen.bottom() - 50); // mostly off the screen
    t.w->show();
    QCoreApplication::processEvents();
    // frameGeometry counts the title bar and borders, so the whole window must have been brought
    // back and not just its contents.
    EXPECT_TRUE(screen.contains(t.w->frameGeometry()));
    // moved off it by the user: an option change leaves it there
    t.w->move(screen.right() - 50, 10);
    // Ticking an option may lay the window out again. The correction made on first showing must
    // not be repeated then, or the window would jump away from where the user put it.
    t.get<QCheckBox>("SPE")->click();
    EXPECT_EQ(t.w->pos(), QPoint(screen.right() - 50, 10));
}

TEST(SmallScreen, ThePlotIsLargeEnoughAndLeavesGoEndAndTheStatusInSight) {
    Shown t;
    const QRect screen = t.w->screen()->availableGeometry();
    // the main window in the middle of the screen: no room beside it
    t.w->move(screen.center() - QPoint(t.w->width() / 2, t.w->height() / 2));
    QCoreApplication::processEvents();
    QWidget* focus = t.get<QWidget>("File1");
    focus->setFocus();
    PlotView view;
    view.title = "t";
    view.labels = {" 0", " 1"};
    view.values = {1, 2};
    view.yMax = 2;
    // The plot is shown twice because the second file must reuse the window: a fresh one would
    // start its raise count again, and the check for 2 would fail.
    for (int plot = 1; plot <= 2; ++plot) {
        t.w->showPlot(view);
        SpecPlotWindow* p = t.w->plotWindow();
        const QRect at = p->frameGeometry();
        EXPECT_TRUE(screen.contains(at));
        EXPECT_GE(p->width(), kSmallestPlot.width());
        EXPECT_GE(p->height(), kSmallestPlot.height());
        // These rectangles are in screen coordinates, like the plot's frame, so they can be
        // compared directly.
        for (const QRect& c : t.w->keptInSight())
            EXPECT_FALSE(at.intersects(c))
                << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " over "
                << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        // raised for every new file, the keyboard left where it was
        EXPECT_EQ(p->raises(), plot);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

TEST(Plot, LogHoverShowsTheCount) {
    test::app(); // before any font, style or pixmap
    // Raising 10 to the stored logarithm may give a hair less or more than 200, so the text has to
    // be rounded back to the count, without losing the .5 in the next case.
    EXPECT_EQ(countText(std::log10(200.0), true), "200");
    EXPECT_EQ(countText(std::log10(1234567.5), true), "1234567.5");
    // The logarithm of 1 is 0, and a count of 0 is drawn at 0 too, so the height alone cannot tell
    // them apart and the text says both. A negative height is given as it stands.
    EXPECT_EQ(countText(0, true), "0 or 1");
    EXPECT_EQ(countText(-3, true), "-3");
    EXPECT_EQ(countText(2.5, false), "2.5");

    Window t;
    t.w->show();
    PlotView view;
    view.title = "log";
    view.logScale = true;
    for (int i = 0; i < 10; ++i) {
        view.labels.push_back(" " + std::to_string(i));
        // A quotient of natural logarithms, about 3.176, may differ from log10 in its last bits;
        // the hover must still read 1500.
        view.values.push_back(std::log(1500.0) / std::log(10.0));
    }
    view.yMax = 4;
    t.w->showPlot(view);
    QCoreApplication::processEvents();
    SpecPlotWindow* p = t.w->plotWindow();
    // Three steps lead from a value to a mouse position: chart coordinates, scene coordinates,
    // then pixels of the view. The height of 1 lies well below the curve at 3.176, so hovering
    // anywhere in the column is enough.
    const QPoint at = p->chartView()->mapFromScene(
        p->chart()->mapToScene(p->chart()->mapToPosition(QPointF(5, 1), p->series())));
    // Points are placed from x = 1, so x = 5 is the fifth point, whose label is " 4"; its leading
    // space is dropped.
    EXPECT_EQ(p->pointText(at), "4: 1500");
}

TEST(Help, WithoutAPdfViewerTheManualShowsInAWindow) {
    Window t;
    trelvo::test::writeBytes(t.file("manual.md"), "# Trelvo user manual\n\nSome *help*.\n");
    t.w->pdfViewerInstalled = [] { return false; };
    // Candidates are tried in turn. An empty name and a file that does not exist must be passed
    // over quietly for the third to be shown.
    t.w->manualMarkdown = {QString(), QString::fromStdString(t.file("missing.md")),
                           QString::fromStdString(t.file("manual.md"))};
    t.get<QPushButton>("Help")->click();
    EXPECT_TRUE(t.messages.empty());
    ASSERT_TRUE(t.w->manualWindow());
    EXPECT_TRUE(t.w->manualWindow()->isVisible());
    auto* browser = t.w->manualWindow()->findChild<QTextBrowser*>("manualText");
    ASSERT_TRUE(browser);
    // The plain text has lost the # and the asterisks, which shows that the file was read as
    // Markdown and not as bare text.
    EXPECT_TRUE(browser->toPlainText().startsWith("Trelvo user manual"));
    EXPECT_TRUE(browser->toPlainText().contains("Some help."));
    t.get<QPushButton>("Help")->click(); // the same window again
    // A second click brings back the existing window; one made per click would be found here as a
    // second child.
    EXPECT_EQ(t.w->findChildren<ManualWindow*>().size(), 1);

    // no viewer and no Markdown either: the message, as before
    Window u;
    u.w->pdfViewerInstalled = [] { return false; };
    u.get<QPushButton>("Help")->click();
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_FALSE(u.w->manualWindow());
}

TEST(About, TheIconGrowsWithTheScale) {
    test::app(); // before any font, style or pixmap
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    for (double ratio : {1.0, 1.5, 2.0}) {
        const QPixmap p = iconPixmap(icon, 32, ratio);
        // The size is in device pixels: 32 at a ratio of 1.5 is 48. With the ratio stored in the
        // pixmap it is still drawn as 32 wide, only sharper.
        EXPECT_EQ(p.size(), QSize(qRound(32 * ratio), qRound(32 * ratio))) << ratio;
        EXPECT_EQ(p.devicePixelRatio(), ratio);
    }
    Window t;
    t.get<QPushButton>("About")->click();
    const QLabel* picture = t.w->aboutBox()->findChild<QLabel*>("picIcon");
    const QPixmap shown = picture->pixmap();
    // Dividing by the pixmap's own ratio gives the size on the page, which must match the layout
    // at any screen scale.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(),
              QSize(px(t.w->aboutBox(), 480), px(t.w->aboutBox(), 480)));

    // a screen narrower than the box: the texts wrap and the buttons stay on it
    AboutBox* about = t.w->aboutBox();
    const int natural = about->width();
    // Two thirds of the natural width cannot hold the description on one line, so it has to wrap.
    about->fitInto(QRect(0, 0, natural * 2 / 3, 800));
    EXPECT_LE(about->width(), natural * 2 / 3);
    EXPECT_TRUE(about->rect().contains(about->findChild<QPushButton*>("cmdOK")->geometry()));
    EXPECT_TRUE(about->findChild<QLabel*>("lblDescription")->wordWrap());
    about->fitInto(QRect(0, 0, 3000, 2000));
    // Given room again, the box returns to its first width; it neither stays narrow nor spreads
    // over the 3000 pixels.
    EXPECT_EQ(about->width(), natural);
}

TEST(BatchList, AddFilesScrollsToWhatItAdded) {
    Shown t;
    t.files(40);
    auto* file1 = t.get<QListWidget>("File1");
    auto* list1 = t.get<QListWidget>("List1");
    file1->selectAll();
    t.get<QPushButton>("addfile")->click();
    file1->clearSelection();
    file1->item(7)->setSelected(true);
    // f107.cnf is added a second time and becomes entry 41, at the end of a list too long to show
    // whole, so it is visible only if adding scrolled there.
    t.get<QPushButton>("addfile")->click();
    QCoreApplication::processEvents();
    const QRect last = list1->visualItemRect(list1->item(list1->count() - 1));
    EXPECT_TRUE(list1->viewport()->rect().contains(last));
    // the tooltip of an entry is its whole path
    QMouseEvent move(QEvent::MouseMove, QPointF(last.center()),
                     list1->viewport()->mapToGlobal(QPointF(last.center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The event goes straight to the viewport, which is where a list gets its mouse moves, so the
    // real pointer need not be moved. Its position is in viewport coordinates, as visualItemRect
    // gives them.
    QCoreApplication::sendEvent(list1->viewport(), &move);
    EXPECT_EQ(list1->toolTip(), QString::fromStdString(t.file("f107.cnf")));
}

} // namespace
} // namespace trelvo::gui
