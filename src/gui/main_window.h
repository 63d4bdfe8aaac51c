// The main window: the format list and pattern box, the drive, folder and file lists, the batch
// list, the option boxes, the status line, the progress bar and the buttons. Its widgets carry
// the names the converter's rules use; the rules themselves live in app/catalog and
// app/file_panel, and the window only binds to them and shows the session's state.
#pragma once

#include "app/catalog.h"
#include "app/file_panel.h"
#include "gui/qt_host.h"
#include "runtime/clock.h"
#include "runtime/session.h"

#include <QIcon>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QStyledItemDelegate;

namespace trelvo::gui {

inline constexpr const char* kProgramName = "Trelvo";
// The role of a batch list entry's state (an EntryState) while a batch runs.
inline constexpr int kEntryStateRole = Qt::UserRole + 2;
inline constexpr const char* kBuiltInManual = ":/manual/manual.md";
inline constexpr const char* kStopAndQuit =
    "A batch is running. Stop it after the file being converted and quit?";

class AboutBox;
class SpecPlotWindow;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    // `clock` is the clock of the waits; the system clock when none is given.
    explicit MainWindow(Clock* clock = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return s_; }
    QtHost& host() { return host_; }
    FormatOptions& options() { return options_; }
    SpecPlotWindow* plotWindow() const { return plot_; } // nullptr until the first plot
    AboutBox* aboutBox() const { return about_; }        // nullptr until "About" is pressed
    QWidget* manualWindow() const { return manual_; }    // nullptr until Help shows it

    // Help's ways to the manual: whether the desktop has a PDF viewer, and where the manual's
    // Markdown may lie (the first that exists is shown where no viewer or no PDF manual is;
    // the last is the one built into the program).
    std::function<bool()> pdfViewerInstalled;
    QStringList manualMarkdown;

    // The folder that the folder and file lists show.
    QString folder() const { return folder_; }
    void setFolder(const QString& path);
    void chooseDrive(const QString& drive);

    // The buttons.
    void addSelectedFiles();
    void removeSelectedEntries();
    void runBatch();
    // The manual Trelvo.pdf with the desktop's PDF viewer; where there is none (or it fails),
    // the manual's Markdown in a window of its own.
    void showHelp();
    void showAbout();
    bool batchRunning() const { return running_; }
    // "End" or closing the window: at once when idle; during a batch only after asking, and
    // then once the file being converted is done.
    void endProgram();
    bool quitting() const { return quitAfterBatch_; }

    // The input a message box shown now is about: during a batch the file being converted,
    // otherwise (and for the window's own questions) nothing.
    std::string messageSubject() const;
    // The entries of the batch list left by a stopped batch, marked as not converted.
    const std::vector<bool>& notConverted() const { return notConverted_; }

    // The scale that fits the layout, with the window's frame, into `available` (1 where it
    // fits; never above 1), and the window shrunk or grown to it as a whole.
    double scaleToFit(const QRect& available) const;
    void fitInto(const QRect& available);
    // Where the main window's controls other than its lists lie on the screen: the plot
    // window keeps clear of them.
    QList<QRect> controlsOnScreen() const;
    // What the plot window never covers: Go, End, the status line and the caption.
    QList<QRect> keptInSight() const;
    QList<QRect> listsOnScreen() const;

    // What the host calls before it shows a message: one that rejects the input being
    // converted marks its entry as not converted.
    void noteMessage(const std::string& text);
    // The state of each entry of the batch list during the batch, and what it says after.
    const BatchStates& batchStates() const { return states_; }

    // What the host calls when the session changed.
    void showStatus();
    void showProgress();
    void showLists();
    void showOptions();
    void showPlot(const PlotView& view);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void place(QWidget* w, int left, int top, int width, int height);
    QLabel* label(const char* name, const char* text, int left, int top, int width, int height);
    QCheckBox* box(const char* name, int left, int top, QLabel* caption = nullptr);
    QPushButton* button(const char* name, const char* text, int left, int top, int width,
                        int height);
    void relayout();
    QSize layoutSize() const;
    void layoutControls();
    void fitScreen();
    void orderTabs();
    void scrollToAdded(int before);
    void buildFilePanel();
    void buildOptions();
    void fillDrives();
    void fillFolders();
    void fillFiles();
    void applyHeight();
    void listTooltip(QListWidget* list, const QPoint& pos);
    void folderClicked();
    void folderHovered(const QPoint& pos);
    QString folderTip(const QListWidgetItem* item) const;
    void showTitle();
    void setBatchControlsEnabled(bool enabled);
    bool filterBatchInput(QObject* watched, QEvent* event);
    bool askToStop();
    void after(void (FormatOptions::*rule)(bool), bool ticked);
    void showEntryState(std::size_t entry);
    bool navigateFromNothing(QListWidget* list, const QKeyEvent* key);

    QtHost host_;
    std::unique_ptr<SystemClock> systemClock_;
    Session s_;
    FormatOptions options_;

    QComboBox *Combo1_, *Drive1_;
    QLineEdit *Text1_, *Text2_;
    QListWidget *Dir1_, *File1_, *List1_, *List2_;
    QProgressBar* ProgressBar1_;
    QCheckBox *SPE_, *SPO_, *DsGr_, *LogScale_, *cOMDAQ_, *cDXP_;
    QLabel *rOMDAQ_, *rDXP_;
    QList<QWidget*> batchControls_; // disabled while a batch runs
    QStyledItemDelegate* folderDelegate_ = nullptr;
    std::vector<bool> notConverted_; // parallel to List1
    BatchStates states_;             // of the batch running or last run
    int rejectionsSeen_ = 0;
    std::string stoppedStatus_; // the status after a failure
    QString stoppedTip_;        // and its tooltip
    QIcon blankIcon_;           // a waiting entry's, as wide as the others' marks
    bool ownQuestion_ = false;  // the window asks, not a reader
    bool screenWatched_ = false;
    bool placedOnScreen_ = false; // fitted once shown

    SpecPlotWindow* plot_ = nullptr;
    AboutBox* about_ = nullptr;
    QWidget* manual_ = nullptr;
    QString folder_, shownPattern_;
    QString filesFolder_; // the folder the file list was last filled from
    int lastChoice_ = -1;
    bool refreshing_ = false, running_ = false, quitAfterBatch_ = false;
};

} // namespace trelvo::gui
