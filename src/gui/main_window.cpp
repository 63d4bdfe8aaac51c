#include "gui/main_window.h"

#include "app/driver.h"
#include "app/file_panel.h"
#include "gui/about.h"
#include "gui/manual_window.h"
#include "gui/qt_text.h"
#include "gui/spec_plot.h"
#include "gui/status_line.h"
#include "runtime/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <cmath>

namespace trelvo::gui {
namespace {

// The side of a check box in 1/1440 inch: 255 * 96 / 1440 = 17 pixels at 96 dpi and scale 1.
constexpr int kBoxSize = 255;
// The visible text of an item serves the eye; file operations read the bytes kept under this role
// instead.
constexpr int kPathRole = Qt::UserRole;      // the bytes of a path or a file name
constexpr int kLevelRole = Qt::UserRole + 1; // a folder's level in the folder tree
constexpr int kLevelIndent = 120;            // one level of the folder tree, 1/1440 inch

// Runs the refresh of the widgets without their change handlers.
struct Refreshing {
    // A reference to the window's flag and the value it had before. Restoring the old value
    // instead of false lets one refresh run inside another without unmuting the outer one.
    bool& flag;
    bool was;
    explicit Refreshing(bool& f) : flag(f), was(f) { flag = true; }
    ~Refreshing() { flag = was; }
};

// The item has no owner until the caller adds it to a list, which then deletes it.
QListWidgetItem* pathItem(const QString& text, const std::string& bytes, const QIcon& icon = {}) {
    auto* item = new QListWidgetItem(icon, text);
    item->setData(kPathRole, QByteArray::fromStdString(bytes));
    return item;
}

std::string itemBytes(const QListWidgetItem* item) {
    return item->data(kPathRole).toByteArray().toStdString();
}

// The folder list: each folder indented by its level in the tree, every row of one height.
class FolderDelegate : public QStyledItemDelegate {
  public:
    FolderDelegate(int indent, int rowHeight, QObject* parent)
        : QStyledItemDelegate(parent), indent_(indent), rowHeight_(rowHeight) {}

    // An item without a level reads as level 0 and is not indented.
    int indentOf(const QModelIndex& index) const {
        return indent_ * index.data(kLevelRole).toInt();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is const, so a copy is shifted. Only its left edge moves: the row keeps its
        // right end, and icon and text start at the indent.
        QStyleOptionViewItem indented(option);
        indented.rect.setLeft(indented.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The indent is part of the width, so that a deep folder counts at its full extent when
        // the list works out how far it can scroll sideways.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width() + indentOf(index),
                     rowHeight_);
    }

    // Changes the numbers only; the view is not told. The caller has to lay the items out again,
    // as relayout does with doItemsLayout.
    void setMeasures(int indent, int rowHeight) {
        indent_ = indent;
        rowHeight_ = rowHeight;
    }

  private:
    int indent_, rowHeight_;
};

// The file and batch lists: an entry no wider than the list, so that a name too long for it
// is elided (in its middle) rather than cut by the list's edge.
class FittingDelegate : public QStyledItemDelegate {
  public:
    explicit FittingDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return QSize(std::min(hint.width(), std::max(1, view_->viewport()->width())),
                     hint.height());
    }

  private:
    QAbstractItemView* view_;
};

// The window's title names the chosen format: the entry last chosen while its pattern and
// sub-format are in force, else the first entry that sets them, else the pattern itself.
QString formatName(const FormatOptions& o, const Session& s) {
    // Pattern and subtype need not identify one row. When two rows share both, the index of the
    // user's last choice decides between them; without a usable index the first match wins.
    const auto& rows = formatCatalog();
    const auto inForce = [&](const CatalogRow& r) {
        return o.filePattern() == r.pattern && s.specSubtype == r.subtype;
    };
    // The index may be negative or lie beyond the catalog, so the range is checked before the row
    // is read.
    const int chosen = o.selectedItem();
    if (chosen >= 0 && chosen < static_cast<int>(rows.size()) &&
        inForce(rows[static_cast<std::size_t>(chosen)]))
        return QString::fromLatin1(rows[static_cast<std::size_t>(chosen)].item);
    for (const CatalogRow& r : rows)
        if (inForce(r)) return QString::fromLatin1(r.item);
    return fromBytes(o.filePattern());
}

// How a control follows a window larger than the layout: the width it gains is shared by
// the three columns (File Names with the format list, Folders with the drive list, the batch
// list with the status line); the lists take the height it gains; the buttons keep to the
// right edge and the options, Go and End to the bottom.
struct Anchor {
    const char* name;
    int moveColumns; // the gained width of this many columns moves it right (3: all of it)
    int growColumns; // it widens by the gained width of this many columns
    bool moveDown, growDown;
};
constexpr Anchor kAnchors[] = {
    {"Combo1", 0, 1, false, false},      {"Text1", 0, 1, false, false},
    {"File1", 0, 1, false, true},        {"Label1", 1, 0, false, false},
    {"Drive1", 1, 1, false, false},      {"Dir1", 1, 1, false, true},
    {"List1", 2, 1, false, true},        {"List2", 2, 1, false, true},
    {"Text2", 2, 1, true, false},        {"ProgressBar1", 0, 3, true, false},
    {"addfile", 3, 0, false, false},     {"remove", 3, 0, false, false},
    {"Help", 3, 0, false, false},        {"About", 3, 0, false, false},
    {"RunCode", 3, 0, true, false},      {"End", 3, 0, true, false},
    {"SPE", 0, 0, true, false},          {"SPO", 0, 0, true, false},
    {"DsGr", 0, 0, true, false},         {"LogScale", 0, 0, true, false},
    {"cOMDAQ", 0, 0, true, false},       {"cDXP", 0, 0, true, false},
    {"MakeSPE", 0, 0, true, false},      {"MakeSPO", 0, 0, true, false},
    {"displayGraph", 0, 0, true, false}, {"linlogLabel", 0, 0, true, false},
    {"rOMDAQ", 0, 0, true, false},       {"rDXP", 0, 0, true, false},
};

// The place of a control of layout place `r` in a window `gained` pixels larger than the
// layout.
QRect anchored(const QString& name, QRect r, const QSize& gained) {
    if (gained.width() <= 0 && gained.height() <= 0) return r;
    const int dx = std::max(0, gained.width()), dy = std::max(0, gained.height());
    // the columns' shares: the first two a third each, the last what is left
    const int share[3] = {dx / 3, dx / 3, dx - 2 * (dx / 3)};
    for (const Anchor& a : kAnchors) {
        if (name != QLatin1String(a.name)) continue;
        int moved = 0;
        for (int c = 0; c < std::min(a.moveColumns, 3); ++c) moved += share[c];
        int grown = 0;
        if (a.growColumns == 3)
            grown = dx;
        else if (a.growColumns == 1)
            grown = share[std::min(a.moveColumns, 2)];
        r.translate(moved, a.moveDown ? dy : 0);
        r.setWidth(r.width() + grown);
        if (a.growDown) r.setHeight(r.height() + dy);
        return r;
    }
    return r;
}

} // namespace

MainWindow::MainWindow(Clock* clock, QWidget* parent)
    : QWidget(parent), host_(*this),
      systemClock_(clock ? nullptr : std::make_unique<SystemClock>()),
      s_(host_, clock ? *clock : *systemClock_), options_(s_) {
    // Qt's application object sets the user's locale for the whole process; the converter's
    // number texts must keep the point whatever the user's numeric settings (the regional
    // decimal separator is taken from the system separately).
    std::setlocale(LC_NUMERIC, "C");
    setObjectName("Trelvo");
    setFont(layoutFont());
    pdfViewerInstalled = systemHasPdfViewer;
    // the Markdown of the manual: named by scripts/run, in the source tree of a build, or
    // beside the installed manual
    const QString program = QCoreApplication::applicationDirPath();
    manualMarkdown = QStringList{
        qEnvironmentVariable("TRELVO_MANUAL_MARKDOWN"), program + "/../docs/manual.md",
        program + "/manual.md",
        QFileInfo(program + "/" + QString::fromUtf8(TRELVO_MANUAL_FROM_PROGRAM)).absolutePath() +
            "/manual.md",
        QString::fromLatin1(kBuiltInManual)};

    buildOptions();
    buildFilePanel();

    // opening the window: the catalog, the pattern and the normal height; a failure here
    // leaves the window with what was done
    try {
        options_.open();
    } catch (...) {
    }
    showOptions();
    applyHeight();

    const QString start = QDir::currentPath();
    fillDrives();
    const int at =
        Drive1_->findData(QByteArray::fromStdString(pathBytes(QStorageInfo(start).rootPath())));
    if (at >= 0) Drive1_->setCurrentIndex(at);
    setFolder(start);
    showStatus();
    showProgress();
    orderTabs();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fitInto(screen->availableGeometry());
}

MainWindow::~MainWindow() = default;

// A control at its place in 1/1440 inch, kept to lay it out again at another scale.
void MainWindow::place(QWidget* w, int left, int top, int width, int height) {
    // The units are kept, not the pixels. relayout starts from them each time, so rounding does
    // not build up over several changes of scale.
    w->setProperty("units", QRect(left, top, width, height));
    w->setGeometry(unitRect(this, left, top, width, height));
}

QLabel* MainWindow::label(const char* name, const char* text, int left, int top, int width,
                          int height) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setObjectName(name);
    place(l, left, top, width, height);
    return l;
}

// A check box; a click on its caption toggles it (see eventFilter).
QCheckBox* MainWindow::box(const char* name, int left, int top, QLabel* caption) {
    // The buddy link serves two ends: the letter marked with & in the caption reaches the box, and
    // eventFilter finds the box to toggle through it. A box without a caption gets neither.
    auto* b = new QCheckBox(this);
    b->setObjectName(name);
    place(b, left, top, kBoxSize, kBoxSize);
    if (caption) {
        caption->setBuddy(b);
        caption->installEventFilter(this);
    }
    // Listed here, the box is disabled for the length of a batch.
    batchControls_ << b;
    return b;
}

QPushButton* MainWindow::button(const char* name, const char* text, int left, int top, int width,
                                int height) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    place(b, left, top, width, height);
    return b;
}

void MainWindow::buildOptions() {
    auto* types = label("Label3", "File &Types:", 120, 240, 1935, 255);

    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName("Combo1");
    place(Combo1_, 120, 600, 2295, 315);
    Combo1_->setEditable(true);
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->setCompleter(nullptr);
    Combo1_->setMaxVisibleItems(static_cast<int>(kCatalogSize));
    for (const CatalogRow& row : formatCatalog()) Combo1_->addItem(QString::fromLatin1(row.item));
    Combo1_->setCurrentIndex(-1);
    Combo1_->setEditText(QString());
    // its edit field lies under the pattern box: the keyboard goes to the pattern box, which
    // opens the list with Alt+Down or F4
    Combo1_->setFocusPolicy(Qt::NoFocus);
    Combo1_->lineEdit()->setFocusPolicy(Qt::NoFocus);

    // the pattern box lies over the edit field of the format list, leaving its button free
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName("Text1");
    place(Text1_, 120, 600, 2055, 315);
    Text1_->setToolTip("type extension");
    types->setBuddy(Text1_);
    Text1_->raise();
    Text1_->installEventFilter(this);
    batchControls_ << Combo1_ << Text1_;

    connect(Combo1_, &QComboBox::activated, this, [this](int index) {
        if (refreshing_) return;
        lastChoice_ = index;
        options_.chooseItem(index);
        showOptions();
    });
    connect(Combo1_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        // choosing an entry shows its text in the edit field first; the choice rule follows
        const int at = Combo1_->currentIndex();
        if (at >= 0 && at != lastChoice_ && Combo1_->itemText(at) == text) return;
        options_.setComboText(pathBytes(text));
        showOptions();
    });
    connect(Text1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        options_.setText1(pathBytes(text));
        showOptions();
    });

    SPE_ = box("SPE", 1320, 4680, label("MakeSPE", "&SPE [AIEA]", 120, 4680, 1215, 255));
    SPO_ = box("SPO", 1320, 5100, label("MakeSPO", "SP&O [Gpx]", 120, 5100, 1215, 255));
    DsGr_ = box("DsGr", 3120, 4680, label("displayGraph", "GRA&PH", 2160, 4680, 1215, 255));
    LogScale_ = box("LogScale", 3120, 5100, label("linlogLabel", "&LOG", 2160, 5100, 855, 255));
    rOMDAQ_ = label("rOMDAQ", "O&MDAQ", 120, 5520, 1215, 255);
    cOMDAQ_ = box("cOMDAQ", 1320, 5520, rOMDAQ_);
    rDXP_ = label("rDXP", "&DXPout", 120, 5880, 1215, 255);
    cDXP_ = box("cDXP", 1320, 5880, rDXP_);

    const std::pair<QCheckBox*, void (FormatOptions::*)(bool)> bindings[] = {
        {SPE_, &FormatOptions::setSPE},      {SPO_, &FormatOptions::setSPO},
        {DsGr_, &FormatOptions::setGraph},   {LogScale_, &FormatOptions::setLogScale},
        {cOMDAQ_, &FormatOptions::setOMDAQ}, {cDXP_, &FormatOptions::setDXP},
    };
    for (const auto& binding : bindings)
        connect(binding.first, &QCheckBox::toggled, this,
                [this, rule = binding.second](bool ticked) { after(rule, ticked); });
}

// The common handler of the option boxes. toggled is also emitted when showOptions calls
// setChecked, and without the guard such a refresh would be applied as a user's tick and call
// showOptions again.
void MainWindow::after(void (FormatOptions::*rule)(bool), bool ticked) {
    if (refreshing_) return;
    (options_.*rule)(ticked);
    showOptions();
}

void MainWindow::buildFilePanel() {
    auto* folders = label("Label1", "&Folders:", 2520, 240, 2055, 255);
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    place(Drive1_, 2520, 600, 2055, 315);
    Drive1_->setToolTip("select drive");

    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName("Dir1");
    place(Dir1_, 2520, 1060, 2055, 3015);
    Dir1_->setToolTip(kFolderTip);
    folders->setBuddy(Dir1_);
    const int iconSide = Dir1_->iconSize().height();
    Dir1_->setIconSize(QSize(iconSide, iconSide));
    folderDelegate_ = new FolderDelegate(
        px(this, kLevelIndent), std::max(Dir1_->fontMetrics().height(), iconSide) + 2, Dir1_);
    Dir1_->setItemDelegate(folderDelegate_);

    auto* names = label("Label2", "File &Names:", 120, 1000, 1935, 255);
    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    place(File1_, 120, 1260, 2295, 2820);
    File1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    File1_->setToolTip("select file");
    names->setBuddy(File1_);

    List1_ = new QListWidget(this);
    List2_ = new QListWidget(this);
    List2_->setObjectName("List2");
    place(List2_, 4680, 1080, 2295, 2595);
    List2_->hide();
    List1_->setObjectName("List1");
    place(List1_, 4680, 1080, 2290, 2595);
    List1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1_->setToolTip("select to remove");
    List1_->setAcceptDrops(true);
    List1_->viewport()->setAcceptDrops(true);

    for (QListWidget* l : {Dir1_, File1_, List1_}) {
        l->setUniformItemSizes(l != Dir1_); // the folder rows differ in width only
        // a name too long for the list keeps its start and its end (files sharing a stem
        // stay apart); the tooltip shows it whole
        l->setTextElideMode(Qt::ElideMiddle);
        if (l != Dir1_) {
            l->setItemDelegate(new FittingDelegate(l));
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            l->setResizeMode(QListView::Adjust); // the entries follow the list's width
        }
        l->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
        l->installEventFilter(this); // Enter in the file list, Delete in the batch list
        // a frame in the highlight colour while the list has the keyboard focus; the same
        // width without it, so that the entries do not move
        l->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid palette(mid); padding: "
                                        "1px; } QListWidget:focus { border: 2px solid "
                                        "palette(highlight); padding: 0px; }"));
    }

    Text2_ = new StatusLine(this);
    Text2_->setObjectName("Text2");
    place(Text2_, 4680, 3800, 2295, 285);
    Text2_->setReadOnly(true);

    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName("ProgressBar1");
    place(ProgressBar1_, 120, 4200, 6855, 255);
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setTextVisible(false);

    auto* addfile = button("addfile", "&Add files", 4920, 600, 975, 375);
    auto* remove = button("remove", "&Remove", 6120, 600, 855, 375);
    auto* run = button("RunCode", "&Go", 6000, 4560, 975, 375);
    auto* end = button("End", "&End", 6000, 5040, 975, 375);
    auto* help = button("Help", "&Help", 4920, 120, 975, 375);
    auto* about = button("About", "A&bout", 6120, 120, 855, 375);

    connect(Drive1_, &QComboBox::activated, this, [this](int index) {
        chooseDrive(fromPath(Drive1_->itemData(index).toByteArray().toStdString()));
    });
    connect(Dir1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setFolder(fromPath(itemBytes(item))); });
    connect(Dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { folderClicked(); });
    connect(File1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { addSelectedFiles(); });
    connect(addfile, &QPushButton::clicked, this, &MainWindow::addSelectedFiles);
    connect(remove, &QPushButton::clicked, this, &MainWindow::removeSelectedEntries);
    connect(run, &QPushButton::clicked, this, &MainWindow::runBatch);
    connect(end, &QPushButton::clicked, this, &MainWindow::endProgram);
    connect(help, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(about, &QPushButton::clicked, this, &MainWindow::showAbout);
    // the batch list stays enabled so that its tooltips can be read; input to it is dropped
    batchControls_ << Drive1_ << Dir1_ << File1_ << addfile << remove << run;
}

// Offers the mounted volumes that are ready, sorted by path. The root is added when it is not
// among them, so the selector is never empty; put in front, it keeps the sorted order.
void MainWindow::fillDrives() {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) roots << v.rootPath();
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    if (!roots.contains("/")) roots.prepend("/");
    Drive1_->clear();
    for (const QString& r : roots) Drive1_->addItem(r, QByteArray::fromStdString(pathBytes(r)));
}

// Takes a drive's root path, lets changeDrive settle which folder is to be shown, and goes there.
void MainWindow::chooseDrive(const QString& drive) {
    std::string d = pathBytes(drive);
    const std::string shown = changeDrive(s_, d, driveFailure);
    // d is looked up after the call, so that the selector follows the drive d names by then, which
    // need not be the one just picked.
    const int at = Drive1_->findData(QByteArray::fromStdString(d));
    if (at >= 0 && at != Drive1_->currentIndex()) {
        Refreshing r(refreshing_);
        Drive1_->setCurrentIndex(at);
    }
    setFolder(fromPath(shown));
}

// Makes the path absolute and clean, so that /data/run/../raw becomes /data/raw. folder_ has to be
// set first, as both fill methods read it.
void MainWindow::setFolder(const QString& path) {
    folder_ = QDir::cleanPath(QDir(path).absolutePath());
    fillFolders();
    fillFiles();
}

// Lists the folders from the root down to the current one with an open icon, then its subfolders
// one level deeper. With a chain of /, /data and /data/run1 these get levels 0, 1 and 2, and the
// subfolders level 3.
void MainWindow::fillFolders() {
    const std::string folder = pathBytes(folder_);
    const std::vector<std::string> chain = folderChain(folder);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    Dir1_->clear();
    const auto add = [this](const QString& name, const std::string& path, const QIcon& icon,
                            std::size_t level) {
        QListWidgetItem* item = pathItem(name, path, icon);
        item->setData(kLevelRole, static_cast<int>(level));
        Dir1_->addItem(item);
    };
    for (std::size_t i = 0; i < chain.size(); ++i)
        add(i == 0 ? QStringLiteral("/") : fromPath(fileNameOf(chain[i])), chain[i], open, i);
    // Done before the subfolders are added: at this point the last row is the current folder
    // itself.
    Dir1_->setCurrentRow(Dir1_->count() - 1);
    for (const std::string& sub : listFolders(folder))
        add(fromPath(sub), pathIn(folder, sub), closed, chain.size());
}

// The files of the folder. A refill of the same folder keeps the selection of the files still
// there, and the current entry follows it, so that the first key acts from there; the list
// shows its top.
void MainWindow::fillFiles() {
    shownPattern_ = fromBytes(options_.filePattern());
    std::vector<std::string> selected;
    if (folder_ == filesFolder_)
        for (const QListWidgetItem* item : File1_->selectedItems())
            selected.push_back(itemBytes(item));
    std::sort(selected.begin(), selected.end());
    filesFolder_ = folder_;
    File1_->clear();
    int current = -1;
    for (const std::string& name : listFiles(pathBytes(folder_), options_.filePattern())) {
        QListWidgetItem* item = pathItem(fromPath(name), name);
        File1_->addItem(item);
        if (std::binary_search(selected.begin(), selected.end(), name)) {
            item->setSelected(true);
            if (current < 0) current = File1_->count() - 1;
        }
    }
    if (current >= 0)
        File1_->selectionModel()->setCurrentIndex(File1_->model()->index(current, 0),
                                                  QItemSelectionModel::NoUpdate);
    else
        File1_->setCurrentItem(nullptr);
    File1_->scrollToTop();
}

// A navigation key in a list with nothing selected: from before the first entry (End and
// PageDown from after the last), so that Down selects the first entry and End the last.
bool MainWindow::navigateFromNothing(QListWidget* list, const QKeyEvent* key) {
    if (list->count() == 0 || !list->selectedItems().isEmpty() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int row;
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_Up:
    case Qt::Key_End:
        row = list->count() - 1;
        break;
    default:
        return false;
    }
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
    return true;
}

// The layout's size is the window's smallest. A window at its smallest follows a change of
// it (the taller window of the two-column format, a new scale); one the user made larger
// keeps its size where it can.
void MainWindow::applyHeight() {
    const QSize least = layoutSize();
    const QSize was = minimumSize();
    if (least == was) return;
    const bool atSmallest = size() == was || was.isEmpty();
    setMinimumSize(least);
    if (atSmallest || !isVisible())
        resize(least);
    else
        resize(size().expandedTo(least));
}

void MainWindow::addSelectedFiles() {
    if (running_) return;
    std::vector<std::string> selected;
    // Walking the rows keeps the files in the order of the list; selectedItems promises no order.
    for (int i = 0; i < File1_->count(); ++i)
        if (File1_->item(i)->isSelected()) selected.push_back(itemBytes(File1_->item(i)));
    // Taken before the call: it is the index of the first new entry, if there are any.
    const int before = List1_->count();
    addFiles(s_, pathBytes(folder_), selected);
    scrollToAdded(before);
}

// The batch list shows what was just added: its last entry, and its first as far as they fit.
void MainWindow::scrollToAdded(int before) {
    if (List1_->count() <= before) return;
    // The order matters. With rows 20 to 24 added, row 24 is brought into view first and row 20
    // second, so when both do not fit, the first new entry wins.
    List1_->scrollToItem(List1_->item(List1_->count() - 1));
    List1_->scrollToItem(List1_->item(before));
}

void MainWindow::removeSelectedEntries() {
    if (running_) return;
    // The selection is copied out before anything changes, since refilling the list widget deletes
    // its items and their selection.
    std::vector<bool> selected(static_cast<std::size_t>(List1_->count()));
    for (int i = 0; i < List1_->count(); ++i)
        selected[static_cast<std::size_t>(i)] = List1_->item(i)->isSelected();
    // the marks of the entries that stay, in their order
    std::vector<bool> marks;
    // Entries A, B, C, D with marks no, yes, yes, yes and B removed leave no, yes, yes. An entry
    // beyond the end of notConverted_ counts as unmarked.
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (!selected[i]) marks.push_back(i < notConverted_.size() && notConverted_[i]);
    // Set before removeSelected, because showLists pairs marks with entries by index and would
    // slant the wrong rows if it met the new entries with the old marks.
    notConverted_ = marks;
    removeSelected(s_, selected);
}

// End, Help and About are not in this group: they stay usable during a batch, and End is how the
// user asks to leave.
void MainWindow::setBatchControlsEnabled(bool enabled) {
    for (QWidget* w : batchControls_) w->setEnabled(enabled);
}

void MainWindow::runBatch() {
    if (running_) return;
    // busy: the batch's controls are disabled, the wait cursor shows, and input meant for
    // the window is dropped or taken as a request (filterBatchInput) instead of being kept
    // for later
    running_ = true;
    quitAfterBatch_ = false;
    notConverted_.clear();
    states_.start(s_);
    rejectionsSeen_ = s_.rejections;
    stoppedTip_.clear();
    showLists();
    const std::size_t entries = s_.List1.size();
    ProgressBar1_->setFormat(fromBytes(states_.progressText()));
    ProgressBar1_->setTextVisible(entries > 0);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    setBatchControlsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    try {
        RunBatch(s_);
    } catch (const std::exception& e) {
        s_.reject(std::string("! CHECK FOR ERROR !\r\n\r\n") + e.what());
    } catch (...) {
        s_.reject("! CHECK FOR ERROR !");
    }
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    setBatchControlsEnabled(true);
    running_ = false;
    ProgressBar1_->setTextVisible(false);
    // ended with the lists emptied before every file was converted: the status says where,
    // and its tooltip which files were not converted
    std::string tip;
    if (states_.reportStop(s_, s_.batchEntry, tip)) {
        stoppedTip_ = fromBytes(tip);
        stoppedTip_.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        stoppedStatus_ = s_.statusText;
        showStatus();
    }
    if (focus) focus->setFocus();
    if (s_.stopRequested && !quitAfterBatch_ && !s_.List1.empty()) {
        // stopped: what is left on the batch list is marked, and the status says how much
        notConverted_.assign(s_.List1.size(), true);
        showLists();
        const std::size_t left = s_.List1.size();
        s_.setStatus("Stopped: " + std::to_string(entries - std::min(left, entries)) + " done, " +
                     std::to_string(left) + (left == 1 ? " waits" : " wait"));
    }
    showOptions();
    fillFiles(); // the outputs of the batch are files of the folder too
    if (quitAfterBatch_) {
        close();
        QCoreApplication::quit();
    }
}

// Asks whether to stop the batch and quit, and returns whether quitting is agreed. After a yes it
// does not ask again but returns true at once; after a no the batch goes on.
bool MainWindow::askToStop() {
    // While set, messageSubject returns nothing, so this question is not tied to the file being
    // converted.
    ownQuestion_ = true;
    const bool yes = !quitAfterBatch_ &&
                     s_.message(kStopAndQuit, Icon::Exclamation, Buttons::YesNo) == Answer::Yes;
    ownQuestion_ = false;
    if (yes) {
        quitAfterBatch_ = true;
        s_.stopRequested = true;
    }
    return quitAfterBatch_;
}

// During a batch this only places the request; runBatch closes the window after RunBatch returns.
void MainWindow::endProgram() {
    if (running_) {
        askToStop();
        return;
    }
    close();
    QCoreApplication::quit();
}

// Decides what happens to an event while a batch runs: true swallows it, false lets eventFilter
// and the widget have it. Its requests are just flags in the session, so nothing is interrupted
// here.
bool MainWindow::filterBatchInput(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const QWidget* window = widget->window();
    const bool inPlot = plot_ && window == plot_;
    if (window != this && !inPlot) return false; // message boxes and the About box work as ever
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape stops the batch after the file being converted; any other key ends the wait
        // after a plot
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            s_.stopRequested = true;
        else
            s_.waitCut = true;
        return true;
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
        // The fall-through ends in false for the plot window, so a click there cuts the wait and
        // still reaches the plot.
        if (inPlot) s_.waitCut = true;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // the batch list keeps its tooltips, not its selection
        return watched == List1_->viewport();
    default:
        return false;
    }
}

void MainWindow::showHelp() {
    const auto showMarkdown = [this] {
        const QString markdown = firstFile(manualMarkdown);
        if (markdown.isEmpty()) return false;
        if (!manual_) manual_ = new ManualWindow(markdown, this);
        manual_->show();
        manual_->raise();
        manual_->activateWindow();
        return true;
    };
    if (pdfViewerInstalled && !pdfViewerInstalled() && showMarkdown()) return;
    // the manual of the current folder, else the one built beside the program, else the
    // installed one
    const QString program = QCoreApplication::applicationDirPath();
    const std::string besideProgram = pathBytes(program + "/Trelvo.pdf");
    const std::string installed =
        pathBytes(QDir::cleanPath(program + "/" + QString::fromUtf8(TRELVO_MANUAL_FROM_PROGRAM)));
    openManual(
        s_,
        [showMarkdown](const std::string& path) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(fromPath(path))) || showMarkdown();
        },
        {besideProgram, installed}, showMarkdown);
}

void MainWindow::showAbout() {
    if (!about_) about_ = new AboutBox(s_, this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::showStatus() {
    Text2_->setText(fromBytes(s_.statusText));
    // the whole text, when the line is too short for it; after a batch stopped by a failure,
    // the files it did not convert
    if (s_.statusText != stoppedStatus_) stoppedTip_.clear();
    Text2_->setToolTip(stoppedTip_.isEmpty() ? Text2_->text() : stoppedTip_);
    const std::uint32_t c = s_.statusColour; // blue-green-red
    QPalette pal = Text2_->palette();
    pal.setColor(QPalette::Text,
                 QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                        static_cast<int>((c >> 16) & 0xFF)));
    Text2_->setPalette(pal);
    QFont f = font();
    f.setBold(s_.statusBold);
    Text2_->setFont(f);
    Text2_->setCursorPosition(0);
}

void MainWindow::showProgress() {
    const double v = s_.progress;
    // the driver advances the bar as each file is done
    if (running_ && v > 0 && s_.batchEntry < states_.size()) {
        states_.converted(s_.batchEntry);
        showEntryState(s_.batchEntry);
        ProgressBar1_->setFormat(fromBytes(states_.progressText()));
    }
    ProgressBar1_->setValue(
        std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0))) : 0);
}

void MainWindow::noteMessage(const std::string& text) {
    // a message that rejects the input being converted: it is not converted
    if (!running_ || s_.rejections == rejectionsSeen_) return;
    rejectionsSeen_ = s_.rejections;
    if (s_.batchEntry >= states_.size()) return;
    states_.failed(s_.batchEntry, text);
    showEntryState(s_.batchEntry);
}

// A batch entry drawn as its state: waiting as it is, converted with a tick and greyed,
// failed with the error sign in red.
void MainWindow::showEntryState(std::size_t entry) {
    if (!running_ || states_.size() != s_.List1.size() ||
        entry >= static_cast<std::size_t>(List1_->count()))
        return;
    QListWidgetItem* item = List1_->item(static_cast<int>(entry));
    const EntryState state = states_.state(entry);
    item->setData(kEntryStateRole, static_cast<int>(state));
    const QPalette& pal = List1_->palette();
    switch (state) {
    case EntryState::Waiting:
        item->setIcon(blankIcon_);
        item->setForeground(pal.color(QPalette::Text));
        break;
    case EntryState::Done:
        item->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        item->setForeground(pal.color(QPalette::Disabled, QPalette::Text));
        break;
    case EntryState::Failed:
        item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxCritical));
        item->setForeground(QColor(192, 0, 0));
        break;
    }
}

void MainWindow::showLists() {
    List1_->clear();
    List2_->clear();
    notConverted_.resize(s_.List1.size(), false);
    for (std::size_t i = 0; i < s_.List1.size(); ++i) {
        auto* item = new QListWidgetItem(fromBytes(s_.List1[i]));
        if (notConverted_[i]) {
            // left by a stopped batch: slanted and greyed until Go converts it
            QFont f = List1_->font();
            f.setItalic(true);
            item->setFont(f);
            item->setForeground(List1_->palette().color(QPalette::Disabled, QPalette::Text));
        }
        List1_->addItem(item);
    }
    for (const std::string& path : s_.List2) List2_->addItem(fromBytes(path));
    if (running_ && states_.size() == s_.List1.size()) {
        // the marks no higher than a line of text, so that the rows keep their height
        const int side = std::max(8, List1_->fontMetrics().height() - 3);
        if (List1_->iconSize() != QSize(side, side) || blankIcon_.isNull()) {
            List1_->setIconSize(QSize(side, side));
            QPixmap blank(side, side);
            blank.fill(Qt::transparent);
            blankIcon_ = QIcon(blank);
        }
        for (std::size_t i = 0; i < states_.size(); ++i) showEntryState(i);
    }
}

// Writes the state of options_ and the session into the widgets. It can be called at any time
// after the widgets are built, also from their own handlers.
void MainWindow::showOptions() {
    Refreshing r(refreshing_);
    const QString text1 = fromBytes(options_.text1());
    // Written only when different, because setText puts the cursor at the end and would disturb
    // someone typing in the middle.
    if (Text1_->text() != text1) Text1_->setText(text1);
    const QString combo = fromBytes(options_.comboText());
    if (Combo1_->currentText() != combo) Combo1_->setEditText(combo);
    if (options_.comboCaretAtEnd())
        Combo1_->lineEdit()->setCursorPosition(static_cast<int>(combo.size()));

    const std::pair<QCheckBox*, bool> states[] = {{SPE_, s_.SPE},       {SPO_, s_.SPO},
                                                  {DsGr_, s_.DsGr},     {LogScale_, s_.LogScale},
                                                  {cOMDAQ_, s_.cOMDAQ}, {cDXP_, s_.cDXP}};
    for (const auto& [widget, ticked] : states) widget->setChecked(ticked);
    rOMDAQ_->setVisible(options_.omdaqVisible());
    cOMDAQ_->setVisible(options_.omdaqVisible());
    rDXP_->setVisible(options_.dxpVisible());
    cDXP_->setVisible(options_.dxpVisible());
    // The height depends on the options, so it is set again after each change.
    applyHeight();
    if (isVisible() && screen()) fitInto(screen()->availableGeometry()); // a taller window
    // Reading the folder is the costly part, so it is done only when the pattern differs from the
    // one the list was filled with.
    if (fromBytes(options_.filePattern()) != shownPattern_ && !folder_.isEmpty()) fillFiles();
    showTitle();
}

void MainWindow::showTitle() {
    const QString format = formatName(options_, s_);
    setWindowTitle(format.isEmpty()
                       ? QString::fromLatin1(kProgramName)
                       : QString::fromLatin1(kProgramName) + QStringLiteral(" \u2014 ") + format);
}

void MainWindow::showPlot(const PlotView& view) {
    if (!plot_) plot_ = new SpecPlotWindow(this);
    const QRect batchList = List1_->geometry().translated(mapToGlobal(QPoint(0, 0)));
    plot_->plot(view, frameGeometry(), controlsOnScreen(), keptInSight(), {batchList});
}

void MainWindow::listTooltip(QListWidget* list, const QPoint& pos) {
    const int lineHeight =
        list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
    const QModelIndex top = list->indexAt(QPoint(0, 0));
    const long at = entryUnderPointer(pos.y(), lineHeight, top.isValid() ? top.row() : 0,
                                      static_cast<std::size_t>(list->count()));
    QString tip =
        at < 0 ? QString::fromLatin1(kEmptyEntry) : list->item(static_cast<int>(at))->text();
    if (at >= 0 && list == List1_) {
        // the batch list names the entry's whole path, and whether a stopped batch left it
        if (at < List2_->count()) tip = List2_->item(static_cast<int>(at))->text();
        const auto entry = static_cast<std::size_t>(at);
        if (entry < notConverted_.size() && notConverted_[entry])
            tip += QStringLiteral(" (not converted)");
        if (running_ && states_.size() == s_.List1.size() && entry < states_.size()) {
            switch (states_.state(entry)) {
            case EntryState::Waiting:
                tip += QStringLiteral(" (waiting)");
                break;
            case EntryState::Done:
                tip += QStringLiteral(" (converted)");
                break;
            case EntryState::Failed:
                tip += QStringLiteral(" (not converted)\n\n") + messageText(states_.message(entry));
                break;
            }
        }
    }
    if (list->toolTip() == tip) return;
    list->setToolTip(tip);
    if (QToolTip::isVisible()) QToolTip::showText(list->viewport()->mapToGlobal(pos), tip, list);
}

// "select folder", or the folder's name when its row is wider than the list.
QString MainWindow::folderTip(const QListWidgetItem* item) const {
    if (!item) return QString::fromLatin1(kFolderTip);
    // The row's width is indent, icon, 8 pixels and text. At level 3, with 8 pixels a level, a 16
    // pixel icon and 150 pixels of text, that is 24 + 16 + 8 + 150 = 198, to be held against the
    // viewport's width.
    const int width = px(this, kLevelIndent) * item->data(kLevelRole).toInt() +
                      Dir1_->iconSize().width() + 8 +
                      Dir1_->fontMetrics().horizontalAdvance(item->text());
    return fromBytes(folderTooltip(pathBytes(item->text()), width, Dir1_->viewport()->width()));
}

void MainWindow::folderClicked() {
    if (const QListWidgetItem* item = Dir1_->currentItem()) Dir1_->setToolTip(folderTip(item));
}

// Off the rows itemAt gives null, for which folderTip returns the general text.
void MainWindow::folderHovered(const QPoint& pos) {
    const QString tip = folderTip(Dir1_->itemAt(pos));
    if (Dir1_->toolTip() == tip) return;
    Dir1_->setToolTip(tip);
    if (QToolTip::isVisible()) QToolTip::showText(Dir1_->viewport()->mapToGlobal(pos), tip, Dir1_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (running_ && filterBatchInput(watched, event)) return true;
    if (auto* caption = qobject_cast<QLabel*>(watched); caption && caption->buddy()) {
        // a click on a box's caption toggles the box
        auto* box = qobject_cast<QCheckBox*>(caption->buddy());
        if (!box) return QWidget::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonRelease && box->isEnabled() && box->isVisible()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                caption->rect().contains(mouse->position().toPoint()))
                box->click();
            return true;
        }
        return event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick;
    }
    if (watched == Text1_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F4 || ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                                         (key->modifiers() & Qt::AltModifier))) {
            Combo1_->showPopup();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && !running_) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        for (QListWidget* list : {File1_, List1_})
            if (watched == list && navigateFromNothing(list, keyEvent)) return true;
        if (watched == File1_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            addSelectedFiles();
            return true;
        }
        if (watched == List1_ && key == Qt::Key_Delete) {
            removeSelectedEntries();
            return true;
        }
    }
    for (QListWidget* list : {File1_, List1_}) {
        if (watched != list->viewport()) continue;
        if (event->type() == QEvent::MouseMove) {
            listTooltip(list, static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list->toolTip(), list);
            return true;
        }
    }
    if (watched == List1_->viewport() && !running_) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = drag->mimeData()->urls();
            if (std::any_of(urls.begin(), urls.end(),
                            [](const QUrl& u) { return u.isLocalFile(); })) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            std::vector<std::string> dropped;
            for (const QUrl& u : drop->mimeData()->urls())
                if (u.isLocalFile())
                    dropped.push_back(
                        pathBytes(QDir::cleanPath(QFileInfo(u.toLocalFile()).absoluteFilePath())));
            const DroppedInputs inputs = droppedInputs(dropped, options_.filePattern());
            if (!inputs.paths.empty()) {
                const int before = List1_->count();
                addDroppedFiles(s_, inputs.paths);
                scrollToAdded(before);
            } else {
                s_.setStatus(inputs.why, kRed);
            }
            drop->acceptProposedAction();
            return true;
        }
    }
    if (watched == Dir1_->viewport() && event->type() == QEvent::MouseMove)
        folderHovered(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (watched == Dir1_->viewport() && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), Dir1_->toolTip(), Dir1_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The batch list entry a message belongs to: the path being converted. It is empty outside a
// batch, for the window's own question to stop, and when the entry index is past the end of the
// list.
std::string MainWindow::messageSubject() const {
    if (!running_ || ownQuestion_ || s_.batchEntry >= s_.List2.size()) return {};
    return s_.List2[s_.batchEntry];
}

void MainWindow::orderTabs() {
    // the workflow: format, folder, files, Add files, batch list, options, Go
    const QList<QWidget*> order = {Text1_,
                                   Drive1_,
                                   Dir1_,
                                   File1_,
                                   findChild<QWidget*>("addfile"),
                                   List1_,
                                   findChild<QWidget*>("remove"),
                                   SPE_,
                                   SPO_,
                                   DsGr_,
                                   LogScale_,
                                   cOMDAQ_,
                                   cDXP_,
                                   findChild<QWidget*>("RunCode"),
                                   findChild<QWidget*>("End"),
                                   findChild<QWidget*>("Help"),
                                   findChild<QWidget*>("About"),
                                   Text2_};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// The scale at which the window with its frame fits the area: at most 1, so it never grows, and at
// least 0.25, even if it then does not fit. If the width allows 0.9 and the height 0.8, the result
// is 0.8.
double MainWindow::scaleToFit(const QRect& available) const {
    if (available.isEmpty()) return 1;
    // Width and height are computed for scale 1, independent of the scale now in force, so that
    // repeated calls give the same answer.
    const double perUnit = logicalDpiY() / 1440.0;
    // the frame: as the window system draws it once shown, else the layout's caption height
    QSize frame(0, qRound(kFrameHeight * perUnit));
    // Equal sizes mean that no frame is known yet, and the estimate above stays.
    if (isVisible() && frameGeometry().size() != size()) frame = frameGeometry().size() - size();
    const double width = kWindowWidth * perUnit;
    const double height = (options_.windowHeight() - kFrameHeight) * perUnit;
    const double k = std::min({1.0, (available.width() - frame.width()) / width,
                               (available.height() - frame.height()) / height});
    return std::max(k, 0.25);
}

void MainWindow::fitInto(const QRect& available) {
    const double k = scaleToFit(available);
    const bool rescaled = std::abs(k - layoutScale(this)) > 1e-4;
    if (rescaled) {
        setProperty("layoutScale", k);
        relayout();
    }
    // a window made larger than the area (on a larger screen) is made smaller, down to the
    // layout's size
    bool shrunk = false;
    if (isVisible() && !isMaximized() && !isFullScreen() && !available.isEmpty()) {
        const QSize room = available.size() - (frameGeometry().size() - size());
        const QSize fitting = size().boundedTo(room).expandedTo(minimumSize());
        if (fitting != size()) {
            resize(fitting);
            shrunk = true;
        }
    }
    // a window that the window system placed, or that the new scale left, partly off the area
    // is moved into it; one the user moved there stays
    const bool firstShown = isVisible() && !placedOnScreen_;
    if (isVisible()) placedOnScreen_ = true;
    if ((rescaled || shrunk || firstShown) && isVisible() && !available.isEmpty() &&
        !available.contains(frameGeometry())) {
        const QRect f = frameGeometry();
        move(std::clamp(f.left(), available.left(),
                        std::max(available.left(), available.right() + 1 - f.width())),
             std::clamp(f.top(), available.top(),
                        std::max(available.top(), available.bottom() + 1 - f.height())));
    }
}

// Every control at its place and the typeface at its size, both times the layout scale.
void MainWindow::relayout() {
    const double k = layoutScale(this);
    QFont f = layoutFont();
    f.setPointSizeF(f.pointSizeF() * k);
    setFont(f);
    applyHeight();
    layoutControls();
    const int iconSide =
        std::max(8, qRound(Dir1_->style()->pixelMetric(QStyle::PM_SmallIconSize) * k));
    Dir1_->setIconSize(QSize(iconSide, iconSide));
    static_cast<FolderDelegate*>(folderDelegate_)
        ->setMeasures(px(this, kLevelIndent), std::max(QFontMetrics(f).height(), iconSide) + 2);
    Dir1_->doItemsLayout();
    showStatus();
}

QSize MainWindow::layoutSize() const {
    return QSize(px(this, kWindowWidth), px(this, options_.windowHeight() - kFrameHeight));
}

// Every control at its layout place, moved and widened by what the window gained over the
// layout's size.
void MainWindow::layoutControls() {
    const QSize gained = size() - layoutSize();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant units = w->property("units");
        if (!units.isValid()) continue;
        const QRect u = units.toRect();
        w->setGeometry(anchored(w->objectName(),
                                unitRect(this, u.left(), u.top(), u.width(), u.height()), gained));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

QList<QRect> MainWindow::controlsOnScreen() const {
    QList<QRect> out;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || w->isHidden() || w == Dir1_ || w == File1_ || w == List1_ ||
            w == List2_)
            continue;
        out << w->geometry().translated(origin);
    }
    // the caption: the window is moved and raised by it
    const QRect frame = frameGeometry();
    if (origin.y() > frame.top())
        out << QRect(frame.left(), frame.top(), frame.width(), origin.y() - frame.top());
    return out;
}

QList<QRect> MainWindow::keptInSight() const {
    QList<QRect> out;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const char* name : {"RunCode", "End", "Text2"})
        if (const QWidget* w = findChild<QWidget*>(name)) out << w->geometry().translated(origin);
    const QRect frame = frameGeometry();
    if (origin.y() > frame.top())
        out << QRect(frame.left(), frame.top(), frame.width(), origin.y() - frame.top());
    return out;
}

// The lists are direct children, so one shift by the window's origin turns their places into
// screen coordinates.
QList<QRect> MainWindow::listsOnScreen() const {
    QList<QRect> out;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const QWidget* w : {static_cast<QWidget*>(Dir1_), static_cast<QWidget*>(File1_),
                             static_cast<QWidget*>(List1_)})
        out << w->geometry().translated(origin);
    return out;
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window exists only once the window is shown, so the connections are made here,
    // and just once however often it is shown again.
    if (!screenWatched_ && windowHandle()) {
        // a move to another screen, or a panel that appears, fits the layout again
        screenWatched_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* sc) {
            // The unique connection keeps a return to an earlier screen from connecting twice.
            // Screens left behind stay connected, but fitScreen asks for the current one.
            if (sc)
                connect(sc, &QScreen::availableGeometryChanged, this, &MainWindow::fitScreen,
                        Qt::UniqueConnection);
            fitScreen();
        });
        if (QScreen* sc = screen())
            connect(sc, &QScreen::availableGeometryChanged, this, &MainWindow::fitScreen,
                    Qt::UniqueConnection);
    }
    // Runs at each showing; the first one also moves the window into the area if it was placed
    // partly outside.
    fitScreen();
}

void MainWindow::fitScreen() {
    if (const QScreen* sc = screen()) fitInto(sc->availableGeometry());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore(); // the window closes once the batch has stopped, if the user wants
        askToStop();
        return;
    }
    // The other windows are closed along with this one, so that none of them stays open and keeps
    // the program alive.
    if (plot_) plot_->close();
    if (about_) about_->close();
    if (manual_) manual_->close();
    event->accept();
}

} // namespace trelvo::gui
