#include "settings/settingsstore.h"

#include "library/errors.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QVariant>

namespace {

QString keyOf(const QString& section, const QString& name)
{
    return section + QLatin1Char('/') + name;
}

// A value with a quote that is not closed on its own line runs on over the
// lines after it when read.
bool hasOpenQuote(const QByteArray& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
    }
    return quoted;
}

bool hasControlCharacter(const QByteArray& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return (code < 32 && c != '\t') || code == 127;
    });
}

// True for text that reads as the store wrote it: UTF-8 without control
// characters, every value inside a section, every section header closed,
// every other line a comment or "name=value" with its quotes closed.
// Anything else is a file broken by hand or by a fault, whose values
// cannot be trusted.
bool isWellFormed(QByteArray bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    static_cast<void>(QString(utf8.decode(bytes)));
    if (utf8.hasError())
        return false;
    bool inSection = false;
    for (const QByteArray& rawLine : bytes.replace('\r', '\n').split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (hasControlCharacter(line))
            return false;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            inSection = true;
        } else if (!inSection || !line.contains('=') || hasOpenQuote(line)) {
            return false;
        }
    }
    return true;
}

// A missing file is usable (it reads as empty); a file that cannot be opened
// or is not a well-formed store is not, nor is anything that is not a file.
bool isUsableFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return isWellFormed(file.readAll());
}

// QSettings replaces its file even when the end of the new content could not
// be written (a full disk: its last flush is not checked), which would cut
// the store short. So before a write the room for the whole new file is
// tried with a scratch file of at least its size beside it, removed again.
// The size allows for every character of the file taking six in the
// rewritten form (escapes such as "%U00E9").
bool hasRoomForWrite(const QString& path, qsizetype addedCharacters)
{
    const qint64 size = 6 * (QFileInfo(path).size() + addedCharacters) + 256;
    QTemporaryFile scratch(path + QStringLiteral(".room"));
    if (!scratch.open())
        return false;
    const QByteArray block(qsizetype(size), '\n');
    return scratch.write(block) == block.size() && scratch.flush();
}

// A free name beside the store for a file that could not be read.
QString setAsidePath(const QString& path)
{
    QString candidate = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = path + QStringLiteral(".unreadable.%1").arg(n);
    return candidate;
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultPath()) {}

SettingsStore::SettingsStore(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
    // QSettings reads the file when it is constructed; remember whether that
    // went wrong, or whether the file is not one the store can trust, so the
    // caller can say so. A broken file never throws here.
    readFailed_ = settings_->status() != QSettings::NoError || !isUsableFile(path);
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
    if (readFailed_ || !settings_->contains(key))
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
    if (readFailed_ && !setAsideUnreadableFile())
        throw failure();
    if (!settings_->isWritable() || !hasRoomForWrite(path(), section.size() + name.size() + text.size() + 8))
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

// A file that could not be read is never written over. A regular file (one
// of the wrong form) is renamed to a free name beside the store, its bytes
// untouched, and the store starts empty; anything else (a folder, a file
// that cannot be opened) is left as it is, and the write fails.
bool SettingsStore::setAsideUnreadableFile()
{
    const QString file = path();
    const QFileInfo info(file);
    if (info.exists() && (!info.isFile() || !QFile(file).open(QIODevice::ReadOnly)))
        return false;
    if (info.exists() && !QFile::rename(file, setAsidePath(file)))
        return false;
    settings_->clear();
    readFailed_ = false;
    return true;
}
