#include "shell/bearbeiten/auswahlbefehle.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/eingabefenster.h"
#include "layers/gruppenauswahl.h"
#include "platform/formlauf.h"
#include "platform/leihgabe.h"
#include "platform/zahlen.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/werkzeugbilder.h"

namespace {

// The tool number of the selection by kind and property, under which the
// selectability test may leave the scope switches aside.
constexpr uint16_t eigenschaftswerkzeug = 143;

// Switches to the arrow tool without losing the selection just made: the
// switch keeps a selection made for the running tool.
void pfeilwaehlen()
{
    const Leihgabe auswahlaktiv(global.auswahlaktiv, uint8_t(1));
    meldewege().werkzeugstart->pfeilaktiv();
}

void neuzeichnen()
{
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// The box of the evaluated selection as the frame's corners.
void rahmenuebernehmen()
{
    global.rahmenx1 = global.auswahlxmin;
    global.rahmeny1 = global.auswahlymin;
    global.rahmenx2 = global.auswahlxmax;
    global.rahmeny2 = global.auswahlymax;
}

// The window's way of showing a fresh selection: evaluated, the box as the
// frame's corners, a redraw when something is selected, the frame, the arrow tool.
void auswahlzeigen()
{
    auswahlauswerten();
    rahmenuebernehmen();
    pfeilwaehlen();
    if (speicher.auswahlvorhanden == 1)
        neuzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
}

// Runs a store routine under the property tool number, as the selectability
// test expects of the selection by kind and property.
template <class Routine> void alseigenschaftssuche(Routine routine)
{
    const Leihgabe funktion(global.funktion, eigenschaftswerkzeug);
    routine();
}

// Select by kind or by the current attribute: the old marks go, the entry's
// routine selects, the result is shown with a full redraw.
void artauswaehlen(void (*routine)())
{
    alseigenschaftssuche([&] {
        meldewege().werkzeugstart->clr();
        punktmarkenloeschen();
        routine();
    });
    auswahlzeigen();
}

// --- The kinds of the four families ------------------------------------------------

struct Artzeile
{
    const char *art;          // name in the menu's kind table
    const char *beschriftung; // caption in the menus
    void (*auswaehlen)();     // select (and delete) routine; null: none here
    void (*abwaehlen)();      // deselect routine; null: the entry is hidden there
    void (*behalten)();       // keep-only routine; null: none
    const char *gruppe = nullptr; // group names of the architectural entries, "|" between them
    bool verborgen = false;   // hidden in all families
};

const std::vector<Artzeile> &artentabelle()
{
    static const std::vector<Artzeile> tabelle = {
        {"Bemaßungen", "&Bemaßungen", &bemassungenauswaehlen, &bemassungenabwaehlen, &bemassungenbehalten},
        {"Bitmaps", "B&itmaps", &bitmapsauswaehlen, &bitmapsabwaehlen, &bitmapsbehalten},
        {"Flächen", "&Flächen", &flaechenauswaehlen, &flaechenabwaehlen, &flaechenbehalten},
        {"Freihandobjekte", "Freihand&objekte", &freihandauswaehlen, &freihandabwaehlen, &freihandbehalten},
        {"Füllungen", "F&üllungen", &fuellungenauswaehlen, &fuellungenabwaehlen, &fuellungenbehalten},
        {"Hilfslinien", "&Hilfslinien", &hilfslinienauswaehlen, &hilfslinienabwaehlen, &hilfslinienbehalten},
        {"Höhenkoten", "H&öhenkoten", &hoehenkotenauswaehlen, &hoehenkotenabwaehlen, &hoehenkotenbehalten, nullptr,
         true},
        {"Kommentare", "Kommentare", &kommentareauswaehlen, &kommentareabwaehlen, &kommentarebehalten},
        {"Kreise & Ellipsen", "&Kreise && Ellipsen", &kreiseauswaehlen, &kreiseabwaehlen, &kreisebehalten},
        {"Linien", "&Linien", &linienauswaehlen, &linienabwaehlen, &linienbehalten},
        {"Markerpunkte", "M&arkerpunkte", &markerpunkteauswaehlen, &markerpunkteabwaehlen, &markerpunktebehalten},
        {"Metafiles", "&Metafiles", &metafilesauswaehlen, &metafilesabwaehlen, &metafilesbehalten},
        {"Polygone", "&Polygone", &polygoneauswaehlen, &polygoneabwaehlen, &polygonebehalten},
        {"Schraffuren", "&Schraffuren", &schraffurenauswaehlen, &schraffurenabwaehlen, &schraffurenbehalten},
        {"Splines & Bézierkurven", "S&plines && Bezíerkurven", &splinesauswaehlen, &splinesabwaehlen,
         &splinesbehalten},
        {"Symbole", "S&ymbole", &symboleauswaehlen, nullptr, nullptr},
        {"Texte", "&Texte", &texteauswaehlen, &texteabwaehlen, &textebehalten},
        {"Texturen", "Te&xturen", &texturenauswaehlen, &texturenabwaehlen, &texturenbehalten},
        {"Transparenzen", "T&ransparenzen", &transparenzenauswaehlen, &transparenzenabwaehlen,
         &transparenzenbehalten},
        {"Verläufe", "&Verläufe", &verlaeufeauswaehlen, &verlaeufeabwaehlen, &verlaeufebehalten},
        // The insulation tool makes "Dämmung" groups.
        {"Dämmungen", "D&ämmungen", nullptr, nullptr, nullptr, "Wärmedämmung|Dämmung"},
        {"Fenster", "F&enster", nullptr, nullptr, nullptr, "Fenster"},
        {"Türen", "Türe&n", nullptr, nullptr, nullptr, "Tür"},
        {"Wände", "&Wände", nullptr, nullptr, nullptr, "Mauerlinien"},
    };
    return tabelle;
}

const Artzeile *artsuchen(const QString &art)
{
    for (const Artzeile &zeile : artentabelle())
        if (art == QString::fromUtf8(zeile.art))
            return &zeile;
    return nullptr;
}

QStringList gruppennamen(const Artzeile &zeile)
{
    return QString::fromUtf8(zeile.gruppe).split(QLatin1Char('|'));
}

// Whether the entry has a command in the family.
bool hatbefehl(const Artzeile &zeile, Auswahlfamilie familie)
{
    if (zeile.verborgen)
        return false;
    if (zeile.gruppe)
        return true;
    switch (familie) {
    case Auswahlfamilie::auswaehlen:
    case Auswahlfamilie::loeschen: return zeile.auswaehlen != nullptr;
    case Auswahlfamilie::abwaehlen: return zeile.abwaehlen != nullptr;
    case Auswahlfamilie::behalten: return zeile.behalten != nullptr;
    }
    return false;
}

QString beschriftung(const Artzeile &zeile, Auswahlfamilie familie)
{
    // The keep-only family spells two entries its own way.
    if (familie == Auswahlfamilie::behalten) {
        if (zeile.auswaehlen == &schraffurenauswaehlen)
            return QStringLiteral("&Schaffuren");
        if (zeile.auswaehlen == &splinesauswaehlen)
            return QStringLiteral("S&plines && Bézierkurven");
    }
    return QString::fromUtf8(zeile.beschriftung);
}

// Selects the groups of the names as the group picker does, whatever the
// picker's last answer was.
void gruppenauswaehlen(const QStringList &name)
{
    const Leihgabe bestaetigt(auswahlzustand.gruppenwahlbestaetigt, uint8_t(1));
    const Leihgabe einzeln(auswahlzustand.gruppenwahleinzeln, uint8_t(0));
    gruppennameauswaehlen(name);
}

// "Löschen aller sichtbaren": the kind is selected alone and deleted in one
// undo step; nothing found makes no step.
void artloeschen(const Artzeile &zeile)
{
    if (zeile.gruppe) {
        gruppenauswaehlen(gruppennamen(zeile));
        auswahlauswerten();
    } else {
        zeile.auswaehlen();
    }
    if (speicher.auswahlvorhanden == 1) {
        auswahlauswerten();
        if (zeichenhilfeneinstellungen.fadenkreuzanzeigen == 1 && global.gummibandx >= 0.0)
            fadenkreuzzeichnen(global.gummibandx, global.gummibandy);
        global.gummibandx = global.gummibandy = -1.0;
        auswahlloeschen();
        auswahlleeren();
    }
    neuzeichnen();
}

// Deselect by kind and keep only: the routine narrows, the rest is shown.
void auswahleinschraenken(const Artzeile &zeile, bool behalten)
{
    if (zeile.gruppe) {
        const QStringList name = gruppennamen(zeile);
        behalten ? gruppennamebehalten(name) : gruppennameabwaehlen(name);
    } else {
        behalten ? zeile.behalten() : zeile.abwaehlen();
    }
    auswahlauswerten();
    rahmenuebernehmen();
    pfeilwaehlen();
    neuzeichnen();
    if (speicher.auswahlvorhanden == 1)
        meldewege().zeichnung->rahmenzeichnen();
}

// --- The value box ---------------------------------------------------------------

TEingabefenster *eingabefenster()
{
    if (auto *form = dynamic_cast<TEingabefenster *>(formsuchen(QStringLiteral("Eingabefenster"))))
        return form;
    // Without the start-up forms (a window made on its own) one box of its own.
    static QPointer<TEingabefenster> eigenes;
    if (!eigenes)
        eigenes = new TEingabefenster(raumfenster().hauptfenster());
    return eigenes;
}

struct Wertsuche
{
    const char *titel;
    const char *frage;
    double minimum, maximum;
    QString einheit;
    bool vergleich;   // the comparison buttons are shown
    double letzter;   // the last searched value, shown in the edit
    void (*routine)();
};

void wertsuchen(const Wertsuche &suche)
{
    TEingabefenster &box = *eingabefenster();
    box.setWindowTitle(QString::fromUtf8(suche.titel));
    box.Label1->setText(QString::fromUtf8(suche.frage));
    box.vergleichzeigen(suche.vergleich);
    box.Fontliste->hide();
    box.Label2->show();
    box.Edit1->show();
    auswahlnachart.eingabeminimum = suche.minimum;
    auswahlnachart.eingabemaximum = suche.maximum;
    box.Label2->setText(suche.einheit);
    box.Edit1->setText(zahlzutext(suche.letzter));
    auswahlnachart.eingabewert = 0.0;
    formausfuehren(box);
    // 0 is the cancel answer: a search for 0 is not possible.
    if (auswahlnachart.eingabewert == 0.0)
        return;
    // The routine keeps the value as the last searched one.
    artauswaehlen(suche.routine);
}

} // namespace

// --- Single commands -----------------------------------------------------------------

void Alles1Click()
{
    meldewege().werkzeugstart->clr();
    allesauswaehlen();
    auswahlzeigen();
}

void Auswahlaufheben1Click()
{
    meldewege().werkzeugstart->clr();
    auswahlaufheben();
    pfeilwaehlen();
    neuzeichnen();
}

void Auswahlumkehren1Click()
{
    auswahlumkehren();
    auswahlauswerten();
    rahmenuebernehmen();
    punktmarkenloeschen();
    pfeilwaehlen();
    neuzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
}

void AktiverPlanteil1Click()
{
    meldewege().werkzeugstart->clr();
    planteilauswaehlen(global.aktiverplanteil, false);
    punktmarkenloeschen();
    auswahlzeigen();
}

void AktiveEbene2Click()
{
    meldewege().werkzeugstart->clr();
    folieauswaehlen(global.aktivefolie);
    punktmarkenloeschen();
    auswahlzeigen();
}

void Gruppe1Click()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("gruppenauswahl")))
        return;
    auto *picker = dynamic_cast<Tgruppenauswahl *>(raumfenster().bedarfsform());
    if (!picker)
        return;
    meldewege().werkzeugstart->clr();
    punktmarkenloeschen();
    picker->setWindowTitle(QStringLiteral("Gruppe auswählen"));
    auswahlzustand.gruppenwahlname.clear();
    formausfuehren(*picker);
    QString name = auswahlzustand.gruppenwahlname;
    if (!name.isEmpty()) {
        // Walls are listed as "Wand".
        if (name == QLatin1String("Wand"))
            name = QStringLiteral("Mauerlinien");
        gruppennameauswaehlen(name);
        auswahlzeigen();
    }
    if (auto *cursortimer = raumfenster().komponente<QTimer>(QStringLiteral("cursortimer"))) {
        if (global.funktion == 100)
            cursortimer->start();
        else
            cursortimer->stop();
    }
    auswahlzustand.gruppenwahleinzeln = 0;
}

void LetztesElement2Click()
{
    letzteselementauswaehlen();
    auswahlauswerten();
    rahmenuebernehmen();
    pfeilwaehlen();
    meldewege().zeichnung->rahmenzeichnen();
}

// --- Selection by a typed property ---------------------------------------------------

void Winkel1Click()
{
    wertsuchen({"Suchen nach Eigenschaft: Winkel", "Geben Sie bitte den Winkel ein.", -360.0, 360.0,
                   QStringLiteral("Grad"), false, auswahlnachart.auswahlwinkel, &winkelauswaehlen});
}

void Lnge1Click()
{
    wertsuchen({"Suchen nach Eigenschaft: Länge", "Geben Sie bitte die Länge ein.", 0.0, 100000000.0,
                   global.einheitenname, true, auswahlnachart.auswahllaenge, &laengeauswaehlen});
}

void Durchmesser1Click()
{
    wertsuchen({"Suchen nach Eigenschaft: Durchmesser", "Geben Sie bitte den Durchmesser ein.", 0.0,
                   100000000.0, global.einheitenname, true, auswahlnachart.auswahldurchmesser,
                   &durchmesserauswaehlen});
}

void Schriftgre1Click()
{
    wertsuchen({"Suchen nach Eigenschaft: Schriftgröße", "Geben Sie bitte die Schriftgröße ein.", 0.0,
                   100000000.0, QStringLiteral("mm"), true, auswahlnachart.auswahlschriftgroesse,
                   &schriftgroesseauswaehlen});
}

void Schriftart1Click()
{
    TEingabefenster &box = *eingabefenster();
    box.setWindowTitle(QStringLiteral("Suchen nach Eigenschaft: Schriftart"));
    box.Label1->setText(QStringLiteral("Wählen Sie bitte die Schriftart aus."));
    box.Label2->hide();
    box.Edit1->hide();
    box.vergleichzeigen(false);
    QStringList schriften = QFontDatabase::families();
    schriften.sort(Qt::CaseInsensitive);
    box.Fontliste->clear();
    box.Fontliste->addItems(schriften);
    box.Fontliste->show();
    const int32_t index = auswahlnachart.auswahlschriftartindex;
    box.Fontliste->setCurrentIndex(index < box.Fontliste->count() ? index : -1);
    formausfuehren(box);
    // A font chosen in the list is searched, whichever button closed the box.
    const int gewaehlt = box.Fontliste->currentIndex();
    if (gewaehlt >= 0) {
        auswahlnachart.auswahlschriftartindex = gewaehlt;
        auswahlnachart.auswahlschriftart = box.Fontliste->itemText(gewaehlt);
        // The store's font search runs only on an answer other than "cancelled".
        auswahlnachart.eingabewert = 1.0;
        artauswaehlen(&schriftartauswaehlen);
    }
    box.Fontliste->hide();
    box.Label2->show();
    box.Edit1->show();
}

void AktuelleFarbe1Click() { artauswaehlen(&farbeauswaehlen); }
void AktuellerStift1Click() { artauswaehlen(&stiftauswaehlen); }
void AktuellerLinienstil1Click() { artauswaehlen(&linienstilauswaehlen); }
void AktuellerMarkertyp1Click() { artauswaehlen(&markertypauswaehlen); }
void AktuellerHilfsmarkertyp1Click() { artauswaehlen(&hilfsmarkertypauswaehlen); }

// --- The kind families -------------------------------------------------------------

void auswahlartausfuehren(Auswahlfamilie familie, const QString &art)
{
    const Artzeile *zeile = artsuchen(art);
    if (!zeile || !hatbefehl(*zeile, familie))
        return;
    switch (familie) {
    case Auswahlfamilie::auswaehlen:
        if (zeile->gruppe) {
            // Walls, doors, windows and insulation: their groups by name.
            meldewege().werkzeugstart->clr();
            punktmarkenloeschen();
            gruppenauswaehlen(gruppennamen(*zeile));
            auswahlzeigen();
        } else if (zeile->auswaehlen == &symboleauswaehlen) {
            // Symbols are selected under the running tool number.
            meldewege().werkzeugstart->clr();
            punktmarkenloeschen();
            symboleauswaehlen();
            auswahlzeigen();
        } else {
            artauswaehlen(zeile->auswaehlen);
        }
        break;
    case Auswahlfamilie::loeschen:
        if (hilfemoduspruefen()) {
            raumfenster().hilfethemazeigen(1);
            hilfemodusbeenden();
            return;
        }
        artloeschen(*zeile);
        break;
    case Auswahlfamilie::abwaehlen: auswahleinschraenken(*zeile, false); break;
    case Auswahlfamilie::behalten: auswahleinschraenken(*zeile, true); break;
    }
}

void auswahlartenanschliessen()
{
    const char *const familienmenues[] = {"Auswahlaller1", "Lschenallersichtbaren1", "Auswahlaufhebenfralle1",
                                          "Auswahlaufhebenauerfralle1"};
    for (int i = 0; i < 4; ++i) {
        const auto familie = static_cast<Auswahlfamilie>(i);
        auto *menue = raumfenster().komponente<QMenu>(QString::fromLatin1(familienmenues[i]));
        if (!menue)
            continue;
        for (const Artzeile &zeile : artentabelle()) {
            // The component of the kind in this family, from the menu's kind table.
            const char *name = nullptr;
            for (const Auswahlart &art : auswahlartentabelle())
                if (QString::fromUtf8(art.art) == QString::fromUtf8(zeile.art) && art.namen.size() > std::size_t(i))
                    name = art.namen[std::size_t(i)];
            if (!name)
                continue;
            auto *eintrag = menue->findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            if (!eintrag || !hatbefehl(zeile, familie))
                continue;
            eintrag->setText(beschriftung(zeile, familie));
            const QString art = QString::fromUtf8(zeile.art);
            QObject::connect(eintrag, &QAction::triggered, eintrag,
                             [familie, art] { auswahlartausfuehren(familie, art); });
            if (familie == Auswahlfamilie::loeschen && zeile.auswaehlen == &hilfslinienauswaehlen) {
                eintrag->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
                if (QMainWindow *fenster = raumfenster().hauptfenster())
                    fenster->addAction(eintrag);
            }
            menue->addAction(eintrag);
        }
    }
}

namespace {

// The menu bar runs it once it is built.
const Menueanschluss artenanschluss(&auswahlartenanschliessen);

} // namespace

// --- The scope buttons -------------------------------------------------------------

namespace {

struct Bereichsknopf
{
    const char *name;
    const char *hinweis;
    const char *bild;
    uint8_t TGlobal::*schalter;
};

const Bereichsknopf bereichsknoepfe[] = {
    {"SpeedButton82", "Auswahl auf der aktiven Unterebene der aktiven Ebene", "r5,5,14,14",
     &TGlobal::auswahlaktivefolie},
    {"SpeedButton83", "Auswahl auf sichtbaren inaktiven Unterebenen der aktiven Ebene", "r3,3,12,12 r9,9,12,12",
     &TGlobal::auswahlsichtbarefolien},
    {"SpeedButton84", "Auswahl auf allen sichtbaren inaktiven Ebenen", "r2,2,10,10 r7,7,10,10 r12,12,10,10",
     &TGlobal::auswahlsichtbareplanteile},
};

} // namespace

void auswahlknoepfeanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    auto *leiste = new QToolBar(QStringLiteral("Auswahlbereich"), fenster);
    leiste->setObjectName(QStringLiteral("ToolBar_auswahlbereich"));
    leiste->setMovable(false);
    fenster->addToolBar(leiste);
    for (const Bereichsknopf &k : bereichsknoepfe) {
        auto *knopf = new QToolButton(leiste);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        knopf->setIcon(werkzeugbild(k.bild));
        // Each button stands alone: any of them may be up.
        knopf->setCheckable(true);
        knopf->setChecked(global.*k.schalter != 0);
        leiste->addWidget(knopf);
        QObject::connect(knopf, &QToolButton::clicked, knopf,
                         [knopf, schalter = k.schalter] { global.*schalter = knopf->isChecked() ? 1 : 0; });
    }
}

void auswahlknoepfezeigen()
{
    for (const Bereichsknopf &k : bereichsknoepfe)
        if (auto *knopf = raumfenster().komponente<QToolButton>(QString::fromLatin1(k.name)))
            knopf->setChecked(global.*k.schalter != 0);
}

namespace {

// The command-state refresh keeps the scope buttons in step with the switches.
const bool auswahlknoepfeangemeldet = (auffrischunganmelden(&auswahlknoepfezeigen), true);

} // namespace
