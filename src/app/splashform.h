#pragma once

#include <QWidget>

// The small window shown while the libraries are listed at start-up.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    TSplashForm();
};
