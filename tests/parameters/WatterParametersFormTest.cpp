/*
 * Tests the editor window for parameter definitions on top of a whole main window. Helpers open
 * it, read its list and the main form's list, insert measurements and count rows with separate
 * queries. The window works in two modes chosen by `RadioButton1` and `RadioButton2`. In edit mode
 * the fields follow the selected row and `BitBtn2` saves changes. In new mode the fields are left
 * alone and `BitBtn2` adds a row. The tests check button enabling, field resets, captions per
 * language, two-step deletion, reordering and error display. After every test, `cleanupFixture`
 * requires that no error was reported.
 */
#include "MainWindowTestCase.h"
#include "TestInput.h"

#include "app/MainDataSets.h"
#include "app/MainMenu.h"
#include "controls/CalcEdit.h"
#include "controls/DataGrid.h"
#include "controls/DataSetModel.h"
#include "controls/LabeledEdit.h"
#include "controls/SpinButtonPair.h"
#include "data/DataSet.h"
#include "parameters/ParameterDataSets.h"
#include "parameters/TWatterParametersForm.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// The parameter definitions window inside a whole main window, on a fresh
// database holding the parameters pH, KH, GH, NO2, NO3 and Температура (1 to 6).
// The window is shown without its modal loop and driven through its controls.
class WatterParametersFormTest : public MainWindowTestCase {
    Q_OBJECT

    TWatterParametersForm* w = nullptr;

    // Creates the main window and shows the editor over it.
    void open()
    {
        // The main window must exist first, since the editor is taken from it as a component.
        // `show` rather than a modal run lets the test keep driving the controls.
        f->show();
        w = component<TWatterParametersForm>();
        w->show();
    }
    // The editor's own data set of definitions, opened on show and closed on close, as distinct
    // from `mainList`, which is the main form's copy that edits must refresh.
    DataSet& list() const { return w->definitions().list(); }
    DataSet& mainList() const { return form().data().parameters().MeasuresTypeQuery; }
    // Inserts `count` rows for `parameter` with IDs `parameter*100+n`: parameter 2 with count 3
    // gives 201, 202 and 203, so the IDs never collide between parameters below 100 rows.
    void addMeasures(int parameter, int count)
    {
        for (int n = 1; n <= count; ++n)
            f->database.exec(QStringLiteral("INSERT INTO MEASURES (ID, REF_P_TYPE, \"VALUE\", \"WHEN\") "
                                            "VALUES (%1, %2, 1.5, 45000)")
                                 .arg(parameter * 100 + n)
                                 .arg(parameter));
    }
    // Runs the SQL in a fresh data set, so the count reflects the database and not the state of
    // the window's queries.
    int count(const QString& sql) const
    {
        DataSet ds(f->form()->database(), QStringLiteral("Check"), sql);
        ds.open();
        return ds.count();
    }
    // Reads `PARAM` by row index with `valueAt`, so the listing does not move the data set's
    // current row.
    QStringList names(DataSet& ds) const
    {
        QStringList out;
        const int column = ds.fieldIndex(QStringLiteral("PARAM"));
        for (int r = 0; r < ds.count(); ++r)
            out << SqlValues::toText(ds.valueAt(r, column));
        return out;
    }
    // The grid's column titles as the user sees them, left to right.
    QStringList columnTitles() const
    {
        // Visual positions are mapped to logical sections so a moved column is listed where it
        // appears, and hidden sections are skipped.
        QHeaderView* header = w->DBISAMDBGrid1->horizontalHeader();
        QStringList out;
        for (int v = 0; v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            if (!header->isSectionHidden(logical))
                out << w->DBISAMDBGrid1->model()->headerData(logical, Qt::Horizontal).toString();
        }
        return out;
    }
    void selectRow(int row)
    {
        // Selecting in the grid must move the data set's current row too; the check catches a grid
        // and a list that drift apart.
        w->DBISAMDBGrid1->selectRow(row);
        QCOMPARE(list().currentIndex(), row);
    }
    void verifyFields(const QString& name, double def, double step, const QString& comment,
                      const QString& journalTemplate) const
    {
        QCOMPARE(w->Edit1->text(), name);
        QCOMPARE(w->RxCalcEdit1->value(), def);
        QCOMPARE(w->RxCalcEdit2->value(), step);
        QCOMPARE(w->LabeledEdit1->text(), comment);
        QCOMPARE(w->LabeledEdit2->text(), journalTemplate);
    }

    // `f` can be null here, so the check is guarded. Tests that expect an error must clear
    // `f->prompter.errors` themselves before they end.
    void cleanupFixture() override
    {
        w = nullptr;
        if (f)
            QVERIFY2(f->prompter.errors.isEmpty(), qPrintable(f->prompter.errors.join('\n')));
    }

private Q_SLOTS:

    // The window is modal and fixed at 608×552, since its minimum size equals its maximum. It
    // opens in edit mode on the first row, pH, with `BitBtn2` disabled because nothing has changed
    // yet.
    void show_opensListInEditModeAndClosing_closesIt()
    {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Параметры воды"));
        QVERIFY(w->isModal());
        QCOMPARE(w->size(), QSize(608, 552));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(list().isOpen());
        QCOMPARE(list().count(), 6);
        QCOMPARE(columnTitles(), (QStringList{"Параметр", "По умолчанию", "Шаг", "Шаблон", "Комментарий"}));
        QVERIFY(w->RadioButton1->isChecked());
        QVERIFY(w->N10->isEnabled());
        verifyFields(QStringLiteral("pH"), 7.0, 0.1, QStringLiteral("Кислотность"), QStringLiteral("$$ = %%"));
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Записать изменения"));
        QVERIFY(!w->BitBtn2->isEnabled());
        // The labels name their fields for the keyboard and assistive tools.
        QCOMPARE(w->Label1->buddy(), w->Edit1);
        QCOMPARE(w->Label2->buddy(), w->RxCalcEdit1);
        QCOMPARE(w->Label4->buddy(), w->RxCalcEdit2);

        // `BitBtn1` hides the window and closes its list. Showing it again re-reads the table, so
        // after ID 1 is deleted there are 5 rows and KH comes first.
        w->BitBtn1->click();
        QVERIFY(!w->isVisible());
        QVERIFY(!list().isOpen());

        // Shown again, it reads the list afresh.
        f->database.exec(QStringLiteral("DELETE FROM p_type WHERE ID=1"));
        w->show();
        QCOMPARE(list().count(), 5);
        QCOMPARE(w->Edit1->text(), QStringLiteral("KH"));
    }

    // With no rows there is nothing to edit, so new mode is forced, and edit mode and deletion are
    // disabled. Add needs a non-empty name: typing "pH" enables it, and erasing the name disables
    // it again.
    void emptyTable_opensInNewModeUntilANameIsTyped()
    {
        f->database.exec(QStringLiteral("DELETE FROM p_type"));
        open();
        QVERIFY(w->RadioButton2->isChecked());
        QVERIFY(!w->RadioButton1->isEnabled());
        QVERIFY(!w->N10->isEnabled());
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Добавить"));
        QVERIFY(!w->BitBtn2->isEnabled());

        typeText(w->Edit1, QStringLiteral("pH"));
        QVERIFY(w->BitBtn2->isEnabled());
        retypeText(w->Edit1, QString());
        QVERIFY(!w->BitBtn2->isEnabled());

        typeText(w->Edit1, QStringLiteral("pH"));
        w->BitBtn2->click();
        QCOMPARE(count(QStringLiteral("SELECT * FROM p_type WHERE ID=1")), 1);
        // Rows are back: edit mode may be chosen again, but is not chosen by itself.
        QVERIFY(w->RadioButton1->isEnabled());
        QVERIFY(w->N10->isEnabled());
        QVERIFY(w->RadioButton2->isChecked());
    }

    void newMode_onlyANameEnablesAdd_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("default") << "RxCalcEdit1";
        QTest::newRow("step") << "RxCalcEdit2";
        QTest::newRow("comment") << "LabeledEdit1";
        QTest::newRow("template") << "LabeledEdit2";
    }
    // Each data row fills one field other than the name with "12". The control is found by object
    // name, and the inner line edit is used for a `LabeledEdit`. A `CalcEdit` is evaluated as
    // well, so even a confirmed number leaves Add disabled until a name is typed.
    void newMode_onlyANameEnablesAdd()
    {
        QFETCH(QString, field);
        open();
        w->RadioButton2->click();
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Добавить"));
        QVERIFY(!w->BitBtn2->isEnabled());

        auto* edit = w->findChild<QWidget*>(field);
        QVERIFY(edit);
        auto* line = qobject_cast<QLineEdit*>(edit);
        if (auto* labeled = qobject_cast<LabeledEdit*>(edit))
            line = labeled->edit();
        QVERIFY(line);
        typeText(line, QStringLiteral("12"));
        if (auto* number = qobject_cast<CalcEdit*>(line))
            QVERIFY(number->evaluateText());
        QVERIFY(!w->BitBtn2->isEnabled());

        typeText(w->Edit1, QStringLiteral("Mg"));
        QVERIFY(w->BitBtn2->isEnabled());
    }

    void editMode_anyChangeEnablesSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("name typed") << "name";
        QTest::newRow("name emptied") << "empty name";
        QTest::newRow("default typed") << "default";
        QTest::newRow("step evaluated") << "step";
        QTest::newRow("comment typed") << "comment";
        QTest::newRow("template typed") << "template";
        QTest::newRow("template reset") << "reset";
    }
    // Row 1, KH, is selected. Unlike in new mode, any change enables saving, including an emptied
    // name and `Button1` resetting the template.
    void editMode_anyChangeEnablesSave()
    {
        QFETCH(QString, change);
        open();
        selectRow(1);
        QVERIFY(!w->BitBtn2->isEnabled());
        if (change == QLatin1String("name"))
            typeText(w->Edit1, QStringLiteral("x"));
        else if (change == QLatin1String("empty name"))
            retypeText(w->Edit1, QString());
        else if (change == QLatin1String("default"))
            typeText(w->RxCalcEdit1, QStringLiteral("5"));
        else if (change == QLatin1String("step"))
            w->RxCalcEdit2->setValue(0.25);
        else if (change == QLatin1String("comment"))
            typeText(w->LabeledEdit1->edit(), QStringLiteral("x"));
        else if (change == QLatin1String("template"))
            typeText(w->LabeledEdit2->edit(), QStringLiteral("x"));
        else
            w->Button1->click();
        QVERIFY(w->BitBtn2->isEnabled());
    }

    void editMode_save_storesFieldsAndStaysOnRow_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("empty name") << ""
                                    << "";
        QTest::newRow("name cut to its column") << "Карбонатная жёсткость"
                                                << "Карбонатная жёс";
    }
    // The data rows show that an empty name is stored as it is and that a long name is cut to 15
    // characters. The comment is likewise cut to 25, "Очень длинный комментарий". The default
    // "2*3+0.5", typed without Enter, is stored as 6.5, and after saving the list stays on row 1,
    // ID 2.
    void editMode_save_storesFieldsAndStaysOnRow()
    {
        QFETCH(QString, typedName);
        QFETCH(QString, storedName);
        open();
        selectRow(1);
        retypeText(w->Edit1, typedName);
        // An expression typed without Enter counts with its result.
        retypeText(w->RxCalcEdit1, QStringLiteral("2*3+0.5"));
        retypeText(w->RxCalcEdit2, QStringLiteral("0.25"));
        retypeText(w->LabeledEdit1->edit(), QStringLiteral("Очень длинный комментарий к параметру"));
        w->Button1->click();
        QCOMPARE(w->LabeledEdit2->text(), QStringLiteral("$$ = %% (##)"));

        w->BitBtn2->click();

        DataSet& rows = list();
        QCOMPARE(rows.currentIndex(), 1);
        QCOMPARE(rows.asInt(QStringLiteral("ID")), 2);
        QCOMPARE(rows.asString(QStringLiteral("PARAM")), storedName);
        QCOMPARE(rows.asFloat(QStringLiteral("DEF")), 6.5);
        QCOMPARE(rows.asFloat(QStringLiteral("STEP")), 0.25);
        QCOMPARE(rows.asString(QStringLiteral("COMMENT")), QStringLiteral("Очень длинный комментарий"));
        QCOMPARE(rows.asString(QStringLiteral("TEMPLATE")), QStringLiteral("$$ = %% (##)"));
        verifyFields(storedName, 6.5, 0.25, QStringLiteral("Очень длинный комментарий"),
                     QStringLiteral("$$ = %% (##)"));
        QVERIFY(!w->BitBtn2->isEnabled());
        QVERIFY(mainList().locate(2));
        QCOMPARE(mainList().asString(QStringLiteral("PARAM")), storedName);
    }

    void add_resetsFieldsAndReadsAddInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("addCaption");
        QTest::newRow("Russian") << "Russian"
                                 << "Добавить";
        QTest::newRow("English") << "English"
                                 << "Add";
        QTest::newRow("German") << "German"
                                << "Hinzufügen";
    }
    // Each language's handler is called directly. N25 gives Russian, N26 English and N27 German,
    // and each is checked by the add caption it gives in new mode.
    void add_resetsFieldsAndReadsAddInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, addCaption);
        open();
        // German is chosen through its handler: its menu item is disabled in the design.
        if (language == QLatin1String("English"))
            f->form()->N26Click();
        else if (language == QLatin1String("German"))
            f->form()->N27Click();
        else
            f->form()->N25Click();
        w->RadioButton2->click();
        QCOMPARE(w->BitBtn2->text(), addCaption);

        typeText(w->Edit1, QStringLiteral("Mg"));
        retypeText(w->RxCalcEdit1, QStringLiteral("1250"));
        retypeText(w->RxCalcEdit2, QStringLiteral("10"));
        typeText(w->LabeledEdit1->edit(), QStringLiteral("Магний"));
        retypeText(w->LabeledEdit2->edit(), QStringLiteral("$$: %%"));
        w->BitBtn2->click();

        // The new parameter gets ID 7, after the six seeded rows. After adding, the fields reset
        // to an empty name, a default of 0, a step of 1, an empty comment and the template `$$ =
        // %%`. The list moves to row 0, and both lists hold 7 rows.
        QCOMPARE(count(QStringLiteral("SELECT * FROM p_type WHERE ID=7 AND PARAM='Mg' AND DEF=1250 AND STEP=10 "
                                      "AND TEMPLATE='$$: %%'")),
                 1);
        verifyFields(QString(), 0.0, 1.0, QString(), QStringLiteral("$$ = %%"));
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Добавить"));
        QVERIFY(!w->BitBtn2->isEnabled());
        QVERIFY(w->RadioButton2->isChecked());
        QCOMPARE(list().count(), 7);
        QCOMPARE(list().currentIndex(), 0);
        QCOMPARE(mainList().count(), 7);
    }

    // Captions, labels and column titles follow the language. `BitBtn2`'s caption depends on both
    // the language and the mode, and it is refreshed when either one changes.
    void captions_followLanguageAndMode()
    {
        open();
        f->form()->N26Click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Water parameters"));
        QCOMPARE(w->RadioButton1->text(), QStringLiteral("Edit"));
        QCOMPARE(w->LabeledEdit2->labelText(), QStringLiteral("Aquarium journal template"));
        QCOMPARE(columnTitles(), (QStringList{"Parameter", "Default", "Step", "Template", "Comment"}));
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Save changes"));
        w->RadioButton2->click();
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Add"));
        // A change of language in new mode gives the new language's add caption.
        f->form()->N27Click();
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Hinzufügen"));
        w->RadioButton1->click();
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Änderungen speichern"));
    }

    // Switching GH, row 2, to new mode clears every field but the template, which keeps GH's `$$ =
    // %% °dH`. Switching back to edit mode shows the current row, pH, but keeps the typed template
    // "mine" until the next row change loads the row's own template.
    void newToEdit_showsRowButKeepsTemplate()
    {
        open();
        selectRow(2);
        w->RadioButton2->click();
        verifyFields(QString(), 0.0, 1.0, QString(), QStringLiteral("$$ = %% °dH"));
        retypeText(w->LabeledEdit2->edit(), QStringLiteral("mine"));
        // In new mode moving through the list leaves the fields alone.
        selectRow(0);
        verifyFields(QString(), 0.0, 1.0, QString(), QStringLiteral("mine"));

        w->RadioButton1->click();
        verifyFields(QStringLiteral("pH"), 7.0, 0.1, QStringLiteral("Кислотность"), QStringLiteral("mine"));
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Записать изменения"));
        QVERIFY(!w->BitBtn2->isEnabled());
        // The next row change brings the row's template.
        selectRow(1);
        QCOMPARE(w->LabeledEdit2->text(), QStringLiteral("$$ = %% °dH"));
    }

    void delete_asksTwiceAndOnlyYesTwiceDeletes_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no at the first") << QList<bool>{false} << false;
        QTest::newRow("no at the second") << QList<bool>{true, false} << false;
        QTest::newRow("yes twice") << QList<bool>{true, true} << true;
    }
    // All answers are queued before the trigger. The questions asked must equal the first
    // `answers.size()` of the two expected texts, so a "no" at the first stops before the second
    // is asked. Only "yes" twice deletes KH with its 3 measurements, leaves GH's 1 measurement
    // alone and moves the list to row 0.
    void delete_asksTwiceAndOnlyYesTwiceDeletes()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(bool, deleted);
        addMeasures(2, 3);
        addMeasures(3, 1);
        open();
        selectRow(1);
        for (bool yes : answers)
            f->prompter.answerNext(yes);

        w->N10->trigger();

        const QStringList questions{
            QStringLiteral("Вы уверены, что хотите удалить параметр KH ?"),
            QStringLiteral("При удалении параметра KH будут удалены результаты всех его измерений. Вы уверены ?")};
        QCOMPARE(f->prompter.questions, questions.mid(0, answers.size()));
        QCOMPARE(count(QStringLiteral("SELECT * FROM p_type WHERE ID=2")), deleted ? 0 : 1);
        QCOMPARE(count(QStringLiteral("SELECT * FROM MEASURES WHERE REF_P_TYPE=2")), deleted ? 0 : 3);
        QCOMPARE(count(QStringLiteral("SELECT * FROM MEASURES WHERE REF_P_TYPE=3")), 1);
        QCOMPARE(list().count(), deleted ? 5 : 6);
        QCOMPARE(mainList().count(), deleted ? 5 : 6);
        QCOMPARE(list().currentIndex(), deleted ? 0 : 1);
    }

    // Deleting the only row leaves nothing to edit, so the window switches to new mode and
    // disables edit mode and deletion, as it does when it opens on an empty table.
    void deletingTheLastParameter_forcesNewMode()
    {
        f->database.exec(QStringLiteral("DELETE FROM p_type WHERE ID>1"));
        open();
        QVERIFY(w->RadioButton1->isChecked());
        f->prompter.answerNext(true);
        f->prompter.answerNext(true);
        w->N10->trigger();
        QVERIFY(list().isEmpty());
        QVERIFY(w->RadioButton2->isChecked());
        QVERIFY(!w->RadioButton1->isEnabled());
        QVERIFY(!w->N10->isEnabled());
        QCOMPARE(w->BitBtn2->text(), QStringLiteral("Добавить"));
    }

    // Down from row 1 and up from row 2 both swap KH and GH. Up at the first row and down at the
    // last row change nothing and keep the selection where it was.
    void arrows_moveParameterAndKeepItSelected_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("rowAfter");
        const QStringList original{"pH", "KH", "GH", "NO2", "NO3", "Температура"};
        QTest::newRow("down") << 1 << true << QStringList{"pH", "GH", "KH", "NO2", "NO3", "Температура"} << 2;
        QTest::newRow("up") << 2 << false << QStringList{"pH", "GH", "KH", "NO2", "NO3", "Температура"} << 1;
        QTest::newRow("up at the first row") << 0 << false << original << 0;
        QTest::newRow("down at the last row") << 5 << true << original << 5;
    }
    void arrows_moveParameterAndKeepItSelected()
    {
        QFETCH(int, row);
        QFETCH(bool, down);
        QFETCH(QStringList, order);
        QFETCH(int, rowAfter);
        addMeasures(2, 2);
        addMeasures(3, 1);
        open();
        selectRow(row);
        const QString moved = list().asString(QStringLiteral("PARAM"));

        if (down)
            w->SpinButton1->downButton()->click();
        else
            w->SpinButton1->upButton()->click();

        QCOMPARE(names(list()), order);
        QCOMPARE(names(mainList()), order);
        QCOMPARE(list().currentIndex(), rowAfter);
        QCOMPARE(list().asString(QStringLiteral("PARAM")), moved);
        QCOMPARE(w->DBISAMDBGrid1->currentIndex().row(), rowAfter);
        QCOMPARE(w->Edit1->text(), moved);
        // The measurements went with their parameters.
        const int kh = order.indexOf(QStringLiteral("KH")) + 1;
        const int gh = order.indexOf(QStringLiteral("GH")) + 1;
        QCOMPARE(count(QStringLiteral("SELECT * FROM MEASURES WHERE REF_P_TYPE=%1").arg(kh)), 2);
        QCOMPARE(count(QStringLiteral("SELECT * FROM MEASURES WHERE REF_P_TYPE=%1").arg(gh)), 1);
    }

    // The trigger makes every update of `p_type` fail. The save reports the failing query's
    // message once, and the window keeps its list open on ID 4. The name field then shows the
    // stored "NO2" instead of the typed "NO2-".
    void databaseError_isShownAndTheWindowGoesOn()
    {
        f->database.exec(QStringLiteral("CREATE TRIGGER fault BEFORE UPDATE ON p_type "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        selectRow(3);
        retypeText(w->Edit1, QStringLiteral("NO2-"));
        w->BitBtn2->click();
        QCOMPARE(f->prompter.errors, QStringList{QStringLiteral("UpdateQuery: disk full.")});
        // The expected error is cleared so that `cleanupFixture`'s check for no errors still
        // passes.
        f->prompter.errors.clear();
        QVERIFY(list().isOpen());
        QCOMPARE(list().asInt(QStringLiteral("ID")), 4);
        QCOMPARE(w->Edit1->text(), QStringLiteral("NO2"));
    }
};

QTEST_MAIN(WatterParametersFormTest)
#include "WatterParametersFormTest.moc"
