/*
 * Checks the menu that buildMainMenu puts into a menu bar against a table of expected object
 * names, texts and shortcuts. What the table cannot express follows it: Redo's second shortcut,
 * the order of the analysis commands, and a disabled command that is looked up in the bar by its
 * object name.
 */
#include "app/mainmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// The menu texts are the program's own words, odd spellings included: users
// find their commands by them. A "correction" of either title must fail here.
TEST(MainMenu, KeepsItsTitlesAndCommandsAsTheUsersKnowThem)
{
    QMenuBar bar;
    const MainMenu menu = buildMainMenu(bar);
    EXPECT_EQ(menu.fileMenu->title(), "Kel&farn");
    EXPECT_EQ(menu.fileMenu->objectName(), "Print1");
    EXPECT_EQ(menu.sectionMenu->title(), "&Informatoin");
    EXPECT_EQ(menu.sectionMenu->objectName(), "Change1");

    struct Command {
        const QAction* action;
        const char* objectName;
        const char* text;
        // An empty sequence is a check too: the command must have no shortcut.
        QKeySequence keys;
    };
    const Command commands[] = {
        {menu.addSections, "Addsections1", "&Add sections…", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {menu.options, "Options1", "&Options", {}},
        {menu.print, "Print2", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {menu.printTemplate, "Printtemplate1", "Print &template…", {}},
        {menu.exportOutline, "Exportoutline1", "E&xport outline…", {}},
        {menu.find, "Find1", "&Find", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {menu.findNext, "Findnext1", "Find &next", QKeySequence(Qt::Key_F3)},
        {menu.rename, "Changeinfo1", "&Change info", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {menu.save, "Savechanged1", "&Save changed", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {menu.undo, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {menu.redo, "Redo1", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {menu.modify, "Modify1", "&Modify…", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {menu.polars, "Polars1", "&Polars…", {}},
        {menu.analyseLibrary, "Analyselibrary1", "Analyse &library…", {}},
        {menu.about, "AboutItem", "&About", {}},
        {menu.exit, "ExitItem", "E&xit", {}},
    };
    for (const Command& c : commands) {
        // The rows share the same checks, so the object name tells which command failed.
        SCOPED_TRACE(c.objectName);
        ASSERT_NE(c.action, nullptr);
        EXPECT_EQ(c.action->objectName(), c.objectName);
        // Some texts end in an ellipsis character, so the literal has to be read as UTF-8.
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.action->shortcut(), c.keys);
    }
    // shortcut() returns only the first of an action's shortcuts, so Redo's second one is read
    // from the list. value(1) gives an empty sequence if there is none, and the check then fails
    // without reading past the end.
    EXPECT_EQ(menu.redo->shortcuts().value(1), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The analyses follow Modify, in this order.
    const QList<QAction*> sectionCommands = menu.sectionMenu->actions();
    // Positions are counted from Modify, so commands added above it do not break these checks.
    const qsizetype modify = sectionCommands.indexOf(menu.modify);
    EXPECT_EQ(sectionCommands.indexOf(menu.polars), modify + 1);
    EXPECT_EQ(sectionCommands.indexOf(menu.analyseLibrary), modify + 2);
    QAction* printSetup = bar.findChild<QAction*>("Printsetup1");
    ASSERT_NE(printSetup, nullptr);
    // Print setup is present in the menu but cannot be chosen.
    EXPECT_FALSE(printSetup->isEnabled());
}

} // namespace
