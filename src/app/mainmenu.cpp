/*
 * Fills a menu bar in display order and returns pointers to the actions, which belong to the menus
 * or the bar that created them. Two small helpers give each command its text and object name, and
 * menu commands their shortcut as well. Nothing is connected here: the main window wires the
 * returned actions and later switches some of them on and off.
 */
#include "app/mainmenu.h"

#include "app/apptexts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Without a keys argument the sequence is empty, which leaves the action with no shortcut. The
// object name lets findChild() reach the action whatever language its text is in.
QAction* addCommand(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(keys);
    return action;
}

// The action sits directly on the bar, so a click triggers it at once instead of opening a menu.
QAction* addBarCommand(QMenuBar& bar, const char* objectName, const QString& text)
{
    QAction* action = bar.addAction(text);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

} // namespace

// The menu titles "Kel&farn" and "&Informatoin" are spelled as they are on
// purpose: they are the program's own words that its users know and find
// their commands by, not typing errors to put right. A test holds them.
MainMenu buildMainMenu(QMenuBar& bar)
{
    MainMenu menu;
    menu.fileMenu = bar.addMenu(AppTexts::tr("Kel&farn"));
    menu.fileMenu->setObjectName(QStringLiteral("Print1"));
    menu.addSections =
        addCommand(menu.fileMenu, "Addsections1", AppTexts::tr("&Add sections…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.fileMenu->addSeparator();
    menu.options = addCommand(menu.fileMenu, "Options1", AppTexts::tr("&Options"));
    // A separator is an action too, so it can carry an object name.
    menu.fileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    // The returned pointer is used only to disable the command and is not kept in MainMenu, so
    // other code can reach it only through the menu or by its object name.
    addCommand(menu.fileMenu, "Printsetup1", AppTexts::tr("Print &setup"))->setEnabled(false);
    menu.print = addCommand(menu.fileMenu, "Print2", AppTexts::tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    menu.printTemplate = addCommand(menu.fileMenu, "Printtemplate1", AppTexts::tr("Print &template…"));
    menu.ribSet = addCommand(menu.fileMenu, "Ribset1", AppTexts::tr("&Rib set…"));
    menu.exportOutline = addCommand(menu.fileMenu, "Exportoutline1", AppTexts::tr("E&xport outline…"));

    menu.sectionMenu = bar.addMenu(AppTexts::tr("&Informatoin"));
    menu.sectionMenu->setObjectName(QStringLiteral("Change1"));
    menu.find = addCommand(menu.sectionMenu, "Find1", AppTexts::tr("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    menu.findNext = addCommand(menu.sectionMenu, "Findnext1", AppTexts::tr("Find &next"), QKeySequence(Qt::Key_F3));
    menu.rename =
        addCommand(menu.sectionMenu, "Changeinfo1", AppTexts::tr("&Change info"), QKeySequence(Qt::CTRL | Qt::Key_I));
    menu.save =
        addCommand(menu.sectionMenu, "Savechanged1", AppTexts::tr("&Save changed"), QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.undo = addCommand(menu.sectionMenu, "Undo1", AppTexts::tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    menu.redo = addCommand(menu.sectionMenu, "Redo1", AppTexts::tr("&Redo"));
    // Redo has two shortcuts, which addCommand cannot pass on, so they are set here. The first,
    // Ctrl+Shift+Z, is the primary one that the menu displays.
    menu.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu.sectionMenu->addSeparator();
    // The main window also adds this same action to the lists of both library panels, so a change
    // to its text or enabled state shows there too.
    menu.addToCompare = addCommand(menu.sectionMenu, "Addtocompare1", AppTexts::tr("Add to &compare"),
                                   QKeySequence(Qt::CTRL | Qt::Key_K));
    menu.compare = addCommand(menu.sectionMenu, "Compare1", AppTexts::tr("&Compare"));
    menu.findByFigures = addCommand(menu.sectionMenu, "Findbyfigures1", AppTexts::tr("Find by fi&gures…"));
    menu.modify = addCommand(menu.sectionMenu, "Modify1", AppTexts::tr("&Modify…"), QKeySequence(Qt::CTRL | Qt::Key_M));
    menu.polars = addCommand(menu.sectionMenu, "Polars1", AppTexts::tr("&Polars…"));
    menu.analyseLibrary = addCommand(menu.sectionMenu, "Analyselibrary1", AppTexts::tr("Analyse &library…"));
    // A disabled action ignores its shortcut as well. The main window enables save when the
    // section is modified and the Original tab is not active; undo and redo follow the session's
    // signals.
    for (QAction* action : {menu.save, menu.undo, menu.redo})
        action->setEnabled(false);

    menu.about = addBarCommand(bar, "AboutItem", AppTexts::tr("&About"));
    menu.exit = addBarCommand(bar, "ExitItem", AppTexts::tr("E&xit"));
    return menu;
}
