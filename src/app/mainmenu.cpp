#include "app/mainmenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* addCommand(QMenu* menu, const char* objectName, const QString& text, const QKeySequence& keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(keys);
    return action;
}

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
    menu.fileMenu = bar.addMenu(QStringLiteral("Kel&farn"));
    menu.fileMenu->setObjectName(QStringLiteral("Print1"));
    menu.addSections = addCommand(menu.fileMenu, "Addsections1", QStringLiteral("&Add sections…"),
                                  QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.fileMenu->addSeparator();
    menu.options = addCommand(menu.fileMenu, "Options1", QStringLiteral("&Options"));
    menu.fileMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    addCommand(menu.fileMenu, "Printsetup1", QStringLiteral("Print &setup"))->setEnabled(false);
    menu.print = addCommand(menu.fileMenu, "Print2", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    menu.printTemplate = addCommand(menu.fileMenu, "Printtemplate1", QStringLiteral("Print &template…"));
    menu.exportOutline = addCommand(menu.fileMenu, "Exportoutline1", QStringLiteral("E&xport outline…"));

    menu.sectionMenu = bar.addMenu(QStringLiteral("&Informatoin"));
    menu.sectionMenu->setObjectName(QStringLiteral("Change1"));
    menu.find = addCommand(menu.sectionMenu, "Find1", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    menu.findNext = addCommand(menu.sectionMenu, "Findnext1", QStringLiteral("Find &next"), QKeySequence(Qt::Key_F3));
    menu.rename = addCommand(menu.sectionMenu, "Changeinfo1", QStringLiteral("&Change info"),
                             QKeySequence(Qt::CTRL | Qt::Key_I));
    menu.save = addCommand(menu.sectionMenu, "Savechanged1", QStringLiteral("&Save changed"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.undo = addCommand(menu.sectionMenu, "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    menu.redo = addCommand(menu.sectionMenu, "Redo1", QStringLiteral("&Redo"));
    menu.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu.sectionMenu->addSeparator();
    menu.addToCompare = addCommand(menu.sectionMenu, "Addtocompare1", QStringLiteral("Add to &compare"),
                                   QKeySequence(Qt::CTRL | Qt::Key_K));
    menu.compare = addCommand(menu.sectionMenu, "Compare1", QStringLiteral("&Compare"));
    menu.findByFigures = addCommand(menu.sectionMenu, "Findbyfigures1", QStringLiteral("Find by fi&gures…"));
    menu.modify = addCommand(menu.sectionMenu, "Modify1", QStringLiteral("&Modify…"), QKeySequence(Qt::CTRL | Qt::Key_M));
    menu.polars = addCommand(menu.sectionMenu, "Polars1", QStringLiteral("&Polars…"));
    menu.analyseLibrary = addCommand(menu.sectionMenu, "Analyselibrary1", QStringLiteral("Analyse &library…"));
    for (QAction* action : {menu.save, menu.undo, menu.redo})
        action->setEnabled(false);

    menu.about = addBarCommand(bar, "AboutItem", QStringLiteral("&About"));
    menu.exit = addBarCommand(bar, "ExitItem", QStringLiteral("E&xit"));
    return menu;
}
