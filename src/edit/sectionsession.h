#pragma once

#include "base/nativepath.h"
#include "edit/section.h"
#include "library/fileidentity.h"

#include <QObject>
#include <memory>
#include <optional>

class LoadDrawing;
class PointTables;
class Prompts;
class SectionHistory;

// The two libraries a section on show can come from.
enum class Library { Normal, Original };

// How the user leaves the Normal section on show for another entry: a click
// in the names list (or a section added from outside) asks only when there
// are unsaved changes; one in the file list also puts back the saved name.
enum class LeaveBy { NameList, FileList };

// What the unsaved-changes guard does before another Normal entry is shown.
enum class GuardStep {
    Proceed,      // nothing to do
    RestoreName,  // put the saved name back, then go on
    AskToSave,    // ask; Yes saves (and stays when the save does not happen), No restores the name
};

// The guard's decision from the state of the section on show alone.
GuardStep guardStepFor(bool modified, LeaveBy leaveBy);

// What becomes of the section on show when its library was listed again.
enum class RelistStep {
    KeepShowing,  // its file is still listed, or it holds changes that would be lost
    ShowAnother,  // its file is gone and nothing is lost: show the selected entry
    ReadAgain,    // its file was rewritten by another program and nothing is lost: read it again
};

// The section on show and everything that happens to it, without widgets:
// loading it from its library, the unsaved-changes guard, renaming, the
// three ways of saving, the undo history, and what becomes of it when its
// file is removed or rewritten by another program. The entry on show is
// known by its library and its file's bytes, never by a list row. It asks
// the user only through the Prompts it is given, and tells the window what
// changed through its signals.
class SectionSession : public QObject {
    Q_OBJECT
public:
    explicit SectionSession(Prompts& prompts, QObject* parent = nullptr);
    ~SectionSession() override;

    void setPrompts(Prompts& prompts) { prompts_ = &prompts; }
    Prompts& prompts() const { return *prompts_; } // every question of the window goes here

    PointTables& tables() { return *tables_; }
    const PointTables& tables() const { return *tables_; }
    SectionHistory& history() { return *history_; }

    QString name() const { return section_.name(); }
    QString displayName() const { return section_.displayName(); }
    bool hasName() const { return section_.hasName(); }
    bool isModified() const { return section_.isModified(); }
    bool hasUndoSteps() const;
    Library library() const { return library_; }
    // The file on show as its folder names it; empty when nothing is on show.
    const QByteArray& file() const { return file_; }
    bool shows(Library library, const QByteArray& file) const;

    // Reads file of folder (nothing when file is empty: an empty library),
    // an Original section with its Y values scaled by thicknessPercent. The
    // outline is traced on drawing as the points come. A file that cannot be
    // read to its end keeps what was read and is told as "Error in data file.".
    void load(Library library, const NativePath& folder, const QByteArray& file, long double thicknessPercent,
              LoadDrawing& drawing);

    // The guard before the Normal section on show is left for another entry:
    // asks "Save changed?" when it holds changes and saves on Yes. False when
    // the section must stay on show (its save failed or was declined).
    bool mayLeave(LeaveBy leaveBy);

    // "&Save changed": the Normal section on show, as the visible table shows
    // it, over its file. Asks first when the file was read only in part, when
    // it is gone (written again under its name on Yes) and when another
    // program changed it since it was read (No keeps the other version).
    // Throws SaveError when the write fails; the changes stay unsaved.
    void save();
    // "Save to normal": the Original section on show into the Normal folder,
    // after asking for its name. True when a file was written.
    bool saveToNormal(const NativePath& normalFolder, const QString& thicknessText, long double thickness);
    // "Save as…" of a shaped section: written into the Normal folder as a
    // new file, "<file name> mod.dat", with the name given; a file of that
    // name is replaced, kept beside the new one or left as it is, as the
    // user answers. Returns the file name written, empty when nothing was.
    // Throws SaveError when the write fails.
    QByteArray saveShapedAs(const NativePath& normalFolder, const QString& name,
                            const std::vector<SectionPoint>& points);
    // "&Change info": asks for a new name for the Normal section on show.
    void rename();
    void restoreSavedName();

    // The library of the section on show was listed again; listed tells
    // whether its file is still among the entries.
    RelistStep relisted(Library library, bool listed);

    // A Y cell of the visible table is about to be edited, and the edit
    // ended (stored: a value went into the tables).
    void cellEditBegins(int row);
    void cellEditEnded(bool stored);
    // The Normal section on show takes these points (a shaping of it) as one
    // step of the undo history; it is then changed and saved as an edit is.
    // Says why not when no Normal section is on show.
    bool reshape(const std::vector<SectionPoint>& points); // false when it was refused (and said so)
    void undo();
    void redo();

signals:
    // The name on show or whether there is one changed: the caption follows.
    void captionChanged();
    // The section's name changed by a rename, its undo or redo, or the saved
    // name put back: the names list entry of the file on show follows.
    void nameChanged(const QString& name);
    void modifiedChanged(bool modified);
    // Point values changed without a load: the outline wants drawing again.
    void pointsChanged();
    // The points are new or changed: the figures want measuring again.
    void figuresChanged();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // A file was written into a library that its list does not show yet
    // (the file on show written again after it had vanished, a shaped
    // section saved as a new one): the library wants listing again.
    void libraryWritten(Library library);

private:
    NativePath filePath() const { return folder_.child(file_); }
    bool fileVanished() const;
    bool fileChangedOnDisk() const;
    bool saveUnderVanishedName();
    void writeSection();
    bool incompleteSaveAgreed();
    void announceName();
    void pointsEdited();

    Prompts* prompts_;
    Section section_;
    std::unique_ptr<PointTables> tables_;
    std::unique_ptr<SectionHistory> history_;
    Library library_ = Library::Normal;
    NativePath folder_;
    QByteArray file_;
    std::optional<FileIdentity> readIdentity_;   // the file as it was read or last written
};
