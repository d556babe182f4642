#pragma once

#include "base/errors.h"
#include "base/nativepath.h"
#include "edit/sectionsession.h"
#include "library/sectionfile.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class SettingsStore;

// A section that cannot be put into the comparison (its file is gone or
// holds no outline); the message is meant for the user as it stands.
class CompareError : public VendrelError {
public:
    using VendrelError::VendrelError;
};

// The colours the compared sections are drawn in: the Okabe–Ito palette,
// told apart also with the common colour-vision deficiencies. Its black is
// left out, since the section on show is usually drawn in black.
namespace ComparePalette {
constexpr int Count = 7;
QColor colour(int index); // index taken modulo Count
}

// One section in the comparison, known by its library and its file's name
// bytes. An Original (base) section is compared at the relative thickness in
// force when it was added: its Y values are scaled by thicknessPercent / 100.
struct CompareEntry {
    Library library = Library::Normal;
    QByteArray file;
    std::optional<double> thicknessPercent; // Original entries only
    int colourIndex = 0;
    QByteArray nameLine;                    // the file's name line as read
    std::vector<SectionPoint> points;       // as compared (scaled for an Original entry)

    // "NACA 2412" or "E387 base @ 12.5 %"; the file name when the name line is blank.
    QString label(const QLocale& locale) const;
    QColor colour() const { return ComparePalette::colour(colourIndex); }
};

// The sections being compared, without widgets. Each entry keeps its colour
// while others come and go: a new entry takes the first colour no entry
// holds (the least used one when all are taken). The set is kept in the
// settings store section "Compare" by library, file name, thickness and
// colour, and read back from the files when it is restored.
class CompareSet {
public:
    CompareSet(NativePath normalFolder, NativePath originalFolder);

    const std::vector<CompareEntry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    // The entry's index, or -1 when it is not in the set.
    int indexOf(Library library, const QByteArray& file) const;

    // Reads the file from its library and adds it; thicknessPercent is taken
    // for an Original entry (required there) and ignored for a Normal one. An
    // entry already in the set is read again (at the new thickness) and keeps
    // its place and colour. Returns its index. Throws CompareError when the
    // file is gone, cannot be read as a section or the thickness is not above 0.
    int add(Library library, const QByteArray& file, std::optional<double> thicknessPercent);
    void remove(int index);
    void clear() { entries_.clear(); }

    // Reads every entry's file again; an entry whose file is gone or no
    // longer holds a section is dropped, and a note tells which.
    QStringList reload();

    // Throws the store's SettingsError when the set cannot be written.
    void save(SettingsStore& store) const;
    // Replaces the set with the one kept in the store, read from the files
    // as they are now; returns a note for each entry that was dropped.
    QStringList restore(const SettingsStore& store);

    static QString libraryName(Library library); // "Normal" or "Original"
    static QString libraryTitle(Library library); // the name as the user reads it, translated

private:
    NativePath folderOf(Library library) const;
    CompareEntry readEntry(Library library, const QByteArray& file, std::optional<double> thicknessPercent) const;
    int freeColour() const;

    NativePath normalFolder_;
    NativePath originalFolder_;
    std::vector<CompareEntry> entries_;
};
