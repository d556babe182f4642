/*
 * Opens and closes the form under test, which owns the scripted prompts while script only points
 * at them.
 */
#include "mainformfixture.h"

#include <QTest>

TMainForm& MainFormFixture::open()
{
    auto prompts = std::make_unique<ScriptedPrompts>(&log);
    // Taken before the move, which leaves prompts null.
    script = prompts.get();
    form = std::make_unique<TMainForm>(folders.programDir(), std::move(prompts));
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    return *form;
}

void MainFormFixture::closeForm()
{
    if (form)
        form->close();
    form.reset();
}
