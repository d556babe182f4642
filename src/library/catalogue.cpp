#include "library/catalogue.h"

#include "library/sectionfile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <utility>
#include <vector>

namespace {

bool hasSuffix(const char* name, const QByteArray& suffix)
{
    const std::size_t length = std::strlen(name);
    const std::size_t suffixLength = std::size_t(suffix.size());
    return length >= suffixLength && ::strcasecmp(name + length - suffixLength, suffix.constData()) == 0;
}

bool isDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

QStringList listLibraryEntries(const QString& folder, const QString& suffix)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    const QByteArray suffixBytes = QFile::encodeName(suffix);
    // Each name with its case-folded form, so that sorting folds every name once.
    std::vector<std::pair<QString, QString>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (isDotEntry(entry->d_name) || !hasSuffix(entry->d_name, suffixBytes))
            continue;
        QString name = QFile::decodeName(entry->d_name);
        entries.emplace_back(name.toCaseFolded(), std::move(name));
    }
    ::closedir(dir);

    std::sort(entries.begin(), entries.end());
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (auto& entry : entries)
        names.append(std::move(entry.second));
    return names;
}

QString listNameForLine(const QByteArray& nameLine)
{
    return sectionDisplayName(nameLine);
}

std::vector<LibraryEntry> listLibraryFiles(const NativePath& folder, const QByteArray& suffix)
{
    DIR* dir = ::opendir(folder.bytes().constData());
    if (!dir)
        return {};
    // Each entry with its case-folded display name, so that sorting folds every name once.
    std::vector<std::pair<QString, LibraryEntry>> entries;
    while (const dirent* entry = ::readdir(dir)) {
        if (isDotEntry(entry->d_name) || !hasSuffix(entry->d_name, suffix))
            continue;
        LibraryEntry file{QByteArray(entry->d_name), decodeFileName(entry->d_name)};
        QString key = file.displayName.toCaseFolded();
        entries.emplace_back(std::move(key), std::move(file));
    }
    ::closedir(dir);

    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.fileName < b.second.fileName;
    });
    std::vector<LibraryEntry> files;
    files.reserve(entries.size());
    for (auto& entry : entries)
        files.push_back(std::move(entry.second));
    return files;
}
