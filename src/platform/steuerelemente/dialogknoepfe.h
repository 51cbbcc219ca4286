// The push buttons of the dialogs: a German caption with its accelerator and
// the component name as object name, so tests and help mode find them.
#pragma once

#include <QPushButton>
#include <QString>

// A button that Enter in another control does not press (only a default
// button set with setDefault is pressed by Enter).
inline QPushButton *dialogknopf(QWidget *besitzer, const char *name, const char *text)
{
    auto *knopf = new QPushButton(QString::fromUtf8(text), besitzer);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setAutoDefault(false);
    return knopf;
}
