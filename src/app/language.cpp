#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace {

// The language given when it is one of the program's, else the first of
// the system's languages that is; English when none is.
QString chosenLanguage(const QString& language)
{
    if (kProgramLanguages.contains(language))
        return language;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString code = name.left(2).toLower();
        if (kProgramLanguages.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

bool installTranslator(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString languageArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        if (argument == option)
            return arguments.value(i + 1);
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
    }
    return {};
}

QString installTranslations(const QString& language)
{
    // Qt sets the C library's locale from the environment; numbers that the
    // C library formats or reads stay in the C form whatever the language.
    std::setlocale(LC_NUMERIC, "C");
    const QString chosen = chosenLanguage(language);
    if (chosen == QStringLiteral("en"))
        return chosen;
    // Qt's own dialogs (file, print, message boxes' buttons) from Qt's translations, when installed.
    installTranslator(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!installTranslator(QStringLiteral("vendrel_") + chosen, QStringLiteral(":/i18n")))
        return QStringLiteral("en");
    return chosen;
}
