#include "vendrelapplication.h"

#include "prompts.h"

#include <exception>

VendrelApplication::VendrelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vendrel"));
}

bool VendrelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showEscapedError(QString::fromStdString(error.what()));
    } catch (...) {
        showEscapedError(QStringLiteral("Unknown error"));
    }
    return false;
}

void showEscapedError(const QString& message)
{
    DialogPrompts().showDefaultError(QApplication::activeWindow(), defaultErrorText(message));
}
