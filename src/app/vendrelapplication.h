#pragma once

#include <QApplication>

// The application object. Every handler of the main window catches its own
// errors; this is the last line that keeps an exception from ever crossing
// Qt's event loop: it is shown in the default error box and the program
// carries on with its next event.
class VendrelApplication : public QApplication {
    Q_OBJECT
public:
    VendrelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that escaped a handler in the default error box
// (captioned "Vendrel", error icon, one OK button, full-stop rule).
void showEscapedError(const QString& message);

// Qt's dialogs keep their state for the run only and write no settings file
// of their own; the program's settings live in its one store.
void keepQtDialogStateInMemory();
