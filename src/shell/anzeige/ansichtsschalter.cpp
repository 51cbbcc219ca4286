// The View menu's display and drawing-aid switches, the visibility bar and
// the snap bar, and the hidden menu "Fangen".
#include "shell/anzeige/ansichtsschalter.h"

#include <QAction>
#include <QKeySequence>
#include <QToolBar>
#include <QToolButton>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/anzeige/zoombefehle.h"

namespace {

// Help topics the Parts leave to the item: the element switches show the
// topic of "Sichtbare &Elemente", the drawing aids that of "Zeichen&hilfen".
constexpr int elementthema = 10708;
constexpr int zeichenhilfenthema = 10712;
// The snap buttons show the topic of the snap options.
constexpr int fangenthema = 507;

// Hints of the snap buttons, in the order of fangenbuttonnamen.
const char *const fangenhinweise[] = {
    "Fangen auf Endpunkten",
    "Fangen auf Mittelpunkten",
    "Fangen auf Quadrantenpunkten",
    "Fangen auf Schnittpunkten zwischen Linien",
    "Fangen auf Schnittpunkten zwischen Linien und Kreisen",
    "Fangen auf Schnittpunkten zwischen Kreisen",
    "Fangen auf Kanten",
    "Fangen auf Schnittpunkten zwischen Linien und Polygonkante",
    "Fangen auf Schnittpunkten zwischen Polygonkanten",
};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

void markieren(const char *komponente, bool an)
{
    raumfenster().komponentemarkieren(name(komponente), an);
}

uint8_t umgeschaltet(uint8_t schalter)
{
    return schalter ? 0 : 1;
}

const Anzeigeschalter &schalterzeile(const char *menue)
{
    for (const Anzeigeschalter &zeile : anzeigeschaltertabelle())
        if (std::strcmp(zeile.menue, menue) == 0)
            return zeile;
    throw std::logic_error("unbekannter Anzeigeschalter");
}

void zeilezeigen(const Anzeigeschalter &zeile)
{
    markieren(zeile.menue, (*zeile.schalter != 0) != zeile.umgekehrt);
    if (zeile.knopf)
        markieren(zeile.knopf, *zeile.schalter != 0);
}

// Toggles the switch of a row (or sets it to 1 when festan), repaints when
// the row asks for it, and shows the switch.
void umschalten(const char *menue, bool festan = false)
{
    const Anzeigeschalter &zeile = schalterzeile(menue);
    *zeile.schalter = festan ? 1 : umgeschaltet(*zeile.schalter);
    if (zeile.neuzeichnen)
        raumfenster().ansicht().Figurzeichnen();
    zeilezeigen(zeile);
}

bool knopfunten(const char *knopf)
{
    const auto *k = raumfenster().komponente<QAbstractButton>(name(knopf));
    return k && k->isChecked();
}

// The nine snap buttons work while snapping is on and at least one snap
// scope is chosen.
void fangknoepfeaktivieren()
{
    const auto &z = zeichenhilfeneinstellungen;
    const bool an = z.fangaktiv == 1 && (z.fangenafap || z.fangensfap || z.fangensfsp);
    for (const char *knopf : fangenbuttonnamen)
        raumfenster().komponenteaktivieren(name(knopf), an);
}

void blattansichtanwenden()
{
    blattansichtbefehlesetzen();
    raumfenster().ansicht().Figurzeichnen();
}

void koordinatenanzeigesetzen(uint8_t art)
{
    zeichenhilfeneinstellungen.koordinatenanzeige = art;
    markieren("kar1", art == 1);
    markieren("polar1", art == 2);
    markieren("Keine1", art == 0);
}

// A checkable tool button whose click runs klick, or in help mode shows its
// Tag (help mode stays on); either way its Down state then shows the switch.
void knopfanlegen(QToolBar &leiste, const char *knopfname, const char *hinweis, int tag,
                          const uint8_t *schalter, std::function<void()> klick)
{
    auto *knopf = new QToolButton(&leiste);
    knopf->setObjectName(name(knopfname));
    knopf->setToolTip(QString::fromUtf8(hinweis));
    knopf->setText(QString::fromUtf8(hinweis));
    knopf->setCheckable(true);
    knopfkontextanschliessen(*knopf, tag);
    QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, tag, schalter, klick = std::move(klick)] {
        if (hilfemoduspruefen()) {
            raumfenster().hilfethemazeigen(tag);
        } else {
            klick();
        }
        knopf->setChecked(*schalter != 0);
    });
    leiste.addWidget(knopf);
}

// A view command's button: its click runs klick, or in help mode shows its
// Tag (help mode stays on).
QToolButton *befehlsknopfanlegen(QToolBar &leiste, const char *knopfname, const char *hinweis, int tag,
                                 std::function<void()> klick)
{
    auto *knopf = new QToolButton(&leiste);
    knopf->setObjectName(name(knopfname));
    knopf->setToolTip(QString::fromUtf8(hinweis));
    knopf->setText(QString::fromUtf8(hinweis));
    knopfkontextanschliessen(*knopf, tag);
    QObject::connect(knopf, &QToolButton::clicked, knopf, [tag, klick = std::move(klick)] {
        if (!hilfemoduspruefen())
            klick();
        else
            raumfenster().hilfethemazeigen(tag);
    });
    leiste.addWidget(knopf);
    return knopf;
}

} // namespace

const std::vector<Anzeigeschalter> &anzeigeschaltertabelle()
{
    auto &g = global;
    auto &z = zeichenhilfeneinstellungen;
    static const std::vector<Anzeigeschalter> tabelle = {
        {"Linien1", nullptr, nullptr, &g.liniensichtbar, &Linien1Click, elementthema},
        {"Flchen1", "ToolButton14", "Flächen sichtbar", &g.flaechensichtbar, &Flchen1Click, elementthema},
        {"Schraffuren1", "ToolButton15", "Schraffuren sichtbar", &g.schraffurensichtbar, &Schraffuren1Click,
         elementthema},
        {"Beschriftungen1", "ToolButton16", "Text sichtbar", &g.textesichtbar, &Beschriftungen1Click, elementthema},
        {"Vermaung1", "ToolButton17", "Bemaßung sichtbar", &g.bemassungensichtbar, &Vermaung1Click, elementthema},
        {"Bitmaps1", "ToolButton18", "Grafiken sichtbar", &g.bitmapssichtbar, &Bitmaps1Click, elementthema},
        {"Farbverlufe1", "ToolButton152", "Verläufe sichtbar", &g.verlaeufesichtbar, &Farbverlufe1Click,
         elementthema},
        {"Texturen5", "ToolButton178", "Texturen sichtbar", &g.texturensichtbar, &Texturen5Click, elementthema},
        {"Details1", "ToolButton84", "Symbole sichtbar", &g.symbolesichtbar, &Details1Click, elementthema},
        {"Markerpunkte5", "ToolButton73", "Markerpunkte sichtbar", &g.markerpunktesichtbar, &Markerpunkte5Click,
         elementthema},
        {"Hilfslinien2", "ToolButton12", "Hilfslinien sichtbar", &g.hilfsliniensichtbar, &Hilfslinien2Click,
         elementthema},
        {"StiftbreitenFarben1", "ToolButton19", "Stifteigenschaften sichtbar", &g.stiftfarbenanzeigen,
         &StiftbreitenFarben1Click, 10709},
        {"EditierteVermaung1", "ToolButton34", "Editierte Bemaßung", &g.editiertebemassunganzeigen,
         &EditierteVermaung1Click, 10710},
        {"Linienstile1", "ToolButton209", "Linienstile sichtbar", &g.linienstilanzeige, &Linienstile1Click, 10722},
        {"Kommentare1", nullptr, nullptr, &g.kommentaresichtbar, &Kommentare1Click, 10714},
        // Checked while text variables show as placeholders.
        {"Projektdaten1", nullptr, nullptr, &g.textvariablenersetzen, &Projektdaten1Click, 10711, true, true},
        {"Grenangaben1", nullptr, nullptr, &z.groessenangabenanzeigen, &Grenangaben1Click, zeichenhilfenthema,
         false},
        {"Nullpunkt1", nullptr, nullptr, &z.nullpunktsichtbar, &Nullpunkt1Click, zeichenhilfenthema},
    };
    return tabelle;
}

void ansichtsleistenanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    auto &z = zeichenhilfeneinstellungen;

    // The view commands of the main tool bar.
    if (auto *hauptleiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar1"))) {
        befehlsknopfanlegen(*hauptleiste, "ToolButton8", "Gesamtes Blatt zeigen", 10706,
                            &GesamtesBlatt1Click);
        // The button fits all objects, the menu item only the active layer's.
        befehlsknopfanlegen(*hauptleiste, "ToolButton75", "Alles Zeigen", 10705,
                            &Alleszeigen2Click);
        // Down while the overview is shown, like the menu item's check mark.
        befehlsknopfanlegen(*hauptleiste, "ToolButton143", "Zeichnungsübersicht", 10707,
                            [] {
                                GesamterPlan1Click();
                                markieren("ToolButton143", raumfenster().befehl(QStringLiteral("GesamterPlan1"))->isChecked());
                            })
            ->setCheckable(true);
    }

    // The visibility bar: rulers, grid and angular grid, then the element
    // and display switches in the order of their stored Down states.
    auto *sichtbar = new QToolBar(QStringLiteral("Sichtbarkeit"), fenster);
    sichtbar->setObjectName(QStringLiteral("ToolBar2"));
    sichtbar->setMovable(false);
    fenster->addToolBar(sichtbar);
    knopfanlegen(*sichtbar, "ToolButton10", "Randlineale", zeichenhilfenthema, &global.linealsichtbar,
                 &Lineal1Click);
    knopfanlegen(*sichtbar, "ToolButton11", "Raster", zeichenhilfenthema, &global.rastersichtbar,
                 &Raster3Click);
    knopfanlegen(*sichtbar, "ToolButton185", "Winkelraster", zeichenhilfenthema, &z.winkelraster,
                 &ToolButton185Click);
    for (const char *menue : {"Hilfslinien2", "Flchen1", "Schraffuren1", "Beschriftungen1", "Vermaung1", "Bitmaps1",
                              "StiftbreitenFarben1", "Farbverlufe1", "Texturen5", "Details1", "EditierteVermaung1",
                              "Markerpunkte5", "Linienstile1"}) {
        const Anzeigeschalter &zeile = schalterzeile(menue);
        knopfanlegen(*sichtbar, zeile.knopf, zeile.hinweis, zeile.hilfethema, zeile.schalter,
                     zeile.klick);
    }

    // The snap bar: each button toggles its snap kind.
    auto *fangen = new QToolBar(QStringLiteral("Fangen"), fenster);
    fangen->setObjectName(QStringLiteral("ToolBar5_fangen"));
    fangen->setMovable(false);
    fenster->addToolBar(fangen);
    for (std::size_t i = 0; i < fangenbuttonnamen.size(); ++i) {
        uint8_t *schalter = &zeichenhilfeneinstellungen.fangenbuttonsunten[i];
        knopfanlegen(*fangen, fangenbuttonnamen[i], fangenhinweise[i], fangenthema, schalter,
                     [schalter] { *schalter = umgeschaltet(*schalter); });
    }
    // The layer bar is shown from the start.
    markieren("Symbolleiste1", true);
}

void ansichtsschalterzeigen()
{
    const auto &z = zeichenhilfeneinstellungen;
    for (const Anzeigeschalter &zeile : anzeigeschaltertabelle())
        zeilezeigen(zeile);
    markieren("Lineal1", global.linealsichtbar);
    markieren("ToolButton10", global.linealsichtbar);
    markieren("Raster3", global.rastersichtbar);
    markieren("ToolButton11", global.rastersichtbar);
    markieren("ToolButton185", z.winkelraster);
    markieren("kar1", z.koordinatenanzeige == 1);
    markieren("polar1", z.koordinatenanzeige == 2);
    markieren("Keine1", z.koordinatenanzeige != 1 && z.koordinatenanzeige != 2);
    markieren("Fadenkreuz1", z.fadenkreuzanzeigen);
    markieren("Referenzpunkt1", z.referenzpunktanzeigen);
    markieren("Transparenz1", global.transparenzanzeigen);
    blattansichtbefehlesetzen();
    for (std::size_t i = 0; i < fangenbuttonnamen.size(); ++i)
        markieren(fangenbuttonnamen[i], zeichenhilfeneinstellungen.fangenbuttonsunten[i]);
    fangknoepfeaktivieren();
}

void Linien1Click() { umschalten("Linien1"); }

void Symbolleiste1Click()
{
    // The click has toggled the check mark. The row of tool bars above the
    // option panels (file, visibility, snap, layer and selection bars) keeps
    // its full height or folds to one pixel; the drawing area takes the room.
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    const QAction *eintrag = raumfenster().befehl(QStringLiteral("Symbolleiste1"));
    const bool an = eintrag && eintrag->isChecked();
    for (QToolBar *leiste : fenster->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        if (fenster->toolBarArea(leiste) == Qt::TopToolBarArea &&
            leiste->objectName() != QStringLiteral("Werkzeugpanelleiste"))
            leiste->setMaximumHeight(an ? QWIDGETSIZE_MAX : 1);
    raumfenster().ansicht().FormResize();
}

void Flchen1Click() { umschalten("Flchen1"); }
void Schraffuren1Click() { umschalten("Schraffuren1"); }
void Beschriftungen1Click() { umschalten("Beschriftungen1"); }
void Vermaung1Click() { umschalten("Vermaung1"); }
void Bitmaps1Click() { umschalten("Bitmaps1"); }
void Farbverlufe1Click() { umschalten("Farbverlufe1"); }
void Texturen5Click() { umschalten("Texturen5"); }
void Details1Click() { umschalten("Details1"); }
void Markerpunkte5Click() { umschalten("Markerpunkte5"); }
void Hilfslinien2Click() { umschalten("Hilfslinien2", knopfunten("Toolbutton160")); }
void StiftbreitenFarben1Click() { umschalten("StiftbreitenFarben1"); }
void EditierteVermaung1Click() { umschalten("EditierteVermaung1"); }
void Linienstile1Click() { umschalten("Linienstile1"); }
void Kommentare1Click() { umschalten("Kommentare1"); }
void Projektdaten1Click() { umschalten("Projektdaten1"); }
void Grenangaben1Click() { umschalten("Grenangaben1"); }
void Nullpunkt1Click() { umschalten("Nullpunkt1"); }

void Lineal1Click()
{
    global.linealsichtbar = umgeschaltet(global.linealsichtbar);
    const bool an = global.linealsichtbar;
    markieren("Lineal1", an);
    markieren("ToolButton10", an);
    raumfenster().komponentesichtbar(QStringLiteral("linealobenpanel"), an);
    raumfenster().komponentesichtbar(QStringLiteral("lineallinkspanel"), an);
    raumfenster().ansicht().FormResize();
}

void Raster3Click()
{
    global.rastersichtbar = umgeschaltet(global.rastersichtbar);
    const bool an = global.rastersichtbar;
    markieren("ToolButton11", an);
    if (an) {
        zeichenhilfeneinstellungen.winkelraster = 0;
        markieren("ToolButton185", false);
    }
    markieren("Raster3", an);
    if (!an) {
        raumfenster().ansicht().Figurzeichnen();
        return;
    }
    // The grid goes over the current picture.
    raumfenster().ansicht().rasterzeichnen();
    if (!flaeche.schnellerrefresh)
        return;
    TZeichenflaeche &zf = *raumfenster().ansicht().Zeichenflaeche;
    zf.pufferkopieren(raumfenster().ansicht().hintergrundbild, QRect(0, 0, zf.width(), zf.height()));
    // The copy covered the XOR frame: it is drawn again.
    if (speicher.auswahlvorhanden && global.funktion != 120 && !global.importaktiv && !speicher.beschaeftigt &&
        !speicher.dateioperation)
        raumfenster().ansicht().rahmenzeichnen();
    global.markensichtbar = 0;
    if (global.rahmensichtbar == 1)
        punktmarkenzeichnen();
    zf.leinwand().stiftsetzen(Stift{});
}

void kar1Click() { koordinatenanzeigesetzen(1); }
void Keine1Click() { koordinatenanzeigesetzen(0); }
void polar1Click() { koordinatenanzeigesetzen(2); }

void Fadenkreuz1Click()
{
    meldewege().werkzeugstart->clr();
    auto &z = zeichenhilfeneinstellungen;
    z.fadenkreuzanzeigen = umgeschaltet(z.fadenkreuzanzeigen);
    markieren("Fadenkreuz1", z.fadenkreuzanzeigen);
}

void Referenzpunkt1Click()
{
    // The cross is XOR-drawn while the switch is on: before the toggle it
    // erases the one shown, after it draws the new one.
    auto &z = zeichenhilfeneinstellungen;
    fangkreuzzeichnen();
    z.referenzpunktanzeigen = umgeschaltet(z.referenzpunktanzeigen);
    fangkreuzzeichnen();
    markieren("Referenzpunkt1", z.referenzpunktanzeigen);
}

void ToolButton185Click()
{
    auto &z = zeichenhilfeneinstellungen;
    z.winkelraster = umgeschaltet(z.winkelraster);
    markieren("ToolButton185", z.winkelraster);
    // The grid and the angular grid never stay on together.
    if ((z.winkelraster != 0) == (global.rastersichtbar != 0)) {
        global.rastersichtbar = 0;
        markieren("Raster3", false);
        markieren("ToolButton11", false);
        raumfenster().ansicht().Figurzeichnen();
    }
}

void gesamtansichtkurzbefehlsetzen(const QString &kurzbefehl)
{
    const bool blatt = global.layoutansicht != 0;
    const QKeySequence taste(kurzbefehl);
    if (QAction *eintrag = raumfenster().befehl(QStringLiteral("GesamtesBlatt1")))
        eintrag->setShortcut(blatt ? taste : QKeySequence());
    if (QAction *eintrag = raumfenster().befehl(QStringLiteral("GesamteZeichnung2")))
        eintrag->setShortcut(blatt ? QKeySequence() : taste);
}

void blattansichtbefehlesetzen()
{
    const bool blatt = global.layoutansicht != 0;
    markieren("Layoutansicht1", blatt);
    markieren("Normalansicht1", !blatt);
    raumfenster().komponenteaktivieren(QStringLiteral("GesamtesBlatt1"), blatt);
    raumfenster().komponenteaktivieren(QStringLiteral("ToolButton8"), blatt);
    raumfenster().komponenteaktivieren(QStringLiteral("GesamteZeichnung2"), !blatt);
    raumfenster().komponenteaktivieren(QStringLiteral("Bltter1"), blatt);
    gesamtansichtkurzbefehlsetzen(tabellenkurzbefehl(QStringLiteral("GesamtesBlatt1")));
}

void Normalansicht1Click()
{
    global.layoutansicht = 0;
    blattansichtanwenden();
}

void Layoutansicht1Click()
{
    global.layoutansicht = umgeschaltet(global.layoutansicht);
    blattansichtanwenden();
}

void Bildschirmrefresh1Click()
{
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

void Winkelraster1Click()
{
    auto &z = zeichenhilfeneinstellungen;
    z.winkelraster = umgeschaltet(z.winkelraster);
    markieren("ToolButton185", z.winkelraster);
}

void Fadenkreuz2Click()
{
    Fadenkreuz1Click();
    // The system pointer follows the crosshair at once while the pointer is
    // in cursor mode; outside it the next move over the canvas decides.
    if (flaeche.cursormodus != 1)
        return;
    auto &z = zeichenhilfeneinstellungen;
    if (z.fadenkreuzanzeigen == 0) {
        // Left with the option still on, so that the pointer comes back;
        // the mode itself goes on.
        z.fadenkreuzanzeigen = 1;
        raumfenster().ansicht().cursorclip(false);
        z.fadenkreuzanzeigen = 0;
        flaeche.cursormodus = 1;
    } else {
        flaeche.cursormodus = 0;
        raumfenster().ansicht().cursorclip(true);
    }
}

void Fangeneinaus1Click()
{
    auto &z = zeichenhilfeneinstellungen;
    z.fangaktiv = umgeschaltet(z.fangaktiv);
    fangknoepfeaktivieren();
}

void Hilfslinie1Click()
{
    umschalten("Hilfslinien2");
}

void NchstesObjektsuchen1Click()
{
    naechstesobjektsuchen();
}
