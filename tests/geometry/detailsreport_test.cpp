// The `--details` report: its header and columns, base sections measured at
// the chosen or the default thickness, and files that cannot be read.

#include "geometry/detailsreport.h"
#include "library/sectionfile.h"
#include "output/outputcommand.h"
#include "output/svgreadback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <numbers>

namespace {

// A symmetric section with the NACA thickness form, t = 12 %, times factor.
std::vector<SectionPoint> section(long double factor)
{
    std::vector<SectionPoint> points;
    constexpr int perSide = 40;
    const auto half = [](long double x) {
        return 0.6L * (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x
                       - 0.1036L * x * x * x * x);
    };
    for (int i = -(perSide - 1); i < perSide; ++i) {
        const long double x = 0.5L * (1 - std::cos(std::numbers::pi_v<long double> * std::abs(i) / (perSide - 1)));
        points.push_back({x, (i < 0 ? 1 : -1) * factor * half(x)});
    }
    return points;
}

class DetailsReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeSectionFile(path("wing.dat"), "Wing\tsection 12", section(1));
        // A base section: shown at T % its Y values are multiplied by T / 100.
        writeSectionFile(path("base.EPR"), "Base", section(10));
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Runs the report; the lines of out split into fields.
    int run(const QStringList& files, std::optional<double> thickness)
    {
        QString outText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        const int result = printSectionDetails(files, thickness, out, err);
        rows.clear();
        for (const QString& line : outText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows.push_back(line.split(QLatin1Char('\t')));
        return result;
    }

    QTemporaryDir folder;
    std::vector<QStringList> rows;
    QString errText;
};

TEST_F(DetailsReport, printsAHeaderAndOneLinePerFile)
{
    EXPECT_EQ(run({path("wing.dat"), path("base.EPR")}, std::nullopt), 0);
    EXPECT_TRUE(errText.isEmpty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].join(QLatin1Char('|')),
              QStringLiteral("file|name|points|chord|thickness_pct|thickness_at_pct|camber_pct|camber_at_pct"
                             "|le_radius_pct|te_gap_pct|area"));
    const QStringList& wing = rows[1];
    ASSERT_EQ(wing.size(), 11);
    EXPECT_EQ(wing[0].toStdString(), path("wing.dat").toStdString());
    EXPECT_EQ(wing[1].toStdString(), "Wing section 12"); // a tab in the name would split the line
    EXPECT_EQ(wing[2].toStdString(), "79");
    EXPECT_EQ(wing[3].toStdString(), "1.000000");
    EXPECT_NEAR(wing[4].toDouble(), 12.0, 0.02);
    EXPECT_NEAR(wing[5].toDouble(), 30.0, 0.5);
    EXPECT_EQ(wing[6].toStdString(), "0.0000");
    EXPECT_EQ(wing[7].toStdString(), ""); // no camber, so no position
    EXPECT_NEAR(wing[8].toDouble(), 1.5867, 0.05);
    EXPECT_EQ(wing[9].toStdString(), "0.0000");
    EXPECT_NEAR(wing[10].toDouble(), 0.0817, 0.001);

    // At the default thickness of 10 % the base section is the wing again
    // (up to the files' five decimals), whatever the case of its extension.
    const QStringList& base = rows[2];
    ASSERT_EQ(base.size(), 11);
    EXPECT_EQ(base[1].toStdString(), "Base");
    EXPECT_EQ(base[2].toStdString(), "79");
    for (int column : {3, 4, 5, 8, 10})
        EXPECT_NEAR(base[column].toDouble(), wing[column].toDouble(), 0.005 * wing[column].toDouble()) << column;
}

TEST_F(DetailsReport, scalesBaseSectionsOnlyToTheGivenThickness)
{
    EXPECT_EQ(run({path("wing.dat"), path("base.EPR")}, 15.0), 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[1][4].toDouble(), 12.0, 0.02);
    EXPECT_NEAR(rows[2][4].toDouble(), 1.5 * rows[1][4].toDouble(), 0.001);
}

TEST_F(DetailsReport, reportsFilesItCannotReadAndGoesOn)
{
    EXPECT_EQ(run({path("missing.dat"), path("wing.dat"), folder.path()}, std::nullopt), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], path("wing.dat"));
    const QStringList errors = errText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(path("missing.dat"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(folder.path())) << errors[1].toStdString();
}

// Only regular files are read: a pipe would block the report, a device
// would read as an empty section. Each is an error line, and the report
// goes on.
TEST_F(DetailsReport, refusesWhatIsNotARegularFile)
{
    const QString pipe = path("pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(run({pipe, path("wing.dat")}, std::nullopt), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], path("wing.dat"));
    EXPECT_TRUE(errText.contains(pipe) && errText.contains(QStringLiteral("not a regular file")))
        << errText.toStdString();
}

// A file name holding a tab or a line break stays one field of one line,
// in the table and in the error lines alike.
TEST_F(DetailsReport, keepsEveryFileNameToOneField)
{
    const QString awkward = path(QStringLiteral("wing\tone\nline.dat"));
    ASSERT_TRUE(QFile::copy(path("wing.dat"), awkward));
    EXPECT_EQ(run({awkward, path("missing\n.dat")}, std::nullopt), 1);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), 11);
    EXPECT_EQ(rows[1][0], path(QStringLiteral("wing one line.dat")));
    EXPECT_EQ(errText.count(QLatin1Char('\n')), 1) << errText.toStdString();
}

// A base section is scaled the same way by every command: at the default
// thickness when none is given, else at the one given. The outline drawn by
// --outline is as thick (across its symmetric middle) as --details says.
TEST_F(DetailsReport, measuresBaseSectionsAtTheThicknessTheOutlineIsDrawnAt)
{
    for (const std::optional<double> thickness : {std::optional<double>(), std::optional<double>(15.0)}) {
        SCOPED_TRACE(thickness ? "at 15 %" : "at the default");
        ASSERT_EQ(run({path("base.EPR")}, thickness), 0);
        ASSERT_EQ(rows.size(), 2u);
        const double measured = rows[1][4].toDouble();

        OutputRequest request;
        request.sectionFile = path("base.EPR");
        request.chordMm = 100;
        request.thicknessPercent = thickness;
        request.outputPath = path("base.svg");
        QString outlineErrors;
        QTextStream err(&outlineErrors);
        ASSERT_EQ(writeOutlineCommand(request, err), 0) << outlineErrors.toStdString();
        QFile svg(request.outputPath);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const ReadBack read = readSvg(svg.readAll());
        ASSERT_EQ(read.outlines.size(), 1u);
        const QRectF bounds = boundsOf(read.outlines);
        // The drawn corners are the listed points, a little short of the
        // spline's widest place.
        EXPECT_NEAR(bounds.height(), measured, 0.02);
        EXPECT_NEAR(measured, 1.2 * thickness.value_or(defaultOriginalThicknessPercent), 0.05);
    }
}

TEST_F(DetailsReport, withoutFilesSaysSo)
{
    EXPECT_EQ(run({}, std::nullopt), 2);
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(errText.isEmpty());
}

} // namespace
