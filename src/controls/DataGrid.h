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
// that is visible. Column titles sit at the left of their sections, which are
// at least as wide as the titles.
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

    // For a list whose entries must show whole: the grid is never narrower
    // than its widest entry (with room for a vertical scroll bar), so a narrow
    // panel around it grows instead of cutting them.
    void setFitsEntries(bool fits);
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColumns();
    void measureEntries();
    void selectCurrent();
    void onRowChosen(const QModelIndex& current);

    HandlerGuard& m_guard;
    DataSetModel* m_model;
    VisibleFieldsModel* m_shown;
    bool m_syncing = false;
    bool m_fitsEntries = false;
    int m_entriesWidth = 0;
};
