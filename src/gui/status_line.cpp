/*
 * Draws a line of text that shortens itself to the widget's width, cutting folders before the file
 * name. Painting asks for the shown text, which measures the content rectangle and elides to it.
 * The full text stays in the line edit, so each paint elides afresh for the current width.
 */
#include "gui/status_line.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace trelvo::gui {

QString elidePath(const QString& text, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    const QString ellipsis = QStringLiteral("\u2026");
    const qsizetype slash =
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    // A slash at index 0, or none at all, leaves no folder to shorten, so the text is elided as a
    // whole.
    if (slash > 0) {
        // "/folder/…/folder/name.odf done": the name and what follows it stay whole
        const QString tail = text.mid(slash);
        // Negative when the tail alone is wider than the room; the test below then fails and the
        // name is cut instead.
        const int left = room - metrics.horizontalAdvance(tail);
        const QString head =
            metrics.elidedText(text.left(slash), Qt::ElideMiddle, std::max(left, 0));
        if (left > metrics.horizontalAdvance(ellipsis) && !head.isEmpty()) return head + tail;
        // "…/name…end.odf done": the name elided in its middle, keeping its end and what
        // follows it (" done")
        static const QString kDone = QStringLiteral(" done");
        const QString after = tail.endsWith(kDone) ? kDone : QString();
        // Without the slash and the suffix: "/one.cnf done" has 13 characters, 13 - 1 - 5 = 7,
        // giving "one.cnf".
        const QString name = tail.mid(1, tail.size() - 1 - after.size());
        QString lead = ellipsis + tail.left(1);
        int nameRoom = room - metrics.horizontalAdvance(lead + after);
        if (nameRoom < metrics.horizontalAdvance(name.left(2) + ellipsis + name.right(4))) {
            lead.clear(); // too tight for the folder's mark
            nameRoom = room - metrics.horizontalAdvance(after);
        }
        if (nameRoom > metrics.horizontalAdvance(ellipsis))
            return lead + metrics.elidedText(name, Qt::ElideMiddle, nameRoom) + after;
        // Last resort: here the suffix may be cut too.
        return metrics.elidedText(name + after, Qt::ElideMiddle, room);
    }
    return metrics.elidedText(text, Qt::ElideMiddle, room);
}

QRect StatusLine::textRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    r = r.marginsRemoved(textMargins());
    return r.adjusted(2, 0, -2, 0); // the line edit's own horizontal margin
}

QString StatusLine::shownText() const {
    return elidePath(text(), fontMetrics(), textRect().width());
}

void StatusLine::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    // Equal means nothing was cut, so the base class paints, with its cursor and selection.
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(textRect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace trelvo::gui
