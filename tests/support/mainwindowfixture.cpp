/*
 * Opens and closes the window under test, with real dialogs behind its scripted prompts.
 */
#include "mainwindowfixture.h"

#include <QTest>

MainWindow& MainWindowFixture::open()
{
    auto prompts = std::make_unique<ScriptedPrompts>(&log);
    script = prompts.get();
    window = std::make_unique<MainWindow>(folders.programPath(), std::move(prompts));
    // Made after the window because it takes a pointer to it.
    realDialogs = std::make_unique<DialogPrompts>(window.get());
    script->realDialogs = realDialogs.get();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    return *window;
}

void MainWindowFixture::closeWindow()
{
    if (window)
        window->close();
    // The window goes first, as its prompts still point at realDialogs.
    window.reset();
    realDialogs.reset();
}

void MainWindowFixture::scriptEveryBox()
{
    script->realDialogs = nullptr;
}
