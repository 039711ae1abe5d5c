#include "utilities/HttpVersionSource.h"

#include "utilities/ProgramVersion.h"
#include "utilities/PublishedVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace {

// The proxies of the system's (or the user's) settings, for this manager only.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

// Ends a reply whatever state it is in, once control is back in the event
// loop: the reply may be in the middle of a signal, after which an error
// status still sets its error, and an abort before that would be a second error.
void dropReply(QNetworkReply* reply)
{
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            // A reply that failed has ended its transfer already.
            if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
                reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

bool isSuccess(const QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

struct HttpVersionSource::Reading {
    QNetworkReply* reply;
    QTimer* deadline;
    Answer answer;
    QByteArray begin;
};

HttpVersionSource::HttpVersionSource(std::chrono::milliseconds timeLimit, QObject* parent)
    : QObject(parent)
    , m_timeLimit(timeLimit)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setProxyFactory(new SystemProxies);
}

HttpVersionSource::~HttpVersionSource()
{
    // The replies go with the manager, which closes their connections.
    for (Reading* reading : m_readings) {
        reading->reply->disconnect(this);
        delete reading;
    }
}

void HttpVersionSource::fetch(const QUrl& address, Answer answer)
{
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Reefnote/") + runningVersion());
    auto* reading = new Reading{m_network->get(request), new QTimer(this), std::move(answer), {}};
    m_readings.push_back(reading);
    // The reply holds no more than is read: megabytes stay with the server.
    reading->reply->setReadBufferSize(PublishedVersion::kMostRead);
    reading->deadline->setSingleShot(true);
    connect(reading->deadline, &QTimer::timeout, this, [this, reading] { end(reading, std::nullopt); });
    connect(reading->reply, &QNetworkReply::readyRead, this, [this, reading] { readMore(reading); });
    connect(reading->reply, &QNetworkReply::finished, this, [this, reading] { finish(reading, true); });
    reading->deadline->start(m_timeLimit);
}

void HttpVersionSource::readMore(Reading* reading)
{
    QNetworkReply* reply = reading->reply;
    // The body of a redirection is not the file; the reply follows it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return;
    if (!isSuccess(reply)) {
        end(reading, std::nullopt);
        return;
    }
    reading->begin += reply->read(PublishedVersion::kMostRead - reading->begin.size());
    if (PublishedVersion::isEnough(reading->begin))
        finish(reading, false);
}

void HttpVersionSource::finish(Reading* reading, bool bodyEnded)
{
    QNetworkReply* reply = reading->reply;
    if (bodyEnded) {
        if (reply->error() != QNetworkReply::NoError || !isSuccess(reply)) {
            end(reading, std::nullopt);
            return;
        }
        reading->begin += reply->read(PublishedVersion::kMostRead - reading->begin.size());
        bodyEnded = reply->atEnd();
    }
    end(reading, PublishedVersion::versionText(reading->begin, bodyEnded));
}

void HttpVersionSource::end(Reading* reading, std::optional<QString> published)
{
    const auto it = std::find(m_readings.begin(), m_readings.end(), reading);
    if (it == m_readings.end())
        return;
    m_readings.erase(it);
    // Nothing more of this reading reaches us, whatever the reply still does.
    reading->reply->disconnect(this);
    reading->deadline->disconnect(this);
    dropReply(reading->reply);
    reading->deadline->deleteLater();
    const Answer answer = std::move(reading->answer);
    delete reading;
    answer(std::move(published));
}
