/*
 * Checks PointTables, which keeps the same points twice: a visible table with a header row and
 * five-decimal texts, and a hidden table with full-precision texts. Most tests run the fixture's
 * load sequence and then look at row counts, texts, values read back and model signals. Visible
 * row r belongs to hidden row r - 1, and the visible model leaves the header out, so its rows
 * match the hidden ones after a completed load. Texts are written and read in the default locale,
 * which the fixture sets to C and restores afterwards.
 */
#include "base/errors.h"
#include "view/pointtables.h"
#include "view/pointtexts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<long double, long double>>;

// saved_ is initialised before the constructor body runs, so it holds the locale from before the
// test; the destructor puts it back even if a test has switched to another one.
class PointTablesTest : public ::testing::Test {
protected:
    PointTablesTest() { QLocale::setDefault(QLocale::c()); }
    ~PointTablesTest() override { QLocale::setDefault(saved_); }

    // The load sequence: clear, append every point, drop the spare hidden row, finish.
    void load(const Points& points, bool completed = true)
    {
        tables_.clearTables();
        for (const auto& [x, y] : points)
            tables_.appendPoint(x, y);
        // Passing completed = false imitates a load that broke off: finishTables still runs, but
        // the hidden table keeps one blank row more than there are points.
        if (completed)
            tables_.removeSpareHiddenRow();
        tables_.finishTables();
    }

    QLocale saved_;
    PointTables tables_;
};

// Runs read and expects a ConversionError that quotes the cell text exactly, blanks included. Any
// other exception leaves this function and fails the test through the framework.
void expectConversionError(const std::function<void()>& read, const QString& text)
{
    try {
        read();
        ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

TEST_F(PointTablesTest, BeforeTheFirstLoadBothTablesAreEmpty)
{
    // The two rows are the header and one blank body row; the model below reports only the body
    // row. The header has no text until the first clearTables writes it.
    EXPECT_EQ(tables_.visibleRowCount(), 2);
    EXPECT_EQ(tables_.fixedRowCount(), 1);
    EXPECT_EQ(tables_.hiddenRowCount(), 1);
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(tables_.visibleText(column, 0), QString());
        EXPECT_EQ(tables_.visibleText(column, 1), QString());
        EXPECT_EQ(tables_.hiddenText(column, 0), QString());
    }
    EXPECT_EQ(tables_.visibleModel()->rowCount(), 1);
    EXPECT_EQ(tables_.visibleModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
}

TEST_F(PointTablesTest, ClearLeavesOneVisibleRowWithTheHeader)
{
    load({{0.5L, 0.1L}, {1, 0}});
    tables_.clearTables();
    EXPECT_EQ(tables_.visibleRowCount(), 1);
    // With a single row left there can be no fixed row, because the fixed count has to stay below
    // the row count. finishTables makes the header row fixed again.
    EXPECT_EQ(tables_.fixedRowCount(), 0);
    EXPECT_EQ(tables_.hiddenRowCount(), 1);
    EXPECT_EQ(tables_.visibleText(0, 0), QStringLiteral("            X"));
    EXPECT_EQ(tables_.visibleText(1, 0), QStringLiteral("            Y"));
    EXPECT_EQ(tables_.hiddenText(0, 0), QString());
    // Completes the sequence that clearTables began, so the fixture is not torn down in the middle
    // of a load.
    tables_.finishTables();
}

// Adds the number of points as a parameter to the fixture: none, one and several, since an empty
// load has row counts of its own.
class LoadedPoints : public PointTablesTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoadedPoints, RowCountsAndTextsFollowThePoints)
{
    const int n = GetParam();
    Points points;
    // For i = 2 the point is (0.5, -0.0246912), with Y shown as -0.02469 and hidden as -0.0246912.
    // For i = 0 the product is minus zero, whose texts carry no sign.
    for (int i = 0; i < n; ++i)
        points.emplace_back(i / 4.0L, -0.0123456L * i);
    load(points);

    // An empty load still leaves one blank body row under the header, so 0 points give 2 visible
    // and 1 hidden row, while 3 points give 4 and 3.
    EXPECT_EQ(tables_.visibleRowCount(), n == 0 ? 2 : n + 1);
    EXPECT_EQ(tables_.fixedRowCount(), 1);
    EXPECT_EQ(tables_.hiddenRowCount(), n == 0 ? 1 : n);
    EXPECT_EQ(tables_.visibleModel()->rowCount(), tables_.visibleRowCount() - 1);
    EXPECT_EQ(tables_.hiddenModel()->rowCount(), tables_.hiddenRowCount());
    EXPECT_EQ(tables_.visibleModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString(12, ' ') + "X");
    EXPECT_EQ(tables_.visibleModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString(12, ' ') + "Y");
    if (n == 0) {
        EXPECT_EQ(tables_.visibleText(0, 1), QString());
        EXPECT_EQ(tables_.visibleText(1, 1), QString());
        EXPECT_EQ(tables_.hiddenText(1, 0), QString());
    }
    for (int i = 0; i < n; ++i) {
        // Point i sits in visible row i + 1, below the header, but in row i of the hidden table
        // and of both models.
        const auto [x, y] = points[static_cast<size_t>(i)];
        EXPECT_EQ(tables_.visibleText(0, i + 1), formatDisplayValue(x));
        EXPECT_EQ(tables_.visibleText(1, i + 1), formatDisplayValue(y));
        EXPECT_EQ(tables_.hiddenText(0, i), formatFullPrecision(x));
        EXPECT_EQ(tables_.hiddenText(1, i), formatFullPrecision(y));
        EXPECT_EQ(tables_.visibleModel()->index(i, 1).data().toString(), formatDisplayValue(y));
        EXPECT_EQ(tables_.hiddenModel()->index(i, 1).data().toString(), formatFullPrecision(y));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, LoadedPoints, ::testing::Values(0, 1, 3));

TEST_F(PointTablesTest, FailedLoadKeepsTheSpareHiddenRow)
{
    load({{0, 0}, {1, 0.5L}}, false);
    EXPECT_EQ(tables_.visibleRowCount(), 3);
    EXPECT_EQ(tables_.fixedRowCount(), 1);
    // Two points and the spare row: rows 0 and 1 hold the points, and row 2 stays blank. The
    // visible table has no such extra row.
    EXPECT_EQ(tables_.hiddenRowCount(), 3);
    EXPECT_EQ(tables_.hiddenText(1, 1), QStringLiteral("0.5"));
    EXPECT_EQ(tables_.hiddenText(0, 2), QString());
    EXPECT_EQ(tables_.hiddenText(1, 2), QString());
}

TEST_F(PointTablesTest, FailedLoadWithoutPoints)
{
    load({}, false);
    EXPECT_EQ(tables_.visibleRowCount(), 2);
    // The same counts as after a completed empty load, because the hidden table never has fewer
    // than one row.
    EXPECT_EQ(tables_.hiddenRowCount(), 1);
}

TEST_F(PointTablesTest, StorePointValueWritesBothTables)
{
    load({{0, 0}, {0.3L, 0.1L}, {0.6L, 0.2L}, {1, 0}});
    QSignalSpy visibleChanged(tables_.visibleModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy hiddenChanged(tables_.hiddenModel(), &QAbstractItemModel::dataChanged);

    // The row is a visible row number: 3 addresses the third point, which is row 2 in the hidden
    // table and in both models. Each model reports exactly one changed cell.
    tables_.storePointValue(1, 3, 0.25L);

    EXPECT_EQ(tables_.visibleText(1, 3), QStringLiteral("   0.25000"));
    EXPECT_EQ(tables_.hiddenText(1, 2), QStringLiteral("0.25"));
    EXPECT_EQ(tables_.visibleText(0, 3), QStringLiteral("   0.60000"));
    ASSERT_EQ(visibleChanged.count(), 1);
    EXPECT_EQ(visibleChanged[0][0].toModelIndex(), tables_.visibleModel()->index(2, 1));
    ASSERT_EQ(hiddenChanged.count(), 1);
    EXPECT_EQ(hiddenChanged[0][0].toModelIndex(), tables_.hiddenModel()->index(2, 1));
}

TEST_F(PointTablesTest, StoreIntoTheBlankRowOfAnEmptySection)
{
    load({});
    // The blank row takes a value like any other, in both tables, and X stays empty because only
    // one column is written.
    tables_.storePointValue(1, 1, 0.5L);
    EXPECT_EQ(tables_.visibleText(1, 1), QStringLiteral("   0.50000"));
    EXPECT_EQ(tables_.hiddenText(1, 0), QStringLiteral("0.5"));
    EXPECT_EQ(tables_.visibleText(0, 1), QString());
}

TEST_F(PointTablesTest, ValuesAreTheTextsReadBack)
{
    const long double y = 0.0123456789L;
    load({{1e20L, y}});
    EXPECT_EQ(tables_.visibleValue(1, 1), readLocaleNumber(tables_.visibleText(1, 1)));
    // Reading a cell gives the rounded number, not the one appended: 0.0123456789 is shown as
    // 0.01235 and comes back as that.
    EXPECT_EQ(tables_.visibleValue(1, 1), 0.01235L);
    EXPECT_EQ(tables_.hiddenValue(1, 0), readLocaleNumber(tables_.hiddenText(1, 0)));
    // From 1e18 on the visible text switches from five decimals to the scientific form, so 1E20
    // reads back without loss.
    EXPECT_EQ(tables_.visibleValue(0, 1), 1e20L);

    const long double third = 1.0L / 3;
    tables_.storePointValue(1, 1, third);
    EXPECT_EQ(tables_.hiddenValue(1, 0), readLocaleNumber(QStringLiteral("0.333333333333333")));
    // One third has no exact 15-digit decimal, so the stored number must give way to what its text
    // says.
    EXPECT_NE(tables_.hiddenValue(1, 0), third);
}

// Bit for bit, so a zero read back with the wrong sign counts too.
::testing::AssertionResult sameValue(long double a, long double b)
{
    // The comparison alone would take 0.0 and -0.0 as equal, so the sign bit is compared as well.
    // A NaN equals nothing and therefore fails here.
    if (a == b && std::signbit(a) == std::signbit(b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(a) << " is not " << static_cast<double>(b);
}

// Every finite value of the hidden table reads as its text does, whether the
// value is kept as it is (it reads back as itself) or rounded; a stored value
// that replaces another takes its own way.
TEST_F(PointTablesTest, HiddenValuesAreTheirTextsReadBackForEveryKindOfValue)
{
    const long double values[] = {
        0.0123456L, -0.05L, 1, 0, -0.0L, 1.0L / 3, -2.0L / 3, 0.1L, 1e20L, -1.5e-300L, 1234567890123455.0L,
        999999999999999.5L, 0.000005L, 123456789.123456789L, std::nextafter(0.25L, 1.0L),
    };
    Points points;
    // Y is the negated X, so each value is tried with both signs, zeros included.
    for (const long double v : values)
        points.emplace_back(v, -v);
    load(points);
    for (int row = 0; row < tables_.hiddenRowCount(); ++row) {
        for (int column = 0; column < 2; ++column)
            EXPECT_TRUE(sameValue(tables_.hiddenValue(column, row), readLocaleNumber(tables_.hiddenText(column, row))))
                << "row " << row << " column " << column;
        // hiddenPoint reads both columns in one call and must agree with two separate hiddenValue
        // calls.
        const PointTables::Point point = tables_.hiddenPoint(row);
        EXPECT_TRUE(sameValue(point.x, tables_.hiddenValue(0, row))) << row;
        EXPECT_TRUE(sameValue(point.y, tables_.hiddenValue(1, row))) << row;
    }

    // A value kept as it is replaced by one that is not, and back.
    tables_.storePointValue(1, 1, 1.0L / 3);
    EXPECT_TRUE(sameValue(tables_.hiddenValue(1, 0), readLocaleNumber(QStringLiteral("0.333333333333333"))));
    EXPECT_TRUE(sameValue(tables_.hiddenPoint(0).y, tables_.hiddenValue(1, 0)));
    tables_.storePointValue(1, 2, 0.5L);
    EXPECT_TRUE(sameValue(tables_.hiddenValue(1, 1), 0.5L));
    // The text of minus zero is 0, so the stored value has to come back as plus zero.
    tables_.storePointValue(0, 3, -0.0L);
    EXPECT_TRUE(sameValue(tables_.hiddenValue(0, 2), 0.0L));
    EXPECT_TRUE(sameValue(tables_.hiddenPoint(2).x, 0.0L));
}

// Values appended outside a load take the general way; they read the same.
TEST_F(PointTablesTest, PointsAppendedAfterALoadReadLikeTheirTexts)
{
    load({{0.5L, 0.25L}});
    tables_.appendPoint(1.0L / 7, 0.125L);
    // Appending fills the last hidden row and then adds a blank one. The completed load has
    // dropped its spare row, so the last row is the loaded point: 1/7 replaces 0.5 in hidden row
    // 0, while the visible table puts the new point in row 2 and keeps the first.
    ASSERT_EQ(tables_.hiddenRowCount(), 2);
    EXPECT_EQ(tables_.visibleRowCount(), 3);
    EXPECT_EQ(tables_.hiddenText(0, 0), QStringLiteral("0.142857142857143"));
    EXPECT_EQ(tables_.visibleText(0, 2), QStringLiteral("   0.14286"));
    EXPECT_TRUE(sameValue(tables_.hiddenValue(0, 0), readLocaleNumber(QStringLiteral("0.142857142857143"))));
    EXPECT_TRUE(sameValue(tables_.hiddenValue(1, 0), 0.125L));
}

TEST_F(PointTablesTest, RandomPointsReadLikeTheirTexts)
{
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937_64 random(99);
    std::uniform_real_distribution<double> unit(-1.5, 1.5);
    std::uniform_int_distribution<int> decimals(1, 9);
    Points points;
    for (int i = 0; i < 20000; ++i) {
        // Dividing in long double yields digits that neither text can hold, so these values have
        // to be rounded.
        const long double arbitrary = static_cast<long double>(unit(random)) / 3;
        const long double scale = std::pow(10.0L, decimals(random));
        const long double decimal = std::round(unit(random) * scale) / scale;   // a short decimal, nearly
        // The remainders by 2 and 3 mix the kinds: i = 0 gives decimal and arbitrary, 1 the
        // reverse, 2 two decimals and 3 two arbitrary values.
        points.emplace_back(i % 2 ? arbitrary : decimal, i % 3 ? decimal : arbitrary);
    }
    load(points);
    int mismatches = 0;
    for (int row = 0; row < tables_.hiddenRowCount(); ++row) {
        const PointTables::Point point = tables_.hiddenPoint(row);
        const bool same = sameValue(point.x, readLocaleNumber(tables_.hiddenText(0, row))) &&
                          sameValue(point.y, readLocaleNumber(tables_.hiddenText(1, row))) &&
                          sameValue(tables_.visibleValue(0, row + 1), readLocaleNumber(tables_.visibleText(0, row + 1))) &&
                          sameValue(tables_.visibleValue(1, row + 1), readLocaleNumber(tables_.visibleText(1, row + 1)));
        // Every mismatch is counted, but only the first five are printed, so a general failure
        // does not flood the log with 20000 rows.
        if (!same && ++mismatches <= 5)
            ADD_FAILURE() << "row " << row << ": " << tables_.hiddenText(0, row).toStdString() << " "
                          << tables_.hiddenText(1, row).toStdString();
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(PointTablesTest, HiddenPointFailsLikeTheCellsWithYFirst)
{
    load({});
    expectConversionError([&] { tables_.hiddenPoint(0); }, QString());
    // Only X filled (as the cell editor cannot, but storing can): Y's empty cell fails.
    tables_.storePointValue(0, 1, std::numeric_limits<long double>::infinity());
    // X now holds INF, which cannot be read either, yet the error quotes the empty text: Y is read
    // before X.
    expectConversionError([&] { tables_.hiddenPoint(0); }, QString());
    // Both cells fail to read: Y's text is in the error.
    tables_.storePointValue(1, 1, std::numeric_limits<long double>::quiet_NaN());
    expectConversionError([&] { tables_.hiddenPoint(0); }, QStringLiteral("NAN"));
    tables_.storePointValue(1, 1, 0.5L);
    // Only once Y is readable does the error of X come through.
    expectConversionError([&] { tables_.hiddenPoint(0); }, QStringLiteral("INF"));
    // The spare row of a failed load.
    load({{0.5L, 0.5L}}, false);
    EXPECT_TRUE(sameValue(tables_.hiddenPoint(0).y, 0.5L));
    expectConversionError([&] { tables_.hiddenPoint(1); }, QString());
    // A row outside the table acts like an empty cell and ends in the same conversion error.
    expectConversionError([&] { tables_.hiddenPoint(-1); }, QString());
}

TEST_F(PointTablesTest, EmptyCellsAndTheHeaderDoNotReadAsNumbers)
{
    load({});
    expectConversionError([&] { tables_.visibleValue(1, 1); }, QString());
    expectConversionError([&] { tables_.hiddenValue(0, 0); }, QString());
    // The header is an ordinary text to visibleValue, and the error keeps its twelve leading
    // blanks.
    expectConversionError([&] { tables_.visibleValue(0, 0); }, QStringLiteral("            X"));
    expectConversionError([&] { tables_.visibleValue(0, 5); }, QString());
}

TEST_F(PointTablesTest, RowCountNeverGoesBelowOne)
{
    load({{0, 0}, {1, 1}});
    tables_.setHiddenRowCount(-3);
    // Counts below one are raised to one without an error, for zero as well as for negative
    // numbers.
    EXPECT_EQ(tables_.hiddenRowCount(), 1);
    tables_.setVisibleRowCount(0);
    EXPECT_EQ(tables_.visibleRowCount(), 1);
}

TEST_F(PointTablesTest, RowCountAtFixedRowsLowersThemAndResetsTheCurrentCell)
{
    load({{0, 0}, {1, 1}});
    QSignalSpy reset(&tables_, &PointTables::currentCellReset);
    tables_.setVisibleRowCount(1);
    // One row cannot contain a fixed row, so the fixed count drops from 1 to 0 and the current
    // cell is reset once. The model still has one row, so visible rows minus one does not give its
    // size here.
    EXPECT_EQ(tables_.fixedRowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(tables_.visibleModel()->rowCount(), 1);
}

TEST_F(PointTablesTest, FixedRowsMustStayBelowTheRowCount)
{
    load({});
    // With two rows the only valid fixed counts are 0 and 1. A refused count throws and leaves the
    // old one in place; once there are three rows, 2 is accepted.
    EXPECT_THROW(tables_.setFixedRowCount(2), VendrelError);
    EXPECT_THROW(tables_.setFixedRowCount(-1), VendrelError);
    EXPECT_EQ(tables_.fixedRowCount(), 1);
    tables_.setVisibleRowCount(3);
    QSignalSpy reset(&tables_, &PointTables::currentCellReset);
    tables_.setFixedRowCount(2);
    EXPECT_EQ(tables_.fixedRowCount(), 2);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(PointTablesTest, LoweredRowsComeBackEmpty)
{
    load({{0.1L, 0.2L}, {0.3L, 0.4L}, {0.5L, 0.6L}});
    tables_.setVisibleRowCount(2);
    tables_.setHiddenRowCount(1);
    // Growing again must not bring back old texts: the second and third points were dropped by the
    // lower counts, and their rows return blank.
    tables_.setVisibleRowCount(4);
    tables_.setHiddenRowCount(3);
    EXPECT_EQ(tables_.visibleText(1, 1), QStringLiteral("   0.20000"));
    EXPECT_EQ(tables_.visibleText(1, 2), QString());
    EXPECT_EQ(tables_.hiddenText(1, 1), QString());
}

TEST_F(PointTablesTest, TablesDiscardRowsIndependently)
{
    load({{0.1L, 0.2L}, {0.3L, 0.4L}});
    tables_.setVisibleRowCount(2);   // visible keeps the first point, hidden both
    EXPECT_EQ(tables_.hiddenText(1, 1), QStringLiteral("0.4"));
    tables_.setVisibleRowCount(3);
    // Only the visible table dropped the second point, so its row is blank there while the hidden
    // table still has 0.4. Setting one count does not touch the other table.
    EXPECT_EQ(tables_.visibleText(1, 2), QString());
    EXPECT_EQ(tables_.hiddenText(1, 1), QStringLiteral("0.4"));
}

TEST_F(PointTablesTest, DecimalCommaLocale)
{
    // Texts follow the default locale at the time of the load, and visibleValue reads the comma
    // back the same way.
    QLocale::setDefault(QLocale(QLocale::German));
    load({{0, 0.0123456L}});
    EXPECT_EQ(tables_.visibleText(1, 1), QStringLiteral("   0,01235"));
    EXPECT_EQ(tables_.hiddenText(1, 0), QStringLiteral("0,0123456"));
    EXPECT_EQ(tables_.visibleValue(1, 1), 0.01235L);
}

TEST_F(PointTablesTest, ALoadResetsTheModelsOnceWithoutRowSignals)
{
    QSignalSpy rowsInserted(tables_.visibleModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy hiddenRowsInserted(tables_.hiddenModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy rowsRemoved(tables_.visibleModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy dataChanged(tables_.visibleModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy visibleReset(tables_.visibleModel(), &QAbstractItemModel::modelReset);
    QSignalSpy hiddenReset(tables_.hiddenModel(), &QAbstractItemModel::modelReset);
    QSignalSpy currentReset(&tables_, &PointTables::currentCellReset);

    constexpr int n = 1'000'000;
    tables_.clearTables();
    for (int i = 0; i < n; ++i)
        tables_.appendPoint(i * 1e-6L, 0.5L);
    tables_.removeSpareHiddenRow();
    tables_.finishTables();

    EXPECT_EQ(rowsInserted.count(), 0);
    EXPECT_EQ(hiddenRowsInserted.count(), 0);
    EXPECT_EQ(rowsRemoved.count(), 0);
    EXPECT_EQ(dataChanged.count(), 0);
    // However many points a load appends, each model announces a single reset and no row or cell
    // changes. A signal for each of the million points would make attached views work through
    // every one.
    EXPECT_EQ(visibleReset.count(), 1);
    EXPECT_EQ(hiddenReset.count(), 1);
    EXPECT_EQ(currentReset.count(), 1);
    EXPECT_EQ(tables_.visibleRowCount(), n + 1);
    EXPECT_EQ(tables_.hiddenRowCount(), n);
    // 999999 * 1e-6 may be slightly off in binary, but 15 significant digits round that away.
    EXPECT_EQ(tables_.hiddenText(0, n - 1), QStringLiteral("0.999999"));
}

} // namespace
