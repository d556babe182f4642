#pragma once

#include <QCoreApplication>

// The application's texts outside a QObject class, translated in the context "App".
class AppTexts {
    Q_DECLARE_TR_FUNCTIONS(App)
};

// The program's name in its window and message box captions (not translated).
inline const QString appTitle = QStringLiteral("Vendrel");
