#include "app/UserSettingsStore.h"

#include <QHash>
#include <QSettings>
#include <QVariant>

#include <limits>

namespace {
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Reefnote");

// HKEY_CURRENT_USER\Software\Reefnote. QSettings writes an int as REG_DWORD and a
// QString as REG_SZ, and reads them back as int and QString. Reading a value is
// cheap, so reads go to the registry; writes wait for the flush.
class RegistrySettingsStore : public SettingsStore {
public:
    bool isAvailable() const override
    {
        QSettings settings(kKey, QSettings::NativeFormat);
        return settings.status() == QSettings::NoError && settings.isWritable();
    }

    std::optional<int> readInteger(const QString& name) const override
    {
        const QVariant value = valueOf(name);
        qint64 number = 0;
        switch (value.metaType().id()) {
        case QMetaType::Int:
            return value.toInt();
        case QMetaType::UInt:
            number = value.toUInt();
            break;
        case QMetaType::LongLong:
            number = value.toLongLong();
            break;
        case QMetaType::ULongLong:
            if (value.toULongLong() > quint64(std::numeric_limits<int>::max()))
                return std::nullopt;
            number = qint64(value.toULongLong());
            break;
        default:
            return std::nullopt;
        }
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(number);
    }

    std::optional<QString> readString(const QString& name) const override
    {
        const QVariant value = valueOf(name);
        if (!value.isValid())
            return QString();
        if (value.metaType().id() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    }

    void writeInteger(const QString& name, int value) override { m_held.insert(name, QVariant(value)); }
    void writeString(const QString& name, const QString& value) override { m_held.insert(name, QVariant(value)); }
    void remove(const QString& name) override { m_held.insert(name, QVariant()); }

    void flush() override
    {
        if (m_held.isEmpty())
            return;
        QSettings settings(kKey, QSettings::NativeFormat);
        for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
            if (it.value().isValid())
                settings.setValue(it.key(), it.value());
            else
                settings.remove(it.key());
        }
        settings.sync();
        if (settings.status() == QSettings::NoError)
            m_held.clear();
    }

    using SettingsStore::readInteger;

private:
    // This run's value of a name: held until the flush, else what the registry has.
    QVariant valueOf(const QString& name) const
    {
        const auto held = m_held.constFind(name);
        if (held != m_held.cend())
            return held.value();
        return QSettings(kKey, QSettings::NativeFormat).value(name);
    }

    // Writes and removals (an invalid value) not yet flushed.
    QHash<QString, QVariant> m_held;
};
} // namespace

std::unique_ptr<SettingsStore> createUserSettingsStore()
{
    return std::make_unique<RegistrySettingsStore>();
}
