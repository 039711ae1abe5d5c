#include "inhabitants/Dictionaries.h"

#include "data/NextId.h"
#include "data/Transaction.h"
#include "inhabitants/DictionaryStatements.h"

namespace {
const QString kId = QStringLiteral("ID");
const QString kRefDic = QStringLiteral("REF_DIC");
const QString kWord = QStringLiteral("WORD");

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

Dictionaries::Dictionaries(Database& db, std::vector<MainList> mainLists)
    : m_db(db)
    , m_mainLists(std::move(mainLists))
    , m_dictionaries(db, QStringLiteral("DBISAMTable1"), DataSet::tableSql(text(DictionarySql::DicTable)))
    , m_words(db, QStringLiteral("ReferenceQuery"), text(DictionarySql::ReferenceQuery))
    , m_add(db, QStringLiteral("AddQuery"), text(DictionarySql::AddQuery))
    , m_update(db, QStringLiteral("UpdateQuery"), text(DictionarySql::UpdateQuery))
    , m_delete(db, QStringLiteral("DeleteQuery"), text(DictionarySql::DeleteQuery))
    , m_temp(db, QStringLiteral("TempQuery"))
{}

void Dictionaries::ShowWordsOf(int dictionary)
{
    m_words.setParam(kRefDic, dictionary);
    m_words.reopen();
}

QString Dictionaries::emptyWordRefusal()
{
    return QStringLiteral("Необходимо ввести название категории");
}

int Dictionaries::AddWord(int dictionary, const QString& word)
{
    if (word.isEmpty())
        return 0;
    // One sequence for the words of all dictionaries.
    const int id = NextId(m_temp, text(DictionarySql::WordTable));
    m_add.setParam(kId, id);
    m_add.setParam(kRefDic, dictionary);
    m_add.setParam(kWord, word);
    m_add.execute();
    m_words.reopen();
    m_words.locate(id);
    reopenMainLists(dictionary);
    return id;
}

void Dictionaries::RenameWord(int id, int dictionary, const QString& word)
{
    m_update.setParam(kWord, word);
    m_update.setParam(kId, id);
    m_update.execute();
    m_words.reopen();
    m_words.locate(id);
    reopenMainLists(dictionary);
}

Dictionaries::DeleteOutcome Dictionaries::DeleteWord(int id, int wordDictionary, int shownDictionary, const Ask& ask)
{
    using Status = DeleteOutcome::Status;
    // Counted before the question; the checks follow the answer.
    const int words = countRows(DictionarySql::wordsOfDictionaryText(wordDictionary));
    const int inhabitants = countRows(DictionarySql::inhabitantsOfWordText(id));
    const int photos = countRows(DictionarySql::photosOfWordText(id));
    if (!ask(QStringLiteral("Вы уверены что хотите удалить запись из справочника?")))
        return {Status::Cancelled, QString()};
    if (shownDictionary == DictionarySql::Other) {
        // Nothing refers to these words: the second question is the only check.
        if (!ask(QStringLiteral("Удаление записи приведет к удалению соответствующей заметки. Продолжить?")))
            return {Status::Cancelled, QString()};
    } else if (photos > 0) {
        return {Status::Refused,
                QStringLiteral("Нельзя удалить запись. Имеются фотографии, привязанные к данной записи!")};
    } else if (inhabitants > 0) {
        return {Status::Refused,
                QStringLiteral("Нельзя удалить запись. Имеются гидробионты, привязанные к данной записи!")};
    } else if (words <= 1) {
        return {Status::Refused, QStringLiteral("Нелья удалять последнюю запись!")};
    }
    m_delete.setParam(kId, id);
    m_delete.execute();
    m_words.reopen();
    reopenMainLists(wordDictionary);
    return {Status::Deleted, QString()};
}

void Dictionaries::MoveWord(int dictionary, int id, int neighbourId)
{
    // Nothing refers to the words of other dictionaries, and their moves
    // write nothing: the list has only moved to the neighbour.
    if (!DictionarySql::isReferredTo(dictionary))
        return;
    const int a = id;
    const int b = neighbourId;
    // At the first or last word the neighbour is the word itself: the swap
    // would leave everything as it was, so nothing is written.
    if (a != b) {
        try {
            // Identifier 0 is the parking place during the swap; the
            // transaction keeps anything from staying parked there when a
            // statement fails. Rows that held 0 before (damaged data) would
            // be swept along with the word parked there, and are put back.
            Transaction transaction(m_db);
            const std::vector<int> parkedAlready = rowsParkedAlready(dictionary);
            for (const QString& statement : DictionarySql::moveTexts(dictionary, a, b))
                runBuilt(statement);
            for (int row : parkedAlready)
                runBuilt(DictionarySql::keepParkedText(dictionary, row));
            transaction.commit();
        } catch (...) {
            // Nothing moved: the word stays current where it was.
            m_words.locate(a);
            throw;
        }
    }
    m_words.close();
    m_words.open();
    m_words.locate(b);
    reopenMainLists(dictionary);
}

void Dictionaries::closeDataSets()
{
    m_dictionaries.close();
    m_words.close();
    m_temp.close();
}

int Dictionaries::countRows(const QString& sql)
{
    m_temp.setSql(sql);
    m_temp.open();
    return m_temp.count();
}

void Dictionaries::runBuilt(const QString& sql)
{
    m_temp.setSql(sql);
    m_temp.execute();
}

std::vector<int> Dictionaries::rowsParkedAlready(int dictionary)
{
    const QString column = DictionarySql::referringColumn(dictionary);
    m_temp.setSql(DictionarySql::parkedRowsText(dictionary));
    m_temp.open();
    std::vector<int> rows;
    for (int row = 0; row < m_temp.count(); ++row) {
        m_temp.moveTo(row);
        // The inhabitants' statement finds both columns at 0; a column
        // without a value is no 0 to a statement and is not swept.
        if (!m_temp.isNull(column) && m_temp.asInt(column) == 0)
            rows.push_back(m_temp.asInt(kId));
    }
    m_temp.close();
    return rows;
}

void Dictionaries::reopenMainLists(int dictionary)
{
    for (const MainList& main : m_mainLists) {
        if (main.dictionary == dictionary) {
            main.list->close();
            main.list->open();
        }
    }
}
