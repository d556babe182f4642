#pragma once

#include <QWidget>

// The small window shown while the libraries are listed at start-up.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    SplashScreen();
};
