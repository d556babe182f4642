#pragma once

#include <QCoreApplication>

// The shaping and measuring texts, translated in the context "Geometry".
class GeometryTexts {
    Q_DECLARE_TR_FUNCTIONS(Geometry)
};
