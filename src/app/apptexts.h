#pragma once

#include <QCoreApplication>

// The texts of the program's frame (main window, menus, commands), translated in the context "App".
class AppTexts {
    Q_DECLARE_TR_FUNCTIONS(App)
};
