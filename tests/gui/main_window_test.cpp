/*
 * Drives a main window through its child widgets, looked up by object name, and checks the outcome
 * in the widgets, in the session state and in the recorded message boxes. Each test builds its own
 * Window, so folder, lists and messages start fresh. Tests that read File1 write their files first
 * and then call setFolder() again, because the fixture has already filled the window from a still
 * empty folder. choose() and select() do by code what a user does by hand in the format list and
 * the file lists.
 */
#include "gui_support.h"

#include "app/catalog.h"
#include "gui/about.h"
#include "gui/qt_text.h"
#include "gui/spec_plot.h"

#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QValueAxis>
#include <filesystem>
#include <gtest/gtest.h>

namespace trelvo::gui {
namespace {

using test::Window;

// Picks a format by its exact item text. The ASSERT needs a void function and leaves only this
// helper, so after an unknown item the calling test still goes on.
void choose(Window& t, const char* item) {
    auto* combo = t.get<QComboBox>("Combo1");
    const int at = combo->findText(item);
    ASSERT_GE(at, 0) << item;
    combo->setCurrentIndex(at);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so the
    // signal is raised by hand after the index is set.
    emit combo->activated(at);
}

// Makes the given rows the whole selection, whatever was selected before. The rows must exist:
// item() returns null for a row out of range.
void select(QListWidget* list, const std::vector<int>& rows) {
    list->clearSelection();
    for (int r : rows) list->item(r)->setSelected(true);
}

// The captions and buttons read as the layout has them, each with an access key (the letter
// after "&") of its own.
TEST(MainWindow, ControlsHaveTheirNamesTextsAndPlaces) {
    Window t;
    struct Control {
        const char* name;
        const char* text;
        int left, top, width, height;
    } controls[] = {
        {"Label3", "File &Types:", 120, 240, 1935, 255},
        {"Label1", "&Folders:", 2520, 240, 2055, 255},
        {"Label2", "File &Names:", 120, 1000, 1935, 255},
        {"MakeSPE", "&SPE [AIEA]", 120, 4680, 1215, 255},
        {"MakeSPO", "SP&O [Gpx]", 120, 5100, 1215, 255},
        {"displayGraph", "GRA&PH", 2160, 4680, 1215, 255},
        {"linlogLabel", "&LOG", 2160, 5100, 855, 255},
        {"rOMDAQ", "O&MDAQ", 120, 5520, 1215, 255},
        {"rDXP", "&DXPout", 120, 5880, 1215, 255},
    };
    // The numbers are layout units, turned into pixels by unitRect() for this window, so the table
    // does not depend on the screen's scale. The ASSERT stops the test before a missing label is
    // dereferenced.
    for (const Control& c : controls) {
        auto* l = t.get<QLabel>(c.name);
        ASSERT_TRUE(l) << c.name;
        EXPECT_EQ(l->text(), c.text);
        EXPECT_EQ(l->geometry(), unitRect(t.w, c.left, c.top, c.width, c.height)) << c.name;
    }
    const Control buttons[] = {
        {"addfile", "&Add files", 4920, 600, 975, 375}, {"remove", "&Remove", 6120, 600, 855, 375},
        {"RunCode", "&Go", 6000, 4560, 975, 375},       {"End", "&End", 6000, 5040, 975, 375},
        {"Help", "&Help", 4920, 120, 975, 375},         {"About", "A&bout", 6120, 120, 855, 375},
    };
    for (const Control& c : buttons) {
        auto* b = t.get<QPushButton>(c.name);
        ASSERT_TRUE(b) << c.name;
        EXPECT_EQ(b->text(), c.text);
        EXPECT_EQ(b->geometry(), unitRect(t.w, c.left, c.top, c.width, c.height)) << c.name;
    }
    const std::pair<const char*, const char*> tips[] = {{"Text1", "type extension"},
                                                        {"Drive1", "select drive"},
                                                        {"Dir1", "select folder"},
                                                        {"File1", "select file"},
                                                        {"List1", "select to remove"}};
    for (const auto& [name, tip] : tips) EXPECT_EQ(t.get<QWidget>(name)->toolTip(), tip) << name;
    for (const char* name : {"SPE", "SPO", "DsGr", "LogScale", "cOMDAQ", "cDXP"}) {
        auto* b = t.get<QCheckBox>(name);
        ASSERT_TRUE(b) << name;
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(b->size(), QSize(px(t.w, 255), px(t.w, 255)));
    }
    EXPECT_EQ(t.get<QWidget>("Text1")->geometry(), unitRect(t.w, 120, 600, 2055, 315));
    // Text1 and Combo1 share their corner and height. The combo is 2295 - 2055 = 240 units wider,
    // so only that strip at its right end lies outside the pattern box.
    EXPECT_EQ(t.get<QWidget>("Combo1")->geometry(), unitRect(t.w, 120, 600, 2295, 315));
    EXPECT_EQ(t.get<QWidget>("ProgressBar1")->geometry(), unitRect(t.w, 120, 4200, 6855, 255));
    EXPECT_TRUE(t.get<QWidget>("List2")->isHidden());
    EXPECT_TRUE(t.get<QWidget>("rOMDAQ")->isHidden());
    EXPECT_TRUE(t.get<QWidget>("cDXP")->isHidden());
    EXPECT_EQ(t.w->width(), px(t.w, kWindowWidth));
    // QWidget's height() leaves out the window frame, so the frame's share is taken off the
    // layout's height before the comparison.
    EXPECT_EQ(t.w->height(), px(t.w, kNormalHeight - kFrameHeight));

    auto* combo = t.get<QComboBox>("Combo1");
    // The list must follow the catalogue's order entry by entry. A format added to the list
    // changes the count here and the loop's bound.
    ASSERT_EQ(combo->count(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(combo->itemText(i), formatCatalog()[static_cast<std::size_t>(i)].item);
    EXPECT_EQ(t.get<QLineEdit>("Text1")->text(), "*.cnf");
}

TEST(MainWindow, ChoosingFormatsAndTypingPatterns) {
    Window t;
    for (const char* n : {"a.cnf", "b.CNF", "c.chn", "d.txt"})
        trelvo::test::writeBytes(t.file(n), "x");
    // The folder is read again now that it has files. b.CNF is there to show that *.cnf matches in
    // either case, and d.txt to show what no pattern of this test lists.
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    auto* text1 = t.get<QLineEdit>("Text1");
    EXPECT_EQ(t.texts("File1"), (QStringList{"a.cnf", "b.CNF"}));

    // One choice sets three things: the pattern, the SPE box and the session's subtype. No file
    // here matches *._, so the list must become empty rather than keep the earlier names.
    choose(t, "OMDAQ");
    EXPECT_EQ(text1->text(), "*._");
    EXPECT_TRUE(t.get<QCheckBox>("SPE")->isChecked());
    EXPECT_EQ(t.w->session().specSubtype, "OMD");
    EXPECT_TRUE(t.texts("File1").isEmpty());

    choose(t, "OriginLab (X,Y) *.odf");
    EXPECT_EQ(t.w->height(), px(t.w, kTallHeight - kFrameHeight));
    // show() is not called on the window here, so isVisible() would be false for its controls.
    // isHidden() still tells a control that was explicitly shown from one that was hidden.
    EXPECT_FALSE(t.get<QWidget>("cOMDAQ")->isHidden());
    EXPECT_FALSE(t.get<QWidget>("rDXP")->isHidden());
    t.get<QCheckBox>("cDXP")->click();
    EXPECT_TRUE(t.w->session().cDXP);
    // Leaving the two-column format must both hide cDXP and clear it, in the box and in the
    // session; otherwise an option no longer in sight would stay in force.
    choose(t, "ORTEC/Maestro *.chn");
    EXPECT_EQ(t.w->height(), px(t.w, kNormalHeight - kFrameHeight));
    EXPECT_TRUE(t.get<QWidget>("cDXP")->isHidden());
    EXPECT_FALSE(t.get<QCheckBox>("cDXP")->isChecked());
    EXPECT_FALSE(t.w->session().cDXP);
    EXPECT_EQ(t.texts("File1"), (QStringList{"c.chn"}));

    // a pattern list typed into the pattern box
    text1->setText("*.cnf");
    // setText() emits textChanged but not textEdited, so the correction has to work for text set
    // by code too. The comma becomes a semicolon, the combo shows the same text, and the empty
    // part after the semicolon adds no files.
    text1->setText("*.cnf,");
    EXPECT_EQ(text1->text(), "*.cnf;");
    EXPECT_EQ(t.get<QComboBox>("Combo1")->currentText(), "*.cnf;");
    EXPECT_EQ(t.texts("File1"), (QStringList{"a.cnf", "b.CNF"}));
    text1->setText("*.cnf;*.chn");
    EXPECT_EQ(t.texts("File1"), (QStringList{"a.cnf", "b.CNF", "c.chn"}));
    // A leading space empties the whole box; it is not trimmed to leave *.cnf.
    text1->setText(" *.cnf");
    EXPECT_EQ(text1->text(), "");

    // A mode word typed as a pattern is replaced by a real pattern, *.dat, while the mode itself
    // is kept in specSubtype and the output choice moves to SPO.
    text1->setText("-ODAT");
    EXPECT_EQ(text1->text(), "*.dat");
    EXPECT_TRUE(t.get<QCheckBox>("SPO")->isChecked());
    EXPECT_FALSE(t.get<QCheckBox>("SPE")->isChecked());
    EXPECT_EQ(t.w->session().specSubtype, "-dat");

    // the old modes typed into the format list's edit field
    t.get<QComboBox>("Combo1")->setEditText("-dat");
    // A count of one also shows that the steps before this raised no message. After the refusal
    // both edit fields must hold *.cnf, not the rejected text.
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].text, kNoLongerSupported);
    EXPECT_EQ(t.messages[0].icon, Icon::Critical);
    EXPECT_EQ(text1->text(), "*.cnf");
    EXPECT_EQ(t.get<QComboBox>("Combo1")->currentText(), "*.cnf");
}

// SPE and SPO exclude each other, and the session flags must change along with the boxes. Either
// box may be the one that is set last.
TEST(MainWindow, OptionBoxesFollowTheirRules) {
    Window t;
    auto *spe = t.get<QCheckBox>("SPE"), *spo = t.get<QCheckBox>("SPO");
    spe->click();
    EXPECT_TRUE(t.w->session().SPE);
    spo->click();
    EXPECT_TRUE(spo->isChecked());
    EXPECT_FALSE(spe->isChecked());
    EXPECT_FALSE(t.w->session().SPE);
    // setChecked() emits toggled() but not clicked(), so a rule tied to clicked() alone would
    // leave both boxes ticked here.
    spe->setChecked(true); // set from code: the same rule runs
    EXPECT_FALSE(spo->isChecked());
    EXPECT_EQ(t.w->session().currentOutExt(), ".spe");

    t.get<QCheckBox>("DsGr")->click();
    t.get<QCheckBox>("LogScale")->click();
    // Choosing this format clears the log scale in box and session, and also the SPE box ticked
    // above.
    choose(t, "Thermo-Scientific *.spa");
    EXPECT_FALSE(t.get<QCheckBox>("LogScale")->isChecked());
    EXPECT_FALSE(t.w->session().LogScale);
    EXPECT_FALSE(spe->isChecked());
}

TEST(MainWindow, AddAndRemoveFiles) {
    Window t;
    for (const char* n : {"a.cnf", "b.cnf", "c.cnf"}) trelvo::test::writeBytes(t.file(n), "x");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    auto* file1 = t.get<QListWidget>("File1");
    // An old status and a full bar are planted so that the checks after adding can show that both
    // are reset.
    t.w->session().setStatus("Finished 2 files");
    t.w->session().setProgress(100);
    select(file1, {0, 1, 2});
    t.get<QPushButton>("addfile")->click();
    // Adding the same selection twice is allowed: duplicates are kept, giving 3 + 3 = 6 rows.
    t.get<QPushButton>("addfile")->click();
    EXPECT_EQ(t.texts("List1"),
              (QStringList{"a.cnf", "b.cnf", "c.cnf", "a.cnf", "b.cnf", "c.cnf"}));
    // List2 holds the full path for the same row of List1. Row 4 is the second b.cnf.
    EXPECT_EQ(t.texts("List2")[4], QString::fromStdString(t.file("b.cnf")));
    EXPECT_EQ(t.get<QLineEdit>("Text2")->text(), "");
    EXPECT_EQ(t.get<QProgressBar>("ProgressBar1")->value(), 0);

    select(file1, {2});
    // The signal is emitted by hand in place of a real double click. It adds one entry, so the
    // lists now have 7 rows, the last being c.cnf.
    emit file1->itemDoubleClicked(file1->item(2));
    EXPECT_EQ(t.texts("List1").size(), 7);

    auto* list1 = t.get<QListWidget>("List1");
    // The rows are a b c a b c c. Taking out 0, 1, 3 and 6 leaves the old rows 2, 4 and 5: c, b,
    // c. Each removal moves the later rows up, so removing upwards by the old numbers would hit
    // the wrong entries, and both lists must lose the same rows.
    select(list1, {0, 1, 3, 6});
    t.get<QPushButton>("remove")->click();
    EXPECT_EQ(t.texts("List1"), (QStringList{"c.cnf", "b.cnf", "c.cnf"}));
    EXPECT_EQ(t.texts("List2"), (QStringList{QString::fromStdString(t.file("c.cnf")),
                                             QString::fromStdString(t.file("b.cnf")),
                                             QString::fromStdString(t.file("c.cnf"))}));
    list1->clearSelection();
    // With nothing selected, Remove leaves the list as it is.
    t.get<QPushButton>("remove")->click();
    EXPECT_EQ(t.texts("List1").size(), 3);
    list1->selectAll();
    t.get<QPushButton>("remove")->click();
    EXPECT_TRUE(t.texts("List1").isEmpty());
    EXPECT_TRUE(t.texts("List2").isEmpty());
}

TEST(MainWindow, DroppedFilesAndFoldersJoinTheBatchList) {
    Window t;
    trelvo::test::writeBytes(t.file("drop.cnf"), "x");
    // a folder adds its files of the pattern, in name order, not those of its subfolders
    const std::string folder = t.file("run");
    std::filesystem::create_directories(folder + "/sub");
    // The names cover the separate rules: B.CNF sorts between a and c only when case is ignored,
    // notes.txt fails the pattern, and .hidden.cnf matches it but is still left out.
    for (const char* name : {"c.cnf", "B.CNF", "a.cnf", "notes.txt", ".hidden.cnf", "sub/d.cnf"})
        trelvo::test::writeBytes(folder + "/" + name, "x");
    std::filesystem::create_directories(t.file("empty"));
    // Sends a drag and a drop to the viewport, the widget of a list view that receives them. The
    // events only point to the local QMimeData, which is enough because sendEvent() returns after
    // they are handled. The enter event must be accepted, or a real drag would never lead to a
    // drop.
    const auto dropped = [&](const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
        data.setUrls(urls);
        auto* viewport = t.get<QListWidget>("List1")->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
    };
    dropped({t.file("drop.cnf"), folder});
    // The dropped items keep their order; only the files inside the folder are sorted.
    EXPECT_EQ(t.texts("List1"), (QStringList{"drop.cnf", "a.cnf", "B.CNF", "c.cnf"}));
    EXPECT_EQ(t.texts("List2"), (QStringList{QString::fromStdString(t.file("drop.cnf")),
                                             QString::fromStdString(folder + "/a.cnf"),
                                             QString::fromStdString(folder + "/B.CNF"),
                                             QString::fromStdString(folder + "/c.cnf")}));
    EXPECT_EQ(t.w->session().statusText, "");

    // nothing to add: the status line says why, and the lists stay
    struct Case {
        std::vector<std::string> dropped;
        std::string why;
    } cases[] = {
        {{t.file("empty")}, "Nothing added: no file of " + t.file("empty") + " matches *.cnf"},
        {{t.file("empty"), folder + "/sub/.."},
         "Nothing added: no file of the dropped folders matches *.cnf"},
        {{t.file("gone.cnf")},
         "Nothing added: only files and folders of this computer can be added"},
    };
    // With these files gone the folder has no match left, though sub itself stays so that
    // run/sub/.. still resolves. That path is the run folder again, which gives the second case
    // two folders and so the message that names neither.
    std::filesystem::remove(folder + "/sub/d.cnf");
    for (const char* name : {"a.cnf", "B.CNF", "c.cnf"})
        std::filesystem::remove(folder + "/" + name);
    for (const Case& c : cases) {
        dropped(c.dropped);
        EXPECT_EQ(t.w->session().statusText, c.why);
        EXPECT_EQ(t.w->session().statusColour, kRed);
        // The four entries of the first drop stay, even though three of their files have since
        // been deleted.
        EXPECT_EQ(t.texts("List1").size(), 4);
    }
}

TEST(MainWindow, TooltipsShowTheEntryUnderThePointer) {
    Window t;
    for (const char* n : {"first.cnf", "second.cnf"}) trelvo::test::writeBytes(t.file(n), "x");
    t.w->setFolder(QString::fromStdString(t.dir.path().string()));
    t.w->show();
    auto* file1 = t.get<QListWidget>("File1");
    // Sends a pointer move with no button pressed, at a height within the viewport. The window was
    // shown first so that the rows have their places.
    auto move = [&](int y) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(5, y),
                       file1->viewport()->mapToGlobal(QPointF(5, y)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(file1->viewport(), &ev);
    };
    // Rows are taken to be equally high and without gaps. If a row were 20 pixels, the moves would
    // go to 1, 21 and 41: the first entry, the second, and the blank space below both.
    const int row = file1->sizeHintForRow(0);
    move(1);
    EXPECT_EQ(file1->toolTip(), "first.cnf");
    move(row + 1);
    EXPECT_EQ(file1->toolTip(), "second.cnf");
    move(2 * row + 1);
    EXPECT_EQ(file1->toolTip(), "(empty)");
}

TEST(MainWindow, UnreadableDriveRevertsToTheRoot) {
    Window t;
    // The path was never created, so it cannot be opened. Two messages must come in this order,
    // the failure and then the fallback, and the folder and the drive box must both end at the
    // root.
    t.w->chooseDrive(QString::fromStdString(t.file("no-medium")));
    ASSERT_EQ(t.messages.size(), 2u);
    EXPECT_EQ(t.messages[0].text, "Error! Device unavailable: [disk " + t.file("no-medium") + "]");
    EXPECT_EQ(t.messages[0].title, "Erro");
    EXPECT_EQ(t.messages[1].text, "Reverting to /");
    EXPECT_EQ(t.w->folder(), "/");
    EXPECT_EQ(t.get<QComboBox>("Drive1")->currentText(), "/");
}

TEST(MainWindow, HelpWithoutTheManualSaysSo) {
    Window t;
    // The fixture reports a PDF viewer and clears the Markdown sources, so there is no built-in
    // text to fall back on and the message has to name the PDF.
    t.get<QPushButton>("Help")->click();
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_NE(t.messages[0].text.find("Trelvo.pdf"), std::string::npos);
}

TEST(MainWindow, AboutBoxIsNotModal) {
    Window t;
    t.get<QPushButton>("About")->click();
    AboutBox* about = t.w->aboutBox();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->objectName(), "frmAbout");
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About Trelvo");
    // Object names must match to the letter, odd spelling included: findChild() returns null for
    // any other, and the result is used unchecked here.
    EXPECT_EQ(about->findChild<QLabel*>("lblTtitle")->text(), "TrelvoX");
    // The numbers come from the build's version macros, so a new version needs no change in this
    // test.
    EXPECT_EQ(about->findChild<QLabel*>("lblVersion")->text(),
              QString("Version %1.%2 build %3 (make 15.04.2019)")
                  .arg(TRELVO_VERSION_MAJOR)
                  .arg(TRELVO_VERSION_MINOR)
                  .arg(TRELVO_VERSION_PATCH));
    EXPECT_TRUE(about->findChild<QLabel*>("lblDescription")
                    ->text()
                    .startsWith("Advise: use at your own descrition.\n"));
    EXPECT_TRUE(about->findChild<QLabel*>("lblDisclaimer"));
    EXPECT_TRUE(about->findChild<QLabel*>("picIcon"));
    EXPECT_EQ(about->findChild<QPushButton*>("cmdSysInfo")->text(), "&System Info...");
    about->findChild<QPushButton*>("cmdSysInfo")->click();
    // The message of the About box arrives in the same recorder as those of the main window.
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].text, "System Information Is Unavailable At This Time");
    about->findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(about->isVisible());
    t.get<QPushButton>("About")->click();
    // OK only hides the box. Opening it again must show the same object, so the pointer taken
    // earlier stays valid.
    EXPECT_EQ(t.w->aboutBox(), about);
    EXPECT_TRUE(about->isVisible());
}

} // namespace
} // namespace trelvo::gui
