/*
 * Gives a test its own program and settings folders by pointing XDG_CONFIG_HOME at a temporary one
 * for the object's lifetime. The variable belongs to the whole process, so objects that overlap
 * must end in reverse order.
 */
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TestFolders::TestFolders()
    : savedConfigHome_(qgetenv("XDG_CONFIG_HOME")), hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
}

TestFolders::~TestFolders()
{
    // An unset variable and an empty one both read as an empty array, so the flag decides which
    // state to restore.
    if (hadConfigHome_)
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TestFolders::programDir() const { return program_.path(); }
NativePath TestFolders::programPath() const
{
    return NativePath::fromText(programDir());
}

QString TestFolders::dataDir() const { return program_.path() + "/Data"; }
QString TestFolders::originalDir() const { return program_.path() + "/Original"; }
QString TestFolders::settingsFile() const { return config_.path() + "/Dovrain.ini"; }

void TestFolders::makeLibraries() const
{
    QDir(program_.path()).mkpath("Data");
    QDir(program_.path()).mkpath("Original");
}

void TestFolders::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    const QString path = program_.path() + "/" + relativePath;
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray TestFolders::readFile(const QString& relativePath) const
{
    QFile file(program_.path() + "/" + relativePath);
    // A file that can't be opened looks the same to the caller as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
