/*
 * Shortens a status text to the pixels available and draws it in place of the line edit's own
 * text. Painting asks for the shown text, which is measured against the same rectangle it is then
 * drawn in, so the two agree; the stored text stays whole.
 */
#include "gui/status_line.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace trelvo::gui {

QString elidePath(const QString& text, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(text) <= room) return text;
    const qsizetype slash =
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    // A slash at index 0 has no folder before it to shorten, so such a text is elided as a whole,
    // like one without a slash.
    if (slash > 0) {
        // "/folder/…/folder/name.odf done": the name and what follows it stay whole
        const QString tail = text.mid(slash);
        const int left = room - metrics.horizontalAdvance(tail);
        const QString head =
            metrics.elidedText(text.left(slash), Qt::ElideMiddle, std::max(left, 0));
        // With no more than an ellipsis' width left, no part of the folders could show: the name
        // then follows a bare ellipsis and loses its right end if still too wide.
        if (left > metrics.horizontalAdvance(QStringLiteral("\u2026")) && !head.isEmpty())
            return head + tail;
        return metrics.elidedText(QStringLiteral("\u2026") + tail, Qt::ElideRight, room);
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
