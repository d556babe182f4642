/*
 * Drives the Find dialog as a user would and checks what it shows, what it gives back and where it
 * stands. A test that shows it fills a FindRequest, queues a ModalAnswer and only then calls
 * ask(), which blocks until the dialog closes. The queued callback runs inside that wait, finds
 * the controls by object name and sends keys or clicks. Back in the test, done() is checked along
 * with the values, since a forced rejection also makes ask() return.
 */
#include "library/ui/finddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers the modal dialog that the next event loop run shows. done() is true
// only when the dialog was there and the answer closed it; a dialog left open
// is rejected so that the test fails instead of hanging.
class ModalAnswer {
public:
    // Build it just before the call that shows the dialog: the zero timer fires at the next event
    // processing, which must be the dialog's own loop.
    explicit ModalAnswer(std::function<void(QDialog&)> answer)
    {
        // With context_ as the context object, a timer still pending when this object dies is
        // dropped, so the captured this never dangles.
        QTimer::singleShot(0, &context_, [this, answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer(*dialog);
            // An ASSERT_ that fails inside the answer leaves just the callback, so the dialog is
            // still visible here; rejecting it lets ask() return with done() false.
            done_ = !dialog->isVisible();
            if (!done_)
                dialog->reject();
        });
    }
    bool done() const { return done_; }

private:
    QObject context_;
    bool done_ = false;
};

template <typename T>
T* child(QDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        ADD_FAILURE() << "no control " << name;
    return widget;
}

struct CloseCase {
    // Becomes part of the test name, so it must be unique and hold only letters and digits.
    const char* name;
    std::function<void(QDialog&)> close;
    bool accepted;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class FindDialogClose : public ::testing::TestWithParam<CloseCase> {};

// Each way of closing, after a new text was typed and "Find in file name" cleared.
TEST_P(FindDialogClose, CopiesValuesOnlyOnOk)
{
    const CloseCase& c = GetParam();
    FindDialog form;
    // Both switches start on, so the Space sent to CheckBox2 turns true, true into true, false in
    // the form, and a Cancel must leave the record at true, true.
    FindRequest rec{QStringLiteral("old"), true, true};
    ModalAnswer answer([&](QDialog& dialog) {
        auto* edit = child<QLineEdit>(dialog, "Edit1");
        auto* inFile = child<QCheckBox>(dialog, "CheckBox2");
        ASSERT_TRUE(edit && inFile);
        QTest::keyClicks(edit, QStringLiteral("naca "));
        QTest::keyClick(inFile, Qt::Key_Space);
        c.close(dialog);
    });
    const bool result = form.ask(rec);
    // Checked first: a forced rejection returns false as well and would pass for a real cancel in
    // the rows that expect false.
    ASSERT_TRUE(answer.done());
    EXPECT_EQ(result, c.accepted);
    EXPECT_FALSE(form.isVisible());
    if (c.accepted) {
        EXPECT_EQ(rec.text, QStringLiteral("naca ")); // typed text replaced the selection, blank kept
        EXPECT_TRUE(rec.inNames);
        EXPECT_FALSE(rec.inFiles);
    } else {
        EXPECT_EQ(rec.text, QStringLiteral("old"));
        EXPECT_TRUE(rec.inNames);
        EXPECT_TRUE(rec.inFiles);
    }
}

// Focus goes to the control first because Enter acts on the focused button if there is one, and
// otherwise reaches the dialog's default button.
void pressOn(QDialog& dialog, const char* control, Qt::Key key)
{
    if (auto* widget = child<QWidget>(dialog, control)) {
        widget->setFocus();
        QTest::keyClick(widget, key);
    }
}

const CloseCase closeCases[] = {
    {"EnterInEdit", [](QDialog& d) { pressOn(d, "Edit1", Qt::Key_Return); }, true},
    {"EnterOnCheckBox", [](QDialog& d) { pressOn(d, "CheckBox1", Qt::Key_Enter); }, true},
    {"ClickOk", [](QDialog& d) { QTest::mouseClick(child<QPushButton>(d, "BitBtn1"), Qt::LeftButton); }, true},
    {"EnterWithCancelFocused", [](QDialog& d) { pressOn(d, "BitBtn2", Qt::Key_Return); }, false},
    {"Escape", [](QDialog& d) { pressOn(d, "Edit1", Qt::Key_Escape); }, false},
    {"ClickCancel", [](QDialog& d) { QTest::mouseClick(child<QPushButton>(d, "BitBtn2"), Qt::LeftButton); }, false},
    {"TitleBarClose", [](QDialog& d) { d.close(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Ways, FindDialogClose, ::testing::ValuesIn(closeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindDialog, ShowsRecordWithWholeTextSelected)
{
    FindDialog form;
    // The switches differ, so boxes filled the wrong way round would show; the trailing blank
    // shows that the text is not trimmed.
    FindRequest rec{QStringLiteral("Clark "), false, true};
    ModalAnswer answer([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find"));
        auto* edit = child<QLineEdit>(dialog, "Edit1");
        auto* inName = child<QCheckBox>(dialog, "CheckBox1");
        auto* inFile = child<QCheckBox>(dialog, "CheckBox2");
        auto* ok = child<QPushButton>(dialog, "BitBtn1");
        auto* cancel = child<QPushButton>(dialog, "BitBtn2");
        ASSERT_TRUE(edit && inName && inFile && ok && cancel);
        EXPECT_EQ(dialog.focusWidget(), edit);
        EXPECT_EQ(edit->text(), QStringLiteral("Clark "));
        EXPECT_EQ(edit->selectedText(), QStringLiteral("Clark "));
        EXPECT_EQ(inName->text(), QStringLiteral("Find in foil name"));
        EXPECT_FALSE(inName->isChecked());
        EXPECT_EQ(inFile->text(), QStringLiteral("Find in file name"));
        EXPECT_TRUE(inFile->isChecked());
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
    });
    EXPECT_FALSE(form.ask(rec));
    EXPECT_TRUE(answer.done());
}

// What was typed before a Cancel is not shown again: each showing refills from the record.
TEST(FindDialog, NextShowingRefillsFromRecord)
{
    FindDialog form;
    FindRequest rec{QStringLiteral("old"), true, false};
    ModalAnswer typeAndCancel([](QDialog& dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "Edit1"), QStringLiteral("new"));
        QTest::keyClick(child<QCheckBox>(dialog, "CheckBox2"), Qt::Key_Space);
        QTest::keyClick(child<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ask(rec));
    ASSERT_TRUE(typeAndCancel.done());

    QString shownText;
    bool shownInFile = true;
    ModalAnswer look([&](QDialog& dialog) {
        shownText = child<QLineEdit>(dialog, "Edit1")->text();
        shownInFile = child<QCheckBox>(dialog, "CheckBox2")->isChecked();
        dialog.reject();
    });
    EXPECT_FALSE(form.ask(rec));
    ASSERT_TRUE(look.done());
    EXPECT_EQ(shownText, QStringLiteral("old"));
    EXPECT_FALSE(shownInFile);
}

TEST(FindDialog, TabOrder)
{
    FindDialog form;
    FindRequest rec;
    QStringList visited;
    ModalAnswer answer([&](QDialog& dialog) {
        child<QWidget>(dialog, "BitBtn1")->setFocus(Qt::TabFocusReason);
        visited << dialog.focusWidget()->objectName();
        // Five controls, five Tabs: starting from BitBtn1, the sixth name must be BitBtn1 again,
        // which proves that the ring closes.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            visited << dialog.focusWidget()->objectName();
        }
        dialog.reject();
    });
    form.ask(rec);
    ASSERT_TRUE(answer.done());
    EXPECT_EQ(visited, QStringList({"BitBtn1", "Edit1", "CheckBox1", "CheckBox2", "BitBtn2", "BitBtn1"}));
}

// Centred on the screen (not over its owner) at the first showing; a later
// showing keeps where the dialog was left.
TEST(FindDialog, CentredAtFirstShowingOnly)
{
    QWidget owner;
    // Small and in the corner: centring over the owner would put the dialog near (100, 75), away
    // from the centre of an ordinary screen.
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    FindDialog form(&owner);
    FindRequest rec;
    QPoint firstCentre;
    ModalAnswer first([&](QDialog& dialog) {
        firstCentre = dialog.frameGeometry().center();
        dialog.move(10, 20);
        dialog.reject();
    });
    form.ask(rec);
    ASSERT_TRUE(first.done());
    const QPoint screenCentre = form.screen()->geometry().center();
    // Sum of the offsets on both axes: one pixel of rounding on each gives 2 and passes, while (2,
    // 1) gives 3 and fails.
    EXPECT_LE((firstCentre - screenCentre).manhattanLength(), 2);

    QPoint secondPos;
    ModalAnswer second([&](QDialog& dialog) {
        secondPos = dialog.pos();
        dialog.reject();
    });
    form.ask(rec);
    ASSERT_TRUE(second.done());
    EXPECT_EQ(secondPos, QPoint(10, 20));
}

TEST(FindDialog, DesignedLayout)
{
    FindDialog form;
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(form.size(), QSize(180, 140));
    EXPECT_EQ(form.minimumSize(), QSize(180, 140));
    // pixelSize() is -1 for a font set in points, so this holds only for a size set in pixels,
    // like the rectangles below.
    EXPECT_EQ(form.font().pixelSize(), 13);
    // Rectangles are x, y, width, height inside the form: CheckBox2 ends at 56 + 17 = 73, above
    // the buttons at 80, and BitBtn2 ends at 88 + 83 = 171 of 180.
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Edit1", {0, 0, 169, 24}},     {"CheckBox1", {8, 32, 161, 17}}, {"CheckBox2", {8, 56, 161, 17}},
        {"BitBtn1", {0, 80, 81, 25}}, {"BitBtn2", {88, 80, 83, 25}},
    };
    for (const auto& c : controls) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
}

} // namespace
