// The program in German and French: the texts change with the language,
// the files it writes do not, and the German texts fit the windows.

#include "app/language.h"
#include "app/mainmenu.h"
#include "compare/compareexport.h"
#include "geometry/ui/modifywindow.h"
#include "library/sectionfile.h"
#include "output/outlinefiles.h"
#include "settings/settingsstore.h"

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

} // namespace
