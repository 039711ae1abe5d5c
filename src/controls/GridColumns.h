#pragma once

#include "data/DataSet.h"

#include <initializer_list>

class CaptionTable;
class DataGrid;
class HandlerGuard;

// A column of a grid, declared once: the field, its design title and the
// identifier of the text that replaces it in the interface language (0:
// none), its width in characters (0: the grid chooses), how its values show,
// whether it shows at all, and whether it takes the width the other columns
// leave (one column of a grid at most; otherwise the last one does).
struct GridColumn {
    const char* field;
    const char* title = nullptr; // UTF-8; none keeps the field's name
    int titleTextId = 0;
    int width = 0;
    FieldKind kind = FieldKind::Plain;
    bool visible = true;
    bool fills = false;
};

// A field the grid does not show.
constexpr GridColumn hiddenColumn(const char* field)
{
    return {field, nullptr, 0, 0, FieldKind::Plain, false};
}

// Shows the list in the grid with these columns: the visible ones in the
// order declared, whatever the order of the list's own columns (the grid's
// header loses the order whenever the column count changes, so it is set
// again after each reset), and their title rows in the caption table.
void showColumns(DataGrid& grid, DataSet& list, std::initializer_list<GridColumn> columns, CaptionTable& captions,
                 HandlerGuard& guard);
