// The main window's side of a macro run: the panel "Makro läuft..." with its
// stop button, the hint panel of SHOWHINT, the one-shot timer that resumes
// a macro after the click it waited for, and the window's undo, protection,
// editor and the two forms a macro asks for (the picture box, a dimension
// profile applied through the dimension dialog).
#pragma once

#include <QString>

#include "kernel/speicher/meldewege.h"

class QTimer;

// Builds the macro panel (hidden) with "MakroAbbruchbutton", the hint panel
// "Hintpanel" (hidden) and the resume timer.
void makrofensteranlegen();

class Makrooberflaeche : public Makrodienste
{
public:
    void makrolaufanzeigen(bool werkzeugmakro) override;
    void makrolaufbeenden() override;
    void hinweiszeigen(const QString &text) override;
    void hinweisverbergen() override;
    void fortsetzen() override;
    void schrittzurueck() override;
    void schutzstatussetzen() override;
    void makrozaehlerzeigen() override;
    void quelltextfortschritt(const QString &text) override;
    void editorbeiseite() override;
    void editorzurueck() override;
    void bildzeigen(const QString &titel, const QString &pfad) override;
    bool massprofilanwenden(const QString &pfad) override;
};
