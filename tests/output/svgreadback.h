#pragma once

#include "output/outlinegeometry.h"

#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

// Reading an outline file back with an XML parser, as another program would.

// What a reader finds in an outline file: the size of the document and its
// closed outlines in millimetres, y upwards.
struct ReadBack {
    QString width, height;          // as written, with their unit
    QRectF viewBox;
    std::vector<Polygon> outlines;
    std::vector<QString> layers;    // DXF only
    int units = 0;                  // DXF $INSUNITS
    bool allClosed = true;
};

// "M x,y L x,y ... Z": the corners, with y turned upwards again.
inline Polygon pathCorners(const QString& data, bool* closed)
{
    Polygon corners;
    static const QRegularExpression pair(QStringLiteral("([-0-9.eE+]+),([-0-9.eE+]+)"));
    for (auto match = pair.globalMatch(data); match.hasNext();) {
        const auto m = match.next();
        corners.emplace_back(m.captured(1).toDouble(), -m.captured(2).toDouble());
    }
    *closed = data.trimmed().endsWith(QLatin1Char('Z'));
    return corners;
}

inline ReadBack readSvg(const QByteArray& svg)
{
    ReadBack result;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg")) {
            result.width = xml.attributes().value("width").toString();
            result.height = xml.attributes().value("height").toString();
            const QStringList box = xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
            if (box.size() == 4)
                result.viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
        } else if (xml.name() == QLatin1String("path")) {
            bool closed = false;
            result.outlines.push_back(pathCorners(xml.attributes().value("d").toString(), &closed));
            result.allClosed = result.allClosed && closed;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return result;
}

