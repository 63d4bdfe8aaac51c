// Help without a PDF viewer: the manual from its Markdown in a window of its own, shown with
// Qt's text browser; and how the window tells whether the desktop has a PDF viewer.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTextBrowser;

namespace trelvo::gui {

// True where the desktop can open a PDF file: on Linux and the BSDs, xdg-open is there and a
// program is associated with application/pdf; elsewhere the system always has a way.
bool systemHasPdfViewer();

// The first of `places` that is a readable file, or an empty text.
QString firstFile(const QStringList& places);

class ManualWindow : public QWidget {
    Q_OBJECT
  public:
    // The manual of the Markdown file `path`; its pictures are looked up beside it.
    ManualWindow(const QString& path, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

} // namespace trelvo::gui
