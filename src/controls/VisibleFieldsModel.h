#pragma once

#include <QSortFilterProxyModel>

class DataSetModel;

// The columns of a data set's model that are shown: fields marked hidden are
// left out of the model itself, not just of the view, so that screen readers,
// which read a table through its model, do not announce them either.
class VisibleFieldsModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit VisibleFieldsModel(DataSetModel* source, QObject* parent = nullptr);

    // The field shown in a column, and the column showing a field (-1 when hidden or unknown).
    int fieldOf(int column) const;
    int columnOf(int field) const;

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    bool isShown(int field) const;

    DataSetModel* m_source;
};
