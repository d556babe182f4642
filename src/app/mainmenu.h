#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar and the actions the window wires to its
// commands or enables and disables. Object names and texts are the ones the
// users and the stored settings know.
struct MainMenu {
    QMenu* fileMenu = nullptr;      // "Kel&farn"
    QMenu* sectionMenu = nullptr;   // "&Informatoin"
    QAction* addSections = nullptr;
    QAction* options = nullptr;
    QAction* print = nullptr;
    QAction* printTemplate = nullptr;
    QAction* ribSet = nullptr;
    QAction* exportOutline = nullptr;
    QAction* find = nullptr;
    QAction* findNext = nullptr;
    QAction* rename = nullptr;
    QAction* save = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* addToCompare = nullptr;
    QAction* compare = nullptr;
    QAction* findByFigures = nullptr;
    QAction* modify = nullptr;
    QAction* polars = nullptr;
    QAction* analyseLibrary = nullptr;
    QAction* about = nullptr;
    QAction* exit = nullptr;
};

// Fills the bar with the two menus and the two commands beside them. Save,
// undo and redo start disabled; "Print &setup" stays disabled.
MainMenu buildMainMenu(QMenuBar& bar);
