/*
 * Writes a declared list of columns into a data set's display settings, hands the set to the grid
 * and moves the visible columns into the declared order. A reset rebuilds the header, so arrange
 * is connected to the model's reset and is also run once straight away.
 */
#include "controls/GridColumns.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/HandlerGuard.h"

#include <QHeaderView>

#include <vector>

namespace {

void arrange(DataGrid& grid, const std::vector<QString>& order, const QString& filling)
{
    QHeaderView* header = grid.horizontalHeader();
    // The filling column stretches and the last section stops stretching, so only one column takes
    // the spare width. A filling field that is hidden or unknown changes nothing.
    if (!filling.isEmpty()) {
        const int logical = grid.columnOf(filling);
        if (logical >= 0 && logical < header->count()) {
            header->setStretchLastSection(false);
            header->setSectionResizeMode(logical, QHeaderView::Stretch);
        }
    }
    // Each declared field is moved to the next visual place. For example, with order Name, Date
    // and a header showing Date, Name, Name moves from place 1 to 0, and then Date already sits at
    // 1.
    int visual = 0;
    for (const QString& field : order) {
        const int logical = grid.columnOf(field);
        if (logical < 0 || logical >= header->count())
            continue; // not known before the first open
        const int from = header->visualIndex(logical);
        if (from != visual)
            header->moveSection(from, visual);
        ++visual;
    }
}

} // namespace

void showColumns(DataGrid& grid, DataSet& list, std::initializer_list<GridColumn> columns, CaptionTable& captions,
                 HandlerGuard& guard)
{
    std::vector<QString> order;
    QString filling;
    for (const GridColumn& column : columns) {
        const QString field = QString::fromLatin1(column.field);
        // A later column marked fills replaces an earlier one.
        if (column.fills)
            filling = field;
        // Visibility is set for every declared column; hidden ones then skip their title, width,
        // kind and caption.
        list.setVisible(field, column.visible);
        if (!column.visible)
            continue;
        order.push_back(field);
        if (column.title)
            list.setDisplayLabel(field, QString::fromUtf8(column.title));
        if (column.width > 0)
            list.setDisplayWidth(field, column.width);
        if (column.kind != FieldKind::Plain)
            list.setDisplayKind(field, column.kind);
        if (column.titleTextId != 0)
            captions.add(column.titleTextId, Captions::columnTitle(list, field));
    }
    grid.setDataSet(&list);
    // order and filling are copied into the handler. The grid is also the connection's context, so
    // the connection ends with the grid.
    QObject::connect(grid.model(), &QAbstractItemModel::modelReset, &grid,
                     guard.slot([&grid, order, filling] { arrange(grid, order, filling); }));
    arrange(grid, order, filling);
}
