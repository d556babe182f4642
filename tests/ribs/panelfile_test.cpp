/*
 * Checks the text form of a wing panel in both directions and the messages for faulty input.
 * Panels built by the fixtures are written as text or to a file, parsed again and compared as
 * whole values. The error cases append a faulty text to a common valid head and compare the
 * complete message, including the line number where there is one.
 */
#include "ribfixtures.h"
#include "ribs/panelfile.h"
#include "ribs/ribserror.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills in the optional parts on top of the built panel, with fractions and with unequal root and
// tip positions for the added spar, so that a value lost, rounded or swapped on the way through
// the text makes the comparison fail.
WingPanel everything()
{
    WingPanel panel = builtPanel();
    panel.sweepMm = 35.25;
    panel.washoutPivotPercent = 30;
    panel.spars.push_back({20, 45, 3, 10, SparSide::Bottom});
    panel.leadingEdge = {LeadingEdgeStock::Shape::Round, 6.5};
    panel.trailingEdge = {TrailingEdgeStock::Cut::Position, 88};
    panel.holes = {{50, 45}, {65.5, 40}};
    return panel;
}

TEST(PanelFileTest, TextReadsBackAsTheSamePanel)
{
    WingPanel listed = everything();
    // Covers listed stations in place of a plain rib count, as a text may not give both. The count
    // is set to the number of stations so that the whole panels compare equal.
    listed.stationsMm = {0, 12.5, 300, 599.75};
    listed.ribCount = 4;
    WingPanel depthCut = plainPanel();
    depthCut.trailingEdge = {TrailingEdgeStock::Cut::Depth, 4.5};
    for (const WingPanel& panel : {everything(), listed, depthCut, plainPanel()})
        EXPECT_EQ(parsePanelText(panelFileText(panel), "panel.vpanel"), panel) << panelFileText(panel).toStdString();
}

TEST(PanelFileTest, WrittenFileReadsBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("wing.vpanel");
    writePanelFile(path, everything());
    EXPECT_EQ(readPanelFile(path), everything());
}

// The example panel of the repository is the one the README describes.
TEST(PanelFileTest, ExamplePanelReads)
{
    const WingPanel panel = readPanelFile(examplePanelFile());
    // Ties the example file to the fixture: a change to either one needs the same change in the
    // other.
    EXPECT_EQ(panel, builtPanel());
}

struct BadPanel {
    const char* name;
    const char* text;
    const char* message;
};

const char* const Head = "root_section = a.dat\nroot_chord = 200\nspan = 500\n";

class PanelFileErrorTest : public ::testing::TestWithParam<BadPanel> {};

TEST_P(PanelFileErrorTest, NamesFileLineAndFault)
{
    try {
        parsePanelText(QByteArray(Head) + GetParam().text, "wing.vpanel");
        ADD_FAILURE() << "no error";
    } catch (const RibsError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(GetParam().message));
    }
}

// The last three cases fail on the panel as a whole rather than on a single line, so their
// messages carry the file name without a line number. In "StationsBackwards" the ribs count from
// 1, which makes the 200 mm station rib 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelFileErrorTest,
    ::testing::Values(
        BadPanel{"UnknownKey", "ribs = 5\nwingspan = 3\n", "wing.vpanel:5: unknown key 'wingspan'."},
        BadPanel{"NotANumber", "ribs = 5\ntip_chord = 12 cm\n",
                 "wing.vpanel:5: '12 cm' is not a number for tip_chord."},
        BadPanel{"NoEquals", "ribs = 5\n\n# a comment\nspar 30\n",
                 "wing.vpanel:7: 'spar 30' is no \"key = value\" line."},
        BadPanel{"GivenTwice", "ribs = 5\nspan = 400\n", "wing.vpanel:5: span is given twice (first on line 3)."},
        BadPanel{"RibsNotWhole", "ribs = 5.5\n", "wing.vpanel:4: ribs must be a whole number, not '5.5'."},
        BadPanel{"SparSide", "ribs = 5\nspar = 30, 30, 6, 6, middle\n",
                 "wing.vpanel:5: a spar is cut from the top or the bottom, not 'middle'."},
        BadPanel{"SparCount", "ribs = 5\nspar = 30, 6, 6, top\n",
                 "wing.vpanel:5: spar takes root %, tip %, width, depth and top or bottom, not '30, 6, 6, top'."},
        BadPanel{"LeadingEdgeKind", "ribs = 5\nle_stock = triangle 5\n",
                 "wing.vpanel:5: le_stock is none, square SIZE or round SIZE, not 'triangle 5'."},
        BadPanel{"TrailingEdgeKind", "ribs = 5\nte_stock = depth\n",
                 "wing.vpanel:5: te_stock is none, depth MM or position %, not 'depth'."},
        BadPanel{"RibsAndStations", "ribs = 5\nstations = 0, 500\n", "wing.vpanel: give either ribs or stations."},
        BadPanel{"StationsBackwards", "stations = 0, 300, 200, 500\n",
                 "wing.vpanel: The stations must grow from the root out: rib 3 at 200 mm follows 300 mm."},
        BadPanel{"ChordOutOfRange", "ribs = 5\ntip_chord = 5\n",
                 "wing.vpanel: The tip chord (mm) must be from 10 to 2000, not 5."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelFileTest, CommentsAreLeftOut)
{
    // The "#" inside "a#1.dat" belongs to the value, while one after a space or at the start of a
    // line begins a comment. With no tip_section given, the tip takes the section of the root.
    const WingPanel panel = parsePanelText("# a wing\nroot_section = a#1.dat  # the root\nroot_chord = 200 # mm\n"
                                           "  # indented comment\nspan = 500\nribs = 4\n",
                                           "wing.vpanel");
    EXPECT_EQ(panel.rootSection, QStringLiteral("a#1.dat"));
    EXPECT_EQ(panel.rootChordMm, 200);
    EXPECT_EQ(panel.tipSection, QStringLiteral("a#1.dat"));
}

TEST(PanelFileTest, MissingKeyAndMissingFileAreNamed)
{
    try {
        parsePanelText("root_section = a.dat\nspan = 500\nribs = 4\n", "wing.vpanel");
        ADD_FAILURE() << "no error";
    } catch (const RibsError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("wing.vpanel: root_chord is missing."));
    }
    EXPECT_THROW(readPanelFile("/nonexistent/wing.vpanel"), RibsError);
}

} // namespace
