// The "Find by figures" window: the table follows the fields as they are
// typed, a field that is no number is named and changes nothing, a
// double-click asks for the entry and Ctrl+K hands over the selection.

#include "figures/figuresmodel.h"
#include "figures/ui/figuresfinder.h"
#include "figureslibrary.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the window on a model that has finished measuring, so every test starts with a full table.
// At the model's 10 % the base section is 120 · 10 / 100 = 12 % thick, which gives four distinct
// thicknesses: 8, 10, 12 and 14.
class FiguresFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.writeNormal("thin.dat", "Thin", 8);
        library.writeNormal("mid.dat", "Mid", 10, 3);
        library.writeNormal("thick.dat", "Thick", 14, 2);
        library.writeBase("base.epr", "Base", 120);
        model = std::make_unique<FiguresModel>(library.root(), 10.0, library.cacheFile());
        QSignalSpy finished(model.get(), &FiguresModel::measuringFinished);
        ASSERT_TRUE(finished.wait(20000));
        finder = std::make_unique<FiguresFinder>(model.get());
        finder->show();
        table = finder->findChild<QTableView*>(QStringLiteral("results"));
        ASSERT_NE(table, nullptr);
    }

    // Finds the field by its object name and replaces its text key by key, so the window also sees
    // each unfinished text on the way. An empty text just clears the field. A failed ASSERT leaves
    // only this helper, not the calling test.
    void type(const char* field, const QString& text)
    {
        auto* edit = finder->findChild<QLineEdit*>(QLatin1String(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    QStringList shownFiles() const
    {
        QStringList files;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            files.append(table->model()->index(row, FiguresModel::FileColumn).data().toString());
        return files;
    }

    FiguresLibrary library;
    std::unique_ptr<FiguresModel> model;
    std::unique_ptr<FiguresFinder> finder;
    // Belongs to the finder's widget tree, so it dangles once finder is replaced.
    QTableView* table = nullptr;
};

TEST_F(FiguresFinderTest, theTableFollowsTheFieldsAsTheyAreTyped)
{
    EXPECT_EQ(table->model()->rowCount(), 4);
    type("from_thickness", QStringLiteral("9.5"));
    type("to_thickness", QStringLiteral("12.5"));
    QStringList files = shownFiles();
    files.sort();
    EXPECT_EQ(files, QStringList({"base.epr", "mid.dat"}));
    EXPECT_EQ(finder->statusText(), QStringLiteral("2 of 4 sections"));
    // The fields add up: mid.dat has to meet the thickness range as well as the name, in either
    // case of letters. Its camber of 3 % then fails the lower end of 5.
    type("nameText", QStringLiteral("MI"));
    EXPECT_EQ(shownFiles(), QStringList({"mid.dat"}));
    type("from_camber", QStringLiteral("5"));
    EXPECT_TRUE(shownFiles().isEmpty());
    EXPECT_EQ(finder->statusText(), QStringLiteral("0 of 4 sections"));
}

TEST_F(FiguresFinderTest, aFieldThatIsNoNumberIsNamedAndChangesNothing)
{
    type("to_thickness", QStringLiteral("9"));
    ASSERT_EQ(shownFiles(), QStringList({"thin.dat"}));
    // The first key makes a valid 7, which thin.dat passes with its 81 points. The x makes the
    // field unreadable, and the table stays as it was.
    type("from_points", QStringLiteral("7x"));
    EXPECT_TRUE(finder->statusText().contains(QStringLiteral("'7x' is not a number")))
        << finder->statusText().toStdString();
    EXPECT_EQ(shownFiles(), QStringList({"thin.dat"}));
    // Above the 81 points of each section, so the emptied table shows that the field counts again
    // once it can be read.
    type("from_points", QStringLiteral("90"));
    EXPECT_TRUE(shownFiles().isEmpty());
    type("from_points", QString());
    // Typed through 1, which gives 1..9 and brings thin.dat back. The 2 then makes 12..9, a start
    // above its end, and the list stays.
    type("from_thickness", QStringLiteral("12"));
    EXPECT_TRUE(finder->statusText().contains(QStringLiteral("above"))) << finder->statusText().toStdString();
    EXPECT_EQ(shownFiles(), QStringList({"thin.dat"}));
}

TEST_F(FiguresFinderTest, doubleClickAsksForTheEntryAndCtrlKForTheSelection)
{
    QSignalSpy shown(finder.get(), &FiguresFinder::showWanted);
    QSignalSpy compared(finder.get(), &FiguresFinder::compareWanted);
    // Fixes the rows as thin, mid, base, thick; the selection of rows 0 and 3 below depends on it.
    table->sortByColumn(FiguresModel::columnOf(Figure::Thickness), Qt::AscendingOrder);
    ASSERT_EQ(shownFiles().first(), "thin.dat");
    const int baseRow = int(shownFiles().indexOf("base.epr"));
    const QRect cell = table->visualRect(table->model()->index(baseRow, FiguresModel::NameColumn));
    // A double-click is a press and release, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].value<Library>(), Library::Original);
    EXPECT_EQ(shown[0][1].toByteArray(), "base.epr");

    table->selectRow(0);
    // Select without Clear adds this row to the one chosen by selectRow, which replaces the
    // selection.
    table->selectionModel()->select(table->model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Qt matches a window's shortcuts only while that window is active, so the key has to wait for
    // it.
    QApplication::setActiveWindow(finder.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    QTest::keyClick(table, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(compared.size(), 1);
    const auto choices = compared[0][0].value<QList<FiguresChoice>>();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0], (FiguresChoice{Library::Normal, "thin.dat"}));
    EXPECT_EQ(choices[1], (FiguresChoice{Library::Normal, "thick.dat"}));
}

TEST_F(FiguresFinderTest, keepsItsSizeForTheNextTime)
{
    finder->resize(720, 510);
    ASSERT_TRUE(finder->close());
    finder = std::make_unique<FiguresFinder>(model.get());
    // The remembered size is applied on show, not on construction. This check also proves that 720
    // × 510 is not simply the size a new window starts with.
    EXPECT_NE(finder->size(), QSize(720, 510));
    finder->show();
    EXPECT_EQ(finder->size(), QSize(720, 510));
}

} // namespace
