#include "controls/ListGroup.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/Named.h"
#include "controls/WindowServices.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

ListGroup makeListGroup(WindowServices& services, CaptionTable& captions, const ListGroupDesign& design, DataSet& list,
                        std::initializer_list<GridColumn> columns)
{
    auto* group = named(new QGroupBox(QString::fromUtf8(design.title)), design.groupName);
    // No narrower than its title and the longest entry, whatever width is stored.
    group->setMaximumWidth(300);
    auto* grid = named(new DataGrid(services.guard), design.gridName);
    grid->horizontalHeader()->hide();
    grid->setFitsEntries(true);
    captions.add(design.titleTextId, Captions::groupTitle(group, grid));
    showColumns(*grid, list, columns, captions, services.guard);
    auto* layout = new QVBoxLayout(group);
    // A narrow column: every pixel goes to the entries.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grid);
    return {group, grid};
}
