// The full redraw of the drawing surface and what keeps the surface in step
// between redraws: the single-object drawing, the selection frame's entry
// points, the blinking of picked objects, the paint handler with its repaint
// timer and the switch between double buffering and direct drawing.
//
// With double buffering the drawing is rendered into the back buffer and
// copied onto the surface's screen image; the selection overlays are drawn on
// the screen image afterwards, so a copy of the back buffer erases them.
// Without it everything is drawn onto the screen image directly.
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "render/bildaufbau.h"
#include "render/flaechenfueller.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/blattanzeige.h"
#include "shell/ansicht/cursorhilfen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/fensterkomponenten.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"

namespace {

constexpr uint16_t werkzeugmakropunkt = 39;  // a macro waits for a point
constexpr uint16_t werkzeugablage = 120;     // dropping a hatch or texture
constexpr uint16_t werkzeugmehrfachtrimmen = 101;

bool ansichtgueltig()
{
    return global.zoomfaktor > 0.0 && std::isfinite(global.zoomfaktor);
}

// A render runs (the main window's own, or any other): the renderer must not
// be entered again, and the last picture stays on the surface.
bool zeichnunglaeuft()
{
    return objektfarben.hauptfensterzeichnet == 1 || attributzugriff.zeichenlauf == 1;
}

int32_t begrenzt(int64_t wert)
{
    return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX));
}

Pixelrechteck erweitert(const Pixelrechteck &r, int32_t rand)
{
    return {begrenzt(int64_t(r.links) - rand), begrenzt(int64_t(r.oben) - rand),
            begrenzt(int64_t(r.rechts) + rand), begrenzt(int64_t(r.unten) + rand)};
}

// Entries 1 to punktanzahl + 1 of the shared point buffer, bounded by the
// buffer's size.
int32_t punktpufferlaenge(int32_t punktanzahl)
{
    constexpr int32_t groesse = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());
    return std::clamp<int32_t>(punktanzahl + (punktanzahl < groesse ? 1 : 0), 0, groesse);
}

void punktpuffersichern(int32_t anzahl)
{
    const int32_t n = punktpufferlaenge(anzahl);
    for (int32_t i = 1; i <= n; ++i) {
        flaeche.punktexsicherung[i] = std::as_const(speicher.punktex)[i];
        flaeche.punkteysicherung[i] = std::as_const(speicher.punktey)[i];
    }
}

void punktpufferzuruecksetzen(int32_t anzahl)
{
    const int32_t n = punktpufferlaenge(anzahl);
    for (int32_t i = 1; i <= n; ++i) {
        speicher.punktex[i] = std::as_const(flaeche.punktexsicherung)[i];
        speicher.punktey[i] = std::as_const(flaeche.punkteysicherung)[i];
    }
}

// No crosshair point is remembered: the surface shows none any more.
void fadenkreuzvergessen()
{
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

} // namespace

// --- Set-up --------------------------------------------------------------------

TZeichnungsansicht::~TZeichnungsansicht()
{
    if (Zeichnungsansicht == this)
        Zeichnungsansicht = nullptr;
}

void TZeichnungsansicht::zeitgeberanlegen()
{
    const struct
    {
        QTimer *TZeichnungsansicht::*zeitgeber;
        const char *name;
        int intervall;
        void (TZeichnungsansicht::*handler)();
    } zeitgeber[] = {
        {&TZeichnungsansicht::Timer1, "Timer1", 500, &TZeichnungsansicht::Timer1Timer},
        {&TZeichnungsansicht::Timer2, "Timer2", 1000, &TZeichnungsansicht::Timer2Timer},
        {&TZeichnungsansicht::repainttimer, "repainttimer", 1, &TZeichnungsansicht::repainttimerTimer},
        {&TZeichnungsansicht::Timer5, "Timer5", 25, &TZeichnungsansicht::Timer5Timer},
    };
    for (const auto &z : zeitgeber) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(z.name));
        t->setInterval(z.intervall);
        connect(t, &QTimer::timeout, this, z.handler);
        this->*z.zeitgeber = t;
    }
}

void TZeichnungsansicht::zeitgeberstarten()
{
    // The preview timers run from the start; the repaint and the blinking wait.
    Timer1->start();
    Timer2->start();
    repainttimer->stop();
    Timer5->stop();
}

void TZeichnungsansicht::zeitgeberanhalten()
{
    for (QTimer *t : {Timer1, Timer2, repainttimer, Timer5})
        if (t)
            t->stop();
}

void TZeichnungsansicht::Timer1Timer()
{
    // Tool previews resume after a dialog, a pan or a wheel turn.
    global.mausstopp = 0;
}

void TZeichnungsansicht::Timer2Timer()
{
    Timer2->stop();
}

void TZeichnungsansicht::rueckpufferleeren()
{
    rueckpuffer_.reset();
    hintergrundbild.fill(Qt::white);
}

void TZeichnungsansicht::neuzeichnenanlegen()
{
    // The status panel of the current sheet.
    Panel24 = fenster_.komponente<QLabel>(QStringLiteral("Panel24"));
    if (!Panel24) {
        QStatusBar *status = fenster_.hauptfenster()->statusBar();
        Panel24 = new QLabel(status);
        Panel24->setObjectName(QStringLiteral("Panel24"));
        status->addPermanentWidget(Panel24);
    }

    Zeichenflaeche->beimfreilegen = [this] { ZeichenflaechePaint(); };
    rueckpufferbereitstellen();
}

void TZeichnungsansicht::rueckpufferbereitstellen()
{
    // As large as the virtual screen, so that resizing the window never
    // reallocates it; larger only for a surface beyond the screen.
    QSize groesse = hintergrundbild.size();
    if (hintergrundbild.isNull()) {
        const QScreen *bildschirm = QGuiApplication::primaryScreen();
        groesse = bildschirm ? bildschirm->virtualSize() : QSize(1, 1);
    }
    if (Zeichenflaeche)
        groesse = groesse.expandedTo(Zeichenflaeche->size());
    groesse = groesse.expandedTo(QSize(1, 1));
    if (groesse == hintergrundbild.size())
        return;
    hintergrundbild = QImage(groesse, QImage::Format_RGB32);
    hintergrundbild.fill(Qt::white);
}

Leinwand &TZeichnungsansicht::rueckpufferleinwand()
{
    rueckpufferbereitstellen();
    if (!rueckpuffer_)
        rueckpuffer_ = std::make_unique<Leinwandbild>(&hintergrundbild);
    return *rueckpuffer_;
}

// --- The full redraw ---------------------------------------------------------

void TZeichnungsansicht::blattbeschriftungsetzen()
{
    const int32_t blatt = global.aktuellesblatt;
    const QString name = blatt >= 1 && blatt <= blattmaximum ? global.blattnamen[blatt] : QString();
    Panel24->setText(name + QStringLiteral("  ") + QString::number(global.blattbreite) + QLatin1Char('*') +
                     QString::number(global.blatthoehe) + QStringLiteral(" mm"));
}

void TZeichnungsansicht::auswahlueberlagern()
{
    global.rahmengezeichnet = 0;
    if (speicher.auswahlvorhanden == 1 && global.funktion != werkzeugablage && global.importaktiv == 0)
        rahmenzeichnen();
    global.markensichtbar = 0;
    if (global.rahmensichtbar == 1)
        ::punktmarkenzeichnen();
    xorstiftsetzen(Zeichenflaeche->leinwand());
}

void TZeichnungsansicht::Figurzeichnen()
{
    if (zeichnunglaeuft())
        return;
    bildaufbau.objektzeichnenaus = 0;
    if (zeichenhilfeneinstellungen.bildaufbauoptimiert == 0)
        global.teilbild = 0;
    const int64_t beginn = laufzeitms();
    blattbeschriftungsetzen();

    bildaufbau.druckhochaufloesend = 0;
    const int32_t breite = Zeichenflaeche->width();
    const int32_t hoehe = Zeichenflaeche->height();
    Leinwand &flaechenleinwand = Zeichenflaeche->leinwand();
    const bool inpuffer = flaeche.schnellerrefresh == 1 || global.funktion == werkzeugmakropunkt;
    Leinwand &ziel = inpuffer ? rueckpufferleinwand() : flaechenleinwand;
    const Zeichenziel zielart = inpuffer ? Zeichenziel::rueckpuffer : Zeichenziel::zeichenflaeche;
    // The option panels and the sheet buttons are painted afresh with the
    // drawing (queued: the redraw may run inside the surface's own paint).
    meldewege().eingabepanel->werkzeugpanelsneumalen();

    const int32_t punktanzahl = speicher.punktanzahl;
    const uint8_t vorschaumodus = kurvenmaler.vorschaumodus;
    punktpuffersichern(punktanzahl);
    objektfarben.hauptfensterzeichnet = 1;
    try {
        Timer1->stop();
        Timer2->stop();

        const Pixelrechteck box = ziel.clipbox();
        flaeche.bildbereich = erweitert({box.links, box.oben, box.rechts, box.unten}, 40);

        // A partial redraw: the caller's rectangle (absolute pixels) into
        // window pixels, widened by 20, as the clip of every stage.
        if (global.teilbild == 1) {
            const int64_t ox = ansichtgueltig() ? pixelrunden(speicher.ursprungx / global.zoomfaktor) : 0;
            const int64_t oy = ansichtgueltig() ? pixelrunden(speicher.ursprungy / global.zoomfaktor) : 0;
            Pixelrechteck &n = global.neuzeichenbereich;
            n = {begrenzt(int64_t(n.links) - 20 - ox), begrenzt(int64_t(n.oben) - 20 - oy),
                 begrenzt(int64_t(n.rechts) + 20 - ox), begrenzt(int64_t(n.unten) + 20 - oy)};
            if (gdibereichpruefen(n.links, n.oben, n.rechts, n.unten)) {
                ziel.clipregionsetzen(Leinwandregion::rechteck(n.links, n.oben, n.rechts, n.unten));
                flaeche.bildbereich = erweitert(n, 20);
            } else {
                // Beyond the device range: the visible area instead.
                n = flaeche.bildbereich;
            }
        }

        if (global.layoutansicht == 0) {
            ziel.stiftfarbesetzen(0x000000);
            ziel.pinselfarbesetzen(0xFFFFFF);
            ziel.pinselstilsetzen(Pinselstil::voll);
            ziel.stiftmodussetzen(Stiftmodus::kopieren);
            ziel.stiftstilsetzen(Stiftstil::durchgezogen);
            ziel.stiftbreitesetzen(1);
            ziel.rechteck(0, 0, breite, hoehe);
        } else {
            blatthintergrundzeichnen(ziel, breite, hoehe);
        }
        ziel.stiftfarbesetzen(0x000000);
        kurvenmaler.vorschaumodus = 0;

        // Every full redraw allows the settings to be saved at exit, also on
        // an empty drawing.
        einstellungsdatei.einstellungenbereit = 1;
        const int32_t letzter = global.importaktiv == 1 ? global.importanfang : speicher.objektanzahl;
        if (letzter > 0 && ansichtgueltig()) {
            // The area filler reads its hatch pattern files anew once.
            flaechenfueller.schraffurneuladen = 1;
            if (global.teilbild == 0)
                flaeche.bildbereich = {0, 0, breite, hoehe};
            const Pixelrechteck &b = flaeche.bildbereich;
            bildaufbauen(ziel, zielart, 0, letzter, speicher.ursprungx, speicher.ursprungy, breite, hoehe, b.links,
                         b.oben, b.rechts, b.unten, global.zoomfaktor, global.massstab);
            darstellbarkeit.gruppentiefe = 0;
        }

        if (global.layoutansicht == 1 && global.blattrandanzeigen == 1)
            blattrandzeichnen(ziel);
        if (global.rastersichtbar == 1)
            rasterzeichnen();
        if (global.zeitmessung == 1)
            meldewege().fortschritt->statustextsetzen(
                QLocale().toString((laufzeitms() - beginn) / 1000.0, 'g') + QStringLiteral(" s"));
        if (flaeche.schnellerrefresh == 0)
            auswahlueberlagern();
        xorstiftsetzen(flaechenleinwand);

        // Direct drawing from the paint handler puts a remembered crosshair
        // back; every other redraw forgets it.
        if (flaeche.paintaufruf == 1 && flaeche.schnellerrefresh == 0 &&
            (global.gummibandx != -1.0 || global.gummibandy != -1.0))
            ::fadenkreuzzeichnen(global.gummibandx, global.gummibandy);
        else
            fadenkreuzvergessen();

        if (global.linealsichtbar == 1)
            linealzeichnen();
        if (zeichenhilfeneinstellungen.nullpunktsichtbar != 0)
            nullpunktzeichnen();
        // The copy of the whole back buffer below shows the cross too.
        ::fangkreuzzeichnen(flaeche.schnellerrefresh != 1 || global.teilbild == 1);
        global.mausstopp = 0;
        Timer1->start();
        Timer2->start();
    } catch (...) {
        // The remaining stages are skipped; the copy and the after-work run.
    }
    objektfarben.hauptfensterzeichnet = 0;

    if (flaeche.schnellerrefresh == 1) {
        try {
            const Pixelrechteck &n = global.neuzeichenbereich;
            const QRect bereich = global.teilbild == 1
                                      ? QRect(n.links, n.oben, begrenzt(int64_t(n.rechts) - n.links),
                                              begrenzt(int64_t(n.unten) - n.oben))
                                      : QRect(0, 0, breite, hoehe);
            Zeichenflaeche->pufferkopieren(hintergrundbild, bereich);
            auswahlueberlagern();
        } catch (...) {
        }
    } else {
        Zeichenflaeche->anzeigen();
    }

    flaeche.letztebildbreite = breite;
    flaeche.letztebildhoehe = hoehe;
    speicher.punktanzahl = punktanzahl;
    punktpufferzuruecksetzen(punktanzahl);
    kurvenmaler.vorschaumodus = vorschaumodus;
    global.teilbild = 0;
    // The clip of a partial redraw applies to this call only.
    ziel.clipentfernen();
    flaechenleinwand.clipentfernen();
    fenster_.komponenteaktivieren(QStringLiteral("SpeedButton63"), global.aktuellesblatt > 1);
    fenster_.komponenteaktivieren(QStringLiteral("SpeedButton64"), global.aktuellesblatt < global.blattanzahl);
}

// --- Single objects and the selection frame ---------------------------------

void TZeichnungsansicht::objektzeichnen(int32_t eintrag)
{
    objektzeichnen(eintrag, 1);
}

void TZeichnungsansicht::objektzeichnen(int32_t eintrag, uint8_t aktualisieren)
{
    if (bildaufbau.objektzeichnenaus != 0 || zeichnunglaeuft())
        return;
    bildaufbau.druckhochaufloesend = 0;
    const int32_t breite = Zeichenflaeche->width();
    const int32_t hoehe = Zeichenflaeche->height();
    const bool inpuffer = flaeche.schnellerrefresh == 1;
    Leinwand &ziel = inpuffer ? rueckpufferleinwand() : Zeichenflaeche->leinwand();
    try {
        // A clip of the whole surface removes one left by a partial redraw.
        ziel.clipregionsetzen(Leinwandregion::rechteck(0, 0, breite, hoehe));
        if (aktualisieren == 1)
            ::fangkreuzzeichnen();
        objektfarben.hauptfensterzeichnet = 1;
        kurvenmaler.vorschaumodus = 0;
        ziel.stiftfarbesetzen(0x000000);
        ziel.pinselfarbesetzen(0xFFFFFF);
        ziel.pinselstilsetzen(Pinselstil::voll);
        ziel.stiftbreitesetzen(1);
        // The blink phase and the information dialogs' radiermodus draw white:
        // that erases the object.
        const bool weiss = bildaufbau.blinkphase == 1 || global.radiermodus == 1;
        ziel.stiftmodussetzen(weiss ? Stiftmodus::weiss : Stiftmodus::kopieren);
        if (bildaufbau.objektzeichnenaus == 0 && eintrag >= 1 && eintrag <= speicher.objektanzahl && ansichtgueltig())
            bildaufbauen(ziel, inpuffer ? Zeichenziel::rueckpuffer : Zeichenziel::zeichenflaeche, eintrag, eintrag,
                         speicher.ursprungx, speicher.ursprungy, breite, hoehe, 0, 0, breite, hoehe,
                         global.zoomfaktor, global.massstab);
        darstellbarkeit.gruppentiefe = 0;
        if (!Timer5->isActive())
            fadenkreuzvergessen();
        uebersichtobjektzeichnen(eintrag);
    } catch (...) {
    }
    xorstiftsetzen(ziel);
    objektfarben.hauptfensterzeichnet = 0;
    if (aktualisieren == 1)
        ::fangkreuzzeichnen();
    if (!inpuffer)
        Zeichenflaeche->anzeigen();

    if (inpuffer && aktualisieren == 1) {
        try {
            Zeichenflaeche->pufferkopieren(hintergrundbild, QRect(0, 0, breite, hoehe));
            fadenkreuzvergessen();
            auswahlueberlagern();
        } catch (...) {
        }
    }
}

void TZeichnungsansicht::rahmenzeichnen()
{
    // The node tools show their own marks instead.
    if (global.funktion != 701 && global.funktion != 702)
        auswahlrahmenzeichnen();
}

void TZeichnungsansicht::rahmenloeschen()
{
    auswahlrahmenloeschen();
}

void TZeichnungsansicht::Timer5Timer()
{
    // Every drawing of the tick goes straight onto the surface; the back
    // buffer keeps the objects as they are.
    const Leihgabe schnellerrefresh(flaeche.schnellerrefresh, uint8_t(0));
    flaeche.blinkphase = flaeche.blinkphase == 0 ? 1 : 0;

    const auto gewaehltezeichnen = [this] {
        if (global.funktion == werkzeugmehrfachtrimmen && trimmen.mehrfachtrimmen == 1) {
            const int32_t anzahl = std::min<int32_t>(trimmen.werkzeugauswahlanzahl,
                                                     static_cast<int32_t>(trimmen.trimmlinien.size()) - 1);
            for (int32_t i = 1; i <= anzahl; ++i)
                objektzeichnen(static_cast<int32_t>(runden(trimmen.trimmlinien[size_t(i)])), 1);
        } else {
            objektzeichnen(global.gewaehltesobjekt, 1);
        }
        if ((global.funktion == 212 || global.funktion == 809) && global.zweitesobjekt != 0)
            objektzeichnen(global.zweitesobjekt, 1);
    };

    if (global.gewaehltesobjekt != 0) {
        if (werkzeugeinstellungen.werkzeugblinken == 1) {
            // Visible for 350 ms, gone for 50 ms.
            if (flaeche.blinkphase == 1) {
                bildaufbau.blinkphase = 1;
                gewaehltezeichnen();
                bildaufbau.blinkphase = 0;
                Timer5->setInterval(50);
            } else {
                bildaufbau.blinkphase = 0;
                gewaehltezeichnen();
                Timer5->setInterval(350);
            }
        } else {
            objektfarben.werkzeugfarbeaktiv = 1;
            gewaehltezeichnen();
            objektfarben.werkzeugfarbeaktiv = 0;
        }
        if (global.blinkenbeenden != 0) {
            // The picks come back as the back buffer holds them: drawing them
            // once more over their highlighted selves would leave the blended
            // edges of the highlight colour on the screen.
            objektfarben.werkzeugfarbeaktiv = 0;
            bildaufbau.blinkphase = 0;
            rueckpufferzeigen();
            Timer5->stop();
            global.blinkenbeenden = 0;
        }
    } else if (global.blinkenbeenden != 0) {
        // Nothing picked any more: the blinking ends all the same.
        Timer5->stop();
        global.blinkenbeenden = 0;
    }
}

// --- Painting ------------------------------------------------------------------

void TZeichnungsansicht::rueckpufferzeigen()
{
    Zeichenflaeche->pufferkopieren(hintergrundbild, QRect(QPoint(0, 0), Zeichenflaeche->size()));
    fadenkreuzvergessen();
    auswahlueberlagern();
}

void TZeichnungsansicht::ZeichenflaechePaint()
{
    // While a file loads or a render runs the surface keeps its last picture.
    if (global.dateiladen == 1 || zeichnunglaeuft())
        return;
    if (flaeche.schnellerrefresh == 1) {
        repainttimer->start();
        fadenkreuzvergessen(); // the crosshair was painted over
        if (global.linealsichtbar == 1)
            linealzeichnen();
    } else {
        flaeche.paintaufruf = 1;
        Figurzeichnen();
        flaeche.paintaufruf = 0;
    }
}

void TZeichnungsansicht::repainttimerTimer()
{
    repainttimer->stop();
    if (global.dateiladen == 1 || zeichnunglaeuft())
        return;
    // A surface that has grown since the last redraw shows parts the back
    // buffer does not hold.
    if (Zeichenflaeche->width() > flaeche.letztebildbreite || Zeichenflaeche->height() > flaeche.letztebildhoehe) {
        Figurzeichnen();
        return;
    }
    rueckpufferzeigen();
}

void TZeichnungsansicht::pufferbildzeigen()
{
    if (flaeche.schnellerrefresh == 1)
        rueckpufferzeigen();
}
