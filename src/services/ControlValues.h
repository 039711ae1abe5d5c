#pragma once

#include <QHash>
#include <QString>

#include <climits>
#include <functional>
#include <span>
#include <vector>

class SettingsStore;

// How a stored number is taken.
enum class SettingKind {
    Number, // kept within [minimum, maximum]
    Flag,   // 1 means on; any other number off; written as 1 or 0
};

// When the main window's first showing reads a setting. At close the
// settings are written step by step: the tabs, the window, the controls, the
// language.
enum class SettingStep { Language, Window, Controls, Tabs };

// One stored setting: its name in the store, the default when it is missing
// or mistyped, its bounds and kind, when it is read and whether the main
// window writes it back at close.
struct StoredSetting {
    const char* name;
    int fallback;
    int minimum = INT_MIN;
    int maximum = INT_MAX;
    SettingKind kind = SettingKind::Number;
    SettingStep step = SettingStep::Controls;
    bool writtenAtClose = true;
};

// Settings whose value lives in a control for the run: read once at the first
// showing into the control, written back from it at close, each as its row of
// the table says. A value whose control is not built is held here instead,
// so nothing read is lost.
class ControlValues {
public:
    explicit ControlValues(std::span<const StoredSetting> table);

    // Hands the value to a control: the setter receives what was read, the
    // getter tells what to write. A value may show in several controls (each
    // setter receives it); the last getter bound is the one written.
    void bind(const QString& name, std::function<int()> getter, std::function<void(int)> setter);

    // Reads the settings of one step in the table's order, each into its
    // control. A store that cannot be opened reads nothing: the controls keep
    // their design state.
    void load(const SettingsStore& store, SettingStep step);
    // Writes the settings of one step that are written at close, in the table's order.
    void save(SettingsStore& store, SettingStep step) const;
    // The value stored (or the default), within its bounds, not handed to the control.
    int stored(const SettingsStore& store, const QString& name) const;

    int value(const QString& name) const;
    void setValue(const QString& name, int value);

private:
    struct Entry {
        StoredSetting setting;
        int held = 0;
        std::function<int()> getter;
        std::vector<std::function<void(int)>> setters;
    };
    Entry& entry(const QString& name);
    const Entry& entry(const QString& name) const;
    static int normalise(const StoredSetting& setting, int value);
    void load(const SettingsStore& store, Entry& e);
    static void hand(const Entry& e);

    std::vector<QString> m_order;
    QHash<QString, Entry> m_entries;
};
