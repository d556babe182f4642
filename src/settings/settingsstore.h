#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QSettings;

// The per-user settings store "Dovrain": the INI file Dovrain.ini in the
// user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
// A section is an INI group; every value is text. The store is opened by the
// operation that needs it and released when that object goes out of scope.
// Opening reads the file only when it changed on disk since it was last
// read in this program (its size, modification and change times, device and
// file number are compared); otherwise the values read then are used again.
// Only a regular file is read, and opening never waits: a pipe, device or
// folder at the store's path is a store that cannot be read.
class SettingsStore {
public:
    SettingsStore();                            // the user's store
    explicit SettingsStore(const QString& path); // a store at a given file
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_CONFIG_HOME/Dovrain.ini, or ~/.config/Dovrain.ini when that
    // variable is unset or empty; the environment is read at every call.
    static QString defaultPath();

    // A missing section or value gives defaultText. A value that is not plain
    // text throws SettingsError("Invalid data type for '<name>'"). The text is
    // returned as stored, up to its first zero character: every other
    // character writeText stored reads back unchanged.
    QString readText(const QString& section, const QString& name, const QString& defaultText) const;

    // Throws SettingsError("Failed to create key <section>") when the value
    // would have started a new section, or ("Failed to set data for '<name>'")
    // when the section already exists, if the value cannot be stored.
    void writeText(const QString& section, const QString& name, const QString& text);

    QString path() const;

    // True when the file existed but could not be read, or did not have the
    // form the store writes (hand-edited or damaged), as the store was opened.
    // Reads then give their defaults. Such a file is never written over: the
    // first write renames a damaged file to "<path>.unreadable" (or
    // ".unreadable.2", ...) and starts an empty store; a folder or a file that
    // cannot be opened stays, and the write throws as above.
    bool readFailed() const { return readFailed_; }

    // The values as read when the store was opened (with this object's own
    // writes since), shared with every store opened on the unchanged file.
    struct Contents {
        QVariantMap values;   // "section/name" -> value
        QStringList sections;
        bool readFailed = false;
    };

private:
    bool setAsideUnreadableFile();
    QSettings* writer();

    QString path_;
    std::shared_ptr<const Contents> contents_;
    std::unique_ptr<QSettings> writer_; // opened by the first write
    bool readFailed_ = false;
};
