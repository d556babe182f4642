#pragma once

#include <QCoreApplication>

// The texts of the polars' core (settings, XFOIL runs, charts, --polar), translated in the context "Polars".
class PolarsTexts {
    Q_DECLARE_TR_FUNCTIONS(Polars)
};

// The failure of a run that was cancelled: one text, so that the engine, the
// runs and the windows that compare it agree in every language.
inline QString cancelledText() { return PolarsTexts::tr("cancelled"); }
