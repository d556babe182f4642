#pragma once

#include "app/mainform.h"
#include "support/scriptedprompts.h"
#include "support/testfolders.h"

#include <gtest/gtest.h>
#include <memory>

// A main window on a temporary program folder and settings folder, driven
// through scripted prompts that record every box it shows.
class MainFormFixture : public ::testing::Test {
protected:
    void TearDown() override { closeForm(); }

    // Builds the window, shows it and waits until it is on screen.
    TMainForm& open();
    void closeForm();

    TestFolders folders;
    ScriptedPrompts::Log log;
    ScriptedPrompts* script = nullptr;
    std::unique_ptr<TMainForm> form;
};
