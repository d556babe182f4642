#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user settings store "Dovrain": the INI file Dovrain.ini in the
// user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
// A section is an INI group; every value is text. The store is opened by the
// operation that needs it and released when that object goes out of scope.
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
    // returned as stored, up to its first zero character.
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

private:
    bool setAsideUnreadableFile();

    std::unique_ptr<QSettings> settings_;
    bool readFailed_ = false;
};
