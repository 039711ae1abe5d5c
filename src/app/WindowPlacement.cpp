/*
 * Fits stored window bounds onto the available screens. It picks the screen the framed bounds
 * overlap most, or the nearest one when they overlap none, then shrinks the bounds and moves them
 * to lie inside that screen. All arithmetic runs on 64-bit boxes, so sums of stored ints cannot
 * overflow, and the results are clamped back to int.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace {
// Stored numbers may be anything an int holds: the arithmetic runs in 64 bits.
struct Box {
    qint64 left, top, width, height;
    qint64 right() const { return left + width; } // one past the last pixel
    qint64 bottom() const { return top + height; }
};

Box boxOf(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

// The area two boxes share, and 0 when they only touch or lie apart. For example, a at left 0,
// width 100 and b at left 50, width 150, both at top 0 and height 10, give w = min(100, 200) -
// max(0, 50) = 50 and an area of 500.
qint64 overlap(const Box& a, const Box& b)
{
    const qint64 w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const qint64 h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared gap between two boxes; 0 when they touch or overlap. Stored numbers
// stay within int, so the square of a gap fits in 64 bits.
qint64 distance(const Box& a, const Box& b)
{
    const qint64 dx = std::max<qint64>({0, b.left - a.right(), a.left - b.right()});
    const qint64 dy = std::max<qint64>({0, b.top - a.bottom(), a.top - b.bottom()});
    return dx * dx + dy * dy;
}

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

namespace WindowPlacement {

QRect fit(QPoint position, QSize size, QSize minimum, const QList<QRect>& screens, QMargins frame)
{
    const qint64 width = std::max(size.width(), minimum.width());
    const qint64 height = std::max(size.height(), minimum.height());
    if (screens.isEmpty())
        return QRect(position.x(), position.y(), int(width), int(height));

    const qint64 frameWidth = frame.left() + frame.right();
    const qint64 frameHeight = frame.top() + frame.bottom();
    const Box wanted{position.x(), position.y(), width + frameWidth, height + frameHeight};

    const QRect* best = &screens.front();
    // bestOverlap starts at -1, so the first screen is taken even with no overlap. A later screen
    // with no overlap replaces it only while nothing overlaps and its gap is smaller.
    qint64 bestOverlap = -1, bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const Box box = boxOf(screen);
        const qint64 shared = overlap(wanted, box);
        const qint64 gap = shared > 0 ? 0 : distance(wanted, box);
        if (shared > bestOverlap || (shared == 0 && bestOverlap == 0 && gap < bestDistance)) {
            best = &screen;
            bestOverlap = shared;
            bestDistance = gap;
        }
    }

    const Box area = boxOf(*best);
    // The inside size is capped at the screen less the frame, and never falls below 1. For
    // example, a 1920-wide screen with a 16-pixel frame turns a stored width of 3000 into 1904.
    const qint64 fittedWidth = std::max<qint64>(1, std::min(width, area.width - frameWidth));
    const qint64 fittedHeight = std::max<qint64>(1, std::min(height, area.height - frameHeight));
    // Keeps the whole framed window on the screen. When the window is wider than the screen, the
    // upper bound falls back to the screen's left edge so that clamp still gets a valid range.
    const qint64 left =
        std::clamp<qint64>(wanted.left, area.left, std::max(area.left, area.right() - fittedWidth - frameWidth));
    const qint64 top =
        std::clamp<qint64>(wanted.top, area.top, std::max(area.top, area.bottom() - fittedHeight - frameHeight));
    return QRect(clampToInt(left), clampToInt(top), clampToInt(fittedWidth), clampToInt(fittedHeight));
}

} // namespace WindowPlacement
