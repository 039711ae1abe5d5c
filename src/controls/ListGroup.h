#pragma once

#include "controls/GridColumns.h"

class QGroupBox;
struct WindowServices;

// A narrow list beside a tab's content: a group box around one grid without
// column titles. The grid is never narrower than its longest entry, the
// group never wider than 300 pixels whatever width is stored, and the
// group's title names the list for screen readers.
struct ListGroup {
    QGroupBox* group;
    DataGrid* grid;
};

struct ListGroupDesign {
    const char* groupName;
    const char* title; // UTF-8
    int titleTextId;
    const char* gridName;
};

ListGroup makeListGroup(WindowServices& services, CaptionTable& captions, const ListGroupDesign& design, DataSet& list,
                        std::initializer_list<GridColumn> columns);
