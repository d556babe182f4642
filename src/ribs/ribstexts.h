#pragma once

#include <QCoreApplication>

// The rib set's texts a user reads (errors of a panel file, of the layout),
// translated in the context "RibsTexts": the class's own name, which is also
// the context lupdate gives a call it reads without this header. Call it as
// ::RibsTexts::tr("...") so that lupdate places the text from any namespace or
// member function. Labels written into PDF, DXF and SVG files stay untranslated.
class RibsTexts {
    Q_DECLARE_TR_FUNCTIONS(RibsTexts)
};
