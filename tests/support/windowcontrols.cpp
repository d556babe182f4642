/*
 * Reads and drives a window's controls for the tests. Texts and row counts come straight from the
 * view's model, while edits go through focus and key clicks. The edit helpers build on each other:
 * make a Y cell current, press Enter, type, then commit. The button and editor lookups hand a null
 * on to their caller.
 */
#include "windowcontrols.h"

#include "view/ui/pointgridview.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

QStringList rowTexts(const QListView* list)
{
    QStringList texts;
    for (int row = 0; row < rowCount(list); ++row)
        texts << rowText(list, row);
    return texts;
}

QString rowText(const QListView* list, int row)
{
    const QAbstractItemModel* model = list->model();
    return model->data(model->index(row, list->modelColumn())).toString();
}

int rowCount(const QListView* list)
{
    return list->model()->rowCount();
}

int currentRow(const QAbstractItemView* view)
{
    return view->currentIndex().row();
}

void chooseRow(QAbstractItemView* view, int row)
{
    // A list view shows one column of its model; the row is chosen there.
    const auto* list = qobject_cast<const QListView*>(view);
    view->setCurrentIndex(view->model()->index(row, list ? list->modelColumn() : 0));
}

QString cellText(const QAbstractItemView* table, int row, int column)
{
    const QAbstractItemModel* model = table->model();
    return model->data(model->index(row, column)).toString();
}

QPushButton* saveToNormalButton(const QWidget& window)
{
    const auto* tab = findControl<QWidget>(window, "TabSheet2");
    // findControl records a failure for a missing tab but goes on, so null must be caught before
    // searching inside it.
    return tab ? findControl<QPushButton>(*tab, "BitBtn1") : nullptr;
}

QLineEdit* cellEditor(const QWidget& window)
{
    // findControl would fail the test here, yet having no editor is a valid state.
    return window.findChild<QLineEdit*>(QStringLiteral("CellEditor"));
}

QLineEdit* pressEnterOnGrid(QWidget& window)
{
    auto* grid = findControl<QAbstractItemView>(window, "StringGrid1");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    return cellEditor(window);
}

QLineEdit* typeIntoYCell(QWidget& window, int row, const QString& text)
{
    // The column comes first, and Y is column 1. Enter acts on the current cell, so this must come
    // before it.
    findControl<PointGridView>(window, "StringGrid1")->setCurrentCell(1, row);
    QLineEdit* editor = pressEnterOnGrid(window);
    // An editor from an earlier edit may still exist while hidden, so finding one is not enough.
    EXPECT_TRUE(editor && editor->isVisible()) << "no cell editor opened on row " << row;
    if (editor)
        editor->setText(text);
    return editor;
}

void editYCell(QWidget& window, int row, const QString& text, Qt::Key commitKey)
{
    if (QLineEdit* editor = typeIntoYCell(window, row, text))
        QTest::keyClick(editor, commitKey);
}
