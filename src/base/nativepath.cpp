/*
 * Keeps a path as raw bytes and joins or splits it at slashes alone, without asking the file
 * system. Text is encoded on the way in and decoded only for display; the program's own folder is
 * also read as bytes where possible.
 */
#include "base/nativepath.h"

#include "base/decodedtext.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <unistd.h>

NativePath::NativePath(const QString& path) : bytes_(QFile::encodeName(path)) {}

QString NativePath::text() const
{
    return decodeFileName(bytes_);
}

NativePath NativePath::child(const QByteArray& name) const
{
    // Joining with a slash here would turn a relative name into one in the root folder.
    if (bytes_.isEmpty())
        return NativePath(name);
    if (bytes_.endsWith('/'))
        return NativePath(bytes_ + name);
    return NativePath(bytes_ + '/' + name);
}

NativePath NativePath::folder() const
{
    const qsizetype slash = bytes_.lastIndexOf('/');
    if (slash < 0)
        return NativePath(QByteArrayLiteral("."));
    // For "/a" the part before the slash is empty, so the root is named outright.
    if (slash == 0)
        return NativePath(QByteArrayLiteral("/"));
    return NativePath(bytes_.left(slash));
}

QByteArray NativePath::fileName() const
{
    // Without a slash lastIndexOf gives -1, so the whole name is returned.
    return bytes_.mid(bytes_.lastIndexOf('/') + 1);
}

QString decodeFileName(const QByteArray& bytes)
{
    return decodeUtf8OrLatin1(bytes);
}

NativePath programFolder()
{
    // The link names the program by its bytes; the application's own path is
    // text and loses bytes that are not valid in the locale's encoding.
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", target.data(), std::size_t(target.size()));
    // readlink cuts a long path silently, so a completely filled buffer counts as a failure.
    if (length > 0 && length < target.size()) {
        target.truncate(length);
        return NativePath(target).folder();
    }
    return NativePath::fromText(QCoreApplication::applicationDirPath());
}
