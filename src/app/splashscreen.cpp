#include "splashscreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A 48 x 64 picture in a few plain colours: a wing section over a grid.
QPixmap splashPicture()
{
    QPixmap picture(48, 64);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 128));
    for (int y = 8; y < 64; y += 14)
        painter.drawLine(0, y, 47, y);
    QPainterPath outline;
    outline.moveTo(44, 32);
    outline.cubicTo(30, 22, 10, 20, 4, 30);
    outline.cubicTo(8, 38, 30, 38, 44, 32);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 128, 128));
    painter.setPen(Qt::black);
    painter.drawPath(outline);
    painter.setPen(Qt::red);
    painter.drawLine(0, 32, 47, 32);
    return picture;
}
}

// An ordinary window to the window manager, so that it gets a frame with a
// caption bar, of a fixed size. Qt asks the window manager to restrict the
// window's functions only when some button is named; naming the close
// button alone is what takes minimize and maximize off the caption bar
// (window managers such as Openbox keep a close button in any case).
SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Kelfarn"));
    setFixedSize(104, 94);
    setStyleSheet(QStringLiteral("SplashScreen { background: white; }"));
    setAttribute(Qt::WA_StyledBackground);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image2"));
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(splashPicture());
    image->setFixedHeight(78);

    auto* label = new QLabel(tr("Loading ..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(16);
    label->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; font-family: 'MS Sans Serif'; font-size: 13px; background: transparent;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(image);
    layout->addWidget(label);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
