/*
 * Checks how an export file name is put together from the original file name and the thickness
 * text, and how that text is read as a number. The name is the part before the first dot, the
 * whole percent, an underscore, one decimal and .dat. A table covers the spellings, a loop the
 * one-decimal values from 0.0 to 999.9, and a fixture swaps the default locale to see that its
 * decimal comma is followed.
 */
#include "edit/exportname.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* original;
    const char* thickness;
    const char* expected;
};

// Found by GoogleTest when it prints a parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ExportFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportFileNameTest, BuildsTargetName)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(exportFileName(QString::fromUtf8(c.original), QString::fromUtf8(c.thickness), QLocale::c()),
              QString::fromUtf8(c.expected));
}

// 12.75 with wing12.epr gives wing12, 12, an underscore and 7: further decimals are cut, not
// rounded. Values outside the range still get a name: 1500 gives 999_0 and -5 gives 0_0.
const NameCase nameCases[] = {
    {"Ten", "wing12.epr", "10", "wing1210_0.dat"},
    {"TwelveAndHalf", "wing12.epr", "12.5", "wing1212_5.dat"},
    {"TwelvePointSeven", "wing12.epr", "12.7", "wing1212_7.dat"},
    {"TenPointFour", "wing12.epr", "10.4", "wing1210_4.dat"},
    {"HundredthsDroppedNotRounded", "wing12.epr", "9.99", "wing129_9.dat"},
    {"Zero", "wing12.epr", "0", "wing120_0.dat"},
    {"Largest", "wing12.epr", "999.9", "wing12999_9.dat"},
    {"SeveralDotsKeepsPartBeforeFirst", "a.b.epr", "8", "a8_0.dat"},
    {"TwelvePointThreeFour", "wing12.epr", "12.34", "wing1212_3.dat"},
    {"TwelvePointSevenFive", "wing12.epr", "12.75", "wing1212_7.dat"},
    {"TwelvePointThree", "wing12.epr", "12.3", "wing1212_3.dat"},
    {"SixPointOne", "wing12.epr", "6.1", "wing126_1.dat"},
    {"BelowOne", "wing12.epr", "0.05", "wing120_0.dat"},
    {"LeadingZeros", "wing12.epr", "007.5", "wing127_5.dat"},
    {"BlanksAround", "wing12.epr", " 12.5 ", "wing1212_5.dat"},
    {"Exponent", "wing12.epr", "1.25e1", "wing1212_5.dat"},
    {"NegativeExponent", "wing12.epr", "125E-1", "wing1212_5.dat"},
    {"NotANumberIsZero", "wing12.epr", "abc", "wing120_0.dat"},
    {"EmptyIsZero", "wing12.epr", "", "wing120_0.dat"},
    {"LoneSeparatorIsZero", "wing12.epr", ".", "wing120_0.dat"},
    {"AboveRangeNamedAsTop", "wing12.epr", "1500", "wing12999_0.dat"},
    {"NegativeNamedAsZero", "wing12.epr", "-5", "wing120_0.dat"},
    {"NoDotInOriginal", "wing12", "10", "wing1210_0.dat"},
};

INSTANTIATE_TEST_SUITE_P(Names, ExportFileNameTest, ::testing::ValuesIn(nameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every value the field can show with one decimal names exactly its own digits,
// which a binary computation of the tenths (frac * 10) gets wrong for many.
TEST(ExportFileName, EveryOneDecimalValueIsExact)
{
    for (int tenths = 0; tenths <= 9999; ++tenths) {
        // tenths = 1234 gives the text 123.4 and the name w123_4.dat, built from integers so that
        // no rounding enters the expected name.
        const QString text = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        const QString expected = QStringLiteral("w%1_%2.dat").arg(tenths / 10).arg(tenths % 10);
        ASSERT_EQ(exportFileName(QStringLiteral("w.epr"), text, QLocale::c()), expected) << text.toStdString();
    }
}

class CommaLocale : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so TearDown must put back the one saved_
    // took when the fixture was built, before SetUp ran.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST_F(CommaLocale, DefaultLocaleSeparatorIsUsed)
{
    EXPECT_EQ(exportFileName(QStringLiteral("wing12.epr"), QStringLiteral("12,5")), QStringLiteral("wing1212_5.dat"));
    EXPECT_EQ(exportFileName(QStringLiteral("wing12.epr"), QStringLiteral("12,34")), QStringLiteral("wing1212_3.dat"));
    EXPECT_EQ(thicknessValue(QStringLiteral("12,5")), 12.5L);
}

TEST_F(CommaLocale, PointIsNotTheSeparator)
{
    // A German point groups thousands, so 12.5 is not a number here and gives zero.
    EXPECT_EQ(exportFileName(QStringLiteral("wing12.epr"), QStringLiteral("12.5")), QStringLiteral("wing120_0.dat"));
    EXPECT_EQ(thicknessValue(QStringLiteral("12.5")), 0.0L);
}

TEST(ThicknessValue, ReadsTextOrGivesZero)
{
    EXPECT_EQ(thicknessValue(QStringLiteral("12.7"), QLocale::c()), 12.7L);
    EXPECT_EQ(thicknessValue(QStringLiteral(" 1.5e2 "), QLocale::c()), 150.0L);
    EXPECT_EQ(thicknessValue(QStringLiteral("-3"), QLocale::c()), -3.0L);
    // Text that is not a number to its end gives zero, with no part of it used, and so does an
    // exponent beyond the type's range.
    EXPECT_EQ(thicknessValue(QStringLiteral("12.7x"), QLocale::c()), 0.0L);
    EXPECT_EQ(thicknessValue(QStringLiteral("1e"), QLocale::c()), 0.0L);
    EXPECT_EQ(thicknessValue(QStringLiteral("1e99999"), QLocale::c()), 0.0L);
}

} // namespace
