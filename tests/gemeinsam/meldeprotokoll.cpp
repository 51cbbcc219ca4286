/*
 * Turns calls on the notification interfaces into name-and-text records and answers a test's
 * questions about them. anmelden() points registry slots at the object; from then on each
 * interface method formats its arguments with zahl() and flag() and hands them to melden(), which
 * appends to aufrufe and then runs beiaufruf. Methods with a return value read their answer from a
 * public field after that, so the callback can still change it. The query methods work on aufrufe
 * alone, so a test that clears the vector starts counting afresh. The destructor undoes a
 * registration only if it was made with a list of slots.
 */
#include "gemeinsam/meldeprotokoll.h"

#include <algorithm>

namespace {

// Integers go through double as well, and QString::number(double) writes six significant digits:
// 40 becomes "40", 4940.1234 becomes "4940.12" and 1234567 becomes "1.23457e+06". Expected texts
// in tests have to be written in this form.
QString zahl(double wert) { return QString::number(wert); }
QString flag(bool an) { return an ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// The arguments are joined with single blanks and without quoting, so an argument "a b" reads the
// same as two arguments "a" and "b". A call without arguments gives the bare name; an empty
// argument still adds its blank.
std::string Aufruf::zeile() const
{
    std::string z = name;
    for (const QString &a : argumente)
        z += " " + a.toStdString();
    return z;
}

namespace {

// Calls f with the member pointer of the slot.
template <typename F>
void wegeanwenden(Meldeweg weg, F &&f)
{
    // Each slot has its own interface type, so the member pointers have different types and f must
    // be a generic callable, instantiated once per case. There is no default branch: a new
    // enumerator without a case here would be passed over without any call of f.
    switch (weg) {
    case Meldeweg::fortschritt: f(&TMeldewege::fortschritt); break;
    case Meldeweg::undo: f(&TMeldewege::undo); break;
    case Meldeweg::auswahl: f(&TMeldewege::auswahl); break;
    case Meldeweg::ebenenmodus: f(&TMeldewege::ebenenmodus); break;
    case Meldeweg::blattmenue: f(&TMeldewege::blattmenue); break;
    case Meldeweg::ansichtsknoepfe: f(&TMeldewege::ansichtsknoepfe); break;
    case Meldeweg::werkzeugknoepfe: f(&TMeldewege::werkzeugknoepfe); break;
    case Meldeweg::fenster: f(&TMeldewege::fenster); break;
    case Meldeweg::werkzeugstart: f(&TMeldewege::werkzeugstart); break;
    case Meldeweg::objektinfo: f(&TMeldewege::objektinfo); break;
    case Meldeweg::ebenenlisten: f(&TMeldewege::ebenenlisten); break;
    case Meldeweg::stillisten: f(&TMeldewege::stillisten); break;
    case Meldeweg::eingabepanel: f(&TMeldewege::eingabepanel); break;
    case Meldeweg::textleiste: f(&TMeldewege::textleiste); break;
    case Meldeweg::zeichnung: f(&TMeldewege::zeichnung); break;
    case Meldeweg::fragen: f(&TMeldewege::fragen); break;
    case Meldeweg::importfragen: f(&TMeldewege::importfragen); break;
    case Meldeweg::drucker: f(&TMeldewege::drucker); break;
    case Meldeweg::plandatei: f(&TMeldewege::plandatei); break;
    case Meldeweg::einstellungen: f(&TMeldewege::einstellungen); break;
    case Meldeweg::freihand: f(&TMeldewege::freihand); break;
    case Meldeweg::makro: f(&TMeldewege::makro); break;
    }
}

// An enum cannot be iterated, hence this list. It has to name every enumerator of Meldeweg: a slot
// left out would be neither filled by anmelden() nor restored by the destructor.
constexpr Meldeweg allewege[] = {Meldeweg::fortschritt,     Meldeweg::undo,          Meldeweg::auswahl,
                                 Meldeweg::ebenenmodus,     Meldeweg::blattmenue,    Meldeweg::ansichtsknoepfe,
                                 Meldeweg::werkzeugknoepfe, Meldeweg::fenster,       Meldeweg::werkzeugstart,
                                 Meldeweg::objektinfo,      Meldeweg::ebenenlisten,  Meldeweg::stillisten,
                                 Meldeweg::eingabepanel,    Meldeweg::textleiste,    Meldeweg::zeichnung,
                                 Meldeweg::fragen,          Meldeweg::importfragen,
                                 Meldeweg::drucker,         Meldeweg::plandatei,     Meldeweg::einstellungen,
                                 Meldeweg::freihand,        Meldeweg::makro};

} // namespace

// Takes no snapshot of the registry, so after this overload alone the destructor leaves the slots
// as they are. Call meldewegezuruecksetzen() before the object goes, otherwise the registry keeps
// pointing at it.
void Meldeprotokoll::anmelden()
{
    // Assigning this converts it to the interface base that the slot expects; the class derives
    // from all of them, so the one lambda fits every slot.
    for (Meldeweg weg : allewege)
        wegeanwenden(weg, [this](auto slot) { meldewege().*slot = this; });
}

void Meldeprotokoll::anmelden(std::initializer_list<Meldeweg> wege)
{
    // Only the first call takes the snapshot. With anmelden({Meldeweg::zeichnung}) followed by
    // anmelden({Meldeweg::undo}), a second snapshot would hold this object in the zeichnung slot,
    // and the destructor would put back a pointer to itself.
    if (!vorher_)
        vorher_ = meldewege();
    for (Meldeweg weg : wege)
        wegeanwenden(weg, [this](auto slot) { meldewege().*slot = this; });
}

// Runs while the registry may still be in use by others, so it touches only what this object put
// there.
Meldeprotokoll::~Meldeprotokoll()
{
    // Without a snapshot there is nothing to put back.
    if (!vorher_)
        return;
    // The names given to anmelden(wege) are not kept, so all slots are visited and the comparison
    // below picks out the right ones.
    for (Meldeweg weg : allewege)
        wegeanwenden(weg, [this](auto slot) {
            // A slot that someone else has taken over since then keeps its newer holder; only
            // slots still pointing here get their former value back.
            if (meldewege().*slot == this)
                meldewege().*slot = (*vorher_).*slot;
        });
}

// Every interface method ends up here, so the order in aufrufe is the order of the calls across
// all interfaces.
void Meldeprotokoll::melden(std::string name, QStringList argumente)
{
    // The record is stored before the callback runs: beiaufruf already finds the call in aufrufe,
    // and the call stays recorded even if the callback throws.
    aufrufe.push_back({std::move(name), std::move(argumente)});
    if (beiaufruf)
        beiaufruf(aufrufe.back());
}

// Compares the whole name, case included; an unknown or misspelt name simply counts 0.
int Meldeprotokoll::anzahl(std::string_view name) const
{
    return int(std::count_if(aufrufe.begin(), aufrufe.end(), [&](const Aufruf &a) { return a.name == name; }));
}

// Built on texte(), so both return the same calls in the same order. Text that is not a whole
// number becomes 0, as toInt() does on failure: "2.5" gives 0, so read fractional values with
// texte().
std::vector<int> Meldeprotokoll::zahlen(std::string_view name, int argument) const
{
    std::vector<int> werte;
    for (const QString &t : texte(name, argument))
        werte.push_back(t.toInt());
    return werte;
}

QStringList Meldeprotokoll::texte(std::string_view name, int argument) const
{
    QStringList werte;
    // Calls with too few arguments are skipped, so the result can be shorter than anzahl(name) and
    // its positions need not match the call numbers. The index counts from 0 and must not be
    // negative.
    for (const Aufruf &a : aufrufe)
        if (a.name == name && argument < a.argumente.size())
            werte << a.argumente[argument];
    return werte;
}

// After fortschrittsetzen(10) and fortschrittsetzen(40) this returns 40. Calls recorded without
// arguments do not count, so a method that has none gives 'sonst' even when it was called.
int Meldeprotokoll::letzte(std::string_view name, int sonst) const
{
    const std::vector<int> werte = zahlen(name);
    return werte.empty() ? sonst : werte.back();
}

QStringList Meldeprotokoll::argumente(std::string_view name) const
{
    // Searches from the end, so the first hit is the latest call. An empty result also comes from
    // a call without arguments; anzahl() tells the two cases apart.
    for (auto a = aufrufe.rbegin(); a != aufrufe.rend(); ++a)
        if (a->name == name)
            return a->argumente;
    return {};
}

// An empty 'nur' means no filter, not an empty result. The names in it only select; the order
// stays that of the calls, whatever the order in 'nur'.
std::vector<std::string> Meldeprotokoll::zeilen(const std::vector<std::string_view> &nur) const
{
    std::vector<std::string> z;
    for (const Aufruf &a : aufrufe)
        if (nur.empty() || std::find(nur.begin(), nur.end(), a.name) != nur.end())
            z.push_back(a.zeile());
    return z;
}

bool Meldeprotokoll::enthaelt(std::string_view zeile) const
{
    // The whole line must match, not a part of it: "fortschrittsetzen 4" is not found when only
    // "fortschrittsetzen 40" was recorded.
    return std::any_of(aufrufe.begin(), aufrufe.end(), [&](const Aufruf &a) { return a.zeile() == zeile; });
}

// --- Fortschrittsanzeige ------------------------------------------------------

void Meldeprotokoll::nachrichtenverarbeiten() { melden("nachrichtenverarbeiten"); }
// The recorded name is a plain literal, not derived from the method. Whoever renames a method must
// change the literal and the names used in the queries along with it, since the compiler does not
// link them.
void Meldeprotokoll::anzeigeauffrischen() { melden("anzeigeauffrischen"); }
void Meldeprotokoll::fortschrittzeigen(const QString &titel) { melden("fortschrittzeigen", {titel}); }
void Meldeprotokoll::fortschrittsetzen(int32_t prozent) { melden("fortschrittsetzen", {zahl(prozent)}); }
void Meldeprotokoll::fortschrittverbergen() { melden("fortschrittverbergen"); }
void Meldeprotokoll::pause(int32_t millisekunden) { melden("pause", {zahl(millisekunden)}); }
void Meldeprotokoll::wartecursor(bool an) { melden("wartecursor", {flag(an)}); }
bool Meldeprotokoll::escgedrueckt()
{
    // Counted before this query is recorded, so the first query has number 0. With escab = 2 the
    // first two queries return false, the third and all later ones true; with escab = 0 the very
    // first is already true.
    const int frueher = anzahl("escgedrueckt");
    melden("escgedrueckt");
    return escab >= 0 && frueher >= escab;
}
bool Meldeprotokoll::strgtastegehalten()
{
    // Recorded even though nothing is displayed, so a test can also see how often the key was
    // asked for.
    melden("strgtastegehalten");
    return strgtaste;
}
void Meldeprotokoll::statustextsetzen(const QString &text) { melden("statustextsetzen", {text}); }
void Meldeprotokoll::objektzaehlersetzen(const QString &text) { melden("objektzaehlersetzen", {text}); }
void Meldeprotokoll::objektzaehlerverbergen() { melden("objektzaehlerverbergen"); }
void Meldeprotokoll::fortschrittbeginnen() { melden("fortschrittbeginnen"); }
void Meldeprotokoll::bildaufbaufortschrittsetzen(int32_t prozent)
{
    melden("bildaufbaufortschrittsetzen", {zahl(prozent)});
}
void Meldeprotokoll::fortschrittbeenden() { melden("fortschrittbeenden"); }
void Meldeprotokoll::rueckpufferzeigen() { melden("rueckpufferzeigen"); }
void Meldeprotokoll::hauptbefehlesperren(bool gesperrt) { melden("hauptbefehlesperren", {flag(gesperrt)}); }

// --- Undoschalter ----------------------------------------------------------------

void Meldeprotokoll::undoschalten(bool an) { melden("undoschalten", {flag(an)}); }
void Meldeprotokoll::redoschalten(bool an) { melden("redoschalten", {flag(an)}); }

// --- Auswahlfunktionen -----------------------------------------------------------

void Meldeprotokoll::bereichsfunktionenaktiv() { melden("bereichsfunktionenaktiv"); }
void Meldeprotokoll::bereichsfunktioneninaktiv() { melden("bereichsfunktioneninaktiv"); }
void Meldeprotokoll::bitmapfunktionenaktiv() { melden("bitmapfunktionenaktiv"); }
void Meldeprotokoll::bitmapfunktioneninaktiv() { melden("bitmapfunktioneninaktiv"); }
void Meldeprotokoll::einzelelementfunktionenaktiv() { melden("einzelelementfunktionenaktiv"); }
void Meldeprotokoll::einzelelementfunktioneninaktiv() { melden("einzelelementfunktioneninaktiv"); }
void Meldeprotokoll::loeschenkurzbefehlsetzen() { melden("loeschenkurzbefehlsetzen"); }

// --- Ebenenmodusknoepfe ----------------------------------------------------------

void Meldeprotokoll::planteilmodusknopfsetzen(uint8_t modus) { melden("planteilmodusknopfsetzen", {zahl(modus)}); }
// The uint8_t becomes a double in zahl() and is written as a number, never as a character: 5 gives
// "5".
void Meldeprotokoll::foliemodusknopfsetzen(uint8_t modus) { melden("foliemodusknopfsetzen", {zahl(modus)}); }

// --- Blattmenue ------------------------------------------------------------------

void Meldeprotokoll::heftrandmenuesetzen(bool an) { melden("heftrandmenuesetzen", {flag(an)}); }
void Meldeprotokoll::blattmenueeintragsetzen(int blatt, const QString &beschriftung, bool sichtbar)
{
    // The sheet comes first, so zahlen() lists the sheets by default; the label is argument 1 and
    // the visibility argument 2.
    melden("blattmenueeintragsetzen", {zahl(blatt), beschriftung, flag(sichtbar)});
}
void Meldeprotokoll::blattmenuemarkieren(int blatt, bool markiert)
{
    melden("blattmenuemarkieren", {zahl(blatt), flag(markiert)});
}
void Meldeprotokoll::blattbefehleaktivieren() { melden("blattbefehleaktivieren"); }

// --- Ansichtsknoepfe -------------------------------------------------------------

void Meldeprotokoll::ansichtsschalteranzeigen() { melden("ansichtsschalteranzeigen"); }
bool Meldeprotokoll::bildausschnittbeibehalten()
{
    melden("bildausschnittbeibehalten");
    return ausschnittbeibehalten;
}

// --- Werkzeugknoepfe -------------------------------------------------------------

void Meldeprotokoll::pipettezeigen(bool voll) { melden("pipettezeigen", {flag(voll)}); }
void Meldeprotokoll::zoomknopfloesen() { melden("zoomknopfloesen"); }

// --- Fensterbefehle ---------------------------------------------------------------

void Meldeprotokoll::hauptfensterschliessen() { melden("hauptfensterschliessen"); }
void Meldeprotokoll::planteilaktivierenklick(uint8_t planteil) { melden("planteilaktivierenklick", {zahl(planteil)}); }
void Meldeprotokoll::folieaktivierenklick(uint8_t folie) { melden("folieaktivierenklick", {zahl(folie)}); }
void Meldeprotokoll::layoutansichtumschalten() { melden("layoutansichtumschalten"); }
// Returns like any other recorded call, so the calling code runs on after it.
void Meldeprotokoll::neustarten() { melden("neustarten"); }

// --- Werkzeugstart ----------------------------------------------------------------

void Meldeprotokoll::pfeilaktiv() { melden("pfeilaktiv"); }
void Meldeprotokoll::clr() { melden("clr"); }
void Meldeprotokoll::startparameter() { melden("startparameter"); }
void Meldeprotokoll::cursormodusbeenden() { melden("cursormodusbeenden"); }
void Meldeprotokoll::funktionsabbruch() { melden("funktionsabbruch"); }

// --- Objektinfodialoge ------------------------------------------------------------

void Meldeprotokoll::objektinfozeigen(int32_t eintrag, Objektinfo art)
{
    melden("objektinfozeigen", {zahl(eintrag), zahl(int(art))});
}

// --- Ebenenlisten, Stillisten, Eingabepanel, Textleiste ---------------------------

void Meldeprotokoll::ansichtsreiterfuellen() { melden("ansichtsreiterfuellen"); }
void Meldeprotokoll::ansichtsreiterwaehlen(int reiter) { melden("ansichtsreiterwaehlen", {zahl(reiter)}); }
void Meldeprotokoll::ansichtenmanageraktualisieren() { melden("ansichtenmanageraktualisieren"); }
void Meldeprotokoll::ansichtenmanagerzeilewaehlen(int zeile) { melden("ansichtenmanagerzeilewaehlen", {zahl(zeile)}); }
void Meldeprotokoll::ebenenlistefuellen() { melden("ebenenlistefuellen"); }
void Meldeprotokoll::unterebenenlistefuellen() { melden("unterebenenlistefuellen"); }
void Meldeprotokoll::ebenenmanageraktualisieren() { melden("ebenenmanageraktualisieren"); }
void Meldeprotokoll::werkzeugpanelsauffrischen() { melden("werkzeugpanelsauffrischen"); }
void Meldeprotokoll::stiftlisteeintragsetzen(int stift, const QString &text)
{
    melden("stiftlisteeintragsetzen", {zahl(stift), text});
}
void Meldeprotokoll::stiftlisteauswaehlen() { melden("stiftlisteauswaehlen"); }
void Meldeprotokoll::linienstillisteauswaehlen() { melden("linienstillisteauswaehlen"); }
void Meldeprotokoll::schraffurlistefuellen() { melden("schraffurlistefuellen"); }
void Meldeprotokoll::fehlendeschraffurentfernt(const QString &name)
{
    melden("fehlendeschraffurentfernt", {name});
}
void Meldeprotokoll::zeichnungstexturangemeldet(int32_t index)
{
    melden("zeichnungstexturangemeldet", {zahl(index)});
}
void Meldeprotokoll::palettezeichnen() { melden("palettezeichnen"); }
void Meldeprotokoll::farbfelderzeigen() { melden("farbfelderzeigen"); }
void Meldeprotokoll::textschriftzeigen(const QString &schrift, double hoehe)
{
    // The height is argument 1; 2.5 is kept as "2.5" and is to be read with texte(), not zahlen().
    melden("textschriftzeigen", {schrift, zahl(hoehe)});
}
void Meldeprotokoll::eingabepanelbeschriften() { melden("eingabepanelbeschriften"); }

// --- Zeichnungsanzeige ------------------------------------------------------------

void Meldeprotokoll::objektzeichnen(int32_t position) { melden("objektzeichnen", {zahl(position)}); }
void Meldeprotokoll::figurzeichnen() { melden("figurzeichnen"); }
void Meldeprotokoll::auswahlvorschauzeichnen(double dx, double dy)
{
    // The shift is rounded to six significant digits by zahl(), so tiny differences between two
    // previews may not show in the record.
    melden("auswahlvorschauzeichnen", {zahl(dx), zahl(dy)});
}
void Meldeprotokoll::rahmenloeschen() { melden("rahmenloeschen"); }
void Meldeprotokoll::punktmarkenloeschen() { melden("punktmarkenloeschen"); }
void Meldeprotokoll::punktmarkenzeichnen() { melden("punktmarkenzeichnen"); }
void Meldeprotokoll::rahmenzeichnen() { melden("rahmenzeichnen"); }
void Meldeprotokoll::griffpunktezeigen() { melden("griffpunktezeigen"); }
void Meldeprotokoll::fadenkreuzzeichnen(int32_t x, int32_t y) { melden("fadenkreuzzeichnen", {zahl(x), zahl(y)}); }
void Meldeprotokoll::linienstilvorschauenzeichnen() { melden("linienstilvorschauenzeichnen"); }
void Meldeprotokoll::rollbalkensetzen() { melden("rollbalkensetzen"); }
void Meldeprotokoll::vollbild() { melden("vollbild"); }
void Meldeprotokoll::mauspunktzoomen(int32_t x, int32_t y, double faktor, bool hinein)
{
    melden("mauspunktzoomen", {zahl(x), zahl(y), zahl(faktor), flag(hinein)});
}
void Meldeprotokoll::ausschnitteinpassen(double x1, double y1, double x2, double y2)
{
    melden("ausschnitteinpassen", {zahl(x1), zahl(y1), zahl(x2), zahl(y2)});
}
void Meldeprotokoll::eckpanelsetzen(bool defekt, const QString &hinweis)
{
    melden("eckpanelsetzen", {flag(defekt), hinweis});
}

// --- Rueckfragen --------------------------------------------------------------------

int Meldeprotokoll::ladenabbruchfragen()
{
    melden("ladenabbruchfragen");
    return ladenabbruchantwort;
}
void Meldeprotokoll::schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen)
{
    // Caption and names share one flat list: argument 0 is the caption, the names start at 1.
    // Without names only the caption is recorded.
    melden("schraffurfehlerzeigen", QStringList{beschriftung} + namen);
}
bool Meldeprotokoll::werteabfragen(const Werteabfrage &frage, double &wert)
{
    // The proposal is taken from frage; the incoming content of 'wert' is not recorded.
    melden("werteabfragen", {frage.titel, frage.beschriftung, frage.einheit, zahl(frage.minimum),
                             zahl(frage.maximum), zahl(frage.vorschlag)});
    // Without an answer 'wert' keeps what the caller had in it and the method returns false. A set
    // answer is passed on as it is, without a comparison with minimum and maximum.
    if (werteantwort)
        wert = *werteantwort;
    return werteantwort.has_value();
}

// --- Importfragen -----------------------------------------------------------------

int Meldeprotokoll::blattwaehlen(const QStringList &namen)
{
    // The names themselves are the arguments, so argumente("blattwaehlen") returns the list
    // offered last. The answer does not depend on it.
    melden("blattwaehlen", namen);
    return blattantwort;
}

// --- Druckerwahl ------------------------------------------------------------------

QString Meldeprotokoll::druckername()
{
    melden("druckername");
    return drucker;
}
bool Meldeprotokoll::druckerwaehlen(const QString &name)
{
    // The choice does not alter 'drucker': druckername() goes on answering with the name the test
    // has set, even when this returns true.
    melden("druckerwaehlen", {name});
    return druckerwahlgelingt;
}
void Meldeprotokoll::druckformatabgleichen() { melden("druckformatabgleichen"); }

// --- Plandateidienste -------------------------------------------------------------

void Meldeprotokoll::notsicherungschreiben(const QString &dateiname) { melden("notsicherungschreiben", {dateiname}); }
QString Meldeprotokoll::plandateinamelesen()
{
    melden("plandateinamelesen");
    return plandateiname;
}

// --- Einstellungsspeicher ---------------------------------------------------------

void Meldeprotokoll::vermassungseinstellungenschreiben()
{
    // Only the call is noted; no settings are written.
    melden("vermassungseinstellungenschreiben");
}

// --- Freihandmaler ----------------------------------------------------------------

void Meldeprotokoll::freihandstrichzeichnen(Leinwand &, int8_t stift, uint32_t farbe, int16_t stil, double x1,
                                            double y1, double x2, double y2)
{
    // The colour is written as a decimal number, so 0x0000C0 reads "192". The start point is at
    // arguments 3 and 4, the end point at 5 and 6.
    melden("freihandstrichzeichnen", {zahl(stift), zahl(farbe), zahl(stil), zahl(x1), zahl(y1), zahl(x2), zahl(y2)});
}
void Meldeprotokoll::punktreihezeichnen(Leinwand &, int32_t breite, double x1, double y1, double x2, double y2)
{
    melden("punktreihezeichnen", {zahl(breite), zahl(x1), zahl(y1), zahl(x2), zahl(y2)});
}
void Meldeprotokoll::freihandbogenzeichnen(Leinwand &, int16_t stift, double mittex, double mittey, double radiusx,
                                           double radiusy, float startwinkel, float endwinkel, float drehwinkel,
                                           int16_t stil, uint32_t farbe)
{
    // The order differs from freihandstrichzeichnen: the pen is followed by centre, radii and
    // angles, while style and colour come last, at arguments 8 and 9.
    melden("freihandbogenzeichnen", {zahl(stift), zahl(mittex), zahl(mittey), zahl(radiusx), zahl(radiusy),
                                     zahl(startwinkel), zahl(endwinkel), zahl(drehwinkel), zahl(stil), zahl(farbe)});
}
void Meldeprotokoll::punktreihenbogenzeichnen(Leinwand &, int32_t breite, double mittex, double mittey,
                                              double radiusx, double radiusy, float startwinkel, float endwinkel,
                                              float drehwinkel)
{
    // Centre, radii and angles have the same argument numbers as in freihandbogenzeichnen (1 to
    // 7); argument 0 is the width here instead of the pen.
    melden("punktreihenbogenzeichnen", {zahl(breite), zahl(mittex), zahl(mittey), zahl(radiusx), zahl(radiusy),
                                        zahl(startwinkel), zahl(endwinkel), zahl(drehwinkel)});
}

void Meldeprotokoll::makrolaufanzeigen(bool werkzeugmakro)
{
    // letzte("makrolaufanzeigen") thus gives 1 or 0, and -1 if the method was never called.
    melden("makrolaufanzeigen", {flag(werkzeugmakro)});
}

void Meldeprotokoll::makrolaufbeenden()
{
    melden("makrolaufbeenden");
}

void Meldeprotokoll::hinweiszeigen(const QString &text)
{
    melden("hinweiszeigen", {text});
}

void Meldeprotokoll::hinweisverbergen()
{
    melden("hinweisverbergen");
}

void Meldeprotokoll::fortsetzen()
{
    melden("fortsetzen");
}

void Meldeprotokoll::quelltextfortschritt(const QString &text)
{
    melden("quelltextfortschritt", {text});
}

void Meldeprotokoll::editorbeiseite()
{
    // Whether the editor was put aside and brought back in pairs can be read with
    // zeilen({"editorbeiseite", "editorzurueck"}).
    melden("editorbeiseite");
}

void Meldeprotokoll::editorzurueck()
{
    melden("editorzurueck");
}

void Meldeprotokoll::schrittzurueck()
{
    melden("schrittzurueck");
}

void Meldeprotokoll::schutzstatussetzen()
{
    melden("schutzstatussetzen");
}

void Meldeprotokoll::bildzeigen(const QString &titel, const QString &pfad)
{
    // The path is only kept as text; the file is not opened and need not exist.
    melden("bildzeigen", {titel, pfad});
}

bool Meldeprotokoll::massprofilanwenden(const QString &pfad)
{
    // The profile is not read either: the result comes from profilangewendet alone, whatever the
    // path.
    melden("massprofilanwenden", {pfad});
    return profilangewendet;
}

