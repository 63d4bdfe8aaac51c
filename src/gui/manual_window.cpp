/*
 * Asks the desktop for a PDF handler, picks a readable file from candidate places and renders a
 * Markdown file in a top-level window. These parts share no state and do not call one another;
 * chaining them is up to the caller.
 */
#include "gui/manual_window.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trelvo::gui {

bool systemHasPdfViewer() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    if (QStandardPaths::findExecutable("xdg-open").isEmpty()) return false;
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (mime.isEmpty()) return true; // xdg-open alone: let it try
    QProcess query;
    query.start(mime, {"query", "default", "application/pdf"});
    // Also false when xdg-mime could not be started, so that case counts as a viewer too.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true; // no answer in time: let xdg-open try
    }
    // xdg-mime prints the handler's desktop entry, or nothing when none is set; trimming keeps a
    // bare newline from counting as one.
    return !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

QString firstFile(const QStringList& places) {
    for (const QString& p : places) {
        if (p.isEmpty()) continue;
        const QFileInfo f(p);
        if (f.isFile() && f.isReadable()) return f.absoluteFilePath();
    }
    return {};
}

ManualWindow::ManualWindow(const QString& path, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("manual");
    setWindowTitle("Trelvo manual");
    if (parent) setFont(parent->font());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("manualText");
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    QFile file(path);
    // A file that cannot be opened leaves the browser empty, without a message.
    if (file.open(QIODevice::ReadOnly)) browser_->setMarkdown(QString::fromUtf8(file.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // a page of the manual's width, as tall as the screen allows
    QSize size(browser_->fontMetrics().averageCharWidth() * 100, 800);
    // On 1280 x 720 available pixels the limit is 1152 x 648, so the height drops from 800 to 648.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

} // namespace trelvo::gui
