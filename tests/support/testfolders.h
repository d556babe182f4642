#pragma once

#include "base/nativepath.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder (with Data/ and Original/ on request) and a
// temporary settings folder that XDG_CONFIG_HOME points at for the test's life.
class TestFolders {
public:
    TestFolders();
    ~TestFolders();

    QString programDir() const;          // ends without a separator
    NativePath programPath() const;      // the same as the file system names it
    QString dataDir() const;             // programDir()/Data
    QString originalDir() const;         // programDir()/Original
    QString settingsFile() const;        // the Dovrain.ini the program uses

    void makeLibraries() const;          // creates Data/ and Original/
    void writeFile(const QString& relativePath, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relativePath) const;

private:
    QTemporaryDir program_;
    QTemporaryDir config_;
    QByteArray savedConfigHome_;
    bool hadConfigHome_;
};
