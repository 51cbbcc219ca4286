/*
 * Carries out the layer and sub-layer commands of the main window and builds the bar with their
 * two pickers. Buttons, menu entries and picker choices lead to handlers that change the tables in
 * global, then refill the pickers, redraw where the picture is affected, and refresh the command
 * state and the layer manager. Layers and sub-layers are numbered from 1 while picker rows start
 * at 0, so conversions by one occur throughout. ebenenleisteanlegen has to run before the pickers
 * can be filled; without them the fill functions leave the boxes out.
 */
#include "shell/ebenen/ebenenbefehle.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <utility>

#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "building/wandverschneidung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/planteilzuweisung.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "layers/ebenenloeschen.h"
#include "platform/formlauf.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ebenen/ebenenlisten.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/ansicht/flaechendienste.h"

namespace {

QComboBox *ebenenbox() { return raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox5")); }
QComboBox *unterebenenbox() { return raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox8")); }

// Guards the accesses to the layer tables, as the active layer can be 0 or a neighbour can lie
// past the last one.
bool planteilgueltig(int p) { return p >= 1 && p <= planteilmaximum; }

// The layer's own scale, or the drawing's when the layer has none.
double wirksamermassstab(int planteil, double grenze)
{
    // An invalid layer counts as having scale 0 and so falls back too. With a drawing scale of
    // 100, a layer scale of 50 gives 50 and a layer scale of 0 gives 100.
    const double s = planteilgueltig(planteil) ? global.planteilmassstab[planteil] : 0.0;
    return s < grenze ? global.massstab : s;
}

void neuzeichnen()
{
    // ebeneverschiebenwaehlen sets teilbild together with a redraw rectangle; clearing it here
    // keeps that old rectangle from limiting this redraw.
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

void listenfuellen()
{
    ebenenlistefuellen();
    unterebenenlistefuellen();
}

bool auswahlodermarken()
{
    // Point marks count like a selection, but the transfer code tests auswahlvorhanden again
    // because marks alone give it nothing to move.
    return speicher.auswahlvorhanden == 1 || global.markensichtbar == 1;
}

// Drops the selection with what shows it: the point marks or the frame.
void auswahlfallenlassen()
{
    // What is on the screen is removed first, while the state that describes it still stands;
    // auswahlaufheben follows.
    if (global.markensichtbar == 1)
        punktmarkenloeschen();
    else
        raumfenster().ansicht().rahmenloeschen();
    auswahlaufheben();
    global.teilbild = 0;
}

void foliemodusknopf(uint8_t modus)
{
    meldewege().ebenenmodus->foliemodusknopfsetzen(modus);
}

// The layer picker's and sub-layer picker's entries drawn as the tables say.
class Ebenendelegat : public QStyledItemDelegate
{
public:
    // With folien set, the rows are sub-layers of the active layer, otherwise they are layers.
    Ebenendelegat(bool folien, QObject *eltern) : QStyledItemDelegate(eltern), folien_(folien) {}

    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The row is looked up in the tables at each painting, so a changed name, colour or
        // typeface shows in the open list without a refill.
        const Ebeneneintrag e = folien_ ? unterebeneneintrag(index.row()) : ebeneneintrag(index.row());
        maler->save();
        const bool gewaehlt = option.state & QStyle::State_Selected;
        maler->fillRect(option.rect, option.palette.brush(gewaehlt ? QPalette::Highlight : QPalette::Base));
        QFont schrift(e.schrift);
        schrift.setPointSize(8);
        maler->setFont(schrift);
        // On the highlight a black entry would be hard to read and takes the highlighted text
        // colour. Red and orange stay, so protection remains visible on the selected row.
        maler->setPen(gewaehlt && e.farbe == QColor(Qt::black) ? option.palette.color(QPalette::HighlightedText)
                                                               : e.farbe);
        maler->drawText(option.rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, e.text);
        maler->restore();
    }

private:
    bool folien_;
};

QToolButton *leistenknopf(QWidget *panel, const char *name, const char *hinweis, int tag)
{
    auto *k = new QToolButton(panel);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(QString::fromUtf8(hinweis));
    // The first letter of the hint serves as the caption, "A" for "Alle Ebenen sichtbar". It is
    // cut after decoding, so an umlaut counts as one character.
    k->setText(QString::fromUtf8(hinweis).left(1));
    knopfkontextanschliessen(*k, tag);
    panel->layout()->addWidget(k);
    return k;
}

// The button of a radio group: checkable, down only by the program.
QToolButton *modusknopf(QWidget *panel, const char *name, const char *hinweis, int tag)
{
    QToolButton *k = leistenknopf(panel, name, hinweis, tag);
    k->setCheckable(true);
    // The mode buttons of both halves share one panel, and auto-exclusive buttons with the same
    // parent form a single group. Layer and sub-layer modes would then release each other.
    k->setAutoExclusive(false);
    return k;
}

// Runs a handler unless context-help mode answers the button instead.
template <class F> void knopfklick(int thema, F handler)
{
    // In help mode the click shows the topic and ends the mode; the command itself does not run.
    if (hilfemoduspruefen()) {
        raumfenster().hilfethemazeigen(thema);
        hilfemodusbeenden();
        return;
    }
    handler();
}

// The closed picker shows its current entry in the entry's colour too.
void schriftfarbesetzen(QComboBox &box, QColor farbe)
{
    // A colour that was never set becomes black, so that the palette receives a valid one.
    if (!farbe.isValid())
        farbe = Qt::black;
    QPalette palette = box.palette();
    // Styles differ in the role they use for the text of a closed picker, so both are set.
    palette.setColor(QPalette::Text, farbe);
    palette.setColor(QPalette::ButtonText, farbe);
    box.setPalette(palette);
}

// One button of the layer bar; its help topic is also its context tag.
struct Leistenknopf
{
    const char *name, *hinweis;
    int thema;
    bool modus; // one of the three visibility modes
    // A plain function pointer, so a lambda in the tables must not capture anything.
    void (*handler)();
};

// The layer half or the sub-layer half of the layer bar: the picker, three
// visibility modes (the first one down at start) and three commands.
struct Leistenhaelfte
{
    const char *box, *hinweis;
    int laenge;
    bool folien;
    // Receives the number counted from 1, not the row: row 0 calls it with 1.
    void (*aktivieren)(uint8_t);
    Leistenknopf knoepfe[6];
};

void leistenhaelfteanlegen(QWidget *panel, const Leistenhaelfte &h)
{
    // The panel must already own a QHBoxLayout; the cast is not checked.
    auto *zeile = static_cast<QHBoxLayout *>(panel->layout());
    auto *box = new QComboBox(panel);
    box->setObjectName(QString::fromLatin1(h.box));
    box->setToolTip(QString::fromUtf8(h.hinweis));
    box->setMinimumContentsLength(h.laenge);
    box->setItemDelegate(new Ebenendelegat(h.folien, box));
    zeile->addWidget(box);
    // A user's choice in a picker (not a refill) activates the entry.
    QObject::connect(box, &QComboBox::activated, box,
                     [aktivieren = h.aktivieren](int i) { aktivieren(static_cast<uint8_t>(i + 1)); });
    // The loop goes by reference because the first button is recognised by its address in the
    // table.
    for (const Leistenknopf &k : h.knoepfe) {
        QToolButton *knopf =
            k.modus ? modusknopf(panel, k.name, k.hinweis, k.thema) : leistenknopf(panel, k.name, k.hinweis, k.thema);
        if (&k == &h.knoepfe[0])
            knopf->setChecked(true);
        // The entry is captured by copy, so the connection does not depend on the loop variable.
        QObject::connect(knopf, &QToolButton::clicked, knopf, [k] { knopfklick(k.thema, k.handler); });
    }
    zeile->addSpacing(8);
}

// These two lists and ComboBox8 are shown and hidden together. A further sub-layer control belongs
// in one of them, or it stays visible while the others are hidden.
const char *const unterebenenmenues[] = {"SichtbareFolien1", "AktuelleFolielschen1", "N52",
                                         "AktuelleFoliebearbeiten1", "AktuelleFoliespeichern1", "AktiveEbene2"};
const char *const unterebenenknoepfe[] = {"SpeedButton49", "SpeedButton50", "SpeedButton51",
                                          "SpeedButton77", "SpeedButton78", "SpeedButton79"};

// The sub-layer picker with its menu entries and buttons.
void unterebenensteuerungzeigen(bool sichtbar)
{
    raumfenster().komponentesichtbar(QStringLiteral("ComboBox8"), sichtbar);
    for (const char *name : unterebenenmenues)
        raumfenster().komponentesichtbar(QString::fromLatin1(name), sichtbar);
    for (const char *name : unterebenenknoepfe)
        raumfenster().komponentesichtbar(QString::fromLatin1(name), sichtbar);
}

// Long names are drawn in a narrower face.
QString eintragsschrift(const QString &name)
{
    // The limit counts the bare name: 30 characters still get the wide face, 31 get the narrow
    // one.
    return name.size() < 31 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Arial Narrow");
}

} // namespace

// ---------------------------------------------------------------- layer bar

void ebenenleisteanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    // Without a main window no bar is built, and later lookups of the pickers have to cope with a
    // null pointer.
    if (!fenster)
        return;
    auto *leiste = new QToolBar(QStringLiteral("Ebenen"), fenster);
    leiste->setObjectName(QStringLiteral("Ebenenleiste"));
    leiste->setMovable(false);
    fenster->addToolBar(leiste);
    auto *panel = new QWidget(leiste);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto *zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    leiste->addWidget(panel);

    // The mode buttons pass 0, 1 and 2 in their order on the bar, the same values
    // Sichtbarkeitwechseln2Click steps through.
    static const Leistenhaelfte ebenen{
        "ComboBox5", "Aktuelle Ebene", 20, false, Planteilaktivierenklick,
        {{"SpeedButton74", "Nur aktive Ebene sichtbar", 520, true, [] { planteilmodussetzen(0); }},
         {"SpeedButton75", "Alle Ebenen sichtbar", 520, true, [] { planteilmodussetzen(1); }},
         {"SpeedButton76", "Ausgewählte Ebenen sichtbar", 520, true, [] { planteilmodussetzen(2); }},
         {"SpeedButton46", "Aktuelle Ebene markieren", 10604, false,
          [] { befehlausfuehren("AktiverPlanteil1"); }},
         {"SpeedButton47", "Aktuelle Ebene verschieben", 10303, false, AktuellenPlanteilverschieben1Click},
         {"SpeedButton48", "Aktuelle Ebene löschen", 10302, false,
          [] { planteilloeschenbefehl(true); }}}};
    static const Leistenhaelfte unterebenen{
        "ComboBox8", "Aktuelle Unterebene", 16, true, folieaktivierenKlick,
        {{"SpeedButton77", "Aktuelle Unterebene sichtbar", 509, true, [] { foliemodussetzen(0); }},
         {"SpeedButton78", "Alle Unterebenen sichtbar", 509, true, [] { foliemodussetzen(1); }},
         {"SpeedButton79", "Ausgewählte Unterebenen sichtbar", 509, true,
          [] { foliemodussetzen(2); }},
         {"SpeedButton49", "Aktuelle Unterebene markieren", 10605, false,
          [] { befehlausfuehren("AktiveEbene2"); }},
         {"SpeedButton50", "Aktuelle Unterebene verschieben", 10403, false, N52Click},
         {"SpeedButton51", "Aktuelle Unterebene löschen", 10402, false,
          [] { folieloeschenbefehl(true); }}}};
    leistenhaelfteanlegen(panel, ebenen);
    leistenhaelfteanlegen(panel, unterebenen);

    // The scale of the active layer; shown from the first drawing area on.
    auto *massstab = new QLabel(panel);
    massstab->setObjectName(QStringLiteral("Panel1"));
    massstab->setToolTip(QStringLiteral("Aktueller Maßstab"));
    massstab->setFrameShape(QFrame::StyledPanel);
    massstab->setFrameShadow(QFrame::Sunken);
    massstab->setMinimumWidth(70);
    massstab->hide();
    zeile->addWidget(massstab);
    zeile->addStretch(1);
    // The sub-layer half starts hidden; unterebenenlistefuellen shows it once
    // unterebenensteuerungsichtbar agrees.
    unterebenen_aus();
}

QLabel *massstabpanel()
{
    // The view finds it, as it shows it with the first drawing area.
    const TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    // Null until a view exists, so callers must test the result.
    return ansicht ? ansicht->massstabpanel() : nullptr;
}

void ebenenlistefuellen()
{
    const Ebenenliste liste = ebenenlistebilden();
    QComboBox *box = ebenenbox();
    if (!box)
        return;
    // clear, addItems and setCurrentIndex change the current index on the way; with signals
    // blocked no listener can take a refill for a choice.
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(liste.eintraege);
    box->setCurrentIndex(liste.auswahl);
    schriftfarbesetzen(*box, ebeneneintrag(liste.auswahl).farbe);
    // With no active layer the label keeps its last text.
    if (QLabel *massstab = massstabpanel(); massstab && global.aktiverplanteil != 0)
        massstab->setText(liste.massstabtext);
}

void unterebenenlistefuellen()
{
    const Ebenenliste liste = unterebenenlistebilden();
    if (QComboBox *box = unterebenenbox()) {
        const QSignalBlocker sperre(box);
        box->clear();
        box->addItems(liste.eintraege);
        box->setCurrentIndex(liste.auswahl);
        schriftfarbesetzen(*box, unterebeneneintrag(liste.auswahl).farbe);
    }
    // Visibility is decided after each refill, even when the picker is absent, because the menu
    // entries depend on it as well.
    if (unterebenensteuerungsichtbar())
        unterebenen_ein();
    else
        unterebenen_aus();
}

void unterebenen_aus() { unterebenensteuerungzeigen(false); }

void unterebenen_ein() { unterebenensteuerungzeigen(true); }

Ebeneneintrag ebeneneintrag(int eintrag)
{
    Ebeneneintrag e;
    // Turns the row into a layer number; a row outside the table, such as -1 for no selection,
    // gives a default entry.
    const int p = eintrag + 1;
    if (!planteilgueltig(p))
        return e;
    const QString &name = global.planteilnamen[p];
    e.text = name;
    const double s = global.planteilmassstab[p];
    // The scale is added just where it tells something new. With a drawing scale of 100, a layer
    // at 50 reads "Name   [M 1:50]", while one at 100 or 0 shows the bare name.
    if (s != 0.0 && s != global.massstab)
        e.text += QStringLiteral("   [M 1:") + QString::number(s, 'g', 15) + QStringLiteral("]");
    e.farbe = global.planteilgeschuetzt[p] != 0 ? QColor(Qt::red) : QColor(Qt::black);
    // Judged by the name without the scale suffix, so a changed scale does not switch the
    // typeface.
    e.schrift = eintragsschrift(name);
    return e;
}

Ebeneneintrag unterebeneneintrag(int eintrag)
{
    Ebeneneintrag e;
    const int p = global.aktiverplanteil, f = eintrag + 1;
    // Both numbers are checked before folienindex combines them into one table position.
    if (!planteilgueltig(p) || f < 1 || f > folienmaximum)
        return e;
    e.text = std::as_const(global.folienamen)[folienindex(p, f)];
    // The sub-layer's own protection comes first and gives red; orange says that just the layer
    // around it is protected.
    if (std::as_const(global.foliegeschuetzt)[folienindex(p, f)] != 0)
        e.farbe = QColor(Qt::red);
    else if (global.planteilgeschuetzt[p] != 0)
        e.farbe = QColor(255, 128, 0);
    else
        e.farbe = QColor(Qt::black);
    e.schrift = eintragsschrift(e.text);
    return e;
}

// ---------------------------------------------------------------- activation

void Planteilaktivierenklick(uint8_t n)
{
    // An empty name marks an unused number, and such a request is ignored. Choosing the layer that
    // is already active still runs through all the steps.
    auto &g = global;
    if (!planteilgueltig(n) || g.planteilnamen[n].isEmpty())
        return;
    // 1. A selection is never carried onto a protected layer.
    if (werkzeugeinstellungen.schutznichtzeichnen == 1 && auswahlodermarken() && g.planteilgeschuetzt[n] != 0) {
        // Done ahead of the question: with selection and marks gone, auswahlodermarken is false,
        // so neither the dialog nor the transfer takes place.
        auswahlaufheben();
        speicher.auswahlvorhanden = 0;
        g.markensichtbar = 0;
    }
    // 2. The question; a reader's activation leaves a selection alone
    // (and keeps it).
    int antwort = planteilmodusnein;
    // Without a question the answer stays planteilmodusnein, which switches the layer and moves
    // nothing.
    bool duplizieren = false, skalieren = false;
    if (auswahlodermarken() && g.dateiladen == 0 && Planteilaktivieren) {
        // Closing the dialog any other way than by OK cancels.
        const bool ok = formausfuehren(*Planteilaktivieren) == QDialog::Accepted;
        // The transfer mode comes from pfadeinstellungen, while the two extra options are read
        // from the dialog's checkboxes after it has closed.
        antwort = ok ? pfadeinstellungen.objekttransfer : planteilmodusabbrechen;
        duplizieren = Planteilaktivieren->CheckBox2->isChecked();
        skalieren = Planteilaktivieren->CheckBox1->isChecked();
    }
    // Any value outside the known range counts as cancelled, including an unexpected one from the
    // settings.
    if (antwort < planteilmodusaktivefolie || antwort > planteilmodusnein) {
        // 3. Cancelled: the picker back on the active layer.
        if (QComboBox *box = ebenenbox()) {
            // The picker already shows the row the user clicked. With no active layer the index
            // becomes -1, which leaves it without a current entry.
            const QSignalBlocker sperre(box);
            box->setCurrentIndex(g.aktiverplanteil - 1);
        }
    } else {
        // 4. - 5.
        const uint8_t alt = g.aktiverplanteil;
        // Read before the switch, since steps 9 and 12 compare the old scale with the new one.
        const double salt = wirksamermassstab(alt, 1e-300);
        auto &z = zeichenhilfeneinstellungen;
        // Spacing times old scale, which step 9 divides by the new scale: 10 at scale 100 gives
        // 1000, and at scale 50 the spacing becomes 20.
        const double raster = z.rasterabstandx * salt;
        // The old layer remembers its sub-layer before aktivefolie is overwritten, so returning to
        // it restores that sub-layer.
        if (planteilgueltig(alt))
            g.planteilfolie[alt] = g.aktivefolie;
        g.aktiverplanteil = n;
        // A stored 0 means that no sub-layer has been remembered for this layer, so the first one
        // is taken.
        g.aktivefolie = g.planteilfolie[n] != 0 ? g.planteilfolie[n] : 1;
        listenfuellen();
        // 6. The selection moves along.
        const bool uebertragen = antwort == planteilmodusaktivefolie || antwort == planteilmodusgleichnamig;
        if (uebertragen && speicher.auswahlvorhanden == 1) {
            // The undo copy has to precede duplicating, scaling and assigning, so that one undo
            // takes back the whole transfer.
            undokopieanlegen();
            if (duplizieren)
                auswahlduplizieren();
            if (skalieren)
                massstabumrechnen(wirksamermassstab(n, 1e-300));
            // Passes the mode alone; the target layer and sub-layer were already made active
            // above.
            planteilzuweisen(static_cast<uint8_t>(antwort));
            speicher.geaendert = 1;
        }
        // 7.
        unterebenenlistefuellen();
        // This can be 0 only if the drawing's own scale is 0 as well; steps 9 and 12 then skip
        // their divisions.
        const double sneu = wirksamermassstab(n, 1e-7);
        // 8. The selection is dropped unless its duplicates were moved.
        if (!duplizieren && auswahlodermarken() && g.dateiladen == 0)
            auswahlfallenlassen();
        g.teilbild = 0;
        // 9. A grid that follows the scale keeps its spacing on paper.
        if (z.rasterabsolut == 0 && sneu != 0.0)
            z.rasterabstandx = raster / sneu;
        z.rasterabstandy = z.rasterabstandx;
        // 10. The walls of both layers are due for intersecting again.
        for (int p = 1; p <= planteilmaximum; ++p)
            g.wandaenderung[p] = 0;
        // The old number may be 0 when no layer was active, so it is checked before it is used as
        // an index. The new one was checked on entry.
        if (planteilgueltig(alt))
            g.wandaenderung[alt] = 1;
        g.wandaenderung[n] = 1;
        waendeberechnen();
        // 11.
        if (g.importaktiv == 0 && g.ohneneuzeichnen == 0)
            neuzeichnen();
        // 12. Lengths of the tool panels keep their size on paper.
        if (salt != sneu && sneu != 0.0) {
            // Going from scale 100 to 50 gives the factor 2, so a fillet radius of 5 becomes 10.
            // The product of length and scale stays 500.
            const double faktor = salt / sneu;
            abrunden.abrundungsradius *= faktor;
            abrunden.fasenlaenge *= faktor;
            z.hilfslinienabstand *= faktor;
            z.konstruktionsabstand *= faktor;
        }
        // The panels show the lengths just converted, so they are refreshed after the
        // multiplication.
        meldewege().eingabepanel->werkzeugpanelsauffrischen();
    }
    // 13.
    raumfenster().befehlsstandauffrischen();
    // Each layer keeps its own sub-layer visibility mode, so the button must follow the layer that
    // is active now.
    if (planteilgueltig(g.aktiverplanteil))
        foliemodusknopf(g.planteilanzeige[g.aktiverplanteil]);
    ebenenmanagerlesedaten();
}

void folieaktivierenKlick(uint8_t n)
{
    // Requests are ignored without a valid active layer, for a number out of range and for an
    // unused, nameless sub-layer.
    auto &g = global;
    const uint8_t p = g.aktiverplanteil;
    if (!planteilgueltig(p) || n < 1 || n > folienmaximum ||
        std::as_const(g.folienamen)[folienindex(p, n)].isEmpty())
        return;
    // Unlike the activation of a layer, the switch comes before the question. Answering No drops
    // the selection but does not take the switch back.
    g.aktivefolie = n;
    // Stored with the layer too, where Planteilaktivierenklick looks when the user returns to it.
    g.planteilfolie[p] = n;
    unterebenenlistefuellen();
    if (auswahlodermarken() && g.dateiladen == 0) {
        const Knopf antwort = meldungzeigen(systemtexte.unterebeneverschiebenfrage, Meldungsart::Frage,
                                            KnopfJa | KnopfNein);
        if (antwort == KnopfJa) {
            // Yes with nothing but point marks assigns nothing and leaves the marks in place.
            if (speicher.auswahlvorhanden == 1) {
                undokopieanlegen();
                {
                    // The loan lasts for the inner braces only, so the flag has its former value
                    // again before the code goes on.
                    const Leihgabe info(g.infodialogaktiv, uint8_t(1)); // the snapshot is taken here
                    foliezuweisen();
                }
                speicher.geaendert = 1;
            }
        } else {
            auswahlfallenlassen();
        }
    }
    if (g.importaktiv == 0)
        neuzeichnen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

// ---------------------------------------------------------------- menu "Ebenen"

void NeuerPlanteil1Click()
{
    neueebeneanlegen();
    listenfuellen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void SichtbarePlanteile1Click()
{
    raumfenster().formzeigen("planteile");
}

void planteilloeschenbefehl(bool fragen)
{
    auto &g = global;
    const uint8_t n = g.aktiverplanteil;
    // A non-empty text is the reason why the layer may not be deleted. This check runs even with
    // fragen false, which skips the confirmation alone.
    const QString fehler = planteilloeschenfehler(n);
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Warnung);
        return;
    }
    if (fragen && meldungzeigen(loeschfrage(false), Meldungsart::Frage, KnopfJa | KnopfNein) != KnopfJa)
        return;
    // A negative gummibandx means that there is no crosshair position. The crosshair call needs
    // the old coordinates and therefore comes before they are set to -1.
    if (g.importaktiv == 0 && zeichenhilfeneinstellungen.fadenkreuzanzeigen == 1 && g.gummibandx >= 0.0)
        fadenkreuzzeichnen(g.gummibandx, g.gummibandy);
    g.gummibandx = g.gummibandy = -1.0;
    if (g.rahmensichtbar)
        raumfenster().ansicht().rahmenloeschen();
    // The crosshair position and the frame are given up first, since both may refer to objects
    // that go with the layer. The number was taken at the start and stays the same throughout.
    planteilloeschen(n);
    listenfuellen();
    if (g.importaktiv == 0)
        neuzeichnen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void AktuellenPlanteillschen1Click()
{
    planteilloeschenbefehl(true);
}

namespace {

// Selects the whole active layer or sub-layer for dragging it as a selection.
void ebeneverschiebenwaehlen(bool folie)
{
    auto &g = global;
    // The move of partly selected objects is switched off together with its menu tick, because
    // here whole objects are to be dragged.
    g.teilmarkiertverschieben = 0;
    raumfenster().komponentemarkieren(QStringLiteral("VerschiebenteilmarkierterObjekte1"), false);
    meldewege().werkzeugstart->clr();
    g.gummibandx = g.gummibandy = -1.0;
    // The old selection has to go first, or its objects would be dragged along with the layer.
    auswahlaufheben();
    if (folie)
        folieauswaehlen(g.aktivefolie);
    else
        planteilauswaehlen(g.aktiverplanteil, false);
    // Must follow the selecting: the test and the extents used below rely on the evaluated
    // selection. An empty layer gets no frame, but the arrow tool still starts.
    auswahlauswerten();
    if (speicher.auswahlvorhanden == 1) {
        const double z = g.zoomfaktor;
        // Converts the extents to pixels and adds a margin of 10 on each side. With a zoom factor
        // of 0.5, x from 100 to 200 becomes 190 to 410.
        g.neuzeichenbereich = {pixelrunden(g.auswahlxmin / z) - 10, pixelrunden(g.auswahlymin / z) - 10,
                               pixelrunden(g.auswahlxmax / z) + 10, pixelrunden(g.auswahlymax / z) + 10};
        g.teilbild = 1;
        meldewege().auswahl->bereichsfunktionenaktiv();
        raumfenster().ansicht().Figurzeichnen();
        // The frame takes the extents in drawing units, not the pixel rectangle, and is drawn
        // after the objects so that the redraw does not cover it.
        g.rahmenx1 = g.auswahlxmin;
        g.rahmeny1 = g.auswahlymin;
        g.rahmenx2 = g.auswahlxmax;
        g.rahmeny2 = g.auswahlymax;
        raumfenster().ansicht().rahmenzeichnen();
    }
    meldewege().auswahl->bereichsfunktioneninaktiv();
    {
        const Leihgabe auswahlaktiv(g.auswahlaktiv, uint8_t(1)); // the arrow keeps the selection just made
        meldewege().werkzeugstart->pfeilaktiv();
    }
    meldewege().eingabepanel->eingabepanelbeschriften();
}

} // namespace

void AktuellenPlanteilverschieben1Click()
{
    ebeneverschiebenwaehlen(false);
}

void AktuellenPlanteilbearbeiten1Click()
{
    ebeneneigenschaftenbearbeiten();
    speicher.geaendert = 1;
    // Name, scale and protection all feed the picker entries, so the lists are built again after
    // editing.
    listenfuellen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void NchsterPlanteil1Click()
{
    // Computed as int, so the step past the last layer is caught by the range check. An unused
    // number stops it as well: with layers 1 to 3 in use, layer 3 has no next one.
    const int n = global.aktiverplanteil + 1;
    if (planteilgueltig(n) && !global.planteilnamen[n].isEmpty())
        Planteilaktivierenklick(static_cast<uint8_t>(n));
}

void VorherigerPlanteil1Click()
{
    // Stops at layer 1 without wrapping, and does nothing while no layer is active.
    if (global.aktiverplanteil > 1)
        Planteilaktivierenklick(static_cast<uint8_t>(global.aktiverplanteil - 1));
}

void planteilmodussetzen(uint8_t modus)
{
    // One mode for the whole drawing, in contrast to the sub-layer mode, which is kept per layer.
    global.planteilmodus = modus;
    meldewege().ebenenmodus->planteilmodusknopfsetzen(modus);
    neuzeichnen();
    ebenenmanagerlesedaten();
}

void foliemodussetzen(uint8_t modus)
{
    // Without a valid active layer there is no place to store the mode; the button and the picture
    // are refreshed all the same.
    if (planteilgueltig(global.aktiverplanteil))
        global.planteilanzeige[global.aktiverplanteil] = modus;
    foliemodusknopf(modus);
    neuzeichnen();
    ebenenmanagerlesedaten();
}

void Sichtbarkeitwechseln2Click()
{
    // Cycles 0, 1, 2 and back: from mode 2, (2 + 1) % 3 gives 0.
    planteilmodussetzen(static_cast<uint8_t>((global.planteilmodus + 1) % 3));
}

void Sichtbarkeitwechseln1Click()
{
    if (planteilgueltig(global.aktiverplanteil))
        foliemodussetzen(static_cast<uint8_t>((global.planteilanzeige[global.aktiverplanteil] + 1) % 3));
}

namespace {

void schutzwechseln(uint8_t &schutz, bool folie)
{
    // The parameter refers to the entry in the global table, so this line changes the protection
    // itself. Any value other than 0 counts as protected and becomes 0.
    schutz = schutz != 0 ? 0 : 1;
    // Only switching protection on drops the selection and the marks, wherever they lie; switching
    // it off leaves them.
    if (schutz != 0 && auswahlodermarken()) {
        meldewege().werkzeugstart->clr();
        auswahlaufheben();
        global.markensichtbar = 0;
        neuzeichnen();
    }
    if (folie)
        unterebenenlistefuellen();
    else
        ebenenlistefuellen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

} // namespace

void AktuelleEbeneschtzen1Click()
{
    // The range check must come first, since the call binds a reference to the table entry.
    if (planteilgueltig(global.aktiverplanteil))
        schutzwechseln(global.planteilgeschuetzt[global.aktiverplanteil], false);
}

// ---------------------------------------------------------------- menu "Unterebenen"

void NeueFolie1Click()
{
    neueunterebeneanlegen();
    listenfuellen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void SichtbareFolien1Click()
{
    raumfenster().formzeigen("folien");
}

void folieloeschenbefehl(bool fragen)
{
    auto &g = global;
    // Follows the same order as planteilloeschenbefehl: refusal, question, clearing crosshair and
    // frame, then deleting. The question is asked with true for the sub-layer wording.
    const QString fehler = folieloeschenfehler(g.aktivefolie);
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Warnung);
        return;
    }
    if (fragen && meldungzeigen(loeschfrage(true), Meldungsart::Frage, KnopfJa | KnopfNein) != KnopfJa)
        return;
    if (g.importaktiv == 0 && zeichenhilfeneinstellungen.fadenkreuzanzeigen == 1 && g.gummibandx >= 0.0)
        fadenkreuzzeichnen(g.gummibandx, g.gummibandy);
    g.gummibandx = g.gummibandy = -1.0;
    if (g.rahmensichtbar)
        raumfenster().ansicht().rahmenloeschen();
    folieloeschen(g.aktivefolie);
    listenfuellen();
    if (g.importaktiv == 0)
        neuzeichnen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void AktuelleFolielschen1Click()
{
    folieloeschenbefehl(true);
}

void N52Click()
{
    ebeneverschiebenwaehlen(true);
}

void AktuelleFoliebearbeiten1Click()
{
    unterebeneneigenschaftenbearbeiten();
    speicher.geaendert = 1;
    listenfuellen();
    raumfenster().befehlsstandauffrischen();
    ebenenmanagerlesedaten();
}

void AktuelleUnterebeneschtzen1Click()
{
    const int p = global.aktiverplanteil, s = global.aktivefolie;
    // Both numbers are tested before folienindex, because the resulting entry is handed over by
    // reference and changed there.
    if (planteilgueltig(p) && s >= 1 && s <= folienmaximum)
        schutzwechseln(global.foliegeschuetzt[folienindex(p, s)], true);
}

void AllesichtbarClick()
{
    QAction *eintrag = raumfenster().befehl(QStringLiteral("Allesichtbar"));
    // A checkable action has already changed its tick when its handler runs, so the tick is the
    // wanted state. Without the action the stored state is inverted: 0 becomes 1.
    const bool an = eintrag ? eintrag->isChecked() : global.allessichtbar == 0;
    global.allessichtbar = an ? 1 : 0;
    // While everything is shown, the two windows for choosing visible layers and sub-layers have
    // nothing to decide, so their commands are disabled.
    raumfenster().komponenteaktivieren(QStringLiteral("SichtbarePlanteile1"), !an);
    raumfenster().komponenteaktivieren(QStringLiteral("SichtbareFolien1"), !an);
    ebenenmanagerlesedaten();
    neuzeichnen();
}
