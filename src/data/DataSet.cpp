/*
 * Runs a statement and keeps its rows in memory with a current row, telling views through Qt
 * signals and program code through hook lists. readRows rebuilds the fields (result columns, then
 * computed names, each styled from display maps keyed by upper-case name), reads every row,
 * indexes rows by ID and runs the compute hook once per row with m_computing set. open wraps that
 * with the before and after hooks and makes the first row current. Reads go through readRow, which
 * serves the row being computed during compute and the current row otherwise.
 */
#include "data/DataSet.h"

#include "data/DatabaseError.h"
#include "data/RuntimeSql.h"
#include "data/SqliteStatement.h"

DataSet::DataSet(Database& db, QString name, QString sql, QObject* parent)
    : QObject(parent)
    , Statement(db, std::move(name), std::move(sql))
{
    setObjectName(Statement::name());
}

QString DataSet::tableSql(const QString& table, const QString& filter)
{
    return RuntimeSql::wholeTable(table, filter);
}

HookList& DataSet::hooks(Notification notification)
{
    // An out-of-range enum value falls through to the current-row list, so the function never ends
    // without a return.
    switch (notification) {
    case Notification::BeforeOpen:
        return m_beforeOpen;
    case Notification::AfterOpen:
        return m_afterOpen;
    case Notification::ComputeColumns:
        return m_compute;
    case Notification::CurrentRowChanged:
        break;
    }
    return m_currentRowChanged;
}

Subscription DataSet::subscribe(Notification notification, Hook hook)
{
    return hooks(notification).add(std::move(hook));
}

void DataSet::onBeforeOpen(const QObject* context, Hook hook)
{
    m_beforeOpen.add(context, std::move(hook));
}

void DataSet::onAfterOpen(const QObject* context, Hook hook)
{
    m_afterOpen.add(context, std::move(hook));
}

void DataSet::onComputeColumns(const QObject* context, Hook hook)
{
    m_compute.add(context, std::move(hook));
}

void DataSet::onCurrentRowChanged(const QObject* context, Hook hook)
{
    m_currentRowChanged.add(context, std::move(hook));
}

qsizetype DataSet::hookCount() const
{
    return m_beforeOpen.size() + m_afterOpen.size() + m_compute.size() + m_currentRowChanged.size();
}

void DataSet::setSql(const QString& sql)
{
    // Closing first drops the rows of the old statement, so the next open reads the new one.
    close();
    Statement::setSql(sql);
}

void DataSet::open()
{
    // A second open does nothing and runs no hooks; reopen is the way to read again.
    if (m_open)
        return;
    // Before-open hooks run ahead of readRows, so anything they change is seen by this read.
    m_beforeOpen.notify();
    readRows();
    // Set only after readRows succeeds: when it throws, the data set stays closed.
    m_open = true;
    // With no rows the current index is -1, yet the signal and the current-row hooks still run.
    m_current = m_rows.empty() ? -1 : 0;
    Q_EMIT rowsReset();
    Q_EMIT currentMoved(m_current);
    notifyCurrentChanged();
    m_afterOpen.notify();
}

void DataSet::close()
{
    if (!m_open)
        return;
    // Fields and display settings stay, so a grid keeps its columns; only rows and the ID index
    // go, and no hooks run.
    m_open = false;
    m_rows.clear();
    m_rowOfId.clear();
    m_current = -1;
    Q_EMIT rowsReset();
}

void DataSet::reopen()
{
    close();
    open();
}

void DataSet::readRows()
{
    SqliteStatement& st = bound();
    const int columns = st.columnCount();
    QVector<Field> fields;
    fields.reserve(columns + m_computedNames.size());
    for (int c = 0; c < columns; ++c) {
        Field f;
        f.name = st.columnName(c);
        fields.push_back(f);
    }
    for (const QString& name : m_computedNames) {
        Field f;
        f.name = name;
        f.computed = true;
        fields.push_back(f);
    }
    for (Field& f : fields)
        applyDisplay(f);
    // Only names are compared, so a result with the same columns keeps its layout and no
    // fieldsChanged is sent.
    const bool layoutChanged = fields.size() != m_fields.size() ||
                               !std::equal(fields.begin(), fields.end(), m_fields.begin(),
                                           [](const Field& a, const Field& b) { return a.name == b.name; });
    m_fields = std::move(fields);
    m_idColumn = columnOf(QStringLiteral("ID"));

    m_rows.clear();
    m_rowOfId.clear();
    try {
        const int width = int(m_fields.size());
        while (st.step()) {
            // Each row is as wide as all fields, so computed slots exist, empty, before the hook
            // fills them; only the first columns come from SQLite.
            std::vector<SqlValue> row(width);
            for (int c = 0; c < columns; ++c)
                row[c] = st.column(c);
            m_rows.push_back(std::move(row));
        }
        st.reset();

        m_rowOfId.reserve(int(m_rows.size()));
        if (m_idColumn >= 0) {
            // Walking backwards lets an earlier row overwrite a later one with the same ID, so
            // locate finds the first: IDs 7, 9, 7 map 7 to row 0.
            for (int r = int(m_rows.size()) - 1; r >= 0; --r)
                m_rowOfId.insert(SqlValues::toInt64(m_rows[r][m_idColumn]), r);
        }
        // m_computing names the row the hook reads and writes, and goes back to -1 afterwards so
        // later reads use the current row.
        if (!m_compute.isEmpty() && !m_computedNames.isEmpty()) {
            for (m_computing = 0; m_computing < int(m_rows.size()); ++m_computing)
                m_compute.notify();
            m_computing = -1;
        }
    } catch (...) {
        // Any exception, from SQLite or a hook, discards the partial rows before rethrowing to the
        // caller.
        discardRows(layoutChanged);
        throw;
    }
    if (layoutChanged)
        Q_EMIT fieldsChanged();
}

// Drops what an open that failed half-way had read, so no view shows rows that
// were never complete; the data set stays closed and the next open starts afresh.
void DataSet::discardRows(bool layoutChanged)
{
    m_computing = -1;
    m_rows.clear();
    m_rowOfId.clear();
    m_current = -1;
    Q_EMIT rowsReset();
    if (layoutChanged)
        Q_EMIT fieldsChanged();
}

void DataSet::notifyCurrentChanged()
{
    m_currentRowChanged.notify();
}

void DataSet::first()
{
    moveTo(0);
}
void DataSet::next()
{
    moveTo(m_current + 1);
}
void DataSet::prior()
{
    moveTo(m_current - 1);
}

void DataSet::moveTo(int index)
{
    // Moves while closed or out of range are ignored: next on the last row runs no hook.
    if (!m_open || index < 0 || index >= int(m_rows.size()))
        return;
    const bool moved = index != m_current;
    m_current = index;
    // currentMoved fires only on a real move, while the current-row hooks run even when the index
    // is unchanged.
    if (moved)
        Q_EMIT currentMoved(m_current);
    notifyCurrentChanged();
}

bool DataSet::locate(int id)
{
    if (!m_open)
        return false;
    auto it = m_rowOfId.constFind(id);
    if (it == m_rowOfId.constEnd())
        return false;
    // Unlike moveTo, locate signals the move even when the row was already current.
    m_current = it.value();
    Q_EMIT currentMoved(m_current);
    notifyCurrentChanged();
    return true;
}

int DataSet::columnOf(const QString& field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        // Matching is case-insensitive and the first match wins, so a result column hides a
        // computed field of the same name.
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DataSet::fieldIndex(const QString& name) const
{
    return columnOf(name);
}

const std::vector<SqlValue>* DataSet::readRow() const
{
    // While computing, the rows are read but the data set is not open yet.
    const int row = m_computing >= 0 ? m_computing : m_current;
    if ((!m_open && m_computing < 0) || row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return &m_rows[row];
}

SqlValue DataSet::value(const QString& field) const
{
    const int column = columnOf(field);
    if (column < 0) {
        // A missing field raises only when there are rows to read; before the first open it reads
        // as an empty value.
        if (m_open || m_computing >= 0)
            throw DatabaseError(QStringLiteral("%1: Field '%2' not found").arg(name(), field));
        return SqlValue();
    }
    const auto* row = readRow();
    return row ? (*row)[column] : SqlValue();
}

SqlValue DataSet::fieldValue(int field) const
{
    const auto* row = readRow();
    // Out-of-range indexes read as an empty value rather than raising, unlike value.
    return row && field >= 0 && field < int(row->size()) ? (*row)[field] : SqlValue();
}

int DataSet::asInt(const QString& field) const
{
    return int(SqlValues::toInt64(value(field)));
}
double DataSet::asFloat(const QString& field) const
{
    return SqlValues::toDouble(value(field));
}
QString DataSet::asString(const QString& field) const
{
    return SqlValues::toText(value(field));
}
DateTime DataSet::asDateTime(const QString& field) const
{
    return DateTime(SqlValues::toDouble(value(field)));
}
bool DataSet::asBool(const QString& field) const
{
    return SqlValues::toBool(value(field));
}
bool DataSet::isNull(const QString& field) const
{
    return SqlValues::isNull(value(field));
}

SqlValue DataSet::valueAt(int row, int column) const
{
    // Does not check m_open; after close there are no rows, so every read is empty.
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= int(m_rows[row].size()))
        return SqlValue();
    return m_rows[row][column];
}

void DataSet::applyDisplay(Field& f) const
{
    // Upper-case keys make display settings match names case-insensitively, as columnOf does.
    const QString key = f.name.toUpper();
    f.displayLabel = m_labels.value(key, f.name);
    f.displayWidth = m_widths.value(key, 0);
    f.visible = m_visible.value(key, true);
    f.kind = m_kinds.value(key, FieldKind::Plain);
}

void DataSet::setDisplayKind(const QString& field, FieldKind kind)
{
    // The map entry outlives readRows; the live field changes only if the column exists now.
    m_kinds.insert(field.toUpper(), kind);
    const int c = columnOf(field);
    if (c >= 0) {
        m_fields[c].kind = kind;
        Q_EMIT fieldsChanged();
    }
}

void DataSet::setDisplayLabel(const QString& field, const QString& label)
{
    m_labels.insert(field.toUpper(), label);
    const int c = columnOf(field);
    if (c >= 0) {
        m_fields[c].displayLabel = label;
        Q_EMIT fieldsChanged();
    }
}

void DataSet::setDisplayWidth(const QString& field, int characters)
{
    m_widths.insert(field.toUpper(), characters);
    const int c = columnOf(field);
    if (c >= 0) {
        m_fields[c].displayWidth = characters;
        Q_EMIT fieldsChanged();
    }
}

void DataSet::setVisible(const QString& field, bool visible)
{
    m_visible.insert(field.toUpper(), visible);
    const int c = columnOf(field);
    if (c >= 0) {
        m_fields[c].visible = visible;
        Q_EMIT fieldsChanged();
    }
}

void DataSet::addComputedField(const QString& name)
{
    // A name already added, in any case, is ignored; the column appears from the next open.
    if (!m_computedNames.contains(name, Qt::CaseInsensitive))
        m_computedNames.push_back(name);
}

void DataSet::setComputed(const QString& field, const SqlValue& value)
{
    setComputedField(columnOf(field), value);
}

void DataSet::setComputedField(int field, const SqlValue& value)
{
    // Writes outside the compute hook, to unknown fields or to result columns are ignored.
    if (m_computing < 0 || field < 0 || field >= m_fields.size() || !m_fields[field].computed)
        return;
    m_rows[m_computing][field] = value;
}
