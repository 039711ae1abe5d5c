/*
 * Runs a local HTTP server on loopback that reads each request head, records it and answers as
 * behaviour says. It can answer in full, stall, cut the body short, flood it in chunks or trickle
 * it one byte every 100 ms. Each socket gets its own heap buffer, which is deleted when the socket
 * is destroyed. bodyBytesWritten and clientDisconnects let tests check how much was sent and who
 * closed.
 */
#include "FakeHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace {
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // An unknown code still gets some reason phrase; clients go by the number.
        return "Status";
    }
}
} // namespace

FakeHttpServer::FakeHttpServer(QObject* parent)
    : QObject(parent)
{
    // The system picks a free port, which address() then reports.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
}

FakeHttpServer::~FakeHttpServer()
{
    // Sockets closed by the server are not the client's doing.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect(this);
}

QByteArray FakeHttpServer::address(const QByteArray& path) const
{
    return "http://127.0.0.1:" + QByteArray::number(port()) + path;
}

QByteArray FakeHttpServer::head(qint64 contentLength) const
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    text += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    text += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    // The extra headers must end each of their lines with \r\n themselves; the blank line that
    // closes the head comes after them.
    text += headers;
    return text + "\r\n";
}

void FakeHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Parenting the socket to the server lets the destructor find it and frees it along with
        // the server.
        socket->setParent(&m_server);
        auto* received = new QByteArray;
        connect(socket, &QObject::destroyed, this, [received] { delete received; });
        // Both ways of answering disconnect this before the server closes, so only closes made by
        // the client are counted.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++clientDisconnects; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
            // Once a head is complete, later data is ignored, so each connection is answered only
            // once.
            if (received->contains("\r\n\r\n"))
                return;
            *received += socket->readAll();
            const qsizetype end = received->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            requestHeads.append(received->left(end));
            // The request line is everything before the first CRLF.
            requestLines.append(received->left(received->indexOf("\r\n")));
            answer(socket);
        });
    }
}

void FakeHttpServer::answer(QTcpSocket* socket)
{
    switch (behaviour) {
    case Behaviour::Answer:
        socket->write(head(body.size()) + body);
        bodyBytesWritten += body.size();
        socket->disconnect(this);
        socket->disconnectFromHost();
        return;
    case Behaviour::Stall:
        return;
    case Behaviour::CutOff:
        // The head promises 1000 bytes more than are sent and the socket is then aborted, so the
        // client sees a body cut short.
        socket->write(head(body.size() + 1000) + body);
        bodyBytesWritten += body.size();
        socket->flush();
        socket->disconnect(this);
        socket->abort();
        return;
    case Behaviour::Flood:
        socket->write(head(floodBytes));
        // Each bytesWritten signal triggers the next chunk until floodBytes have been sent.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
        flood(socket);
        return;
    case Behaviour::Trickle: {
        socket->write(head(1000000));
        // The timer is a child of the socket, so it stops when the socket goes.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            socket->write("x");
            ++bodyBytesWritten;
        });
        timer->start(100);
        return;
    }
    }
}

void FakeHttpServer::flood(QTcpSocket* socket)
{
    // A chunk at a time, as the system takes it, so what is written is what
    // the client side could have received.
    constexpr qint64 kChunk = 64 * 1024;
    // A new chunk is written only after the previous one has been handed to the system in full.
    if (socket->bytesToWrite() > 0 || bodyBytesWritten >= floodBytes)
        return;
    // For example, with floodBytes at 100000, the chunks are 65536 bytes and then 34464 bytes.
    QByteArray chunk(qMin(kChunk, floodBytes - bodyBytesWritten), Qt::Uninitialized);
    for (qsizetype i = 0; i < chunk.size(); ++i)
        chunk[i] = floodWithLetters ? 'x' : char((bodyBytesWritten + i) % 256);
    if (bodyBytesWritten == 0 && !body.isEmpty())
        chunk.replace(0, body.size(), body);
    socket->write(chunk);
    bodyBytesWritten += chunk.size();
}
