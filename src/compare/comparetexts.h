#pragma once

#include <QCoreApplication>

// The comparison's texts outside its window, translated in the context "Compare".
class CompareTexts {
    Q_DECLARE_TR_FUNCTIONS(Compare)
};
