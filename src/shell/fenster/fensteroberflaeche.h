// The main window's side of the notification paths (kernel/speicher/meldewege.h):
// what the window can show with the controls it has. Notifications whose
// controls belong to later parts keep their do-nothing defaults.
#pragma once

#include "kernel/speicher/meldewege.h"
#include "platform/steuerelemente/anzeigetakt.h"

#include <optional>
#include <vector>

class TFenster;

class Fensteroberflaeche : public Fortschrittsanzeige,
                           public Undoschalter,
                           public Auswahlfunktionen,
                           public Fensterbefehle,
                           public Rueckfragen
{
public:
    explicit Fensteroberflaeche(TFenster *fenster) : fenster_(fenster) {}

    // Fortschrittsanzeige
    void nachrichtenverarbeiten() override;
    void anzeigeauffrischen() override;
    void fortschrittzeigen(const QString &titel) override;
    void fortschrittsetzen(int32_t prozent) override;
    void fortschrittverbergen() override;
    void pause(int32_t millisekunden) override;
    void wartecursor(bool an) override;
    bool escgedrueckt() override;
    bool strgtastegehalten() override;
    void statustextsetzen(const QString &text) override;
    void statushinweiszeigen(const QString &text) override;
    void objektzaehlersetzen(const QString &text) override;
    void objektzaehlerverbergen() override;
    void fortschrittbeginnen() override;
    void bildaufbaufortschrittsetzen(int32_t prozent) override;
    void fortschrittbeenden() override;
    void rueckpufferzeigen() override;
    void hauptbefehlesperren(bool gesperrt) override;

    // Undoschalter
    void undoschalten(bool an) override;
    void redoschalten(bool an) override;

    // Auswahlfunktionen
    void bereichsfunktionenaktiv() override;
    void bereichsfunktioneninaktiv() override;
    void bitmapfunktionenaktiv() override;
    void bitmapfunktioneninaktiv() override;
    void einzelelementfunktionenaktiv() override;
    void einzelelementfunktioneninaktiv() override;
    void loeschenkurzbefehlsetzen() override;

    // Fortschrittsanzeige: the status-line readout
    void statusanzeigesetzen() override;


    // Rueckfragen
    int ladenabbruchfragen() override;
    void schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen) override;
    bool werteabfragen(const Werteabfrage &frage, double &wert) override;

    // Fensterbefehle
    void hauptfensterschliessen() override;
    void neustarten() override;

private:
    Anzeigetakt &takt(std::optional<Anzeigetakt> &t);

    TFenster *fenster_;
    // The paces of the two gauges and of the object counter, made when first
    // used.
    std::optional<Anzeigetakt> fortschrittstakt_, bildaufbautakt_, zaehlertakt_;
};

// The picture commands' rows that bitmapfunktionenaktiv enables while exactly
// one bitmap or fill bitmap is selected; bitmapfunktioneninaktiv disables them
// except "Farben1" (Farben bearbeiten), which follows the selection commands.
const std::vector<const char *> &bitmapbefehlsnamen();
