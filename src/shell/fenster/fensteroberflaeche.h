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
                           public Ebenenmodusknoepfe,
                           public Blattmenue,
                           public Ansichtsknoepfe,
                           public Werkzeugknoepfe,
                           public Fensterbefehle,
                           public Listenanzeige,
                           public Rueckfragen,
                           public Plandateidienste,
                           public Einstellungsspeicher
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

    // Ebenenmodusknoepfe
    void planteilmodusknopfsetzen(uint8_t modus) override;
    void foliemodusknopfsetzen(uint8_t modus) override;

    // Blattmenue
    void heftrandmenuesetzen(bool an) override;
    void blattmenueeintragsetzen(int blatt, const QString &beschriftung, bool sichtbar) override;
    void blattmenuemarkieren(int blatt, bool markiert) override;
    void blattbefehleaktivieren() override;

    // Ansichtsknoepfe
    void ansichtsschalteranzeigen() override;
    bool bildausschnittbeibehalten() override;

    // Werkzeugknoepfe
    void pipettezeigen(bool voll) override;
    void zoomknopfloesen() override;

    // Listenanzeige
    // Every style picture drawn anew; an open line-style dialog shows the new patterns.
    void linienstilvorschauenzeichnen() override;
    void ansichtsreiterfuellen() override;
    void ansichtsreiterwaehlen(int reiter) override;
    void ansichtenmanageraktualisieren() override;
    void ansichtenmanagerzeilewaehlen(int zeile) override;
    void ebenenlistefuellen() override;
    void unterebenenlistefuellen() override;
    void stiftlisteeintragsetzen(int stift, const QString &text) override;
    void stiftlisteauswaehlen() override;
    void linienstillisteauswaehlen() override;
    void statusanzeigesetzen() override;
    // The hatch editor's pattern list, then the hatch list panel.
    void schraffurlistefuellen() override;
    void fehlendeschraffurentfernt(const QString &name) override;
    // The drawing's new texture picture as the texture list holds it, in an
    // opaque bitmap (zeichnungstexturbildsetzen).
    void zeichnungstexturangemeldet(int32_t index) override;
    void massprofillistesetzen(const QStringList &namen, int index) override;
    // The colour column's fields and palette.
    void farbfelderzeigen() override;
    void palettezeichnen() override;
    void textschriftzeigen(const QString &schrift, double hoehe) override;
    // The coordinate entry panel.
    void eingabepanelbeschriften() override;
    // The layer manager's grid and scale label, while it is shown.
    void ebenenmanageraktualisieren() override;
    void werkzeugpanelsauffrischen() override;
    void werkzeugpanelsneumalen() override;
    bool eingabepanelsichtbar() override;
    bool eingabefeldsichtbar(int schritt) override;
    void eingabefeldfokussieren(int schritt) override;
    bool ersterpunktfeldfokus() override;

    // Rueckfragen
    int ladenabbruchfragen() override;
    void schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen) override;
    bool werteabfragen(const Werteabfrage &frage, double &wert) override;
    int blattwaehlen(const QStringList &namen) override;

    // Plandateidienste
    void notsicherungschreiben(const QString &dateiname) override;
    QString plandateinamelesen() override;

    // Einstellungsspeicher
    void vermassungseinstellungenschreiben() override;

    // Fensterbefehle
    void hauptfensterschliessen() override;
    void layoutansichtumschalten() override;
    void clr() override;
    void pfeilaktiv() override;
    void planteilaktivierenklick(uint8_t planteil) override;
    void folieaktivierenklick(uint8_t folie) override;
    void neustarten() override;
    void startparameter() override;

private:
    Anzeigetakt &takt(std::optional<Anzeigetakt> &t);

    TFenster *fenster_;
    // The paces of the two gauges and of the object counter, made when first
    // used.
    std::optional<Anzeigetakt> fortschrittstakt_, bildaufbautakt_, zaehlertakt_;
};
