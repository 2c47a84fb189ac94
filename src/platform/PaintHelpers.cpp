#include "platform/PaintHelpers.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace vd::paint {

QFont DejaVu(qreal pixelSize, bool bold, Face face) {
    QFont font(face == Face::Serif ? QStringLiteral("DejaVu Serif")
                                   : face == Face::SansCondensed
                                         ? QStringLiteral("DejaVu Sans Condensed")
                                         : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    if (face == Face::SansCondensed) font.setStretch(QFont::Condensed);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPixmap BlankPixmap(QSize logicalSize, qreal dpr) {
    QPixmap pixmap(logicalSize * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Smooth(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

uint32_t Noise::Next() {
    // xorshift32: small, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

void ShadowedText(QPainter& painter, const QRectF& box, int flags, const QString& text,
                  const QColor& front, const QColor& shadow) {
    painter.setPen(shadow);
    painter.drawText(box.translated(1, 1), flags, text);
    painter.setPen(front);
    painter.drawText(box, flags, text);
}

void Speckle(QPainter& painter, const QRectF& area, uint32_t seed, int count, int alpha) {
    Noise noise(seed);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + noise.Unit() * area.width();
        const double y = area.top() + noise.Unit() * area.height();
        const bool light = noise.Next() & 1u;
        const int a = int(alpha * (0.4 + 0.6 * noise.Unit()));
        painter.setBrush(light ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a));
        painter.drawRect(QRectF(x, y, 0.6 + noise.Unit(), 0.6 + noise.Unit()));
    }
    painter.restore();
}

}  // namespace vd::paint
