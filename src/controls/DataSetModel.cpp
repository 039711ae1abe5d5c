/*
 * Presents a data set as a flat table model, with one column for every field, hidden ones
 * included. Any change to the data set's rows or fields resets the whole model. Destroying the
 * data set detaches the model. Values become text according to their field kind, and Mark fields
 * also get centred, red, bold presentation.
 */
#include "controls/DataSetModel.h"

#include "data/DataSet.h"

#include <QColor>
#include <QFont>

DataSetModel::DataSetModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void DataSetModel::setDataSet(DataSet* dataSet)
{
    // The reset brackets the swap, so attached views drop everything they knew of the old set
    // before the new one answers.
    beginResetModel();
    // Only the connections this model made, kept in m_connections, are dropped.
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    if (m_dataSet) {
        // Rows and fields are not reported in pieces, so each change is a full begin/end reset.
        m_connections << connect(m_dataSet, &DataSet::rowsReset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        m_connections << connect(m_dataSet, &DataSet::fieldsChanged, this, [this] {
            beginResetModel();
            endResetModel();
        });
        // When the data set is destroyed first, the model detaches and no later call reaches it.
        m_connections << connect(m_dataSet, &QObject::destroyed, this, [this] { setDataSet(nullptr); });
    }
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : m_dataSet->count();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_dataSet ? 0 : int(m_dataSet->fields().size());
}

QString DataSetModel::displayText(int row, int column) const
{
    // A missing set, a column out of range and a NULL value all show as empty text.
    if (!m_dataSet || column < 0 || column >= m_dataSet->fields().size())
        return QString();
    const SqlValue value = m_dataSet->valueAt(row, column);
    if (SqlValues::isNull(value))
        return QString();
    // The value is read as a number for every kind, but only the date and time kinds below use
    // that number.
    const DateTime moment(SqlValues::toDouble(value));
    switch (m_dataSet->fields()[column].kind) {
    case FieldKind::DateTime:
        return moment.toText();
    case FieldKind::Date:
        return moment.toShortDateText();
    case FieldKind::Time:
        return moment.toLongTimeText();
    case FieldKind::Plain:
    case FieldKind::Mark:
        break;
    }
    // Plain and Mark fields show the value's own text.
    return SqlValues::toText(value);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_dataSet || index.column() >= m_dataSet->fields().size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return displayText(index.row(), index.column());
    // Roles other than display add something only for Mark fields; other fields keep the view's
    // defaults.
    if (m_dataSet->fields()[index.column()].kind != FieldKind::Mark)
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
        return QColor(Qt::red);
    case Qt::FontRole: {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display keep the base class's answer.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_dataSet)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= m_dataSet->fields().size())
        return QVariant();
    return m_dataSet->fields()[section].displayLabel;
}
