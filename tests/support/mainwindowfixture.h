#pragma once

#include "app/dialogprompts.h"
#include "app/mainwindow.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"
#include "support/windowcontrols.h"

#include <gtest/gtest.h>
#include <memory>

// A main window on a temporary program folder and settings folder, driven
// through scripted prompts that record every box it shows.
class MainWindowFixture : public ::testing::Test {
protected:
    void TearDown() override { closeWindow(); }

    // Builds the window, shows it and waits until it is on screen.
    MainWindow& open();
    void closeWindow();

    // The flows' questions (adding sections, output, the PDF offer) go to the
    // real dialogs when the script has no answer; after this call they are
    // answered by the script alone and their messages only recorded.
    void scriptEveryBox();

    // The window's controls by object name (see windowcontrols.h).
    template <typename T = QWidget>
    T* control(const char* name) const { return findControl<T>(*window, name); }
    QListView* list(const char* name) const { return findControl<QListView>(*window, name); }
    QAction* action(const char* name) const { return findControl<QAction>(*window, name); }

    TestFolders folders;
    ScriptedPrompts::Log log;
    ScriptedPrompts* script = nullptr;
    std::unique_ptr<DialogPrompts> realDialogs;
    std::unique_ptr<MainWindow> window;
};
