#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <vector>

#include "library/sectionfile.h"

class PointTables;
class Section;

// The undo history of the section on show. Every committed cell edit and
// every rename is one step; the values and names go back exactly as they
// were. The history knows the state last loaded or saved: stepping back to
// it clears the section's unsaved changes, stepping away sets them again.
// A load starts a new history.
class SectionHistory : public QObject {
    Q_OBJECT
public:
    SectionHistory(Section& section, PointTables& tables, QObject* parent = nullptr);
    ~SectionHistory() override;

    // An edit of the Y value of a visible row is about to start: its value
    // now is what an undo gives back.
    void cellEditBegins(int row);
    // The edit begun last has stored its value in the tables.
    void cellEditCommitted();
    // The section was renamed from before to the name it holds now.
    void renamed(const QString& before);
    // All the points were replaced at once (a shaping of the section): the
    // tables hold after, an undo gives before back.
    void reshaped(std::vector<SectionPoint> before, std::vector<SectionPoint> after);

    void undo();
    void redo();
    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    bool hasSteps() const { return stack_.count() > 0; }

    void clear();         // a section was loaded
    void markSaved();     // the section was written to its file

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // An undo or redo changed a point value; the outline wants drawing.
    void pointsChanged();
    // An undo or redo changed the section's name.
    void nameChanged(const QString& name);

private:
    friend class PointValueStep;
    friend class RenameStep;
    friend class ReshapeStep;

    void stackChanged();
    void syncModified();

    Section& section_;
    PointTables& tables_;
    QUndoStack stack_;
    int editRow_ = -1;
    std::optional<long double> editBefore_;   // empty: the cell held no value
};
