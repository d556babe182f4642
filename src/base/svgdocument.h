#pragma once

#include <QString>

class QXmlStreamWriter;

// Opens an SVG 1.1 document on xml (indented): the XML declaration and the
// svg element with its namespace, width, height and viewBox, left open for
// the drawing's elements.
void startSvgDocument(QXmlStreamWriter& xml, const QString& width, const QString& height, const QString& viewBox);
