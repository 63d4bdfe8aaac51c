/*
 * Builds the About window and keeps it within the screen. The constructor creates the labels and
 * buttons and sets them in a grid; each time the box is shown, fitInto measures it against the
 * free area of its screen, wraps the long texts if it is too wide and moves it inside. The labels
 * are found again by object name, so those names are part of how the code works.
 */
#include "gui/about.h"

#include "gui/qt_text.h"
#include "runtime/session.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

namespace trelvo::gui {

std::string versionText() {
    return "Version " + std::to_string(TRELVO_VERSION_MAJOR) + "." +
           std::to_string(TRELVO_VERSION_MINOR) + " build " + std::to_string(TRELVO_VERSION_PATCH) +
           " (make 15.04.2019)";
}

QPixmap iconPixmap(const QIcon& icon, int side, double ratio) {
    // The size in device pixels: a side of 32 at ratio 1.5 asks for 48.
    const QSize device(qRound(side * ratio), qRound(side * ratio));
    QPixmap p = icon.pixmap(QSize(side, side), ratio);
    // an icon drawn in fewer pixels than the screen needs is enlarged smoothly to them
    if (p.size() != device)
        p = p.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Set after the scaling, so that 48 device pixels at ratio 1.5 are drawn as 32 logical ones.
    p.setDevicePixelRatio(ratio);
    return p;
}

AboutBox::AboutBox(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About ") + kProgramTitle);
    setModal(false);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(iconPixmap(style()->standardIcon(QStyle::SP_ComputerIcon), px(this, 480),
                               devicePixelRatioF()));

    auto* title = new QLabel("TrelvoX", this);
    title->setObjectName("lblTtitle");
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);

    auto* version = new QLabel(QString::fromStdString(versionText()), this);
    version->setObjectName("lblVersion");

    auto* description =
        new QLabel("Advise: use at your own descrition.\n"
                   "Developed in the laboratory for the conversion of its instrument spectra.\n"
                   "The author cannot accept any liability for results deemed unfit or any other "
                   "unintended uses.",
                   this);
    // fitInto looks this label and the disclaimer up by name and uses the result without a null
    // test, so a rename has to be made in both places.
    description->setObjectName("lblDescription");

    auto* disclaimer = new QLabel("Trelvo, the spectrum file converter.\n"
                                  "Written by the Trelvo developers for the laboratory's users.",
                                  this);
    disclaimer->setObjectName("lblDisclaimer");

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(description, 2, 1);
    grid->addWidget(disclaimer, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    // The layout holds the dialog at its size hint: the user cannot resize it, and it follows when
    // fitInto changes a label's width.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* sc = screen()) fitInto(sc->availableGeometry());
}

void AboutBox::fitInto(const QRect& available) {
    // The window frame has a width to measure once the box is visible; before that it counts as 0.
    const int frame = isVisible() ? frameGeometry().width() - width() : 0;
    for (const char* name : {"lblDescription", "lblDisclaimer"}) {
        auto* l = findChild<QLabel*>(name);
        // Undoes an earlier wrap first, so the texts are measured at their natural width and the
        // box can grow again on a larger screen.
        l->setWordWrap(false);
        l->setMinimumWidth(0);
        l->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Makes the layout take in the changed labels now, since the size hint is read on the next
    // line.
    layout()->activate();
    const int over = sizeHint().width() + frame - available.width();
    if (over > 0) {
        // the description is the widest text; the disclaimer wraps only where it is too wide
        // itself
        auto* description = findChild<QLabel*>("lblDescription");
        // The description gives up the whole excess: 500 wide with 110 over leaves 390. It stays
        // at 80 or more, so on a very narrow screen the box may still stick out.
        const int room = std::max(80, description->sizeHint().width() - over);
        description->setWordWrap(true);
        description->setFixedWidth(room);
        auto* disclaimer = findChild<QLabel*>("lblDisclaimer");
        const int spare = available.width() - frame - (sizeHint().width() - room);
        if (disclaimer->sizeHint().width() > room + spare) {
            disclaimer->setWordWrap(true);
            disclaimer->setFixedWidth(std::max(80, room + spare));
        }
        layout()->activate();
    }
    adjustSize();
    if (isVisible()) {
        const QRect f = frameGeometry();
        // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 999 a frame of
        // 300 may start at 700 at most. The inner max keeps the upper bound from falling below the
        // lower, which std::clamp requires; a box larger than the area sits at its left and top
        // edge.
        move(std::clamp(f.left(), available.left(),
                        std::max(available.left(), available.right() + 1 - f.width())),
             std::clamp(f.top(), available.top(),
                        std::max(available.top(), available.bottom() + 1 - f.height())));
    }
}

void AboutBox::StartSysInfo() {
    // Goes through the session's message call, like the reports of the file panel.
    s_.message(kSysInfoUnavailable);
}

} // namespace trelvo::gui
