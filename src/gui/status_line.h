// The status line: a read-only text box whose text is the whole status, drawn elided in the
// middle when it is wider than the box, so that the file name at its end stays in sight.
#pragma once

#include <QLineEdit>

namespace trelvo::gui {

// `text` as it fits into `room` pixels in the font of `metrics`: whole when it fits;
// otherwise, when it holds a path, the folders are elided in their middle and the file name
// with what follows it is kept; where the name itself does not fit, it is elided in its
// middle, keeping its end and a " done" after it.
QString elidePath(const QString& text, const QFontMetrics& metrics, int room);

class StatusLine : public QLineEdit {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // The text as drawn.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect textRect() const;
};

} // namespace trelvo::gui
