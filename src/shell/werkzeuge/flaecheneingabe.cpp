#include "shell/werkzeuge/flaecheneingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

#include "building/wandwerkzeuge.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/eingabezustand.h"
#include "input/makrowarten.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugtabelle.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/steuerelemente/rollbalken.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "render/druckauftrag.h"
#include "shell/fenster/kontextmenue.h"
#include "shell/ansicht/cursorhilfen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/koordinatenanzeige.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/statuszeile.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "raster/bildwerkzeuge.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "tools/flaechenfunktionen.h"
#include "tools/konstrfunktionen.h"
#include "tools/messwerkzeuge.h"
#include "tools/pfeilfunktionen.h"
#include "tools/verlaeufe.h"
#include "tools/werkzeugfunktionen.h"
#include "tools/zeichenfunktionen.h"

namespace {

// The gauge of a long operation is not shown (a running one holds the clicks back).
bool fortschrittverborgen()
{
    const auto *anzeige = raumfenster().komponente<QWidget>(QStringLiteral("Fortschrittsanzeige"));
    return !anzeige || anzeige->isHidden();
}

// The window's hidden focus field has the keyboard focus.
bool fokusfeldhatfokus()
{
    const auto *feld = raumfenster().komponente<QWidget>(QStringLiteral("dummy"));
    return feld && feld->hasFocus();
}

// The pointer's double click: the first press is held back this long for
// its release, then the release this long for a second press.
constexpr int64_t haltezeit = 150;
constexpr int64_t zweitdruckzeit = 250;
// The shared point buffer: a freehand stroke keeps room for the point the
// release may add.
constexpr int32_t freihandgrenze = 32766;

bool transformpanel(uint16_t f)
{
    return werkzeugin(f, {600, 608, 609, 610});
}

// The active layer or its active sub-layer is protected and protected
// layers are not drawn on.
bool zeichnenverboten()
{
    const uint8_t ebene = global.aktiverplanteil;
    if (werkzeugeinstellungen.schutznichtzeichnen != 1 || ebene == 0)
        return false;
    if (global.planteilgeschuetzt[ebene] == 1)
        return true;
    return global.aktivefolie >= 1 && global.foliegeschuetzt[folienindex(ebene, global.aktivefolie)] == 1;
}

int32_t freihandstiftbreite()
{
    const int stift = std::max<int>(global.stift, 0);
    return static_cast<int32_t>(runden(global.stiftbreiten[stift] / global.zoomfaktor));
}


// The step's current point, where the crosshair is put before the click:
// the dimension tools' own points, the tool's points for all others; step 5
// (only the dimension tools reach it) takes the fifth dimension point.
void cursoraufschrittpunkt(int schritt)
{
    const TGlobal &g = global;
    const double werkzeugpunkte[4][2] = {{g.punkt1x, g.punkt1y},
                                         {g.punkt2x, g.punkt2y},
                                         {g.fangpunktx, g.fangpunkty},
                                         {g.punkt3x, g.punkt3y}};
    const int i = std::clamp(schritt, 1, 5);
    double x = 0.0, y = 0.0;
    if (g.funktion >= 300 && g.funktion <= 399) {
        messschrittpunkt(i, x, y);
    } else if (i <= 4) {
        x = werkzeugpunkte[i - 1][0];
        y = werkzeugpunkte[i - 1][1];
    }
    global.cursorx = x + speicher.ursprungx / global.zoomfaktor;
    global.cursory = y + speicher.ursprungy / global.zoomfaktor;
}

Qt::MouseButton knopfvon(int wert)
{
    return static_cast<Qt::MouseButton>(wert);
}

Flaecheneingabe::Mauszustand zustandvon(const tmausereignis &e)
{
    return {Qt::KeyboardModifiers(e.tasten), Qt::MouseButtons(e.knoepfe), false};
}

tmausereignis ereignis(Qt::MouseButton knopf, const Flaecheneingabe::Mauszustand &zustand, int32_t x, int32_t y)
{
    return {int(knopf), int(zustand.knoepfe.toInt()), int(zustand.tasten.toInt()), x, y};
}

} // namespace

void auswahlbereichvormerken()
{
    objektgrenzenermitteln();
    const double z = global.zoomfaktor;
    global.neuzeichenbereich = {pixelrunden(global.auswahlxmin / z) - 10, pixelrunden(global.auswahlymin / z) - 10,
                                pixelrunden(global.auswahlxmax / z) + 10, pixelrunden(global.auswahlymax / z) + 10};
    global.teilbild = 1;
}

int rollschritt(int pixel)
{
    return std::max<int>(int(runden(pixel * global.zoomfaktor / 8)), 1);
}

int blattkantetreffen(double x, double y, double l, double r, double o, double u)
{
    if (l - 2 < x && x < l + 2 && o - 2 < y && y < u + 2)
        return 1;
    if (r - 2 < x && x < r + 2 && o < y && y < u)
        return 2;
    if (l < x && x < r && o - 2 < y && y < o + 2)
        return 3;
    if (l < x && x < r && u - 2 < y && y < u + 2)
        return 4;
    return 0;
}

bool freihandknick(float winkelvorher, float winkelneu)
{
    return std::fabs(winkelneu - winkelvorher) > 3.0f;
}

// --- Mouse-down --------------------------------------------------------------

void TFlaecheneingabe::ZeichenflaecheMouseDown(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y)
{
    const uint16_t f = global.funktion;
    global.tastensperre = 0;
    if (f == 40 || f == 41) {
        Leinwand &leinwand = ansicht_.Zeichenflaeche->leinwand();
        leinwand.stiftfarbesetzen(0x008000);
        leinwand.stiftbreitesetzen(freihandstiftbreite());
        leinwand.stiftmodussetzen(Stiftmodus::kopieren);
        speicher.punktanzahl = 1;
        speicher.punktex[1] = x;
        speicher.punktey[1] = y;
        eingabe.freihandaktiv = 1;
        leinwand.bewegezu(x, y);
    }
    eingabe.gruppenignorieren = 0;
    if (QTimer *zeitgeber = befehlsstandzeitgeber())
        zeitgeber->start();
    shell.oberflaecheaktuell = 1;
    if (zeichnenverboten())
        return;
    // Each flag only for exactly its modifier with the left button alone; a
    // platform double click carries its own marker and sets none.
    const Qt::KeyboardModifiers tasten =
        zustand.tasten & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool nurlinks = zustand.knoepfe == Qt::LeftButton && !zustand.doppelklick;
    global.shifttaste = nurlinks && tasten == Qt::ShiftModifier;
    global.strgtaste = nurlinks && tasten == Qt::ControlModifier;
    global.alttaste = nurlinks && (tasten == Qt::AltModifier || tasten == (Qt::AltModifier | Qt::ControlModifier));
    objektsuche.trefferposition = 1;
    // A press on the surface while another window of the program has the
    // input activates the main window, and this click is its first. X11
    // reports the activation only after the press (Windows before it): it
    // is taken here, so the press is not refused as one on an inactive
    // window. The activation handler follows when it comes.
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (shell.fensteraktiv != 1 && fenster && !fenster->isActiveWindow() && fenster->isVisible() &&
        QGuiApplication::applicationState() == Qt::ApplicationActive && !QApplication::activeModalWidget()) {
        shell.fensteraktiv = 1;
        fenster->activateWindow();
    }
    try {
        // Focus: the line style combo or the font list first (their exit
        // handlers run), then the hidden focus holder.
        const QWidget *linienpanel = raumfenster().komponente<QWidget>(QStringLiteral("Linienpanel"));
        QWidget *linienstil = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox6"));
        if (linienpanel && linienpanel->isVisible() && linienstil && linienstil->isVisible())
            linienstil->setFocus();
        raumfenster().fokusabgeben();
        if (knopf == Qt::MiddleButton) {
            flaeche.panaktiv = 1;
            pantimer->start();
            eingabe.panstartx = eingabe.mittelklickx = x;
            eingabe.panstarty = eingabe.mittelklicky = y;
        }
        global.importaktiv = 0;
        if (global.aktiverplanteil == 0)
            return;
        if (f == 100 && speicher.dateioperation == 0 && knopf == Qt::LeftButton) {
            const int64_t jetzt = laufzeitms();
            if (eingabe.doppelklickphase == 2) {
                if (jetzt - eingabe.doppelklickzeit <= zweitdruckzeit) {
                    eingabe.doppelklickphase = 0;
                    doppelklicktimer->stop();
                    doppelklickausfuehren(eingabe.zurueckgehaltenerdruck.x, eingabe.zurueckgehaltenerdruck.y);
                    return;
                }
                doppelklicktimerTimer(); // the held-back single click goes first
            }
            if (global.funktion == 100 && eingabe.doppelklickphase == 0) {
                eingabe.doppelklickphase = 1;
                eingabe.doppelklickzeit = jetzt;
                eingabe.zurueckgehaltenerdruck = ereignis(knopf, zustand, x, y);
                doppelklicktimer->start(int(haltezeit));
                return;
            }
        }
        flaechenklick(knopf, x, y);
    } catch (...) {
        // A failing routine leaves the tool state as it left it.
    }
}

void TFlaecheneingabe::doppelklicktimerTimer()
{
    const int64_t vergangen = laufzeitms() - eingabe.doppelklickzeit;
    const tmausereignis druck = eingabe.zurueckgehaltenerdruck;
    if (eingabe.doppelklickphase == 1) {
        if (vergangen < haltezeit) {
            doppelklicktimer->start(int(haltezeit - vergangen));
            return;
        }
        // Held: a single click.
        eingabe.doppelklickphase = 0;
        doppelklicktimer->stop();
        try {
            flaechenklick(knopfvon(druck.knopf), druck.x, druck.y);
        } catch (...) {
        }
    } else if (eingabe.doppelklickphase == 2) {
        if (vergangen <= zweitdruckzeit) {
            doppelklicktimer->start(int(zweitdruckzeit - vergangen + 1));
            return;
        }
        // Released, no second press: the click, then its release.
        eingabe.doppelklickphase = 0;
        doppelklicktimer->stop();
        const tmausereignis los = eingabe.zurueckgehaltenesloslassen;
        try {
            flaechenklick(knopfvon(druck.knopf), druck.x, druck.y);
        } catch (...) {
        }
        ZeichenflaecheMouseUp(knopfvon(los.knopf), zustandvon(los), los.x, los.y);
    }
}

void TFlaecheneingabe::doppelklickausfuehren(int32_t x, int32_t y)
{
    clr();
    if (speicher.auswahlvorhanden) {
        ansicht_.rahmenloeschen();
        auswahlaufheben();
    }
    if (global.rahmensichtbar) {
        // Clearing once more redraws the area of the handles.
        objektgrenzenermitteln();
        speicher.auswahlvorhanden = 1;
        auswahlaufheben();
    }
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    global.funktion = 120;
    global.auswahlaktiv = 0;
    if (global.shifttaste)
        eingabe.gruppenignorieren = 1;
    // With 120 the pointer's first click opens the object's information.
    familienpunktsetzen(Werkzeugfamilie::pfeil, 1, x, y); // pfeilpunkt1setzen
    eingabe.gruppenignorieren = 0;
    if (global.funktion == 120)
        global.funktion = 100;
}

// Steps 12 on of the mouse-down: the guards, then the click of the step or
// the right click.
void TFlaecheneingabe::flaechenklick(Qt::MouseButton knopf, int32_t x, int32_t y)
{
    if (!fortschrittverborgen() || global.tastatureingabe == 1 || speicher.beschaeftigt == 1 ||
        shell.fensteraktiv != 1)
        return;
    const uint16_t f = global.funktion;
    if (knopf == Qt::LeftButton) {
        if (transformpanel(f))
            return;
        // The click that closed a context menu or left the overview.
        if (eingabe.kontextmenuoffen == 1) {
            eingabe.kontextmenuoffen = 0;
            return;
        }
        if (flaeche.mausklickignorieren == 1) {
            flaeche.mausklickignorieren = 0;
            return;
        }
        const int schritt = erwarteterschritt();
        const Werkzeugfamilie familie = klickfamilie(f, schritt);
        if (schritt == 0)
            return;
        // A tool no family serves at this step ignores the click.
        if (familie == Werkzeugfamilie::keine)
            return;
        // A click outside the working area (or at a zoom that leaves no
        // finite position) creates nothing: the construction is cancelled
        // and the pointer returns.
        const double zx = x * global.zoomfaktor + speicher.ursprungx;
        const double zy = y * global.zoomfaktor + speicher.ursprungy;
        const bool imbereich = std::isfinite(zx) && std::isfinite(zy) && zx >= 0 && zy >= 0 &&
                               zx <= global.zeichnungsbreite && zy <= global.zeichnungshoehe;
        if (!imbereich) {
            funktionsabbruch();
            pfeilaktiv();
            return;
        }
        // The click counts where it was made: when no tool saw the pointer
        // come here (its moves went while the window was inactive, or while
        // the view settled), the move at the click's own point comes first
        // and sets the step's point as the move would have, the pause of
        // the moves after a view change notwithstanding.
        if ((x != flaeche.werkzeugmausx || y != flaeche.werkzeugmausy) && eingabe.mausbewegungsperre == 0 &&
            objektfarben.druckenlaeuft == 0 && druckauftrag.druckjoblaeuft == 0) {
            const Leihgabe mausstopp(global.mausstopp, uint8_t(0));
            werkzeugbewegen(x, y);
        }
        // Colour and property picking and the pixel fill keep the cursor of
        // the last move; the colour pick leaves the crosshair off.
        const bool cursorbehalten = schritt == 1 && werkzeugin(f, {130, 140, 141});
        fangkreuzzeichnen();
        if (!cursorbehalten)
            cursoraufschrittpunkt(schritt);
        if (!(schritt == 1 && f == 130))
            fangkreuzzeichnen();
        familienpunktsetzen(familie, schritt, x, y);
        return;
    }
    if (knopf != Qt::RightButton || transformpanel(f))
        return;
    if (global.ersterpunkt == 0) {
        familienwerkzeugbeenden(beendenfamilie(f));
        return;
    }
    rechtsklickmenue(x, y);
    xorstiftsetzen(ansicht_.Zeichenflaeche->leinwand());
}

// A right click without a construction under way: the object under the
// pointer is picked and a context menu offered.
void TFlaecheneingabe::rechtsklickmenue(int32_t x, int32_t y)
{
    const uint16_t f = global.funktion;
    clr();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    if (global.markensichtbar == 1)
        auswahlbereichvormerken();
    if (f == 132 || f == 134) {
        familienwerkzeugbeenden(Werkzeugfamilie::pfeil); // pfeilwerkzeugbeenden
        return;
    }
    if (f == 39) {
        // The macro's point request ends as finished by a right click.
        familienwerkzeugbeenden(Werkzeugfamilie::zeichen);
        return;
    }
    if (f == 101 && trimmen.werkzeugauswahlanzahl > 0) {
        familienpunktsetzen(Werkzeugfamilie::werkzeug, 2, x, y); // werkzeugpunkt2setzen trims the collected lines
        return;
    }
    toolboxcursor();
    bool gefunden = false;
    if (!speicher.auswahlvorhanden) {
        if (global.markensichtbar != 1) {
            auswahlaufheben();
            objektsuchen(x, y, global.gewaehltesobjekt);
            if (global.gewaehltesobjekt > 0) {
                speicher.objektmarkiert[global.gewaehltesobjekt] = 1;
                gefunden = true;
            }
        }
        uint8_t art = global.gewaehltesobjekt > 0 ? objekttyplesen(global.gewaehltesobjekt) : 0;
        if (art == 8) {
            int32_t anfang = global.gewaehltesobjekt;
            gruppeauswaehlen(global.gewaehltesobjekt, 1, 1, anfang);
            global.gewaehltesobjekt = anfang;
            ansicht_.Figurzeichnen();
        }
        if (werkzeugin(art, {1, 3, 5, 4, 7, 16, 38})) {
            meldewege().zeichnung->griffpunktezeigen();
            speicher.auswahlvorhanden = 0;
            global.markensichtbar = 1;
            // The pointer tool becomes current (its button, ToolButton158, and pfeilaktiv).
            pfeilaktiv();
        } else {
            auswahlauswerten();
            ansicht_.rahmenzeichnen();
        }
    }
    global.punkt1x = x;
    global.punkt1y = y;
    // The menus come with the commands they hold; without them no click is swallowed.
    const bool objektmenue = (gefunden || speicher.auswahlvorhanden) && global.teilmarkiertverschieben == 0;
    auto *menue =
        raumfenster().komponente<QMenu>(objektmenue ? QStringLiteral("Kontextmenu") : QStringLiteral("Kontextmenu2"));
    if (!menue)
        return;
    if (objektmenue)
        kontextmenuanpassen();
    eingabe.kontextmenuoffen = 1;
    const bool fadenkreuz = zeichenhilfeneinstellungen.fadenkreuzanzeigen == 1;
    if (fadenkreuz)
        ansicht_.cursorclip(false);
    menue->popup(ansicht_.Zeichenflaeche->mapToGlobal(QPoint(x, y)));
    if (fadenkreuz)
        connect(menue, &QMenu::aboutToHide, this, [this] { ansicht_.cursorclip(true); }, Qt::SingleShotConnection);
}

// --- Mouse move --------------------------------------------------------------

void TFlaecheneingabe::ZeichenflaecheMouseMove(Mauszustand zustand, int32_t x, int32_t y)
{
    // A print job holds the drawing's area and origin; moves wait for its end.
    if (druckauftrag.druckjoblaeuft == 1)
        return;
    const uint16_t f = global.funktion;
    if ((f == 40 || f == 41) && eingabe.freihandaktiv == 1)
        freihandverlaengern(x, y);
    if (shell.oberflaecheaktuell != 1)
        if (QTimer *zeitgeber = befehlsstandzeitgeber())
            zeitgeber->stop();
    if (flaeche.panaktiv == 1) {
        if (x == eingabe.panstartx && y == eingabe.panstarty)
            return;
        ansicht_.hscrollbar->positionsetzen(ansicht_.hscrollbar->position() -
                                   int(runden((x - eingabe.panstartx) * global.zoomfaktor)));
        global.mausstopp = 1;
        eingabe.panstartx = x;
        ansicht_.vscrollbar->positionsetzen(ansicht_.vscrollbar->position() -
                                   int(runden((y - eingabe.panstarty) * global.zoomfaktor)));
        global.mausstopp = 1;
        eingabe.panstarty = y;
        return;
    }
    if (werkzeugin(f, {608, 609, 610}))
        return;
    try {
        if (x <= 0 || y <= 0 || x >= ansicht_.Zeichenflaeche->width() || y >= ansicht_.Zeichenflaeche->height())
            return;
        if (!eingabe.ziehsymbol.isEmpty()) {
            // A symbol dragged in from the catalogue with a button held comes
            // in as the selection that follows the pointer (state 119).
            if (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) {
                clr();
                eingabe.symbolziehen = 1;
                ziehsymboleinsetzen();
            }
            raumfenster().fokusabgeben();
            eingabe.ziehsymbol.clear();
            return;
        }
        zeigerformsetzen(x, y);
        if (global.aktiverplanteil == 0)
            return;
        if (shell.fensteraktiv == 1 && global.tastaturschritt1 == 0 && global.tastaturschritt2 == 0 &&
            global.tastaturschritt3 == 0 && global.tastaturschritt4 == 0 && global.tastaturschritt5 == 0 &&
            shell.feldeingabeaktiv == 0)
            raumfenster().fokusabgeben();
        flaeche.mausx = x;
        flaeche.mausy = y;
        if (zeichnenverboten() || !fortschrittverborgen() || objektfarben.druckenlaeuft == 1 ||
            global.mausstopp == 1 || global.tastatureingabe == 1 || speicher.beschaeftigt == 1 ||
            shell.fensteraktiv != 1 || eingabe.mausbewegungsperre == 1)
            return;
        // The pointer's held-back click is decided first.
        if (eingabe.doppelklickphase != 0)
            return;
        werkzeugbewegen(x, y);
    } catch (...) {
    }
    (void)zustand;
}

void TFlaecheneingabe::werkzeugbewegen(int32_t x, int32_t y)
{
    const uint16_t f = global.funktion;
    flaeche.werkzeugmausx = x;
    flaeche.werkzeugmausy = y;
    const int schritt = erwarteterschritt();
    if (schritt == 1) {
        // Moving with a drawing tool drops the selection.
        if (speicher.auswahlvorhanden && !werkzeugin(f, {100, 107, 109, 132, 134, 142, 600, 601, 602, 604, 605}) &&
            makrowarten.makrosymbolverschieben == 0 && !(f == 139 && global.auswahlerweitern == 1)) {
            auswahlaufheben();
            ansicht_.rahmenloeschen();
            global.gummibandx = -1.0;
            global.gummibandy = -1.0;
        }
        if (!familienschrittbewegen(bewegungsfamilie(f, 1), 1, x, y)) {
            global.punkt1x = x;
            global.punkt1y = y;
            statusanzeigesetzen(); // the readout (koordinaten)
        }
    } else if (schritt > 1) {
        familienschrittbewegen(bewegungsfamilie(f, schritt), schritt, x, y);
    }
}

void TFlaecheneingabe::freihandverlaengern(int32_t x, int32_t y)
{
    int32_t &n = speicher.punktanzahl;
    if (x == speicher.punktex[n] && y == speicher.punktey[n])
        return;
    bool anhaengen = n == 1;
    if (n > 1) {
        float vorher = 0.0f, neu = 0.0f;
        richtungswinkelberechnen(speicher.punktex[n - 1], speicher.punktey[n - 1], speicher.punktex[n],
                                 speicher.punktey[n], vorher);
        richtungswinkelberechnen(speicher.punktex[n], speicher.punktey[n], x, y, neu);
        anhaengen = freihandknick(vorher, neu);
    }
    // A full buffer only moves its last point on.
    if (anhaengen && n < freihandgrenze)
        ++n;
    speicher.punktex[n] = x;
    speicher.punktey[n] = y;
    const bool flaeche41 = global.funktion == 41;
    Leinwand &leinwand = ansicht_.Zeichenflaeche->leinwand();
    leinwand.stiftfarbesetzen(flaeche41 ? global.zweitfarbe : global.farbe);
    leinwand.stiftbreitesetzen(freihandstiftbreite());
    leinwand.stiftmodussetzen(Stiftmodus::kopieren);
    leinwand.liniezu(x, y);
    if (flaeche41 && n > 1) {
        // The area fills as a fan from its first point while it is drawn.
        const QPoint dreieck[] = {QPoint(int(speicher.punktex[n - 1]), int(speicher.punktey[n - 1])), QPoint(x, y),
                                  QPoint(int(speicher.punktex[1]), int(speicher.punktey[1]))};
        leinwand.pinselstilsetzen(Pinselstil::voll);
        leinwand.pinselfarbesetzen(global.zweitfarbe);
        leinwand.vieleck(dreieck);
    }
    leinwand.bewegezu(x, y);
    ansicht_.Zeichenflaeche->anzeigen();
}

void TFlaecheneingabe::zeigerformsetzen(int32_t x, int32_t y)
{
    int form = Qt::ArrowCursor;
    if (hilfemoduspruefen())
        form = Qt::WhatsThisCursor;
    else if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
        form = Qt::WaitCursor;
    else if (global.tastatureingabe == 1)
        form = Qt::ForbiddenCursor;
    else if (global.funktion == 107)
        form = Qt::CrossCursor; // the zoom window's own cursor
    else if (global.layoutansicht == 1 && global.funktion == 100) {
        const double z = global.zoomfaktor;
        const int kante = blattkantetreffen(x, y, (global.blattx - speicher.ursprungx) / z,
                                            (global.blattx + global.blattbreite - speicher.ursprungx) / z,
                                            (global.blatty - speicher.ursprungy) / z,
                                            (global.blatty + global.blatthoehe - speicher.ursprungy) / z);
        if (kante != 0)
            form = Qt::SizeAllCursor; // the sheet-edge cursor
        else if (eingabe.blattkantenzug == 1) {
            eingabe.blattkantenzug = 0;
            pfeilaktiv();
        }
    }
    if (form == eingabe.zeigerform)
        return;
    eingabe.zeigerform = form;
    ansicht_.Zeichenflaeche->setCursor(Qt::CursorShape(form));
}

// --- Mouse-up ----------------------------------------------------------------

void TFlaecheneingabe::ZeichenflaecheMouseUp(Qt::MouseButton knopf, Mauszustand zustand, int32_t x, int32_t y)
{
    if (eingabe.doppelklickphase == 1 && knopf == Qt::LeftButton) {
        if (laufzeitms() - eingabe.doppelklickzeit <= haltezeit) {
            // Released in time: a second press may follow.
            eingabe.doppelklickphase = 2;
            eingabe.doppelklickzeit = laufzeitms();
            eingabe.zurueckgehaltenesloslassen = ereignis(knopf, zustand, x, y);
            doppelklicktimer->start(int(zweitdruckzeit + 1));
            return;
        }
        doppelklicktimerTimer(); // held: the click goes before its release
    }
    const uint16_t f = global.funktion;
    if ((f == 40 || f == 41) && eingabe.freihandaktiv == 1)
        freihandbeenden(x, y);
    flaeche.panaktiv = 0;
    pantimer->stop();
    if (f == 39 && knopf == Qt::MiddleButton && std::abs(eingabe.mittelklickx - x) < 2 &&
        std::abs(eingabe.mittelklicky - y) < 2) {
        // A middle click aborts the macro's request for a point: the macro
        // reads result 3 when it is resumed (by its interpreter, or its
        // editor shown again).
        global.ersterpunkt = 1;
        makrowarten.makromaustaste = 3;
        if (makrowarten.makroliniesuchen == 1)
            global.gewaehltesobjekt = 0;
        meldewege().makro->fortsetzen();
        global.zweiterpunkt = 0;
    }
    if (global.aktiverplanteil == 0)
        return;
    if (global.zweiterpunkt == 1 && werkzeugin(global.funktion, {100, 606, 107}))
        familienpunktsetzen(Werkzeugfamilie::pfeil, 2, x, y); // pfeilpunkt2setzen
    // The adding tool's frame from a press beside every dimension: dragged,
    // it sums what it encloses; released where it was pressed, it ends.
    if (global.zweiterpunkt == 1 && global.funktion == 316 && messzustand.summenrahmen == 1) {
        if (messzustand.gezogen == 0)
            familienwerkzeugbeenden(Werkzeugfamilie::mess);
        else
            familienpunktsetzen(Werkzeugfamilie::mess, 3, x, y);
    }
    if (global.zweiterpunkt == 1 && global.funktion >= 110 && global.funktion <= 119) {
        if (eingabe.zugbewegt == 1) {
            fangkreuzzeichnen();
            cursoraufschrittpunkt(2);
            fangkreuzzeichnen();
            familienpunktsetzen(Werkzeugfamilie::pfeil, 2, x, y); // pfeilpunkt2setzen
        } else {
            familienwerkzeugbeenden(Werkzeugfamilie::pfeil); // pfeilwerkzeugbeenden
        }
    }
    // The click is complete: an object its tool finished is saved when the
    // interval is due (no button held any more).
    if (!zustand.knoepfe)
        autosavenacheingabe();
}

void TFlaecheneingabe::freihandbeenden(int32_t x, int32_t y)
{
    int32_t &n = speicher.punktanzahl;
    if ((x != speicher.punktex[n] || y != speicher.punktey[n]) && n < freihandgrenze + 1) {
        ++n;
        speicher.punktex[n] = x;
        speicher.punktey[n] = y;
        Leinwand &leinwand = ansicht_.Zeichenflaeche->leinwand();
        leinwand.bewegezu(int(speicher.punktex[n - 1]), int(speicher.punktey[n - 1]));
        leinwand.liniezu(x, y);
    }
    if (n > 1) {
        const bool flaechenstrich = global.funktion == 41;
        const Leihgabe linienstil(global.linienstil, int16_t(flaechenstrich ? -1 : 1));
        const Leihgabe stift(global.stift);
        undoschrittanlegen();
        const QString glaetten = flaechenstrich ? QStringLiteral("CheckBox33") : QStringLiteral("CheckBox32");
        const auto *knopf = raumfenster().komponente<QAbstractButton>(glaetten);
        const uint32_t farbe = flaechenstrich ? global.zweitfarbe : global.farbe;
        int32_t eintrag = 0;
        if (knopf && knopf->isChecked()) {
            eintrag = splineerzeugen(farbe, global.zweifarbig);
            splineartsetzen(eintrag, 0);
        } else {
            eintrag = polygonerzeugen(farbe, global.zweifarbig);
        }
        if (flaechenstrich) {
            randsetzen(eintrag, 0);
            // The fill mode "transparent" decides, as for the other area
            // tools: fill kind 3 is a hatch without border, not transparency.
            transparenzsetzen(eintrag, flaechentransparenz());
            flaechentexturzuweisen(eintrag);
            zweitfarbesetzen(eintrag, global.farbe);
        }
        pfeilesetzen(eintrag, 0, 0);
        erstellschrittsetzen(eintrag, speicher.undoschritt);
        tauschschrittsetzen(eintrag, 0);
        ansicht_.objektzeichnen(eintrag, 1);
    }
    eingabe.freihandaktiv = 0;
}

// --- Cursor keys ---------------------------------------------------------------

void TFlaecheneingabe::cursortimerTimer()
{
    if (speicher.dateioperation != 0 || global.funktion != 100 || !fokusfeldhatfokus())
        return;
    const uint8_t tasten = eingabe.pfeiltastengehalten;
    if (tasten == 0)
        return;
    const int sx = rollschritt(ansicht_.Zeichenflaeche->width());
    const int sy = rollschritt(ansicht_.Zeichenflaeche->height());
    // Only the first held key acts: left, right, up, down.
    if (tasten & 1)
        ansicht_.hscrollbar->positionsetzen(ansicht_.hscrollbar->position() - sx);
    else if (tasten & 2)
        ansicht_.hscrollbar->positionsetzen(ansicht_.hscrollbar->position() + sx);
    else if (tasten & 4)
        ansicht_.vscrollbar->positionsetzen(ansicht_.vscrollbar->position() - sy);
    else
        ansicht_.vscrollbar->positionsetzen(ansicht_.vscrollbar->position() + sy);
    global.mausstopp = 1;
}

void TFlaecheneingabe::pantimerTimer()
{
    // Panning ends when the cursor leaves the canvas.
    const TZeichenflaeche &zf = *ansicht_.Zeichenflaeche;
    const QRect bereich(zf.mapToGlobal(QPoint(0, 0)), zf.size());
    if (!bereich.contains(QCursor::pos()))
        pantimer->stop();
}

// --- Connection ----------------------------------------------------------------

namespace {

TFlaecheneingabe *aktuelleeingabe = nullptr;

// A pointer moving over the rulers or the panels beside the canvas asks for
// the interface refresh, which then runs once it has left the canvas.
class Randbewegung : public QObject
{
public:
    Randbewegung() : QObject(raumfenster().hauptfenster()) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseMove) {
            if (QTimer *zeitgeber = befehlsstandzeitgeber())
                zeitgeber->start();
            shell.oberflaecheaktuell = 1;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// The window's part of a press on the surface, before the canvas input gets
// it: a click on the canvas ends context-help mode; a press lets the
// command-state refresh run again.
class Flaechendruck : public QObject
{
public:
    Flaechendruck() : QObject(raumfenster().hauptfenster()) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick) {
            if (hilfemoduspruefen())
                hilfemodusbeenden();
        }
        if (art == QEvent::MouseButtonPress) {
            if (QTimer *zeitgeber = befehlsstandzeitgeber())
                zeitgeber->start();
            shell.oberflaecheaktuell = 1;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

} // namespace

TFlaecheneingabe::TFlaecheneingabe() : QObject(raumfenster().hauptfenster()), ansicht_(raumfenster().ansicht())
{
    auto zeitgeber = [this](const char *name, int intervall, void (TFlaecheneingabe::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(intervall);
        QObject::connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    cursortimer = zeitgeber("cursortimer", 10, &TFlaecheneingabe::cursortimerTimer);
    // Only a wake-up: the double click's times are measured with laufzeitms().
    doppelklicktimer = zeitgeber("doppelklicktimer", int(haltezeit), &TFlaecheneingabe::doppelklicktimerTimer);
    doppelklicktimer->setSingleShot(true);
    pantimer = zeitgeber("pantimer", 10, &TFlaecheneingabe::pantimerTimer);
    aktuelleeingabe = this;
}

TFlaecheneingabe::~TFlaecheneingabe()
{
    if (aktuelleeingabe == this)
        aktuelleeingabe = nullptr;
}

void TFlaecheneingabe::zeitgeberstarten()
{
    // The arrow keys' scrolling looks every 10 ms whether a key is held.
    cursortimer->start();
    doppelklicktimer->stop();
    pantimer->stop();
}

void TFlaecheneingabe::zeitgeberanhalten()
{
    for (QTimer *t : {cursortimer, doppelklicktimer, pantimer})
        t->stop();
}

TFlaecheneingabe &flaecheneingabe()
{
    return *aktuelleeingabe;
}

void eingabeanschliessen()
{
    if (!raumfenster().hauptfenster())
        return;
    TZeichenflaeche &zf = *raumfenster().ansicht().Zeichenflaeche;
    auto *neu = new TFlaecheneingabe;
    zf.empfaenger = neu;
    zf.installEventFilter(new Flaechendruck);
    zf.setMouseTracking(true);
    auto *rand = new Randbewegung;
    for (const char *name : {"Linealoben", "Lineallinks", "Panel3", "Panel21", "Fangenpanel"})
        if (auto *w = raumfenster().komponente<QWidget>(QString::fromLatin1(name))) {
            w->setMouseTracking(true);
            w->installEventFilter(rand);
        }
    tastaturanschliessen();
}

QTimer *befehlsstandzeitgeber()
{
    // Looked up once per window: the canvas starts it on every move.
    static QPointer<QTimer> zeitgeber;
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return nullptr;
    if (!zeitgeber || zeitgeber->parent() != fenster)
        zeitgeber = fenster->findChild<QTimer *>(QStringLiteral("Timer6"), Qt::FindDirectChildrenOnly);
    return zeitgeber;
}

void werkzeugfamilienanmelden()
{
    familienleeren();
    // The tool families put their routines into the dispatch's rows.
    zeichenfunktionenanmelden();
    flaechenfunktionenanmelden();
    konstrfunktionenanmelden();
    werkzeugfunktionenanmelden();
    verlaufwerkzeugeanmelden();
    pfeilfunktionenanmelden();
    messfunktionenanmelden();
    wandfunktionenanmelden();
    bitmapwerkzeugeanmelden();
}
