#pragma once

#include <QCoreApplication>

// The texts of templates and outlines outside a QObject class, translated in the context "Output".
class OutputTexts {
    Q_DECLARE_TR_FUNCTIONS(Output)
};
