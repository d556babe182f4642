/*
 * Runs one in-place edit of a Y value, from begin() through the event filter to finish(), which
 * closes the box. Keys do not store anything themselves: they move the focus to the grid, and the
 * resulting FocusOut leads to finish(). Two flags carry the state of the edit, one for Esc and one
 * against re-entry.
 */
#include "celleditor.h"

#include "base/errors.h"
#include "base/trimmedtext.h"
#include "view/pointtables.h"
#include "view/pointtexts.h"
#include "view/ui/pointgridview.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

CellEditor::CellEditor(PointGridView& grid, PointTables& tables, QWidget* host)
    : QObject(host), grid_(grid), tables_(tables), host_(host)
{
}

bool CellEditor::isOpen() const
{
    return editor_ && editor_->isVisible();
}

void CellEditor::createEditor()
{
    editor_ = new QLineEdit(host_);
    editor_->setObjectName(QStringLiteral("CellEditor"));
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
}

void CellEditor::begin()
{
    if (grid_.currentColumn() != 1)
        return;
    if (!editor_)
        createEditor();
    cancelled_ = false;
    const int row = grid_.currentRow();
    // A current cell scrolled out of view is brought into view first, so the
    // box always lies over its cell.
    grid_.scrollToCell(1, row);
    const QRect cell = grid_.cellRect(1, row);
    // The visible table has a header row that the hidden one lacks, so visible row 3 is hidden row
    // 2.
    editor_->setText(trimControlCharacters(tables_.hiddenText(1, row - 1)));
    const QPoint topLeft = grid_.mapTo(host_, cell.topLeft());
    editor_->setGeometry(QRect(topLeft, cell.size()).adjusted(1, 1, -1, -1));
    editor_->show();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
    editor_->selectAll();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another program or opening a menu keeps the box open.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                finish();
        }
    }
    // A FocusOut is passed on even after finish(), so the line edit still does its own handling of
    // it.
    return QObject::eventFilter(watched, event);
}

// Enter, Up and Down commit by giving the focus back to the grid; Esc
// first puts the shown five-decimal text back into the box.
bool CellEditor::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        grid_.setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        // Must be set before the focus moves, because finish() reads it when it chooses the
        // outcome.
        cancelled_ = true;
        editor_->setText(tables_.visibleText(1, grid_.currentRow()));
        grid_.setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void CellEditor::commit()
{
    if (isOpen())
        finish();
}

void CellEditor::finish()
{
    // The setFocus() below can send another FocusOut here while the box is still visible; the flag
    // stops that second pass from storing and emitting twice.
    if (finishing_ || !editor_->isVisible())
        return;
    finishing_ = true;
    // Clears the flag on both ways out, the early return for a bad number included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{finishing_};
    grid_.setFocus(Qt::OtherFocusReason);
    long double value = 0;
    try {
        value = readLocaleNumber(editor_->text());
    } catch (const ConversionError&) {
        emit notANumber();
        editor_->hide();
        emit finished(Outcome::NotANumber);
        return;
    }
    // Esc comes through here too, with the shown text. The row is asked for again, so the current
    // cell must still be the one begin() opened on.
    tables_.storePointValue(1, grid_.currentRow(), value);
    editor_->hide();
    emit finished(cancelled_ ? Outcome::Cancelled : Outcome::Stored);
}
