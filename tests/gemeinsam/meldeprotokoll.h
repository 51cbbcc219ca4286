// A recording stand-in for the main window behind every notification
// interface: each call the logic makes is kept in order with its arguments as
// text, so a test reads back what it watches (the positions drawn, the status
// texts, how often the drawing was redrawn) without a fake of its own. The
// asking calls answer as the do-nothing defaults do unless the test sets an
// answer.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/speicher/meldewege.h"

// One call: the method's name and its arguments as text (numbers as
// QString::number, flags as "1" / "0").
struct Aufruf
{
    std::string name;
    QStringList argumente;
    // "name arg1 arg2 ..." for comparing whole sequences.
    std::string zeile() const;
};

// The slots of the registry, for putting the protocol into some of them.
enum class Meldeweg {
    fortschritt, undo, auswahl, ebenenmodus, blattmenue, ansichtsknoepfe, werkzeugknoepfe, fenster, werkzeugstart,
    objektinfo, ebenenlisten, stillisten, eingabepanel, textleiste, zeichnung, fragen, importfragen, drucker, plandatei,
    einstellungen, freihand, makro
};

class Meldeprotokoll : public Fortschrittsanzeige,
                       public Undoschalter,
                       public Auswahlfunktionen,
                       public Ebenenmodusknoepfe,
                       public Blattmenue,
                       public Ansichtsknoepfe,
                       public Werkzeugknoepfe,
                       public Fensterbefehle,
                       public Werkzeugstart,
                       public Objektinfodialoge,
                       public Ebenenlisten,
                       public Stillisten,
                       public Eingabepanel,
                       public Textleiste,
                       public Zeichnungsanzeige,
                       public Rueckfragen,
                       public Importfragen,
                       public Druckerwahl,
                       public Plandateidienste,
                       public Einstellungsspeicher,
                       public Freihandmaler,
                       public Makrodienste
{
public:
    std::vector<Aufruf> aufrufe;

    // Answers of the asking calls.
    int escab = -1;                  // Esc reads as down from this query on (0-based); -1 never
    bool strgtaste = false;          // strgtastegehalten
    bool ausschnittbeibehalten = false;
    int ladenabbruchantwort = 2;     // "Weiterladen"
    QString drucker;                 // druckername
    bool druckerwahlgelingt = false;
    QString plandateiname;           // plandateinamelesen
    std::optional<double> werteantwort; // werteabfragen: the typed value; none: "Abbrechen"
    int blattantwort = 0;            // blattwaehlen: the index of the chosen sheet
    bool profilangewendet = false;   // massprofilanwenden

    // Runs after every recorded call: for tests that act at a call (advance a
    // clock, note state at that moment, throw).
    std::function<void(const Aufruf &)> beiaufruf;

    // Puts this protocol into every slot of the registry; meldewegezuruecksetzen()
    // takes it out again.
    void anmelden();
    // Puts it only into the slots named, so a test on the real main window
    // watches those calls while the window keeps serving the others. The
    // destructor puts back what those slots held before.
    void anmelden(std::initializer_list<Meldeweg> wege);
    ~Meldeprotokoll() override;

    // How many calls of the method were made.
    int anzahl(std::string_view name) const;
    // Argument number 'argument' of every call of the method, as number or text.
    std::vector<int> zahlen(std::string_view name, int argument = 0) const;
    QStringList texte(std::string_view name, int argument = 0) const;
    // The first argument of the method's last call as a number; 'sonst' when never called.
    int letzte(std::string_view name, int sonst = -1) const;
    // All arguments of the method's last call; empty when never called.
    QStringList argumente(std::string_view name) const;
    // Every call as its zeile(), in order; only the named methods when given.
    std::vector<std::string> zeilen(const std::vector<std::string_view> &nur = {}) const;
    bool enthaelt(std::string_view zeile) const;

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
    void layoutansichtumschalten() override;

    // Werkzeugknoepfe
    void pipettezeigen(bool voll) override;
    void zoomknopfloesen() override;

    // Fensterbefehle
    void hauptfensterschliessen() override;
    void planteilaktivierenklick(uint8_t planteil) override;
    void folieaktivierenklick(uint8_t folie) override;
    void neustarten() override;

    // Werkzeugstart
    void pfeilaktiv() override;
    void clr() override;
    void startparameter() override;
    void cursormodusbeenden() override;
    void funktionsabbruch() override;
    // Objektinfodialoge: arguments entry, kind (the enum's number).
    void objektinfozeigen(int32_t eintrag, Objektinfo art) override;

    // Ebenenlisten, Stillisten, Eingabepanel, Textleiste
    void ansichtsreiterfuellen() override;
    void ansichtsreiterwaehlen(int reiter) override;
    void ansichtenmanageraktualisieren() override;
    void ansichtenmanagerzeilewaehlen(int zeile) override;
    void ebenenlistefuellen() override;
    void unterebenenlistefuellen() override;
    void ebenenmanageraktualisieren() override;
    void werkzeugpanelsauffrischen() override;
    void stiftlisteeintragsetzen(int stift, const QString &text) override;
    void stiftlisteauswaehlen() override;
    void linienstillisteauswaehlen() override;
    void schraffurlistefuellen() override;
    void fehlendeschraffurentfernt(const QString &name) override;
    void zeichnungstexturangemeldet(int32_t index) override;
    void palettezeichnen() override;
    void farbfelderzeigen() override;
    void textschriftzeigen(const QString &schrift, double hoehe) override;
    void eingabepanelbeschriften() override;

    // Zeichnungsanzeige
    void objektzeichnen(int32_t position) override;
    void figurzeichnen() override;
    void auswahlvorschauzeichnen(double dx, double dy) override;
    void rahmenloeschen() override;
    void punktmarkenloeschen() override;
    void punktmarkenzeichnen() override;
    void rahmenzeichnen() override;
    void griffpunktezeigen() override;
    void fadenkreuzzeichnen(int32_t x, int32_t y) override;
    void linienstilvorschauenzeichnen() override;
    void rollbalkensetzen() override;
    void vollbild() override;
    void mauspunktzoomen(int32_t x, int32_t y, double faktor, bool hinein) override;
    void ausschnitteinpassen(double x1, double y1, double x2, double y2) override;
    void eckpanelsetzen(bool defekt, const QString &hinweis) override;

    // Rueckfragen
    int ladenabbruchfragen() override;
    void schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen) override;
    // Arguments: caption, label, unit, minimum, maximum, proposal.
    bool werteabfragen(const Werteabfrage &frage, double &wert) override;

    // Importfragen
    // Arguments: the sheet names.
    int blattwaehlen(const QStringList &namen) override;

    // Druckerwahl
    QString druckername() override;
    bool druckerwaehlen(const QString &name) override;
    void druckformatabgleichen() override;

    // Plandateidienste
    void notsicherungschreiben(const QString &dateiname) override;
    QString plandateinamelesen() override;

    // Einstellungsspeicher
    void vermassungseinstellungenschreiben() override;

    // Freihandmaler (the canvas is not recorded)
    void freihandstrichzeichnen(Leinwand &leinwand, int8_t stift, uint32_t farbe, int16_t stil, double x1, double y1,
                                double x2, double y2) override;
    void punktreihezeichnen(Leinwand &leinwand, int32_t breite, double x1, double y1, double x2, double y2) override;
    void freihandbogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                               double radiusy, float startwinkel, float endwinkel, float drehwinkel, int16_t stil,
                               uint32_t farbe) override;
    void punktreihenbogenzeichnen(Leinwand &leinwand, int32_t breite, double mittex, double mittey, double radiusx,
                                  double radiusy, float startwinkel, float endwinkel, float drehwinkel) override;

    // Makrodienste
    void makrolaufanzeigen(bool werkzeugmakro) override;
    void makrolaufbeenden() override;
    void hinweiszeigen(const QString &text) override;
    void hinweisverbergen() override;
    void fortsetzen() override;
    void schrittzurueck() override;
    void schutzstatussetzen() override;
    void quelltextfortschritt(const QString &text) override;
    void editorbeiseite() override;
    void editorzurueck() override;
    void bildzeigen(const QString &titel, const QString &pfad) override;
    bool massprofilanwenden(const QString &pfad) override;

private:
    void melden(std::string name, QStringList argumente = {});
    // The registry as it was before anmelden(wege), restored on destruction.
    std::optional<TMeldewege> vorher_;
};
