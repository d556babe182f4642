/*
 * Checks that template choices survive a trip through the settings store, and that unusable stored
 * texts fall back to defaults. Each test first sets up its folders, then writes through one store
 * object and reads through a new one, so nothing can pass merely because it was still held in
 * memory.
 */
#include "output/templatechoices.h"
#include "settings/settingsstore.h"
#include "support/testfolders.h"
#include "support/testprinting.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateChoicesTest, StoredChoicesComeBackAsTheyWere)
{
    TestFolders folders;
    TemplateChoices chosen;
    chosen.chordMm = 1234.5;
    chosen.chordLine = false;
    chosen.grid = false;
    chosen.skinInset = true;
    chosen.skinMm = 0.8;
    chosen.paper = "Letter";
    chosen.landscape = true;
    chosen.printerName = "Workshop laser";
    {
        // The scope ends the writing store before the reading one is created.
        SettingsStore store;
        writeTemplateChoices(store, chosen);
    }
    const TemplateChoices read = readTemplateChoices(SettingsStore());
    EXPECT_EQ(read.chordMm, 1234.5);
    EXPECT_FALSE(read.chordLine);
    EXPECT_FALSE(read.grid);
    EXPECT_TRUE(read.skinInset);
    EXPECT_EQ(read.skinMm, 0.8);
    EXPECT_EQ(read.paper, "Letter");
    EXPECT_TRUE(read.landscape);
    EXPECT_EQ(read.printerName, "Workshop laser");
    EXPECT_EQ(read.templateOptions().skinMm, 0.8);
}

// A hand-edited store: values that are no number, out of range or no switch
// give their defaults, each on its own.
TEST(TemplateChoicesTest, UnusableValuesGiveTheirDefaults)
{
    TestFolders folders;
    struct Case {
        const char* name;
        const char* text;
    };
    // "2000.1" lies just past the 2000 mm chord that the dialog still takes, and "nan" converts to
    // a double without an error, so only a range check can turn it away.
    for (const Case& c : {Case{"Chord", "abc"}, Case{"Chord", "5"}, Case{"Chord", "2000.1"}, Case{"Chord", "nan"},
                          Case{"Skin", "-1"}, Case{"Grid", "yes"}, Case{"ChordLine", ""}, Case{"SkinInset", "2"}}) {
        {
            // The folders outlive the loop, so earlier bad texts stay stored: in the Grid row,
            // Skin still holds "-1". That is why every field is compared in each pass.
            SettingsStore store;
            store.writeText("Template", c.name, c.text);
        }
        const TemplateChoices read = readTemplateChoices(SettingsStore());
        const TemplateChoices defaults;
        EXPECT_EQ(read.chordMm, defaults.chordMm) << c.name << "=" << c.text;
        EXPECT_EQ(read.skinMm, defaults.skinMm) << c.name << "=" << c.text;
        EXPECT_EQ(read.grid, defaults.grid) << c.name << "=" << c.text;
        EXPECT_EQ(read.chordLine, defaults.chordLine) << c.name << "=" << c.text;
        EXPECT_EQ(read.skinInset, defaults.skinInset) << c.name << "=" << c.text;
        EXPECT_EQ(read.templateOptions().skinMm, 0) << "no inset unless switched on";
    }
}

} // namespace
