// The main window's side of a macro run: the panel "Makro läuft..." with its
// stop button, the hint panel of SHOWHINT, the one-shot timer that resumes
// a macro after the click it waited for, and what the macro language asks
// of the layers above it (symbol files, dimension profiles, symbol
// information, the parts list, the question and picture boxes).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "kernel/speicher/meldewege.h"

class QTimer;
class TFenster;

// Builds the macro panel (hidden) with "MakroAbbruchbutton", the hint panel
// "Hintpanel" (hidden) and the resume timer.
void makrofensteranlegen(TFenster &fenster);

class Makrooberflaeche : public Makrodienste
{
public:
    explicit Makrooberflaeche(TFenster *fenster) : fenster_(fenster) {}

    void makrolaufanzeigen(bool werkzeugmakro) override;
    void makrolaufbeenden() override;
    void hinweiszeigen(const QString &text) override;
    void hinweisverbergen() override;
    void fortsetzen() override;
    void schrittzurueck() override;
    void schutzstatussetzen() override;
    int funktionstasteabfragen() override;
    void makrozaehlerzeigen() override;
    void quelltextfortschritt(const QString &text) override;
    void editorbeiseite() override;
    void editorzurueck() override;
    QString eingabefragen(const QString &frage) override;
    void bildzeigen(const QString &titel, const QString &pfad) override;
    bool massprofilanwenden(const QString &pfad) override;

private:
    TFenster *fenster_;
};

// F2 .. F12 pressed on the main window: remembered for GETFKEY.
void funktionstastemerken(int nummer);
