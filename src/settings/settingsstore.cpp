#include "settings/settingsstore.h"

#include "library/errors.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

namespace {

QString keyOf(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    // QSettings reads the file when it is constructed; remember whether that
    // went wrong so the caller can say so. A broken file never throws here.
    readFailed_ = settings_->status() != QSettings::NoError;
}

// QSettings writes any pending change when it is destroyed.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Dovrain.ini");
}

QString SettingsStore::readText(const QString& section, const QString& name, const QString& defaultText) const
{
    const QString key = keyOf(section, name);
    if (!settings_->contains(key))
        return defaultText;
    // An unquoted "a,b" comes back as a list, "@Variant(...)" or
    // "@ByteArray(...)" as some other type: none of these is a text value.
    const QVariant value = settings_->value(key);
    if (value.typeId() != QMetaType::QString)
        throw SettingsError(QStringLiteral("Invalid data type for '") + name + QLatin1Char('\''));
    QString text = value.toString();
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

void SettingsStore::writeText(const QString& section, const QString& name, const QString& text)
{
    const bool sectionExists = settings_->childGroups().contains(section);
    const auto failure = [&] {
        return sectionExists ? SettingsError(QStringLiteral("Failed to set data for '") + name + QLatin1Char('\''))
                             : SettingsError(QStringLiteral("Failed to create key ") + section);
    };
    if (!settings_->isWritable())
        throw failure();

    const QString key = keyOf(section, name);
    const bool hadValue = settings_->contains(key);
    const QVariant previous = settings_->value(key);
    settings_->setValue(key, text);
    settings_->sync();
    if (settings_->status() == QSettings::AccessError) {
        // Keep the in-memory view equal to the file that could not be written.
        if (hadValue)
            settings_->setValue(key, previous);
        else
            settings_->remove(key);
        throw failure();
    }
}

QString SettingsStore::path() const
{
    return settings_->fileName();
}
