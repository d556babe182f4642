/*
 * Checks the geometry of a printed sheet as plain arithmetic, without a painter or a font. One
 * constant layout serves all the tests, and font heights are passed in as numbers. The tests go
 * from the quantities derived from the page size to the mapping of chord coordinates to pixels,
 * then to the splitting of table rows into column pairs, which stand on multiples of the same
 * margin.
 */
#include "base/errors.h"
#include "print/sheetlayout.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// An A4 page at 600 dpi without unprintable margins.
const SheetLayout a4(4961, 7016);

TEST(SheetLayout, QuantitiesOfAnA4Page)
{
    // M is an eighth of the width, 4961 div 8 = 620, and m half of that. Wp is what two margins
    // leave, 4961 - 1240 = 3721. T is half the height and B half of T.
    EXPECT_EQ(a4.M, 620);
    EXPECT_EQ(a4.m, 310);
    EXPECT_EQ(a4.Wp, 3721);
    EXPECT_EQ(a4.T, 3508);
    EXPECT_EQ(a4.B, 1754);
    EXPECT_EQ(a4.middleLine(), QLine(310, 1754, 4651, 1754));
}

struct MappingCase {
    const char* name;
    long double x, y;
    QPoint expected;
};

class SheetLayoutMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(SheetLayoutMapping, MapsChordUnitsToPagePixels)
{
    EXPECT_EQ(a4.map(GetParam().x, GetParam().y), GetParam().expected);
}

// x becomes 620 + trunc(3721 * x) and y becomes 1754 - trunc(3721 * y), since page pixels count
// downwards: (0.5, 0.06) gives 620 + 1860 and 1754 - 223.
INSTANTIATE_TEST_SUITE_P(
    A4, SheetLayoutMapping,
    ::testing::Values(MappingCase{"UpperSurface", 0.5L, 0.06L, {2480, 1531}},
                      MappingCase{"LowerSurfaceBelowBaseLine", 0.25L, -0.05L, {1550, 1940}},
                      MappingCase{"LeadingEdge", 0.0L, 0.0L, {620, 1754}},
                      MappingCase{"TrailingEdge", 1.0L, 0.0L, {4341, 1754}},
                      // trunc cuts toward zero on both sides: -0.9 px -> 0, 3721*0.0001 = 0.37 -> 0
                      MappingCase{"TruncatesTowardZero", -0.9L / 3721, 0.0001L, {620, 1754}},
                      MappingCase{"NegativeXTruncatesUp", -1.5L / 3721, -1.5L / 3721, {619, 1755}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetLayout, MappingOutsideTheCoordinateRangeFails)
{
    // 3721 * 1e7 is about 3.7e10, more than a 32-bit int holds, so the range has to be checked
    // before the conversion.
    EXPECT_THROW(a4.map(1e7L, 0), InvalidOperationError);
    EXPECT_THROW(a4.map(0, -1e7L), InvalidOperationError);
    // NaN compares false with every bound, so a check that only looks for too large or too small
    // would let it through.
    EXPECT_THROW(a4.map(std::numeric_limits<long double>::quiet_NaN(), 0), InvalidOperationError);
    EXPECT_THROW(a4.map(0, std::numeric_limits<long double>::infinity()), InvalidOperationError);
    // trunc(Wp*x) fits, but adding the margin leaves the range
    EXPECT_THROW(a4.map(static_cast<long double>(std::numeric_limits<int>::max() - 100) / 3721, 0),
                 InvalidOperationError);
}

struct TableCase {
    const char* name;
    int hx, hl;
    int visibleRowCount;        // header row included
    int expectedN;
    std::vector<int> rowsPerPair;
};

class SheetLayoutTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(SheetLayoutTable, SplitsTheRowsIntoColumnPairs)
{
    const TableCase& c = GetParam();
    const SheetTable table = a4.table(c.hx, c.hl, c.visibleRowCount);
    EXPECT_EQ(table.n, c.expectedN);
    ASSERT_EQ(table.pairs.size(), c.rowsPerPair.size());
    // Row 0 is the header, so the points start at row 1, and each pair must go on exactly where
    // the one before it ended.
    int nextRow = 1;
    for (std::size_t p = 0; p < table.pairs.size(); ++p) {
        const SheetColumnPair& pair = table.pairs[p];
        // Pairs start at odd multiples of the margin (k = 1, 3, 5), with the y column one margin
        // to the right of x.
        const int k = static_cast<int>(2 * p + 1);
        SCOPED_TRACE("pair " + std::to_string(p));
        EXPECT_EQ(pair.k, k);
        EXPECT_EQ(pair.xColumn, k * 620);
        EXPECT_EQ(pair.yColumn, (k + 1) * 620);
        EXPECT_EQ(pair.xHeader, QPoint(k * 620 + 310, 3508));
        EXPECT_EQ(pair.yHeader, QPoint((k + 1) * 620 + 310, 3508));
        EXPECT_EQ(pair.firstRow, nextRow);
        EXPECT_EQ(pair.rowCount, c.rowsPerPair[p]);
        nextRow += pair.rowCount;
    }
}

// A header taller than the space gives a negative n, (3508 - 4000) div 80 = -6, and a zero line
// height must give 0 without dividing. With n below 1 there are no pairs, though 40 rows wait.
INSTANTIATE_TEST_SUITE_P(
    A4, SheetLayoutTable,
    ::testing::Values(
        // n = (3508 - 100) div 80 = 42
        TableCase{"FortyPointsInOnePair", 100, 80, 41, 42, {40}},
        TableCase{"TwoHundredPointsInFivePairs", 100, 80, 201, 42, {42, 42, 42, 42, 32}},
        TableCase{"ExactlyNPointsFillOnePair", 100, 80, 43, 42, {42}},
        TableCase{"OneMoreThanNOpensASecondPair", 100, 80, 44, 42, {42, 1}},
        TableCase{"OnePoint", 100, 80, 2, 42, {1}},
        TableCase{"HeaderOnly", 100, 80, 1, 42, {}},
        // n = (3508 - 58) div 100 = 34
        TableCase{"FortyPointsWithSmallerN", 58, 100, 41, 34, {34, 6}},
        TableCase{"OneRowFitsExactly", 8, 3500, 4, 1, {1, 1, 1}},
        TableCase{"NoRowFitsUnderTheHeader", 100, 3409, 41, 0, {}},
        TableCase{"HeaderTallerThanHalfPage", 4000, 80, 41, -6, {}},
        TableCase{"ZeroLineHeight", 100, 0, 41, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SheetLayout, FourthPairEndsAtTheRightEdgeAndLaterPairsLeaveThePage)
{
    // 200 rows at 42 a pair need five pairs. The fourth has its y column at 4960, the last pixel
    // column of the page; the fifth is still laid out, as the page width does not limit the number
    // of pairs.
    const SheetTable table = a4.table(100, 80, 201);
    ASSERT_EQ(table.pairs.size(), 5u);
    const std::vector<int> xColumns{620, 1860, 3100, 4340, 5580};
    const std::vector<int> yColumns{1240, 2480, 3720, 4960, 6200};
    for (std::size_t p = 0; p < table.pairs.size(); ++p) {
        EXPECT_EQ(table.pairs[p].xColumn, xColumns[p]);
        EXPECT_EQ(table.pairs[p].yColumn, yColumns[p]);
    }
    EXPECT_GT(table.pairs[4].xColumn, a4.W);
}

TEST(SheetLayout, RowsStandOneLineHeightApartUnderTheHeader)
{
    const SheetTable table = a4.table(100, 80, 41);
    // Rows count from 0 within a pair: the first stands at 3508 + 100, below the header.
    EXPECT_EQ(table.rowTop(0), 3608);
    EXPECT_EQ(table.rowTop(1), 3688);
    EXPECT_EQ(table.rowTop(39), 3608 + 39 * 80);
}

} // namespace
