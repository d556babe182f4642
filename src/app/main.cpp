#include "app/mainwindow.h"
#include "app/splashscreen.h"
#include "app/vendrelapplication.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    VendrelApplication app(argc, argv);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    auto* splash = new SplashScreen;
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    auto* mainForm = new MainWindow;
    mainForm->setAttribute(Qt::WA_DeleteOnClose);

    splash->hide();
    delete splash;
    QGuiApplication::restoreOverrideCursor();
    mainForm->show();
    return app.exec();
}
