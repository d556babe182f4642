#pragma once

#include "output/outlinegeometry.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPen>
#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class TemplateLayout;

// The choices for a template; kept between runs by the template dialog.
struct TemplateOptions {
    double chordMm = 200;
    double skinMm = 0;        // 0: no inset
    bool chordLine = true;
    bool grid = true;
};

// Everything the pages of one template show, at 1:1 in millimetres.
struct SectionTemplate {
    QString sectionName;
    std::optional<double> thicknessPercent; // printed for an Original section
    TemplateOptions options;
    Polygon outline;
    std::vector<Polygon> insets;

    // What must be on the pages: the outline and, when drawn, the chord line.
    QRectF contentBounds() const;
};

// The template of a section whose points are given as shown (an Original
// section already at its thickness), at the chosen chord: the section's own
// chord is drawn at that length, whatever units the points are listed in
// (see outlineAtChord). Throws OutputError for a chord or skin out of range,
// a skin that leaves nothing inside, or points that are no outline.
SectionTemplate makeSectionTemplate(const QString& sectionName, const std::vector<SectionPoint>& points,
                                    std::optional<double> thicknessPercent, const TemplateOptions& options);

// The pen of the outline; its stroke reaches half its width beyond the line
// on every side (round joins and caps), which measurements allow for.
inline constexpr double outlinePenMm = 0.25;

// The layout of the template on pages of the device's printable area.
TemplateLayout templateLayout(const SectionTemplate& sectionTemplate, const QPageLayout& pageLayout);

// Paints every page on a printer, PDF writer or preview, starting on the
// device's current page. Throws OutputError when the page is too small, when
// the template would take more pages than a template may have, or when the
// device cannot be painted on or refuses a new page.
void paintTemplate(QPagedPaintDevice& device, const SectionTemplate& sectionTemplate);

// The pages as a PDF document at 1200 dpi on the given page layout.
QByteArray templatePdf(const SectionTemplate& sectionTemplate, const QPageLayout& pageLayout);

// The paper, orientation and 10 mm margins a template PDF is made with.
// Throws OutputError for a paper name that QPageSize does not know.
QPageLayout templatePageLayout(const QString& paperName, bool landscape);

// The pieces every true-size page shares, for a painter whose units are
// millimetres of the printable area:
// a pen of a width in millimetres (round caps and joins),
QPen millimetrePen(const QColor& color, double widthMm, Qt::PenStyle style = Qt::SolidLine);
// the font of the page texts,
QFont templateFont(double points, bool bold = false);
// text laid out at the device's own resolution (a point size scaled by the
// millimetre transform would come out at the wrong size),
void drawTemplateText(QPainter& painter, const QRectF& rectMm, int flags, const QString& text, const QFont& font);
// and the 100 mm check bar in the layout's footer, a tick every 10 mm
// (longer at 0, 50 and 100 mm), for checking the printer's scale with a ruler.
void paintTemplateCheckBar(QPainter& painter, const TemplateLayout& layout);
