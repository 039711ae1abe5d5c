#pragma once

#include <QString>

#include <functional>

class SettingsStore;
class VersionSource;

// The new-version check: reads the version text published on the product
// site and announces it when it differs from the running one. Silent whenever
// anything goes wrong. A check asked for while one is under way adds nothing:
// the one under way answers.
class NewVersionCheck {
public:
    using Announce = std::function<void(const QString& published)>;

    NewVersionCheck(VersionSource& source, const SettingsStore& settings, QString running, Announce announce);

    void CheckNewVersions();
    bool isUnderWay() const { return m_underWay; }

private:
    VersionSource& m_source;
    const SettingsStore& m_settings;
    QString m_running;
    Announce m_announce;
    bool m_underWay = false;
};
