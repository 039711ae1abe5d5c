// A second program that DatabaseFilesTest starts beside itself.
//
//   open-close DATABASE: opens the database as the program does, reads it and
//     ends, as a backup tool or a second start of the program would.
//   chooser-file DATABASE FOLDER, chooser-folder DATABASE FOLDER: opens the
//     database, lets the program's file (or folder) chooser show FOLDER until
//     it has listed its files, closes it and says "closed". On "save" it
//     writes one journal row and says "saved"; then it waits to be killed, as
//     a crash would end it.

#include "controls/Prompter.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTextStream>

#include <cstdio>

namespace {

// Closes the chooser once it has listed the given folder.
class ChooserCloser : public QObject {
public:
    explicit ChooserCloser(QString folder)
        : m_folder(std::move(folder))
    {}
    bool folderListed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || m_watching)
            return false;
        // Shown, but no event has run since the chooser was made: nothing is listed yet.
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (!model)
            return false;
        m_watching = true;
        connect(model, &QFileSystemModel::directoryLoaded, dialog, [this, dialog](const QString& path) {
            if (QFileInfo(path) != QFileInfo(m_folder))
                return;
            folderListed = true;
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        });
        return false;
    }

private:
    QString m_folder;
    bool m_watching = false;
};

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int showChooser(QApplication& app, Database& db, bool folders, const QString& folder)
{
    ChooserCloser closer(folder);
    app.installEventFilter(&closer);
    DialogPrompter prompter(QStringLiteral("Reefnote"));
    if (folders)
        prompter.chooseFolder(folder);
    else
        prompter.chooseOpenFile(QStringLiteral("Pictures (*.jpg *.jpeg *.gif *.bmp *.png *.ico)"), folder);
    app.removeEventFilter(&closer);
    if (!closer.folderListed) {
        say(QStringLiteral("not listed"));
        return 3;
    }
    say(QStringLiteral("closed"));

    QTextStream in(stdin);
    if (in.readLine() != QLatin1String("save"))
        return 4;
    db.execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (1, 46000, 'kept')"));
    say(QStringLiteral("saved"));
    in.readLine(); // until killed
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString mode = args.value(0);
    try {
        Database db(args.value(1));
        db.execute(QStringLiteral("SELECT count(*) FROM JOURNAL"));
        if (mode == QLatin1String("open-close") && args.size() == 2)
            return 0;
        if ((mode == QLatin1String("chooser-file") || mode == QLatin1String("chooser-folder")) && args.size() == 3)
            return showChooser(app, db, mode == QLatin1String("chooser-folder"), args.value(2));
    } catch (const DatabaseError& e) {
        say(e.message());
        return 1;
    }
    say(QStringLiteral("usage: database_files_child open-close|chooser-file|chooser-folder DATABASE [FOLDER]"));
    return 2;
}
