/*
 * Turns on indentation and writes the root element's start; as no child follows here, the caller
 * can still add attributes to the root, and must later end the element and the document itself.
 */
#include "base/svgdocument.h"

#include <QXmlStreamWriter>

void startSvgDocument(QXmlStreamWriter& xml, const QString& width, const QString& height, const QString& viewBox)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), width);
    xml.writeAttribute(QStringLiteral("height"), height);
    xml.writeAttribute(QStringLiteral("viewBox"), viewBox);
}
