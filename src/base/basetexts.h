#pragma once

#include <QCoreApplication>

// The helpers' texts outside a class of their own, translated in the context
// "BaseTexts": the class's own name, which is also the context lupdate gives a
// call it reads without this header. Call it as
// ::Name::tr("..."): with the leading :: lupdate places the text from any
// namespace or member function.
class BaseTexts {
    Q_DECLARE_TR_FUNCTIONS(BaseTexts)
};
