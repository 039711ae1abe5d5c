/*
 * Times the work and a grab of the widget as a single span, so the cost of painting is counted.
 */
#include "PaintTiming.h"

#include "BenchTiming.h"

#include <QPixmap>
#include <QWidget>

#include <cstdio>

double paintedMs(QWidget* surface, const std::function<void()>& work)
{
    QPixmap painted;
    const double ms = elapsedMs([&] {
        work();
        painted = surface->grab();
    });
    if (painted.isNull())
        std::fprintf(stderr, "nothing was painted\n");
    return ms;
}
