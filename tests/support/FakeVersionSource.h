#pragma once

#include "utilities/VersionSource.h"

#include <QList>
#include <QUrl>

#include <utility>

// A source of the published version that reads nothing: it records the
// addresses asked for and holds the answer until the test gives it.
class FakeVersionSource : public VersionSource {
public:
    void fetch(const QUrl& address, Answer answer) override
    {
        asked.append(address);
        m_pending = std::move(answer);
    }

    bool isPending() const { return bool(m_pending); }
    // Answers the reading under way, as the server's first line would.
    void answer(std::optional<QString> published)
    {
        Answer pending = std::move(m_pending);
        m_pending = nullptr;
        if (pending)
            pending(std::move(published));
    }

    QList<QUrl> asked;

private:
    Answer m_pending;
};
