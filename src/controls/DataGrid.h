#pragma once

#include <QTableView>

class DataSet;
class DataSetModel;
class HandlerGuard;
class VisibleFieldsModel;

// A read-only grid over a data set. Choosing a row makes it the data set's
// current row (whose notifications may run statements, so under the guard);
// moving the current row from the program selects it in the grid. Hidden
// fields are not columns of the grid at all; column n shows the n-th field
// that is visible.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(HandlerGuard& guard, QWidget* parent = nullptr);
    void setDataSet(DataSet* dataSet);
    DataSet* dataSet() const;
    // Every field of the data set, hidden ones included, by field index.
    DataSetModel* dataModel() const { return m_model; }
    // The grid's column of a field, -1 when the field is hidden or unknown.
    int columnOf(const QString& field) const;

private:
    void applyColumns();
    void selectCurrent();
    void onRowChosen(const QModelIndex& current);

    HandlerGuard& m_guard;
    DataSetModel* m_model;
    VisibleFieldsModel* m_shown;
    bool m_syncing = false;
};
