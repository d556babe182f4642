#include "vendrelapplication.h"

#include "app/dialogprompts.h"

#include <QSettings>

#include <exception>

VendrelApplication::VendrelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vendrel"));
    keepQtDialogStateInMemory();
}

bool VendrelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showEscapedError(QString::fromStdString(error.what()));
    } catch (...) {
        showEscapedError(tr("Unknown error"));
    }
    return false;
}

void showEscapedError(const QString& message)
{
    DialogPrompts(QApplication::activeWindow()).showDefaultError(defaultErrorText(message));
}

// Qt's own dialogs keep their state (the file dialog's history and last
// folder, for one) in a settings file of their own, opened by organization
// name in the user's settings folder, beside the program's store. Such files
// are sent to a folder that can never be made (none can exist below a device
// file): Qt then reads nothing and its writes fail quietly, so the program's
// settings stay in its one store. The store names its file itself and is not
// affected.
void keepQtDialogStateInMemory()
{
    const QString nowhere = QStringLiteral("/dev/null/vendrel");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}
