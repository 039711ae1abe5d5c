#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One running program per database. The first start on a database holds a
// lock file and listens on a local socket, both named by a hash of the
// database's canonical path and kept in the user's runtime folder; a later
// start on the same database asks the first to come forward and ends, so two
// programs never write the same database and collide on identifiers. Copies
// of the program in other folders, with databases of their own, run side by
// side. Nothing here opens the database or writes beside it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the socket live; empty for the user's runtime folder.
    explicit SingleInstance(const QString& databasePath, const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other program runs on the database: this one then keeps
    // it until destroyed. False when another does; it has been asked to come
    // forward. A folder where no lock can be made lets the program run.
    bool claim();

    QString lockFilePath() const;
    // The local socket's name: a path in the folder (a pipe name on Windows).
    QString serverName() const;

Q_SIGNALS:
    // A later start on the same database asked this program to come forward.
    void activationRequested();

private:
    void listen();
    void askToComeForward() const;
    void readRequest(QLocalSocket* socket);

    QString m_folder;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
