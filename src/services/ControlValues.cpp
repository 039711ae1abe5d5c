/*
 * Keeps each setting of a table as an entry holding its value, at most one getter and any number
 * of setters, looked up by name. The table's order is kept separately so that loading and saving
 * follow it. Loading reads the store, bounds the value and hands it to every setter; saving writes
 * what the getter reports, or the held value when there is none.
 */
#include "services/ControlValues.h"

#include "services/SettingsStore.h"

#include <QtGlobal>

#include <stdexcept>

ControlValues::ControlValues(std::span<const StoredSetting> table)
{
    for (const StoredSetting& setting : table) {
        const QString name = QString::fromLatin1(setting.name);
        m_order.push_back(name);
        // The held value starts at the fallback, so a setting that is never read still has a
        // value. A name listed twice appears twice in the order, while insert keeps only its later
        // row.
        m_entries.insert(name, Entry{setting, setting.fallback, {}, {}});
    }
}

ControlValues::Entry& ControlValues::entry(const QString& name)
{
    auto it = m_entries.find(name);
    // An unknown name is a programming error: it throws instead of adding an entry.
    if (it == m_entries.end())
        throw std::logic_error("undefined setting " + name.toStdString());
    return it.value();
}

const ControlValues::Entry& ControlValues::entry(const QString& name) const
{
    return const_cast<ControlValues*>(this)->entry(name);
}

void ControlValues::bind(const QString& name, std::function<int()> getter, std::function<void(int)> setter)
{
    Entry& e = entry(name);
    // An empty getter leaves the earlier one in place, and an empty setter adds nothing.
    if (getter)
        e.getter = std::move(getter);
    if (setter)
        e.setters.push_back(std::move(setter));
}

void ControlValues::hand(const Entry& e)
{
    for (const auto& setter : e.setters)
        setter(e.held);
}

int ControlValues::normalise(const StoredSetting& setting, int value)
{
    if (setting.kind == SettingKind::Flag)
        return value == 1 ? 1 : 0;
    return qBound(setting.minimum, value, setting.maximum);
}

void ControlValues::load(const SettingsStore& store, SettingStep step)
{
    if (!store.isAvailable())
        return;
    for (const QString& name : m_order) {
        Entry& e = m_entries[name];
        if (e.setting.step == step)
            load(store, e);
    }
}

void ControlValues::load(const SettingsStore& store, Entry& e)
{
    e.held = normalise(e.setting, store.readInteger(QString::fromLatin1(e.setting.name), e.setting.fallback));
    hand(e);
}

void ControlValues::save(SettingsStore& store, SettingStep step) const
{
    for (const QString& name : m_order) {
        const Entry& e = m_entries[name];
        if (e.setting.step == step && e.setting.writtenAtClose)
            store.writeInteger(name, value(name));
    }
}

int ControlValues::stored(const SettingsStore& store, const QString& name) const
{
    const StoredSetting& setting = entry(name).setting;
    return normalise(setting, store.readInteger(name, setting.fallback));
}

int ControlValues::value(const QString& name) const
{
    const Entry& e = entry(name);
    return e.getter ? normalise(e.setting, e.getter()) : e.held;
}

void ControlValues::setValue(const QString& name, int value)
{
    Entry& e = entry(name);
    e.held = normalise(e.setting, value);
    hand(e);
}
