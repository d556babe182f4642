#pragma once

#include <QListView>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

class QAbstractItemView;

// A control of a window by its object name; a missing one fails the test.
template <typename T>
T* findControl(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

// The texts of a list view's rows, top to bottom.
QStringList rowTexts(const QListView* list);
QString rowText(const QListView* list, int row);
int rowCount(const QListView* list);
int currentRow(const QAbstractItemView* view);   // -1 for none
// Makes a row current as a click on it does.
void chooseRow(QAbstractItemView* view, int row);
// The text of a cell of a table view's model.
QString cellText(const QAbstractItemView* table, int row, int column);

class QLineEdit;
class QPushButton;
class QWidget;

// "Save to normal" on the Original tab (the Find dialog has a BitBtn1 too).
QPushButton* saveToNormalButton(const QWidget& window);
// The point grid's in-place editor; null until it was first opened.
QLineEdit* cellEditor(const QWidget& window);
// Presses Enter on the point grid's current cell, as the user opens the
// editor; returns the editor (null when none was made).
QLineEdit* pressEnterOnGrid(QWidget& window);

// Opens the point grid's editor on the Y cell of a visible row and types the
// text into it without committing; returns the editor (null when none opened).
QLineEdit* typeIntoYCell(QWidget& window, int row, const QString& text);
// The same, then commits the value with the given key.
void editYCell(QWidget& window, int row, const QString& text, Qt::Key commitKey = Qt::Key_Return);
