#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class CaptionTable;
class DataGrid;
class QAction;
class QMenu;
struct WindowServices;

// The pop-up menu of a grid, opened where the grid is clicked with the right
// button. Its delete item answers the Delete key too while the grid (not a
// field beside it) has the focus; it deletes the current row only after a Yes
// to each of its questions, and does nothing on an empty list.
class GridMenu : public QObject {
    Q_OBJECT
public:
    GridMenu(WindowServices& services, DataGrid* grid, const char* name, CaptionTable& captions);

    QMenu* menu() const { return m_menu; }

    // An item whose handler the owner connects; textId 0 keeps the design text.
    QAction* addItem(const char* name, const char* designText, int textId);

    // The questions, built from the current row at the moment of deleting.
    using Questions = std::function<QStringList()>;
    using Delete = std::function<void(int id)>;
    QAction* addDeleteItem(const char* name, const char* designText, int textId, Questions questions, Delete remove);

private:
    void deleteCurrentRow(const Questions& questions, const Delete& remove);

    WindowServices& m_services;
    DataGrid* m_grid;
    QMenu* m_menu;
    CaptionTable& m_captions;
};
