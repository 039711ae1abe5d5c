/*
 * Parses the tab-separated text table and gives the resource table the identifiers it lacks. parse
 * splits the data into lines and fields and decodes each text with unescape. builtIn reads the
 * table embedded in the program. addMissing first collects the identifiers already stored, then
 * inserts only the absent texts inside one transaction.
 */
#include "language/BundledTexts.h"

#include "data/DataSet.h"
#include "data/Statement.h"
#include "data/SqlValue.h"
#include "data/Transaction.h"

#include <QFile>
#include <QSet>

#include <stdexcept>

namespace BundledTexts {

namespace {

// Works on bytes and decodes UTF-8 only at the end, so a multibyte character is never split; a
// lone backslash at the end stays as it is. Example: the bytes a, backslash, t, b become a, tab,
// b.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char c = field[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

QList<Text> parse(const QByteArray& tsv)
{
    QList<Text> texts;
    int lineNumber = 0;
    // A final newline yields an empty last line, which is skipped, and CRLF endings lose their
    // '\r'.
    for (QByteArray line : tsv.split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.front() == '#')
            continue;
        const QList<QByteArray> fields = line.split('\t');
        bool isNumber = false;
        const qint64 id = fields.value(0).toLongLong(&isNumber);
        // Line numbers count from 1 over every line, comments and blanks included; three fields,
        // five fields or a non-numeric first field all throw.
        if (fields.size() != 4 || !isNumber)
            throw std::runtime_error("texts line " + std::to_string(lineNumber) +
                                     ": expected an identifier and three texts separated by tabs");
        texts.append({id, unescape(fields[1]), unescape(fields[2]), unescape(fields[3])});
    }
    return texts;
}

QList<Text> builtIn()
{
    QFile file(QStringLiteral(":/reefnote/texts.tsv"));
    // A missing resource gives an empty list, so addMissing adds nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

int addMissing(Database& db, const QList<Text>& texts)
{
    DataSet present(db, QStringLiteral("ResourceIdsQuery"), QString::fromUtf8(ResourceIdsQuery));
    present.open();
    QSet<qint64> ids;
    for (int row = 0; row < present.count(); ++row)
        ids.insert(SqlValues::toInt64(present.valueAt(row, 0)));
    present.close();

    // Pointers into texts, which stays alive for the whole call.
    QList<const Text*> missing;
    for (const Text& text : texts)
        if (!ids.contains(text.id))
            missing.append(&text);
    // Returning early here means no transaction is opened.
    if (missing.isEmpty())
        return 0;

    Transaction transaction(db);
    Statement add(db, QStringLiteral("AddResourceQuery"), QString::fromUtf8(AddResourceQuery));
    for (const Text* text : missing) {
        add.setParam(QStringLiteral("ID"), text->id);
        add.setParam(QStringLiteral("RUSSIAN"), text->russian);
        add.setParam(QStringLiteral("ENGLISH"), text->english);
        add.setParam(QStringLiteral("GERMAN"), text->german);
        add.execute();
    }
    // Reached only after every insert has executed.
    transaction.commit();
    return int(missing.size());
}

} // namespace BundledTexts
