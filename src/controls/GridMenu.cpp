/*
 * Gives a grid a pop-up menu whose items carry object names and caption rows. The delete item is
 * also an action of the grid with the Delete shortcut. Triggering it asks each question, and only
 * when every answer is Yes does it pass the current row's ID to the owner's delete function.
 */
#include "controls/GridMenu.h"

#include "controls/Captions.h"
#include "controls/DataGrid.h"
#include "controls/HandlerGuard.h"
#include "controls/Named.h"
#include "controls/WindowServices.h"
#include "data/DataSet.h"

#include <QAction>
#include <QMenu>

GridMenu::GridMenu(WindowServices& services, DataGrid* grid, const char* name, CaptionTable& captions)
    : QObject(grid)
    , m_services(services)
    , m_grid(grid)
    , m_menu(named(new QMenu(grid), name))
    , m_captions(captions)
{
    // With the custom policy the grid reports a point in its viewport's coordinates, which is
    // mapped to the screen for the pop-up.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            services.guard.slot([this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); }));
}

QAction* GridMenu::addItem(const char* name, const char* designText, int textId)
{
    QAction* item = named(m_menu->addAction(QString::fromUtf8(designText)), name);
    if (textId != 0)
        m_captions.add(textId, Captions::text(item));
    return item;
}

QAction* GridMenu::addDeleteItem(const char* name, const char* designText, int textId, Questions questions,
                                 Delete remove)
{
    QAction* item = addItem(name, designText, textId);
    // The shortcut stays on the item's action after it is added, so the grid context below sets
    // the scope.
    item->setShortcut(QKeySequence::Delete);
    // In the fields beside the grid Delete keeps deleting characters.
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The action is also added to the grid, so its shortcut works while the menu is closed.
    m_grid->addAction(item);
    connect(item, &QAction::triggered, this,
            m_services.guard.slot([this, questions = std::move(questions), remove = std::move(remove)] {
                deleteCurrentRow(questions, remove);
            }));
    return item;
}

void GridMenu::deleteCurrentRow(const Questions& questions, const Delete& remove)
{
    DataSet* list = m_grid->dataSet();
    if (!list || list->isEmpty())
        return;
    // The questions are built now, from the current row. The first No stops the delete, and an
    // empty list of questions deletes at once.
    for (const QString& question : questions()) {
        if (!m_services.prompter.askYesNo(question))
            return;
    }
    // The owner deletes by the current row's ID field.
    remove(list->asInt(QStringLiteral("ID")));
}
