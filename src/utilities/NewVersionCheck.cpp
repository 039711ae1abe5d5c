/*
 * Starts a reading of the published version through the source, at most one at a time. When the
 * answer differs from the running version, it is passed to the announce callback. A failed answer,
 * or one equal to the running version, ends the check silently.
 */
#include "utilities/NewVersionCheck.h"

#include "utilities/PublishedVersion.h"
#include "utilities/VersionSource.h"

#include <utility>

NewVersionCheck::NewVersionCheck(VersionSource& source, const SettingsStore& settings, QString running,
                                 Announce announce)
    : m_source(source)
    , m_settings(settings)
    , m_running(std::move(running))
    , m_announce(std::move(announce))
{}

void NewVersionCheck::CheckNewVersions()
{
    if (m_underWay)
        return;
    const QUrl address = PublishedVersion::address(m_settings);
    if (address.isEmpty())
        return;
    m_underWay = true;
    // m_underWay is cleared before announcing, so the announce callback may start the next check.
    // The callback captures this, so the check must outlive any answer still to come.
    m_source.fetch(address, [this](std::optional<QString> published) {
        m_underWay = false;
        if (published && PublishedVersion::isAnnounced(*published, m_running))
            m_announce(*published);
    });
}
