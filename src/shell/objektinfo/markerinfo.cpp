/*
 * Runs one dialog in two modes: it shows and rewrites a single marker point, or applies chosen
 * values to the selected marker points. global.infodialogaktiv tells the modes apart:
 * markerinfozeigen sets it to 1 before the dialog runs, Marker1Click leaves it alone, and
 * BitBtn1Click and the help button branch on it. Both openers fetch the same form by name, fill
 * its fields, run it modally and then redraw the drawing. In the change mode a field can also
 * stand for "not chosen" (slider hidden, no button down, patterned colour field, pen index -1),
 * and such a field leaves the marker's own value as it is.
 */
#include "shell/objektinfo/markerinfo.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/fenster/raumfenster.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/objektinfo/objektinfo.h"

namespace {

// The hints of the six bearing buttons (end codes 30..35).
const char *const auflagerhinweise[6] = {
    "Lager, in X- und Z-Richtung fest, drehbar ",  "Lager, in Z-Richtung fest, drehbar",
    "Lager, in X-Richtung fest, drehbar",           "Lager in X- und Z-richung fest, eingespannt",
    "Lager, in Z-Richtung fest, eingespannt",       "Koordinaten für Gebäudegrundriss eingeben",
};

// End code of type button i (0..8 markers 21..29, 9..14 bearings 30..35).
constexpr uint8_t knopfcode(std::size_t i) { return uint8_t(21 + i); }

// Precision 0 is set on the field itself; the coordinate texts shown in it are built by
// koordinatentextbilden and read back by koordinatentextlesen.
TFSpinEdit *koordinatenfeld(QWidget *eltern, const char *name)
{
    auto *f = new TFSpinEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setPrecision(0);
    return f;
}

} // namespace

TMarkerpunkte::TMarkerpunkte(QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Markerpunkte"));
    auto *spalte = new QVBoxLayout(this);

    auto *eigenschaften = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    auto *gitter = new QGridLayout(eigenschaften);
    Shape1 = new QPushButton(eigenschaften);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(40, 20);
    gitter->addWidget(new QLabel(QStringLiteral("Farbe:"), eigenschaften), 0, 0);
    gitter->addWidget(Shape1, 0, 1);
    StiftLabel = new QLabel(QStringLiteral("Stift:"), eigenschaften);
    StiftLabel->setObjectName(QStringLiteral("StiftLabel"));
    StiftBox = new QComboBox(eigenschaften);
    StiftBox->setObjectName(QStringLiteral("StiftBox"));
    gitter->addWidget(StiftLabel, 1, 0);
    gitter->addWidget(StiftBox, 1, 1);
    auto *typen = new QHBoxLayout;
    for (std::size_t i = 0; i < typknoepfe.size(); ++i) {
        auto *k = new QToolButton(eigenschaften);
        // The object names follow the two button ranges: index 0 gives SpeedButton1 and index 8
        // SpeedButton9, then index 9 jumps to SpeedButton30 and index 14 ends at SpeedButton35.
        // The captions restart instead, so the bearings read 1 to 6.
        const int nummer = i < 9 ? int(i) + 1 : int(i) + 21;
        k->setObjectName(QStringLiteral("SpeedButton%1").arg(nummer));
        k->setCheckable(true);
        k->setText(QString::number(i < 9 ? i + 1 : i - 8));
        if (i >= 9)
            k->setToolTip(QString::fromUtf8(auflagerhinweise[i - 9]));
        // One group in which at most one button is down; all may be up.
        connect(k, &QToolButton::toggled, this, [this, k](bool an) {
            // Only a button going down acts. The setChecked(false) calls fire toggled again with
            // an=false, which does nothing, so the handler does not recurse. The loop visits the
            // whole array, so no button may be checked before every slot is filled.
            if (an)
                for (QToolButton *anderer : typknoepfe)
                    if (anderer != k)
                        anderer->setChecked(false);
        });
        typknoepfe[i] = k;
        typen->addWidget(k);
    }
    gitter->addLayout(typen, 2, 0, 1, 2);
    TrackBar1 = new QSlider(Qt::Horizontal, eigenschaften);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // The range is centred on zero; BitBtn1Click adds 23, so -2..2 becomes the size codes 21..25.
    TrackBar1->setRange(-2, 2);
    TrackBar1->setToolTip(QStringLiteral("Größe der Markerpunkte"));
    // The filter is what brings the hidden slider back in the change mode; see eventFilter.
    TrackBar1->installEventFilter(this);
    gitter->addWidget(new QLabel(QStringLiteral("Größe:"), eigenschaften), 3, 0);
    gitter->addWidget(TrackBar1, 3, 1);
    EbenenLabel = new QLabel(QStringLiteral("Unterebene:"), eigenschaften);
    EbenenBox = new QComboBox(eigenschaften);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    gitter->addWidget(EbenenLabel, 4, 0);
    gitter->addWidget(EbenenBox, 4, 1);
    spalte->addWidget(eigenschaften);

    Koordinaten = new QGroupBox(QStringLiteral(" Koordinaten "), this);
    Koordinaten->setObjectName(QStringLiteral("Koordinaten"));
    auto *kgitter = new QGridLayout(Koordinaten);
    X1 = koordinatenfeld(Koordinaten, "X1");
    Y1 = koordinatenfeld(Koordinaten, "Y1");
    Z1 = koordinatenfeld(Koordinaten, "Z1");
    // The height is for display only: OK reads X1 and Y1 and passes no height on.
    Z1->setReadOnly(true);
    Z1->setStyleSheet(QStringLiteral("color: red"));
    X1Einheit = new QLabel(Koordinaten);
    Y1Einheit = new QLabel(Koordinaten);
    Z1Einheit = new QLabel(Koordinaten);
    Z1Label = new QLabel(QStringLiteral("Z1:"), Koordinaten);
    kgitter->addWidget(new QLabel(QStringLiteral("X1:"), Koordinaten), 0, 0);
    kgitter->addWidget(X1, 0, 1);
    kgitter->addWidget(X1Einheit, 0, 2);
    kgitter->addWidget(new QLabel(QStringLiteral("Y1:"), Koordinaten), 1, 0);
    kgitter->addWidget(Y1, 1, 1);
    kgitter->addWidget(Y1Einheit, 1, 2);
    kgitter->addWidget(Z1Label, 2, 0);
    kgitter->addWidget(Z1, 2, 1);
    kgitter->addWidget(Z1Einheit, 2, 2);
    spalte->addWidget(Koordinaten);

    // The shared helper creates the buttons and their row but connects nothing, so the connections
    // follow below.
    const Infoknoepfe knoepfe = infoknoepfeanlegen(this, QStringLiteral("SpeedButton36"));
    SpeedButton36 = knoepfe.loeschen;
    BitBtn1 = knoepfe.ok;
    BitBtn2 = knoepfe.abbrechen;
    BitBtn3 = knoepfe.hilfe;
    spalte->addLayout(knoepfe.zeile);

    // The dialog closes only when the write-back reports success; after an unreadable coordinate
    // it stays open with the input intact.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (BitBtn1Click())
            accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        // The help topic depends on the mode and then on the window title: 548 for the change
        // dialog, 550 for "Markerinformation", 551 for bearings and auxiliary markers. Changing
        // that title text means changing this comparison too.
        if (global.infodialogaktiv != 1)
            infohilfezeigen(548);
        else
            infohilfezeigen(windowTitle() == QStringLiteral("Markerinformation") ? 550 : 551);
    });
    connect(SpeedButton36, &QToolButton::clicked, this, [this] {
        if (raumfenster().hauptfenster())
            infoloeschen(*this);
    });
    connect(Shape1, &QPushButton::pressed, this, [this] { Shape1MouseDown(); });
    farbefeldsetzen(0);
}

bool TMarkerpunkte::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Entering the track bar shows its slider: a size is chosen from then on.
    if (objekt == TrackBar1 && (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::MouseButtonPress))
        schieberzeigen(true);
    // The event is passed on in either case, so the click or focus that reveals the slider also
    // operates the track bar as usual.
    return QDialog::eventFilter(objekt, ereignis);
}

// Keeps the flag and the look in step. Hiding only makes the handle transparent: the track bar
// keeps its value and stays usable, but BitBtn1Click takes the size as 0, meaning unchanged, while
// the flag is false.
void TMarkerpunkte::schieberzeigen(bool an)
{
    schiebergezeigt = an;
    TrackBar1->setStyleSheet(an ? QString() : QStringLiteral("QSlider::handle { background: transparent; }"));
}

// With fest false the field shows a black and white gradient to signal that no colour is chosen.
// The value is stored all the same, but the change mode writes it only when farbefest is true.
void TMarkerpunkte::farbefeldsetzen(uint32_t neu, bool fest)
{
    farbe = neu;
    farbefest = fest;
    Shape1->setStyleSheet(fest ? QStringLiteral("background-color: %1").arg(farbeinqcolor(neu).name())
                               : QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                                "stop:0 black, stop:0.5 white, stop:1 black)"));
}

void TMarkerpunkte::Shape1MouseDown()
{
    QColorDialog dialog(farbeinqcolor(farbe), this);
    dialog.setObjectName(QStringLiteral("Farbauswahl"));
    if (formausfuehren(dialog) == QDialog::Accepted) {
        // Leaving out the second argument makes the field solid, so a picked colour counts as
        // chosen from here on. Cancelling the colour dialog changes neither the colour nor the
        // flag.
        farbefeldsetzen(qrgbinfarbe(dialog.currentColor().rgb()));
    }
}

uint8_t TMarkerpunkte::typcode() const
{
    for (std::size_t i = 0; i < typknoepfe.size(); ++i)
        if (typknoepfe[i]->isChecked())
            return knopfcode(i);
    return 0;
}

void TMarkerpunkte::typsetzen(uint8_t code)
{
    // Codes start at 21, so 0 matches no button and releases them all; 24 presses index 3. The
    // toggled handler may already release others during the loop, which leads to the same final
    // state.
    for (std::size_t i = 0; i < typknoepfe.size(); ++i)
        typknoepfe[i]->setChecked(knopfcode(i) == code);
}

// Visibility does not alter which button is down, so typcode also reports a hidden button.
void TMarkerpunkte::markerknoepfezeigen(bool marker, bool auflager)
{
    for (std::size_t i = 0; i < typknoepfe.size(); ++i)
        typknoepfe[i]->setVisible(i < 9 ? marker : auflager);
}

void TMarkerpunkte::markerlistenfuellen()
{
    stiftlistekopieren(*StiftBox);
    StiftBox->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    unterebenenlistekopieren(*EbenenBox);
    EbenenBox->setToolTip(QStringLiteral("Aktuelle Unterebene"));
}

// In the information mode the entry is rewritten whole from the fields; in the change mode each
// selected marker gets only the chosen values. The early returns all lie before
// hilfslinienfaerbbar is raised, so the reset at the end is enough for both branches. A new return
// after that point would have to reset it as well.
bool TMarkerpunkte::BitBtn1Click()
{
    // Zero stands for "no size chosen"; otherwise the slider position is shifted into the code
    // range, for example 1 becomes 24.
    const uint8_t groesse = schiebergezeigt ? uint8_t(TrackBar1->value() + 23) : 0;
    const uint8_t typ = typcode();
    if (global.infodialogaktiv == 1) {
        if (!raumfenster().hauptfenster())
            return false;
        double px = 0, py = 0;
        try {
            // The coordinates are read before anything is touched, so a conversion error leaves
            // the drawing, the selection and the undo steps as they were.
            koordinatentextlesen(X1->Text(), Y1->Text(), px, py);
        } catch (const Konvertierungsfehler &fehler) {
            meldungzeigen(fehler.meldung(), Meldungsart::Fehler, KnopfOk);
            return false;
        }
        attributzugriff.hilfslinienfaerbbar = 1;
        // The entry is passed by reference and may come back with another number after the undo
        // copy, so the calls below must use the member and not an earlier copy of it.
        const Infoattribute gemerkt = infozurueckschreibenbeginnen(eintrag);
        // The pen box is hidden for auxiliary markers, so their pen is not written.
        if (windowTitle() != QStringLiteral("Hilfsmarkerinformation")) {
            // An empty choice has index -1 and is raised to pen 0. The assigning call takes no
            // argument: the value travels through the global, which infozurueckschreibenbeenden
            // restores.
            global.stift = int8_t(std::max(0, StiftBox->currentIndex()));
            stiftzuweisen();
        }
        global.farbe = farbe;
        farbezuweisen();
        // Sub-layers count from 1 and list rows from 0, so row 2 becomes sub-layer 3; without a
        // chosen row the result is sub-layer 1.
        global.aktivefolie = uint8_t(std::max(0, EbenenBox->currentIndex()) + 1);
        foliezuweisen();
        pfeilesetzen(eintrag, groesse, typ);
        // A marker point is a line whose two ends coincide, so the same point is written twice.
        linienpunktesetzen(eintrag, px, py, px, py);
        infozurueckschreibenbeenden(eintrag, gemerkt);
    } else {
        const bool stiftgewaehlt = StiftBox->currentIndex() >= 0;
        // With nothing chosen the dialog closes as a success without creating an empty undo step.
        if (groesse == 0 && typ == 0 && !farbefest && !stiftgewaehlt)
            return true;
        attributzugriff.hilfslinienfaerbbar = 1;
        // One undo copy before the loop makes the change of all markers a single step.
        undokopieanlegen();
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            if (auswahllesen(i) != 1 || objekttyplesen(i) != 1)
                continue;
            double ax = 0, ay = 0, bx = 0, by = 0;
            linienpunktelesen(i, ax, ay, bx, by); // the codes go to pfeilanfang, pfeilende
            // The codes come back through globals, so they are copied at once, before further
            // calls can overwrite them.
            const uint8_t anfang = global.pfeilanfang, ende = global.pfeilende;
            // Only the start code decides what is a marker point. Bearings carry their symbol in
            // the end code, so selected ones pass this test too and are changed with the rest.
            if (anfang < 21 || anfang > 29)
                continue;
            // Both codes are written together, so the part not chosen is filled from the present
            // one. With size 25 chosen and no type, a marker with codes 22 and 27 becomes 25 and
            // 27.
            if (groesse != 0 || typ != 0)
                pfeilesetzen(i, groesse != 0 ? groesse : anfang, typ != 0 ? typ : ende);
            if (farbefest)
                objektfarbesetzen(i, farbe);
            if (stiftgewaehlt)
                stiftsetzen(i, int8_t(StiftBox->currentIndex()));
        }
        global.teilbild = 0;
    }
    attributzugriff.hilfslinienfaerbbar = 0;
    return true;
}

namespace {

TMarkerpunkte *markerformular()
{
    // The cast gives null when the form is not found or is of another class; both openers then
    // return without doing anything.
    return dynamic_cast<TMarkerpunkte *>(formsuchen(QStringLiteral("Markerpunkte")));
}

} // namespace

// Fills every field from the chosen entry, runs the dialog and cleans up whatever the outcome,
// since the writing is done inside BitBtn1Click.
void markerinfozeigen()
{
    TMarkerpunkte *d = markerformular();
    if (!d)
        return;
    global.infodialogaktiv = 1;
    const int32_t e = global.gewaehltesobjekt;
    double x = 0, y = 0, z = 0, x2 = 0, y2 = 0, z2 = 0;
    linienpunkte3dlesen(e, x, y, z, x2, y2, z2);
    // Reading the points leaves the end codes in the globals; they are saved before the attribute
    // reads that follow.
    const uint8_t anfang = global.pfeilanfang, ende = global.pfeilende;
    uint32_t farbe = 0;
    objektfarbelesen(e, farbe);
    tinfodaten &info = global.infodaten;
    info.stift = stiftlesen(e);
    info.linienstil = linienstillesen(e);
    info.folie = folielesen(e);
    info.linienanfang = anfang;
    info.linienende = ende;

    // Line style 51 marks an auxiliary marker and takes precedence over the end code when the
    // title is chosen.
    const bool hilfsmarker = info.linienstil == 51;
    if (hilfsmarker) {
        d->setWindowTitle(QStringLiteral("Hilfsmarkerinformation"));
    } else if (ende < 30) {
        d->setWindowTitle(QStringLiteral("Markerinformation"));
        d->markerknoepfezeigen(true, false);
    } else {
        d->setWindowTitle(QStringLiteral("Auflagerinformation"));
        d->markerknoepfezeigen(false, true);
    }
    d->StiftLabel->setVisible(!hilfsmarker);
    d->StiftBox->setVisible(!hilfsmarker);

    for (QLabel *l : {d->X1Einheit, d->Y1Einheit, d->Z1Einheit})
        l->setText(global.einheitenname);
    QString tx, ty, tz;
    koordinatentextbilden(x, y, tx, ty);
    d->X1->setText(tx);
    d->Y1->setText(ty);
    try {
        // A height within 1e-6 of zero counts as none. The text then stays empty, as it does after
        // a failed conversion, and an empty text hides the whole Z1 row.
        if (std::fabs(z) > 1e-6)
            laengentextbilden(z, tz);
    } catch (...) {
        tz.clear();
    }
    d->Z1->setText(tz);
    for (QWidget *w : std::initializer_list<QWidget *>{d->Z1, d->Z1Label, d->Z1Einheit})
        w->setVisible(!tz.isEmpty());

    // The lists must be filled before the indexes are set, because a combo box without that row
    // would fall back to no selection.
    d->markerlistenfuellen();
    d->StiftBox->setCurrentIndex(info.stift);
    d->EbenenBox->setCurrentIndex(info.folie - 1);
    d->farbefeldsetzen(farbe);
    // End codes outside 21..35 have no button, so 0 is passed and all stay up.
    d->typsetzen(ende >= 21 && ende <= 35 ? ende : 0);
    if (anfang >= 21 && anfang <= 25)
        d->TrackBar1->setValue(anfang - 23);
    d->schieberzeigen(true);

    d->eintrag = e;
    formausfuehren(*d);
    infoabschliessen();
}

// Starts the form with nothing chosen, so that pressing OK at once changes nothing. The position
// and sub-layer fields make no sense for several markers and are hidden for the run.
void Marker1Click()
{
    TMarkerpunkte *d = markerformular();
    if (!d)
        return;
    d->setWindowTitle(QStringLiteral("Markerpunkte"));
    d->markerlistenfuellen();
    d->StiftLabel->show();
    d->StiftBox->show();
    // Index -1 is the "no pen chosen" state that BitBtn1Click tests for.
    d->StiftBox->setCurrentIndex(-1);
    d->Koordinaten->hide();
    d->EbenenLabel->hide();
    d->EbenenBox->hide();
    d->typsetzen(0);
    d->markerknoepfezeigen(true, false);
    d->TrackBar1->setValue(0);
    d->schieberzeigen(false);
    d->farbefeldsetzen(0, false);
    formausfuehren(*d);
    // The form is shared with markerinfozeigen, which does not show these fields again itself, so
    // they must be restored here even after a cancel.
    d->Koordinaten->show();
    d->EbenenLabel->show();
    d->EbenenBox->show();
    d->schieberzeigen(true);
    // Unlike infoabschliessen, this ending keeps the selection and only stops the mouse and
    // redraws.
    global.mausstopp = 1;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}
