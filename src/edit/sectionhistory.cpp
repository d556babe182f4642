#include "sectionhistory.h"

#include "edit/edittexts.h"
#include "edit/section.h"
#include "edit/shownpoints.h"
#include "view/pointtables.h"

#include <QUndoCommand>

// One committed Y value of a visible row. The value is already in the tables
// when the step is recorded, so the first redo (from QUndoStack::push) does
// nothing.
class PointValueStep : public QUndoCommand {
public:
    PointValueStep(SectionHistory& history, int row, long double before, long double after)
        : QUndoCommand(::EditTexts::tr("Edit")),
          history_(history),
          row_(row),
          before_(before),
          after_(after)
    {
    }
    void undo() override { store(before_); }
    void redo() override
    {
        if (recorded_)
            recorded_ = false;
        else
            store(after_);
    }

private:
    void store(long double value)
    {
        history_.tables_.storePointValue(1, row_, value);
        emit history_.pointsChanged();
    }

    SectionHistory& history_;
    int row_;
    long double before_;
    long double after_;
    bool recorded_ = true;
};

// One confirmed rename; the section already holds the new name when recorded.
class RenameStep : public QUndoCommand {
public:
    RenameStep(SectionHistory& history, const QString& before, const QString& after)
        : QUndoCommand(::EditTexts::tr("Rename")),
          history_(history),
          before_(before),
          after_(after)
    {
    }
    void undo() override { apply(before_); }
    void redo() override
    {
        if (recorded_)
            recorded_ = false;
        else
            apply(after_);
    }

private:
    void apply(const QString& name)
    {
        history_.section_.rename(name);
        emit history_.nameChanged(name);
    }

    SectionHistory& history_;
    QString before_;
    QString after_;
    bool recorded_ = true;
};

// All the points replaced at once; the tables already hold the new points
// when the step is recorded.
class ReshapeStep : public QUndoCommand {
public:
    ReshapeStep(SectionHistory& history, std::vector<SectionPoint> before, std::vector<SectionPoint> after)
        : QUndoCommand(::EditTexts::tr("Modify")),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after))
    {
    }
    void undo() override { show(before_); }
    void redo() override
    {
        if (recorded_)
            recorded_ = false;
        else
            show(after_);
    }

private:
    void show(const std::vector<SectionPoint>& points)
    {
        showPoints(history_.tables_, points);
        emit history_.pointsChanged();
    }

    SectionHistory& history_;
    std::vector<SectionPoint> before_;
    std::vector<SectionPoint> after_;
    bool recorded_ = true;
};

SectionHistory::SectionHistory(Section& section, PointTables& tables, QObject* parent)
    : QObject(parent), section_(section), tables_(tables)
{
    // Every change of the stack gives the unsaved state and the two command
    // states afresh, read from the stack itself.
    connect(&stack_, &QUndoStack::canUndoChanged, this, &SectionHistory::stackChanged);
    connect(&stack_, &QUndoStack::canRedoChanged, this, &SectionHistory::stackChanged);
    connect(&stack_, &QUndoStack::indexChanged, this, &SectionHistory::stackChanged);
    connect(&stack_, &QUndoStack::cleanChanged, this, &SectionHistory::stackChanged);
}

// The stack empties itself as it goes and reports it: nothing of that may
// reach a section that is going too.
SectionHistory::~SectionHistory()
{
    disconnect(&stack_, nullptr, this, nullptr);
}

void SectionHistory::cellEditBegins(int row)
{
    editRow_ = row;
    editBefore_.reset();
    if (row < 1 || tables_.hiddenText(1, row - 1).isEmpty())
        return;
    try {
        editBefore_ = tables_.hiddenValue(1, row - 1);
    } catch (const std::exception&) {
        // A value that does not read back cannot be restored; the commit
        // handles the edit like one into an empty cell.
    }
}

// A value typed into a cell that held none (the blank row of a section
// without points) cannot be taken back, since the tables cannot empty one
// cell again: the history starts afresh and the last saved state is out of
// reach, so the section stays changed until it is saved.
void SectionHistory::cellEditCommitted()
{
    const int row = editRow_;
    editRow_ = -1;
    if (row < 1 || !editBefore_ || tables_.hiddenText(1, row - 1).isEmpty()) {
        stack_.clear();
        stack_.resetClean();
        stackChanged();
        return;
    }
    stack_.push(new PointValueStep(*this, row, *editBefore_, tables_.hiddenValue(1, row - 1)));
}

void SectionHistory::renamed(const QString& before)
{
    stack_.push(new RenameStep(*this, before, section_.name()));
}

void SectionHistory::reshaped(std::vector<SectionPoint> before, std::vector<SectionPoint> after)
{
    stack_.push(new ReshapeStep(*this, std::move(before), std::move(after)));
}

void SectionHistory::undo()
{
    stack_.undo();
}

void SectionHistory::redo()
{
    stack_.redo();
}

void SectionHistory::clear()
{
    editRow_ = -1;
    stack_.clear();
    stackChanged();
}

void SectionHistory::markSaved()
{
    stack_.setClean();
    stackChanged();
}

void SectionHistory::stackChanged()
{
    syncModified();
    emit canUndoChanged(stack_.canUndo());
    emit canRedoChanged(stack_.canRedo());
}

// The unsaved state is exactly "not at the state last loaded or saved".
void SectionHistory::syncModified()
{
    const bool modified = !stack_.isClean();
    if (section_.isModified() != modified)
        section_.setModified(modified);
}
