// The program in German and French: the texts change with the language,
// the files it writes do not, and the German texts fit the windows.

#include "about/ui/aboutdialog.h"
#include "app/language.h"
#include "app/mainmenu.h"
#include "geometry/ui/modifywindow.h"
#include "library/sectionfile.h"
#include "library/ui/finddialog.h"
#include "output/outlinefiles.h"
#include "output/ui/templatedialog.h"
#include "settings/ui/optionsdialog.h"
#include "support/mainwindowfixture.h"
#include "support/scriptedprompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace {

// Speaks language for the life of the object, with the locale of its
// desktop (numbers shown with its decimal separator); English and the C
// locale again afterwards.
class Speaking {
public:
    explicit Speaking(const QString& language)
    {
        if (language == QStringLiteral("de")) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the system has it
        } else if (language == QStringLiteral("fr")) {
            QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
            std::setlocale(LC_ALL, "fr_FR.UTF-8");
        }
        chosen_ = installTranslations(language);
    }
    ~Speaking()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
    QString chosen() const { return chosen_; }

private:
    QString chosen_;
};

const std::vector<SectionPoint> kSection{{1, 0.00126L},  {0.5L, 0.0781L}, {0.0125L, 0.0189L}, {0, 0},
                                         {0.0125L, -0.0177L}, {0.5L, -0.0295L}, {1, -0.00126L}};

// What the program writes into files, made while speaking language.
QByteArray filesWritten(const QString& language)
{
    const Speaking speaking(language);
    QTemporaryDir folder;
    const NativePath section = NativePath::fromText(folder.filePath(QStringLiteral("w.dat")));
    writeSectionFile(section, "Wing 12.5", kSection);
    QFile written(section.text());
    written.open(QIODevice::ReadOnly);
    QByteArray all = written.readAll();

    const OutlineDrawing drawing = makeOutlineDrawing(QStringLiteral("Wing 12.5"), kSection, 187.5, 1.5);
    all += outlineSvg(drawing) + outlineDxf(drawing);

    // A window's kept settings: the numbers of its controls.
    const QString storePath = folder.filePath(QStringLiteral("Dovrain.ini"));
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    {
        ModifyWindow window{NativePath(), NativePath()};
        window.show();
        window.findChild<QDoubleSpinBox*>(QStringLiteral("gap"))->setValue(0.75);
        window.findChild<QDoubleSpinBox*>(QStringLiteral("flapAngle"))->setValue(-12.5);
        window.close(); // kept as it closes
    }
    QFile store(storePath);
    store.open(QIODevice::ReadOnly);
    return all + store.readAll();
}

TEST(Language, FilesAreWrittenTheSameInEveryLanguage)
{
    const QByteArray settingsHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray inC = filesWritten(QStringLiteral("en"));
    ASSERT_TRUE(inC.contains("0.75") && inC.contains("-12.5") && inC.contains("187.5")) << "the numbers were written";
    EXPECT_EQ(filesWritten(QStringLiteral("de")), inC);
    EXPECT_EQ(filesWritten(QStringLiteral("fr")), inC);
    qputenv("XDG_CONFIG_HOME", settingsHome);
}

// The main window's menus speak the language chosen, the kept misspelling
// mended in the translations, the name "Kelfarn" kept.
TEST(Language, MenusSpeakTheLanguageChosen)
{
    const struct {
        const char* language;
        const char* sectionMenu;
        const char* about;
    } cases[] = {
        {"de", "&Information", "Ü&ber"},
        {"fr", "&Informations", "À &propos"},
        {"en", "&Informatoin", "&About"},
    };
    for (const auto& c : cases) {
        const Speaking speaking(QString::fromUtf8(c.language));
        SCOPED_TRACE(c.language);
        EXPECT_EQ(speaking.chosen(), QString::fromUtf8(c.language));
        QMenuBar bar;
        const MainMenu menu = buildMainMenu(bar);
        EXPECT_EQ(menu.fileMenu->title(), QStringLiteral("Kel&farn"));
        EXPECT_EQ(menu.sectionMenu->title(), QString::fromUtf8(c.sectionMenu));
        EXPECT_EQ(menu.about->text(), QString::fromUtf8(c.about));
        EXPECT_EQ(menu.sectionMenu->objectName(), QStringLiteral("Change1")); // names are not texts
    }
}

// Labels, buttons and group titles squeezed below the width their text
// needs, named with that text.
std::string cutTexts(const QWidget& window)
{
    QStringList cut;
    const auto check = [&](const QWidget* widget, const QString& text) {
        if (widget->isVisibleTo(&window) && !text.isEmpty() && widget->minimumSizeHint().width() > widget->width())
            cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)")
                       .arg(widget->metaObject()->className(), text)
                       .arg(widget->width())
                       .arg(widget->minimumSizeHint().width());
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap())
            check(label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        check(group, group->title());
    return cut.join(QStringLiteral("; ")).toStdString();
}

std::string cutTextsShown(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::string cut = cutTexts(window);
    window.close();
    return cut;
}

class GermanLayout : public MainWindowFixture {};

// Every window at its default size under German shows its labels and
// buttons whole (German texts run longest).
TEST_F(GermanLayout, EveryWindowShowsItsTextsWhole)
{
    const Speaking speaking(QStringLiteral("de"));
    MainWindow& main = open();
    EXPECT_EQ(cutTexts(main), "");
    for (const char* command : {"Modify1", "Compare1", "Findbyfigures1", "Polars1", "Ribset1"}) {
        SCOPED_TRACE(command);
        QAction* shows = action(command);
        ASSERT_NE(shows, nullptr);
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        shows->trigger();
        QCoreApplication::processEvents();
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (!before.contains(shown) || (shown != &main && shown->isVisible())) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
                EXPECT_EQ(cutTexts(*shown), "") << shown->objectName().toStdString();
                shown->close();
            }
    }
    OptionsDialog options;
    EXPECT_EQ(cutTextsShown(options), "");
    AboutDialog about;
    EXPECT_EQ(cutTextsShown(about), "");
    FindDialog find;
    EXPECT_EQ(cutTextsShown(find), "");
    ScriptedPrompts::Log answers;
    ScriptedPrompts prompts(&answers);
    TemplateDialog templateDialog(QStringLiteral("NACA 2412"), kSection, std::nullopt, prompts);
    EXPECT_EQ(cutTextsShown(templateDialog), "");
}

} // namespace
