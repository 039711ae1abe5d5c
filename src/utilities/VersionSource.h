#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Reads the published version file. The reading never holds up the caller:
// fetch returns at once and the answer comes later, from the event loop.
class VersionSource {
public:
    // The file's version text, or nothing when it could not be read or gave none.
    using Answer = std::function<void(std::optional<QString> published)>;

    virtual ~VersionSource() = default;
    // The answer comes exactly once, unless the source is destroyed first.
    virtual void fetch(const QUrl& address, Answer answer) = 0;
};
