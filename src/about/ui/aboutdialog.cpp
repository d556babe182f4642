/*
 * Builds the About box from child widgets placed by hand on a fixed design grid, and handles its
 * clicks and keys. Both pictures are painted in code. The constructor sets the size first, because
 * the picture and the labels take their width from the dialog and the centring uses its rectangle.
 * Once the labels exist, one font size is fitted for them together. Clicks on the two links arrive
 * through an event filter, which hands the label on to be opened; the address used is the label's
 * own text, so what is shown and what is opened stay the same.
 */
#include "about/ui/aboutdialog.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <cmath>

namespace {

// The box is laid out in pixels of a 120 dpi design and shown at 96 dpi.
constexpr qreal DesignScale = 96.0 / 120.0;
constexpr int DesignWidth = 525;
constexpr int DesignHeight = 257;
constexpr int DesignLabelFont = 17;
// Already in shown pixels, unlike the design values above, so it does not go through scaled().
constexpr int MinimumLabelFont = 9;

// Each design value is rounded by itself, and the rows still meet: the note at 52 with height 80
// ends at 42 + 64 = 106, and the next label's 132 gives 105.6, rounded to 106.
int scaled(int designPixels)
{
    return qRound(designPixels * DesignScale);
}

const QColor Navy(0x00, 0x00, 0x80);
const QColor LinkBlue(0x00, 0x00, 0xFF);

// A small cambered section, the picture at the top of the box.
QPixmap sectionPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainterPath upper;
    QPainterPath lower;
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        // Squaring packs the points near the nose, where the outline bends most: the first step is
        // 0.000625 long, the last about 0.049.
        const qreal x = std::pow(static_cast<qreal>(i) / steps, 2.0);
        // Half the thickness by the NACA four-digit formula, for a section 24% thick. The five
        // coefficients add up to zero, so top and bottom meet at x = 1.
        const qreal half = 5 * 0.24 * (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x
                                       + 0.2843 * x * x * x - 0.1036 * x * x * x * x);
        // A parabola, zero at both ends and highest at mid-chord: 0.24 * 0.5 * 0.5 = 0.06.
        const qreal camber = 0.24 * x * (1 - x);
        const QPointF top(x, camber + half);
        const QPointF bottom(x, camber - half);
        if (i == 0) {
            upper.moveTo(top);
            lower.moveTo(bottom);
        } else {
            upper.lineTo(top);
            lower.lineTo(bottom);
        }
    }
    QPainterPath outline = upper;
    // The lower side is appended from tail to nose, so that the outline runs round the section
    // once.
    outline.connectPath(lower.toReversed());
    outline.closeSubpath();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(1, size / 2.0);
    // Leaves one pixel free at either end of the chord: at size 26, x runs from 1 to 25. The
    // negative factor is needed because y grows downwards in a pixmap.
    painter.scale(size - 2, -(size - 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Navy);
    painter.drawPath(outline);
    return picture;
}

// The red check mark of the close button; QIcon greys it out when disabled.
QPixmap checkMarkPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, size / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(0.15 * size, 0.55 * size), QPointF(0.4 * size, 0.8 * size),
                                    QPointF(0.85 * size, 0.2 * size)}));
    return picture;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    // QLabel draws its text in the WindowText role; changing a copy of the palette keeps the
    // label's other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("Vendrel Version 1.3"));
    setFixedSize(scaled(DesignWidth), scaled(DesignHeight));
    buildImage();
    buildLabels();
    buildButton();
    centreOnScreen();
}

QString AboutDialog::contributionAddress()
{
    return QStringLiteral("https://example.org/vendrel/contribute");
}

QString AboutDialog::homeAddress()
{
    return QStringLiteral("https://example.org/vendrel");
}

QString AboutDialog::mailAddress()
{
    return QStringLiteral("vendrel@example.org");
}

void AboutDialog::buildImage()
{
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    const QPixmap picture = sectionPicture(scaled(32));
    picture_->setPixmap(picture);
    picture_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture_->setGeometry(0, 0, width(), picture.height());
}

QLabel* AboutDialog::addLabel(const char* objectName, const QString& text, int designTop, int designHeight)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(0, scaled(designTop), width(), scaled(designHeight));
    return label;
}

void AboutDialog::buildLabels()
{
    titleLabel_ = addLabel("Label1", tr("Kelfarn Version 1.3."), 32, 20);
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    titleLabel_->setFont(bold);
    setTextColour(titleLabel_, Navy);

    noteLabel_ = addLabel("Label2",
                          tr("   Program Kelfarn free. If you like our program you may pay $10. Your money "
                             "will be used on the most further development of program Kelfarn. You can "
                             "contribute an amount of $10 for Kelfarn at the following URL:"),
                          52, 80);
    noteLabel_->setWordWrap(true);

    // The two blanks only indent the text; openLinkOf() trims them before it makes the URL.
    contributionLink_ = addLabel("Label3", QStringLiteral("  ") + contributionAddress(), 132, 20);
    setTextColour(contributionLink_, LinkBlue);
    homeCaption_ = addLabel("Label4", tr("  More info our project :"), 152, 20);
    homeLink_ = addLabel("Label5", QStringLiteral("  ") + homeAddress(), 172, 20);
    setTextColour(homeLink_, LinkBlue);
    mailLabel_ = addLabel("Label6", tr("  Plese send mail to : %1").arg(mailAddress()), 192, 20);

    contributionLink_->installEventFilter(this);
    homeLink_->installEventFilter(this);
    // Must come last: it measures the wrapped note and sets the font of all six labels.
    fitLabelFont();
}

// The labels share one font size: the designed one, or smaller where the
// system's face is wider than the designed one and the paragraph would not
// fit its area otherwise.
void AboutDialog::fitLabelFont()
{
    int pixelSize = scaled(DesignLabelFont);
    // Tries 14 (17 * 0.8 = 13.6, rounded) down to 10 against the note's height of 64. If none
    // fits, the loop ends at 9, which is used without a check.
    for (; pixelSize > MinimumLabelFont; --pixelSize) {
        QFont font = noteLabel_->font();
        font.setPixelSize(pixelSize);
        noteLabel_->setFont(font);
        if (noteLabel_->heightForWidth(noteLabel_->width()) <= noteLabel_->height())
            break;
    }
    for (QLabel* label : {titleLabel_, noteLabel_, contributionLink_, homeCaption_, homeLink_, mailLabel_}) {
        // Starting from each label's own font keeps the title bold.
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
}

void AboutDialog::buildButton()
{
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("BitBtn1"));
    closeButton_->setIcon(QIcon(checkMarkPicture(scaled(24))));
    closeButton_->setIconSize(QSize(scaled(24), scaled(24)));
    closeButton_->setGeometry(scaled(5), scaled(229), scaled(516), scaled(29));
    closeButton_->setDefault(true);
    closeButton_->setFocus();
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::centreOnScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // On a 1920 x 1080 area at the origin, the 420 x 206 box goes to (959 - 209, 539 - 102) =
    // (750, 437). The window frame is not counted.
    move(screen->availableGeometry().center() - rect().center());
}

void AboutDialog::openLinkOf(QObject* sender)
{
    const auto* label = qobject_cast<const QLabel*>(sender);
    if (!label)
        return;
    QDesktopServices::openUrl(QUrl(label->text().trimmed()));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == contributionLink_ || watched == homeLink_) && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        // The label pressed also gets the release when the pointer has left it, so this test lets
        // the user drag off a link to cancel the click.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            openLinkOf(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the box; only the button and the title bar do.
    if (event->matches(QKeySequence::Cancel)) {
        // QDialog would reject the dialog on this key, so the base class must not see it. Other
        // keys still reach it, such as Enter for the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
