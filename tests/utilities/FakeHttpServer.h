#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 that answers every request the way the
// test sets: a status and a body, or one of the misbehaviours of a real
// server (no answer at all, a body cut off, megabytes, a trickle).
class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,  // the status and the whole body, then the connection closes
        Stall,   // reads the request and never answers
        CutOff,  // headers promising more than the body sent, then the connection breaks
        Flood,   // a body of floodBytes sent as fast as the client takes it
        Trickle, // headers, then one byte of the body every 100 ms, never ending
    };

    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    quint16 port() const { return m_server.serverPort(); }
    QByteArray address(const QByteArray& path = "/lastver.dat") const;

    Behaviour behaviour = Behaviour::Answer;
    int status = 200;
    QByteArray body;
    // Extra header lines, each ending with CR LF.
    QByteArray headers;
    qint64 floodBytes = 64 * 1024 * 1024;
    // The flood's bytes after the body: letters, or every byte value in turn.
    bool floodWithLetters = false;

    // The request lines received ("GET /lastver.dat HTTP/1.1") and whole heads.
    QList<QByteArray> requestLines;
    QList<QByteArray> requestHeads;
    // Body bytes handed to the system for the client, all connections together.
    qint64 bodyBytesWritten = 0;
    // Connections the client closed (or broke) before the server did.
    int clientDisconnects = 0;

private:
    void accept();
    void answer(QTcpSocket* socket);
    void flood(QTcpSocket* socket);
    QByteArray head(qint64 contentLength) const;

    QTcpServer m_server;
};
