/*
 * Tests how a selection of several entries in the paired lists reaches the compare window. Real
 * mouse clicks with modifiers build the selection, the Addtocompare1 action hands it over, and the
 * labels in the window's compare set show what arrived. One test covers both tabs in turn, so the
 * Original entry has to join the Normal ones already there.
 */
#include "app/mainwindow.h"
#include "compare/ui/comparewindow.h"
#include "support/mainwindowfixture.h"
#include "support/testfiles.h"
#include "view/ui/thicknessspinedit.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QTabWidget>
#include <QTest>

namespace {

class MainWindowCompareTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        folders.makeLibraries();
        // Name and file stem are equal, and the files list alphabetically, so rows 0, 1 and 2 are
        // alpha, beta and gamma.
        for (const char* name : {"alpha", "beta", "gamma"})
            folders.writeFile(QStringLiteral("Data/%1.dat").arg(name),
                              crlf({name, "1 0", "0.5 0.06", "0 0", "0.5 -0.04", "1 0"}));
        folders.writeFile("Original/base.epr", crlf({"Base", "1 0", "0.5 0.5", "0 0", "0.5 -0.5", "1 0"}));
    }

    void clickRow(QListView* view, int row, Qt::KeyboardModifiers modifiers = {})
    {
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the view itself.
        const QRect rect = view->visualRect(view->model()->index(row, view->modelColumn()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    static QStringList selectedRows(QListView* view)
    {
        QStringList rows;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            rows << QString::number(index.row());
        // The selection's order is not fixed, so the rows are sorted. They sort as text, which
        // equals number order only for single digits, enough for these three entries.
        rows.sort();
        return rows;
    }

    // Looks through all top-level widgets, since the test has no pointer to the compare window;
    // nullptr means that there is none.
    CompareWindow* compareWindow() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* compare = qobject_cast<CompareWindow*>(widget))
                return compare;
        return nullptr;
    }

    static QStringList labels(const CompareWindow& compare)
    {
        QStringList shown;
        // The C locale fixes the decimal mark, so 12.5 is written with a point whatever the
        // machine's settings.
        for (const CompareEntry& entry : compare.compareSet().entries())
            shown << entry.label(QLocale::c());
        return shown;
    }
};

// Ctrl+click and Shift+click select several entries in both lists of a pair;
// the entry clicked last is the one on show. Ctrl+K adds the selected
// entries, an Original one at the thickness in force.
TEST_F(MainWindowCompareTest, SelectedEntriesOfBothLibrariesGoIntoTheCompareWindow)
{
    open();
    QListView* names = list("ListBox1");
    clickRow(names, 0);
    clickRow(names, 2, Qt::ControlModifier);
    EXPECT_EQ(window->sectionName(), "gamma");
    EXPECT_EQ(selectedRows(names), (QStringList{"0", "2"}));
    EXPECT_EQ(selectedRows(list("ListBox2")), (QStringList{"0", "2"}));
    // Ctrl+click on a selected row would normally deselect it; for the entry on show it must not.
    clickRow(names, 2, Qt::ControlModifier); // the entry on show stays selected
    EXPECT_EQ(selectedRows(list("ListBox2")), (QStringList{"0", "2"}));

    action("Addtocompare1")->trigger();
    CompareWindow* compare = compareWindow();
    ASSERT_NE(compare, nullptr);
    EXPECT_TRUE(compare->isVisible());
    EXPECT_EQ(labels(*compare), (QStringList{"alpha", "gamma"}));

    clickRow(names, 1, Qt::ShiftModifier);
    EXPECT_EQ(selectedRows(list("ListBox2")), (QStringList{"0", "1", "2"})); // from the first click
    EXPECT_EQ(window->sectionName(), "beta");

    control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    control<ThicknessSpinEdit>("RxSpinEdit1")->setValue(12.5);
    action("Addtocompare1")->trigger();
    // The active tab decides which selection is added, so beta stays out although it is now
    // selected on the Normal tab. The entries added earlier remain.
    EXPECT_EQ(labels(*compare), (QStringList{"alpha", "gamma", "Base base @ 12.5 %"}));
    EXPECT_TRUE(log.defaultErrors.isEmpty()) << log.defaultErrors.join('\n').toStdString();
}

} // namespace
