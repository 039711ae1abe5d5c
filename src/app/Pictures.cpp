/*
 * Draws every picture and icon the program uses in code with QPainter, so no image files are
 * needed. Most pictures start from a fresh ARGB image; noImage and wrongWay share framed() for
 * their background and border, and splash and both program icons share drawFish(). Each public
 * function paints into its own image and returns it, or wraps it in an icon, and keeps no state.
 * Sizes come from the caller or are fixed, and every coordinate is a fraction of the size, so the
 * pictures scale.
 */
#include "app/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

// The fish points right around centre: the body runs from -length/2 to +length/2 and the tail tip
// reaches -0.8·length. For length 34 that is -17 to 17, the tail tip is at -27.2 and the eye
// radius is 1.7.
void drawFish(QPainter& p, const QPointF& centre, double length, const QColor& colour)
{
    // save/restore keeps the translation, pen and brush from leaking into the caller's later
    // drawing.
    p.save();
    p.translate(centre);
    QPainterPath body;
    body.moveTo(-length / 2, 0);
    body.cubicTo(-length / 4, -length / 3, length / 4, -length / 3, length / 2, 0);
    body.cubicTo(length / 4, length / 3, -length / 4, length / 3, -length / 2, 0);
    QPainterPath tail;
    tail.moveTo(-length / 2 + 2, 0);
    tail.lineTo(-length * 0.8, -length / 4);
    tail.lineTo(-length * 0.8, length / 4);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The body and tail are joined into one path, so the overlap is filled once with no seam.
    p.drawPath(body.united(tail));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(length / 3, -length / 14), length / 20, length / 20);
    p.restore();
}

// The 2-pixel border is drawn on a rectangle inset by 1, so the centred stroke stays inside the
// image.
QImage framed(const QSize& size, const QColor& background, const QColor& ink)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.drawRect(QRectF(image.rect()).adjusted(1, 1, -1, -1));
    return image;
}

} // namespace

namespace Pictures {

QImage splash(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient water(0, 0, 0, size.height());
    water.setColorAt(0, QColor(40, 150, 200));
    water.setColorAt(1, QColor(5, 30, 70));
    p.fillRect(image.rect(), water);
    // Sand, a few plants and bubbles: an aquarium at a glance.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(194, 170, 110));
    p.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.82, size.width() * 1.4, size.height() * 0.4));
    // A fixed seed gives the same plants and bubbles on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 7; ++i) {
        // Seven stems from 8% to 86% of the width: i = 6 gives 0.08 + 0.78.
        const double x = size.width() * (0.08 + 0.13 * i);
        QPainterPath leaf;
        leaf.moveTo(x, size.height() * 0.88);
        // bounded(-10, 10) gives -10 to 9, so each stem tip leans up to 10 pixels either side.
        leaf.cubicTo(x - 25, size.height() * 0.6, x + 25, size.height() * 0.45, x + random.bounded(-10, 10),
                     size.height() * (0.35 + 0.05 * (i % 3)));
        p.setPen(QPen(QColor(30, 140 + 10 * (i % 4), 60), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(leaf);
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    for (int i = 0; i < 18; ++i) {
        // bounded(6) gives 0 to 5, so bubble radii run from 2 to 7, and the bubbles stay in the
        // right 60–90% of the width.
        const double r = 2 + random.bounded(6);
        p.drawEllipse(QPointF(size.width() * (0.6 + 0.3 * random.generateDouble()),
                              size.height() * 0.8 * random.generateDouble()),
                      r, r);
    }
    drawFish(p, QPointF(size.width() * 0.35, size.height() * 0.35), size.width() * 0.22, QColor(255, 140, 0));
    drawFish(p, QPointF(size.width() * 0.62, size.height() * 0.55), size.width() * 0.14, QColor(230, 60, 60));
    drawFish(p, QPointF(size.width() * 0.25, size.height() * 0.62), size.width() * 0.1, QColor(250, 220, 60));
    return image;
}

QImage noImage(const QSize& size)
{
    // A picture without words, so it reads the same in every interface language:
    // an empty photo frame with a mountain and a sun, drawn faintly.
    const QColor ink(150, 150, 150);
    QImage image = framed(size, QColor(235, 235, 235), ink);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For the default 160×120 this gives 160/60 = 2, so the pen is 2 pixels wide; qMax keeps lines
    // visible on smaller images.
    p.setPen(QPen(ink, qMax(2, size.width() / 60), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Insets of 30% and 28% leave a frame 40% wide and 44% high, which is 64×52.8 at 160×120.
    const QRectF frame =
        QRectF(image.rect())
            .adjusted(size.width() * 0.3, size.height() * 0.28, -size.width() * 0.3, -size.height() * 0.28);
    p.drawRect(frame);
    QPainterPath mountains;
    mountains.moveTo(frame.left(), frame.bottom());
    mountains.lineTo(frame.left() + frame.width() * 0.35, frame.top() + frame.height() * 0.45);
    mountains.lineTo(frame.left() + frame.width() * 0.55, frame.top() + frame.height() * 0.7);
    mountains.lineTo(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.5);
    mountains.lineTo(frame.right(), frame.bottom());
    p.drawPath(mountains);
    // At 160×120 the sun's radius is 0.12 × 52.8 ≈ 6.3.
    const double sun = frame.height() * 0.12;
    p.drawEllipse(QPointF(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.25), sun, sun);
    return image;
}

QImage wrongWay(const QSize& size)
{
    QImage image = framed(size, QColor(255, 235, 235), QColor(190, 40, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At 160×120 the pen is 160/25 = 6 pixels, and the cross spans a 64×72 box.
    p.setPen(QPen(QColor(190, 40, 40), qMax(3, size.width() / 25)));
    const QRectF box =
        QRectF(image.rect())
            .adjusted(size.width() * 0.3, size.height() * 0.2, -size.width() * 0.3, -size.height() * 0.2);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
    return image;
}

QList<QImage> warningFrames(const QSize& size)
{
    QList<QImage> frames;
    // The frames come in the order red, then yellow; the caller alternates them to blink.
    for (const QColor& fill : {QColor(230, 30, 30), QColor(255, 210, 0)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath triangle;
        // Kept 2 pixels inside each edge, so the 1.5-pixel outline is not clipped.
        triangle.moveTo(size.width() / 2.0, 2);
        triangle.lineTo(size.width() - 2, size.height() - 2);
        triangle.lineTo(2, size.height() - 2);
        triangle.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(fill);
        p.drawPath(triangle);
        QFont font = p.font();
        font.setBold(true);
        // Integer arithmetic: for 33 pixels the glyph is 22 pixels high.
        font.setPixelSize(size.height() * 2 / 3);
        p.setFont(font);
        // The text box starts 15% down, so the mark sits lower, in the wider part of the triangle.
        p.drawText(QRectF(0, size.height() * 0.15, size.width(), size.height() * 0.85), Qt::AlignCenter,
                   QStringLiteral("!"));
        frames.push_back(image);
    }
    return frames;
}

QIcon programIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 180));
    // A 60-pixel rounded square with a 2-pixel transparent margin; trayBlinkIcon uses the same
    // geometry, so the two icons swap in place.
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    drawFish(p, QPointF(34, 32), 34, QColor(255, 150, 20));
    return QIcon(QPixmap::fromImage(image));
}

QIcon trayBlinkIcon()
{
    // The program's icon in the colours of an alarm, so the blinking shows even at 16 pixels.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 30, 30));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    drawFish(p, QPointF(34, 32), 34, QColor(255, 230, 0));
    return QIcon(QPixmap::fromImage(image));
}

QIcon languageIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 80, 160), 1.2));
    p.setBrush(QColor(200, 225, 255));
    // A globe: an outline, an equator, and a narrow ellipse as a meridian.
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.drawEllipse(QRectF(5, 1, 6, 14));
    return QIcon(QPixmap::fromImage(image));
}

} // namespace Pictures
