#pragma once

#include "utilities/VersionSource.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Reads the published version file over HTTP with Qt Network, on the event
// loop of the thread it lives on, through the proxy the system's settings name.
// Nothing is written to the disk. A reading gives up, answering nothing, when
// the server does not answer within the time limit, answers with an error
// status, breaks off before the first line has ended, or sends a first line
// longer than the most that is read; once the first line has ended, the rest
// of the body is not read.
class HttpVersionSource : public QObject, public VersionSource {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeLimit{15000};

    explicit HttpVersionSource(std::chrono::milliseconds timeLimit = kTimeLimit, QObject* parent = nullptr);
    // A reading under way ends without answering.
    ~HttpVersionSource() override;

    void fetch(const QUrl& address, Answer answer) override;

private:
    struct Reading;
    void readMore(Reading* reading);
    void finish(Reading* reading, bool bodyEnded);
    void end(Reading* reading, std::optional<QString> published);

    std::chrono::milliseconds m_timeLimit;
    QNetworkAccessManager* m_network;
    std::vector<Reading*> m_readings;
};
