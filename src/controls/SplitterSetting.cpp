#include "controls/SplitterSetting.h"

#include "services/ControlValues.h"

#include <QSplitter>

#include <memory>
#include <optional>

void bindSplitterPane(ControlValues& values, const QString& name, QSplitter* splitter, int pane, int othersAtLeast)
{
    // The size read at start stays the user's choice until they move the
    // splitter: a pane its content holds wider does not widen the stored size.
    auto chosen = std::make_shared<std::optional<int>>();
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [chosen] { chosen->reset(); });
    values.bind(
        name, [splitter, pane, chosen] { return chosen->value_or(splitter->sizes().value(pane)); },
        [splitter, pane, othersAtLeast, chosen](int size) {
            const int extent = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
            const int rest = qMax(extent, size + othersAtLeast) - size;
            QList<int> sizes(splitter->count(), 0);
            sizes[pane] = size;
            sizes[pane == 0 ? 1 : 0] = rest;
            splitter->setSizes(sizes);
            *chosen = size;
        });
}
