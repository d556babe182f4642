/*
 * Checks the About box as its user meets it: first the texts, stacking, proportions and colours of
 * its widgets, then what clicks and keys do. The fixture sends the http, https and mailto schemes
 * to a recorder, so that a click on a link leaves a URL in a list instead of starting a browser.
 * GoogleTest builds the fixture anew for each test, so the form is fresh and the list empty at the
 * start.
 */
#include "about/ui/aboutdialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>

namespace {

// Catches what the About box hands to the browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Called by its name through the meta-object, so it must stay a slot that takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

class AboutFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handlers hold for the whole process, which is why TearDown() takes the same three
        // schemes off again.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        form.show();
        // The tests read geometry and send clicks, so the form has to be laid out and on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QLabel* label(const char* name) const { return form.findChild<QLabel*>(name); }

    // Declared before the form, so it is built first and destroyed last.
    UrlRecorder recorder;
    AboutDialog form;
};

struct LabelCase {
    const char* name;
    const char* text;
};

// Listed from top to bottom, an order the stacking test relies on. The texts are compared exactly,
// leading spaces and spelling included.
const LabelCase labelCases[] = {
    {"Label1", "Kelfarn Version 1.3."},
    {"Label2", "   Program Kelfarn free. If you like our program you may pay $10. Your money will be used on "
               "the most further development of program Kelfarn. You can contribute an amount of $10 for "
               "Kelfarn at the following URL:"},
    {"Label3", "  https://example.org/vendrel/contribute"},
    {"Label4", "  More info our project :"},
    {"Label5", "  https://example.org/vendrel"},
    {"Label6", "  Plese send mail to : vendrel@example.org"},
};

TEST_F(AboutFormTest, ShowsItsTextsStackedInOrder)
{
    EXPECT_EQ(form.windowTitle(), "Vendrel Version 1.3");
    const auto* image = label("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
    // QRect::bottom() is the last row inside the rectangle: an image at top 0 and 50 high ends at
    // 49, and the next label must start at 50.
    int nextTop = image->geometry().bottom() + 1;
    for (const LabelCase& c : labelCases) {
        SCOPED_TRACE(c.name);
        const QLabel* shown = label(c.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), c.text);
        EXPECT_EQ(shown->geometry().top(), nextTop);
        EXPECT_EQ(shown->geometry().width(), form.width());
        nextTop = shown->geometry().bottom() + 1;
    }
    const auto* button = form.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(button, nullptr);
    // Strictly greater, so at least one free row lies between the last label and the button.
    EXPECT_GT(button->geometry().top(), nextTop);
    EXPECT_LE(button->geometry().bottom(), form.height());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->isDefault());
}

TEST_F(AboutFormTest, KeepsTheDesignProportions)
{
    // Ratios are compared, not pixels, so the form may be scaled as a whole. In a form 514 high
    // the button's top may lie from 453 to 463.
    EXPECT_NEAR(static_cast<double>(form.width()) / form.height(), 525.0 / 257.0, 0.01);
    const QRect button = form.findChild<QPushButton*>("BitBtn1")->geometry();
    EXPECT_NEAR(static_cast<double>(button.top()) / form.height(), 229.0 / 257.0, 0.01);
    EXPECT_NEAR(static_cast<double>(button.width()) / form.width(), 516.0 / 525.0, 0.01);
}

TEST_F(AboutFormTest, LinksAreBlueAndTheHeadingNavyAndBold)
{
    EXPECT_EQ(label("Label3")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(label("Label5")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The colour alone marks a link: no underline and no hand cursor.
    EXPECT_FALSE(label("Label3")->font().underline());
    EXPECT_EQ(label("Label3")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_TRUE(label("Label1")->font().bold());
    EXPECT_TRUE(label("Label1")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label("Label2")->wordWrap());
}

struct ClickCase {
    const char* name;
    const char* opened;   // empty: the click opens nothing
};

class AboutFormClick : public AboutFormTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(AboutFormClick, OnlyTheLinkLabelsOpenTheirAddress)
{
    QTest::mouseClick(label(GetParam().name), Qt::LeftButton);
    // Tests the first character, which is the terminator when nothing is to open.
    if (*GetParam().opened) {
        ASSERT_EQ(recorder.urls.size(), 1);
        EXPECT_EQ(recorder.urls.front(), QUrl(GetParam().opened));
    } else {
        EXPECT_TRUE(recorder.urls.isEmpty());
    }
    EXPECT_TRUE(form.isVisible());
}

// Label6 shows a mail address but opens nothing; a mailto link would be caught, as the fixture
// records that scheme too. The label's name becomes the test's name, so each may appear just once.
INSTANTIATE_TEST_SUITE_P(Labels, AboutFormClick,
                         ::testing::Values(ClickCase{"Label3", "https://example.org/vendrel/contribute"},
                                           ClickCase{"Label5", "https://example.org/vendrel"},
                                           ClickCase{"Label1", ""}, ClickCase{"Label2", ""},
                                           ClickCase{"Label4", ""}, ClickCase{"Label6", ""},
                                           ClickCase{"Image1", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutFormTest, RightClickOnALinkOpensNothing)
{
    QTest::mouseClick(label("Label3"), Qt::RightButton);
    EXPECT_TRUE(recorder.urls.isEmpty());
}

TEST_F(AboutFormTest, EscapeDoesNotCloseButEnterAcceptsAsTheButtonDoes)
{
    QSignalSpy finished(&form, &QDialog::finished);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(finished.count(), 0);

    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(finished.count(), 1);
    // The first argument of the first signal is the dialog's result code.
    EXPECT_EQ(finished.front().front().toInt(), QDialog::Accepted);

    // Enter has left the result at Accepted; it is set back so that the check below proves what
    // the button does.
    form.setResult(QDialog::Rejected);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace

#include "aboutdialog_test.moc"
