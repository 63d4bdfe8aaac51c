// Texts between the converter (single bytes; paths as the file system stores them) and Qt,
// and the window measures in 1/1440 inch.
#pragma once

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringDecoder>
#include <QVariant>
#include <QWidget>
#include <string>

namespace trelvo::gui {

// A message or status text: UTF-8 where it is valid (paths), otherwise one character per byte.
inline QString fromBytes(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArray::fromStdString(bytes));
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

// Lines of a message are separated by CR LF (or a lone CR); Qt wants LF.
inline QString messageText(const std::string& bytes) {
    QString text = fromBytes(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

inline std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
inline QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The one typeface of the windows: the desktop's sans-serif, at the layout's 8 points.
inline QFont layoutFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSize(8);
    return f;
}

// The factor by which a window shrinks its whole layout to fit a screen too small for it (1
// where it fits): kept as the window's property "layoutScale".
inline double layoutScale(const QWidget* w) {
    const QVariant v = w->window()->property("layoutScale");
    return v.isValid() ? v.toDouble() : 1.0;
}

// 1/1440 inch at the widget's logical resolution, in pixels, times the window's layout scale.
// Qt scales logical pixels by the screen's scale factor, so the layout grows with it and keeps
// its proportions.
inline int px(const QWidget* w, int units) {
    return qRound(units * w->logicalDpiY() / 1440.0 * layoutScale(w));
}
inline QRect unitRect(const QWidget* w, int left, int top, int width, int height) {
    return QRect(px(w, left), px(w, top), px(w, width), px(w, height));
}

} // namespace trelvo::gui
