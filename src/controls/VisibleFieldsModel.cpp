#include "controls/VisibleFieldsModel.h"

#include "controls/DataSetModel.h"
#include "data/DataSet.h"

VisibleFieldsModel::VisibleFieldsModel(DataSetModel* source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    // Rows are never filtered or sorted here: row n is the data set's row n.
    setDynamicSortFilter(false);
    setSourceModel(source);
}

bool VisibleFieldsModel::isShown(int field) const
{
    const DataSet* ds = m_source->dataSet();
    return ds && field >= 0 && field < ds->fields().size() && ds->fields()[field].visible;
}

bool VisibleFieldsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const
{
    return isShown(sourceColumn);
}

int VisibleFieldsModel::fieldOf(int column) const
{
    // Counted over the fields rather than mapped through an index, which needs a row.
    const DataSet* ds = m_source->dataSet();
    const int fields = ds ? int(ds->fields().size()) : 0;
    for (int field = 0, shown = 0; field < fields; ++field) {
        if (isShown(field) && shown++ == column)
            return field;
    }
    return -1;
}

int VisibleFieldsModel::columnOf(int field) const
{
    if (!isShown(field))
        return -1;
    int column = 0;
    for (int f = 0; f < field; ++f)
        column += isShown(f) ? 1 : 0;
    return column;
}
