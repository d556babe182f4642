#pragma once

#include <QObject>

class PointGridView;
class PointTables;
class QLineEdit;
class QWidget;

// Editing one Y value in place: a plain edit box laid over the current Y
// cell of the point grid, filled with the hidden table's full-precision
// text. Enter, Up, Down or leaving the box stores the typed value in both
// tables; Esc puts the shown text back first and marks nothing.
class CellEditor : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Stored,      // a typed value is in the tables: the section has changed
        Cancelled,   // Esc: the shown value was written back
        NotANumber,  // nothing stored
    };

    // The box is made on first use as a child of host, which holds the grid.
    CellEditor(PointGridView& grid, PointTables& tables, QWidget* host);

    // Opens the box over the current cell when it is a Y cell.
    void begin();
    bool isOpen() const;
    // Closes an open box as leaving it does: the typed value is stored in
    // the cell it was opened on.
    void commit();

signals:
    // The text is not a number; sent while the box is still open.
    void notANumber();
    // The box has closed with this outcome.
    void finished(CellEditor::Outcome outcome);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createEditor();
    bool handleKey(int key);
    void finish();

    PointGridView& grid_;
    PointTables& tables_;
    QWidget* host_;
    QLineEdit* editor_ = nullptr;
    bool cancelled_ = false;
    bool finishing_ = false;
};
