// The main window's side of the notification paths (kernel/speicher/meldewege.h):
// what the window can show with the controls it has. Notifications whose
// controls belong to later parts keep their do-nothing defaults.
#pragma once

#include "kernel/speicher/meldewege.h"
#include "platform/steuerelemente/anzeigetakt.h"

#include <optional>

class TFenster;

class Fensteroberflaeche : public Fortschrittsanzeige,
                           public Undoschalter,
                           public Auswahlfunktionen,
                           public Fensterbefehle,
                           public Eingabepanel,
                           public Zeichnungsanzeige,
                           public Rueckfragen,
                           public Plandateidienste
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

    // Eingabepanel: the coordinate entry panel, the tools' option panels
    void eingabepanelbeschriften() override;
    void werkzeugpanelsauffrischen() override;
    bool eingabepanelsichtbar() override;
    bool eingabefeldsichtbar(int schritt) override;
    void eingabefeldfokussieren(int schritt) override;
    bool ersterpunktfeldfokus() override;

    // Zeichnungsanzeige
    void figurzeichnen() override;
    void auswahlvorschauzeichnen(double dx, double dy) override;
    void rollbalkensetzen() override;
    void vollbild() override;
    void mauspunktzoomen(int32_t x, int32_t y, double faktor, bool hinein) override;
    void ausschnitteinpassen(double x1, double y1, double x2, double y2) override;
    QSize flaechengroesse() override;
    void pufferbildzeigen() override;
    void objektzeichnen(int32_t position) override;
    void hervorhebungstarten() override;
    void hervorhebungbeenden() override;
    void rahmenloeschen() override;
    void punktmarkenloeschen() override;
    void punktmarkenzeichnen() override;
    void griffpunktezeigen() override;
    void rahmenzeichnen() override;
    void rueckpufferzeigen() override;
    void hauptbefehlesperren(bool gesperrt) override;
    void fadenkreuzzeichnen(int32_t x, int32_t y) override;
    void fangkreuzzeichnen() override;
    Leinwand *flaechenleinwand() override;
    void flaecheanzeigen() override;
    // The line tools' pointer tracking.
    void cursorclip(bool an) override;
    bool zeigerimcursorbereich() override;
    void marker(double x, double y) override;
    // Every style picture drawn anew; an open line-style dialog shows the new patterns.
    void linienstilvorschauenzeichnen() override;
    // Red with the defect as its hint; without a defect the hint goes and
    // the corner takes back the colour it had before.
    void eckpanelsetzen(bool defekt, const QString &hinweis) override;

    // Rueckfragen
    int ladenabbruchfragen() override;
    void schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen) override;
    bool werteabfragen(const Werteabfrage &frage, double &wert) override;
    int blattwaehlen(const QStringList &namen) override;

    // Plandateidienste
    void notsicherungschreiben(const QString &dateiname) override;
    QString plandateinamelesen() override;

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
