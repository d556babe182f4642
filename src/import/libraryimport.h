#pragma once

#include "base/nativepath.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

// Taking section files into the Normal library, one file at a time, without
// ever overwriting a file the user did not agree to replace.

enum class CollisionChoice { Replace, KeepBoth, Skip };

// The answer to a name collision of an import or a save into the library.
struct CollisionAnswer {
    CollisionChoice choice = CollisionChoice::Skip;
    bool forAll = false; // do the same for the other files of this import
};

struct ImportOutcome {
    enum class Kind { Added, Replaced, Skipped, Refused };
    Kind kind = Kind::Refused;
    QString source;   // the path as given
    QString fileName; // the file in the library (added, replaced or skipped)
    QString reason;   // why a file was refused
    QString note;     // what was done beyond reading, for the report ("scaled from per cent of chord")
};

// Asked when the library already holds fileName; freeName is the name the
// section gets with CollisionChoice::KeepBoth. None given: skip.
using CollisionResolver = std::function<CollisionChoice(const QString& fileName, const QString& freeName)>;

// The library file name for a source: its base name (the name without its
// last suffix, control characters taken out) with ".dat".
QString importFileName(const QString& sourcePath);

// The base name each source is imported under: the name without its last
// suffix, or the whole file name where sources of one import share that
// base name ("blade.c090" and "blade.e090" stay apart). Control characters
// (line ends, Ctrl+Z) are taken out: the name must read back as shown.
QStringList importBaseNames(const QStringList& sourcePaths);

// fileName itself when folder holds no entry of that name, else the first of
// "base (2).dat", "base (3).dat", ... that is free.
QString freeFileName(const NativePath& folder, const QString& fileName);

// The files to import: files as given, a folder stands for the files directly
// in it (hidden ones left out), in name order.
QStringList importSourceFiles(const QStringList& paths);

// Reads, converts and writes one file into folder (created when missing),
// as baseName + ".dat" (importFileName when empty); baseName is also the
// section's name when the file has no title; a title of a file imported
// under its whole name gains the suffix that tells it apart ("Rotor (c090)"). Never throws: a file that is
// not a section, cannot be read, or cannot be written comes back refused
// with the reason. Only regular files are read, and never more than a
// section file can hold.
ImportOutcome importSectionFile(const QString& sourcePath, const NativePath& folder, const CollisionResolver& resolve,
                                const QString& baseName = {});

// Told after each file: its outcome and how many of how many are done.
using ImportProgress = std::function<void(const ImportOutcome& outcome, qsizetype done, qsizetype total)>;

// Imports the files one by one, each written whole (atomically) or not at
// all; safe to run off the window's thread (resolve and progress are called
// on the thread that runs it). Stops before the next file once cancel is set;
// what is written stays. Returns the outcome of each file taken.
std::vector<ImportOutcome> importFiles(const QStringList& sourcePaths, const NativePath& folder,
                                       const CollisionResolver& resolve, const ImportProgress& progress = {},
                                       const std::atomic<bool>* cancel = nullptr);

// The counts of a batch and the refused files, for the closing summary.
class ImportTally {
public:
    void add(const ImportOutcome& outcome);

    int added() const { return added_; }
    int replaced() const { return replaced_; }
    int skipped() const { return skipped_; }
    int refusedCount() const { return int(refused_.size()); }
    const QStringList& refused() const { return refused_; } // "name: reason"
    QString firstWritten() const { return firstWritten_; }   // file name, or empty

    // "3 added, 1 replaced, 0 skipped, 2 refused."
    QString summary() const;

private:
    int added_ = 0;
    int replaced_ = 0;
    int skipped_ = 0;
    QStringList refused_;
    QString firstWritten_;
};

// How a refused file is named to the user: its file name and the reason.
QString refusalText(const ImportOutcome& outcome);
