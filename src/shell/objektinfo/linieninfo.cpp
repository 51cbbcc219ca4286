/*
 * Shows a line or construction line in a modal dialog and writes the edited values back on OK.
 * linienoeffnen reads the selected entry, fills the lists and fields, sets the two system-line
 * flags and only then calls FormShow, which relies on all of these. While the dialog is open, end
 * points on one side and length and angle on the other are recalculated from each other.
 * BitBtn1Click assigns the attributes and then either sets the two points of this line or scales,
 * moves and turns a larger selection by the difference from the values first shown. The flags in
 * global steer both the layout and the write-back, so they must hold from before FormShow until
 * the dialog has closed.
 */
#include "shell/objektinfo/linieninfo.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/fenster/stiftbox.h"

namespace {

// Ties the line kind to its opener and to the form's factory. linienoeffnen asks for the form
// under this same name, so the two strings have to change together.
const Infoanmeldung linienformular(Objektinfo::linie, &linieninfozeigen, "linieninformation",
                                   &bedarfsform<TLinieninformation>);

TFSpinEdit *zahlfeld(QWidget *eltern, const char *name, int stellen = 0)
{
    auto *f = new TFSpinEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setPrecision(stellen);
    f->setIncrement(1);
    return f;
}

QLabel *label(QWidget *eltern, const QString &text, const char *name = nullptr)
{
    auto *l = new QLabel(text, eltern);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QComboBox *liste(QWidget *eltern, const char *name, const char *hinweis = nullptr)
{
    auto *l = new QComboBox(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setMaxVisibleItems(30);
    if (hinweis)
        l->setToolTip(QString::fromUtf8(hinweis));
    return l;
}

// Reads a field's text as a number (either separator); false when it is none.
bool feldwert(const TFSpinEdit *feld, double &wert)
{
    // The text is parsed rather than a numeric property of the field, so a half-typed entry is
    // reported as no number instead of passing as some older value.
    return zahllesen(feld->Text(), wert);
}

// The two end points as typed, and the angle the dialog shows for them while
// they are edited: the line's angle counted the other way, 0 rather than 360.
// Nothing while a field holds no number.
struct Getipptelinie
{
    double ax = 0, ay = 0, bx = 0, by = 0, grad = 0;
};
// Works on the texts as they stand, in the unit shown, without converting to drawing coordinates.
// All four fields must parse; a lone minus sign in one of them already yields nothing, and the
// callers then leave length and angle alone.
std::optional<Getipptelinie> getipptelinie(const TFSpinEdit *x1, const TFSpinEdit *y1, const TFSpinEdit *x2,
                                           const TFSpinEdit *y2)
{
    Getipptelinie l;
    if (!feldwert(x1, l.ax) || !feldwert(y1, l.ay) || !feldwert(x2, l.bx) || !feldwert(y2, l.by))
        return std::nullopt;
    float w = 0.0f;
    linienwinkelberechnen(l.ax, l.ay, l.bx, l.by, w);
    // Turns the counting direction round: w = 90 gives 270. w = 0 would give 360, which the next
    // step folds to 0.
    l.grad = 360.0 - w;
    if (l.grad == 360.0)
        l.grad = 0.0;
    return l;
}

double massstabsfaktor()
{
    // Factor from drawing coordinates to the unit shown. Values read with koordinatentextlesen
    // need it before they are displayed; values taken straight from the field texts do not.
    return global.einheitenfaktor * global.massstab;
}

} // namespace

TLinieninformation::TLinieninformation(QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Linieninformation"));
    auto *spalte = new QVBoxLayout(this);

    // " Koordinaten "
    auto *koordinaten = new QGroupBox(QStringLiteral(" Koordinaten "), this);
    auto *kgitter = new QGridLayout(koordinaten);
    x1 = zahlfeld(koordinaten, "x1");
    y1 = zahlfeld(koordinaten, "y1");
    z1 = zahlfeld(koordinaten, "z1");
    x2 = zahlfeld(koordinaten, "x2");
    y2 = zahlfeld(koordinaten, "y2");
    z2 = zahlfeld(koordinaten, "z2");
    // Each row takes three grid columns from its start column: caption, field, unit. The first
    // point therefore fills columns 0 to 2 and the second 3 to 5, which leaves column 6 for the
    // swap button across all three rows.
    const struct
    {
        const char *text;
        TFSpinEdit *feld;
        int zeile, spalte;
    } felder[] = {{"X1:", x1, 0, 0}, {"Y1:", y1, 1, 0}, {"Z1:", z1, 2, 0},
                  {"X2:", x2, 0, 3}, {"Y2:", y2, 1, 3}, {"Z2:", z2, 2, 3}};
    for (const auto &f : felder) {
        QLabel *l = label(koordinaten, QString::fromLatin1(f.text));
        QLabel *e = label(koordinaten, QString());
        // Collected so that linienoeffnen can write the current unit name into all of them at each
        // opening; the length's unit label joins the same list further down.
        einheitenlabels.push_back(e);
        kgitter->addWidget(l, f.zeile, f.spalte);
        kgitter->addWidget(f.feld, f.zeile, f.spalte + 1);
        kgitter->addWidget(e, f.zeile, f.spalte + 2);
        if (f.feld == z1) {
            Z1Label = l;
            Z1Einheit = e;
        } else if (f.feld == z2) {
            Z2Label = l;
            Z2Einheit = e;
        }
    }
    // Heights are for display only: the fields take no typing, and BitBtn1Click does not read
    // them.
    for (TFSpinEdit *z : {z1, z2}) {
        z->setReadOnly(true);
        z->setStyleSheet(QStringLiteral("color: red"));
    }
    SpeedButton1 = new QToolButton(koordinaten);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("⇄"));
    SpeedButton1->setToolTip(QStringLiteral("Koordinaten tauschen"));
    kgitter->addWidget(SpeedButton1, 0, 6, 3, 1);
    spalte->addWidget(koordinaten);

    // " Maße "
    auto *masse = new QGroupBox(QStringLiteral(" Maße "), this);
    auto *mzeile = new QHBoxLayout(masse);
    laenge = zahlfeld(masse, "laenge", 3);
    winkel = zahlfeld(masse, "winkel", 3);
    winkel->setMinValue(-360);
    winkel->setMaxValue(360);
    QLabel *laengeneinheit = label(masse, QString());
    einheitenlabels.push_back(laengeneinheit);
    mzeile->addWidget(label(masse, QStringLiteral("Länge:")));
    mzeile->addWidget(laenge);
    mzeile->addWidget(laengeneinheit);
    mzeile->addWidget(label(masse, QStringLiteral("Winkel:")));
    mzeile->addWidget(winkel);
    mzeile->addWidget(label(masse, QStringLiteral("Grad"), "Gradlabel"));
    spalte->addWidget(masse);

    // " Eigenschaften "
    auto *eigenschaften = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    auto *egitter = new QGridLayout(eigenschaften);
    Shape1 = new QPushButton(eigenschaften);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(40, 20);
    egitter->addWidget(label(eigenschaften, QStringLiteral("Farbe:")), 0, 0);
    egitter->addWidget(Shape1, 0, 1);
    StiftLabel = label(eigenschaften, QStringLiteral("Stift:"), "StiftLabel");
    StiftBox = liste(eigenschaften, "StiftBox");
    egitter->addWidget(StiftLabel, 1, 0);
    egitter->addWidget(StiftBox, 1, 1);
    LinienStilBox = liste(eigenschaften, "LinienStilBox");
    egitter->addWidget(label(eigenschaften, QStringLiteral("Linienstil:")), 2, 0);
    egitter->addWidget(LinienStilBox, 2, 1);
    // These two radio buttons exclude each other because they share a parent widget. The scope
    // buttons live in RadioGroup1, so choosing one there does not touch this pair.
    Hilfstrecke = new QRadioButton(QStringLiteral("Hilfstrecke"), eigenschaften);
    Hilfstrecke->setObjectName(QStringLiteral("Hilfstrecke"));
    Hilfsgerade = new QRadioButton(QStringLiteral("Hilfsgerade"), eigenschaften);
    Hilfsgerade->setObjectName(QStringLiteral("Hilfsgerade"));
    egitter->addWidget(Hilfstrecke, 3, 0);
    egitter->addWidget(Hilfsgerade, 3, 1);
    EndenLabel = label(eigenschaften, QStringLiteral("Linienenden:"), "EndenLabel");
    ComboBox1 = liste(eigenschaften, "ComboBox1", "Aktueller Linienanfang");
    ComboBox2 = liste(eigenschaften, "ComboBox2", "Aktuelles Linienende");
    auto *enden = new QHBoxLayout;
    enden->addWidget(ComboBox1);
    enden->addWidget(ComboBox2);
    egitter->addWidget(EndenLabel, 4, 0);
    egitter->addLayout(enden, 4, 1);
    GroesseLabel = label(eigenschaften, QStringLiteral("Größe der Linienenden:"), "GroesseLabel");
    TrackBar1 = new QSlider(Qt::Horizontal, eigenschaften);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // The five positions are size steps of the end marks. The value goes through
    // linienendenversatz on OK, the counterpart of the split made in FormShow.
    TrackBar1->setRange(-2, 2);
    TrackBar1->setToolTip(QStringLiteral("Größe der Linienenden"));
    egitter->addWidget(GroesseLabel, 5, 0);
    egitter->addWidget(TrackBar1, 5, 1);
    DickeLabel = label(eigenschaften, QStringLiteral("Dicke:"), "DickeLabel");
    Edit1 = new QLineEdit(eigenschaften);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    DickeEinheit = label(eigenschaften, QString(), "DickeEinheit");
    auto *dicke = new QHBoxLayout;
    dicke->addWidget(Edit1);
    dicke->addWidget(DickeEinheit);
    egitter->addWidget(DickeLabel, 6, 0);
    egitter->addLayout(dicke, 6, 1);
    EbenenBox = liste(eigenschaften, "EbenenBox");
    egitter->addWidget(label(eigenschaften, QStringLiteral("Unterebene:")), 7, 0);
    egitter->addWidget(EbenenBox, 7, 1);
    spalte->addWidget(eigenschaften);

    RadioGroup1 = new QGroupBox(QStringLiteral("Drehen / Skalieren / Verschieben"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The layout installs itself on the group box it is given. bereichsetzen fetches it again with
    // a static_cast to QGridLayout, so another layout type here would break that cast.
    new QGridLayout(RadioGroup1);
    spalte->addWidget(RadioGroup1);

    const Infoknoepfe knoepfe = infoknoepfeanlegen(this, QStringLiteral("SpeedButton2"));
    SpeedButton2 = knoepfe.loeschen;
    BitBtn1 = knoepfe.ok;
    BitBtn2 = knoepfe.abbrechen;
    BitBtn3 = knoepfe.hilfe;
    spalte->addLayout(knoepfe.zeile);

    // The dialog closes only when BitBtn1Click returns true; after an unreadable coordinate it
    // stays open with the typed texts intact.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (BitBtn1Click())
            accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The help topic is chosen at the click, not at construction, since the same form object
    // serves lines and construction lines.
    connect(BitBtn3, &QPushButton::clicked, this,
            [] { infohilfezeigen(global.hilfsobjektinfo == 1 ? 537 : 516); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (raumfenster().hauptfenster())
            infoloeschen(*this);
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Shape1, &QPushButton::pressed, this, [this] { Shape1MouseDown(); });
    // The four coordinate fields share their handlers, and the captured pointer tells the handler
    // which field it was.
    for (TFSpinEdit *f : {x1, y1, x2, y2}) {
        connect(f, &TFSpinEdit::OnExit, this, [this, f] { koordinatenExit(f); });
        connect(f, &TFSpinEdit::OnChange, this, [this, f] { koordinatenChange(f); });
    }
    connect(laenge, &TFSpinEdit::OnChange, this, [this] { laengeChange(); });
    connect(laenge, &TFSpinEdit::OnExit, this, [this] { laengeExit(); });
    // The angle has no change handler, unlike the length: the second point follows a typed angle
    // only when the field is left.
    connect(winkel, &TFSpinEdit::OnExit, this, [this] { winkelExit(); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
}

// Has to run before FormShow, because selecting an index in a combo box that has no entries yet
// has no effect. The style list depends on the kind of line, so it is copied anew for each
// opening.
void TLinieninformation::linienlistenfuellen()
{
    const bool hilfslinie = global.hilfsobjektinfo == 1;
    linienstillistekopieren(*LinienStilBox, hilfslinie);
    LinienStilBox->setToolTip(hilfslinie ? QStringLiteral("Hilfslinienstil") : QStringLiteral("Linienstil ändern"));
    stiftlistekopieren(*StiftBox);
    StiftBox->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    unterebenenlistekopieren(*EbenenBox);
    EbenenBox->setToolTip(QStringLiteral("Aktuelle Unterebene"));
    endenlistenkopieren(*ComboBox1, *ComboBox2);
}

void TLinieninformation::bereichsetzen(const QStringList &eintraege)
{
    // Deleting a widget also takes it out of its layout, so the grid is empty again before the new
    // buttons go in. Without this step the choices of an earlier opening would pile up.
    for (QRadioButton *k : bereichsknoepfe)
        delete k;
    bereichsknoepfe.clear();
    auto *gitter = static_cast<QGridLayout *>(RadioGroup1->layout());
    for (int i = 0; i < eintraege.size(); ++i) {
        auto *k = new QRadioButton(eintraege[i], RadioGroup1);
        k->setObjectName(QStringLiteral("Bereich%1").arg(i));
        // Four buttons to a row: entry 3 lands in row 0, column 3, and an entry 4 would start row
        // 1.
        gitter->addWidget(k, i / 4, i % 4);
        bereichsknoepfe.push_back(k);
    }
    if (!bereichsknoepfe.empty())
        bereichsknoepfe.front()->setChecked(true);
}

// The result is the position in the list given to bereichsetzen: 0 this line, 1 the active layer,
// 2 the drawing, 3 the group. BitBtn1Click branches on these numbers, so the order of the entries
// in FormShow must not change alone.
int TLinieninformation::bereich() const
{
    for (std::size_t i = 0; i < bereichsknoepfe.size(); ++i)
        if (bereichsknoepfe[i]->isChecked())
            return int(i);
    return 0;
}

// The member holds the colour that OK assigns; the button's background merely shows it.
void TLinieninformation::farbefeldsetzen(uint32_t neu)
{
    farbe = neu;
    Shape1->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(neu).name()));
}

void TLinieninformation::FormShow()
{
    const tinfodaten &d = global.infodaten;
    const bool hilfslinie = global.hilfsobjektinfo == 1;
    const bool system = global.aksystemlinie == 1 || global.dqsystemlinie == 1;

    QStringList bereiche{QStringLiteral("Nur die Linie"), QStringLiteral("die aktive Ebene"),
                         QStringLiteral("die Zeichnung")};
    // The group is offered last and only inside one, so the indices of the other three choices
    // stay the same either way.
    if (gruppentiefe() > 0)
        bereiche << QStringLiteral("die Gruppe");
    bereichsetzen(bereiche);

    // A stored end mark is list index plus size offset. The size is derived from the start mark
    // and its offset taken off both marks; BitBtn1Click adds the offset of the track bar position
    // back on.
    const int groesse = linienendengroesse(d.linienanfang);
    const uint8_t versatz = linienendenversatz(groesse);
    TrackBar1->setValue(groesse);
    ComboBox1->setCurrentIndex(uint8_t(d.linienanfang - versatz));
    ComboBox2->setCurrentIndex(uint8_t(d.linienende - versatz));

    // Three layouts come from two conditions: an ordinary line shows pen and end marks, a system
    // line the thickness instead, and a construction line neither, but the choice between its two
    // kinds.
    const bool stiftsichtbar = !hilfslinie && !system;
    for (QWidget *w : std::initializer_list<QWidget *>{StiftLabel, StiftBox, EndenLabel, ComboBox1, ComboBox2,
                                                       GroesseLabel, TrackBar1})
        w->setVisible(stiftsichtbar);
    Hilfstrecke->setVisible(hilfslinie);
    Hilfsgerade->setVisible(hilfslinie);

    for (QWidget *w : std::initializer_list<QWidget *>{DickeLabel, Edit1, DickeEinheit})
        w->setVisible(system && !hilfslinie);
    if (system && !hilfslinie) {
        // The cast matters for pens above 127, which a signed byte holds as negative numbers: pen
        // 150 is stored as -106 and becomes index 150 again here.
        const double breite = global.stiftbreiten[uint8_t(d.stift)];
        if (global.aksystemlinie == 1) {
            setWindowTitle(QStringLiteral("Information Wand aus Austeiffungskern"));
            DickeEinheit->setText(QStringLiteral("cm"));
            // Pen widths are in millimetres while this field is in centimetres, so a width of 365
            // appears as 36.5. BitBtn1Click multiplies by 10 to get back.
            Edit1->setText(zahlzutext(breite / 10.0));
        } else {
            setWindowTitle(QStringLiteral("Information Blech aus dünnwandige Querschnitte"));
            DickeEinheit->setText(QStringLiteral("mm"));
            Edit1->setText(zahlzutext(breite));
        }
    }

    // Coordinates may lie up to twice the drawing's size from zero in either direction, expressed
    // in the shown unit. With width 500, unit factor 0.1 and scale 50 the limit is 500 * 0.1 * 2 *
    // 50 = 5000.
    const double xgrenze = global.zeichnungsbreite * global.einheitenfaktor * 2 * global.massstab;
    const double ygrenze = global.zeichnungshoehe * global.einheitenfaktor * 2 * global.massstab;
    for (TFSpinEdit *f : {x1, x2}) {
        f->setMinValue(-xgrenze);
        f->setMaxValue(xgrenze);
    }
    for (TFSpinEdit *f : {y1, y2}) {
        f->setMinValue(-ygrenze);
        f->setMaxValue(ygrenze);
    }

    const int16_t s = d.linienstil;
    if (hilfslinie) {
        // Both kinds share one list of styles, ten numbers apart: style 53 is entry 2 as a
        // Hilfstrecke, style 63 is entry 2 as a Hilfsgerade. BitBtn1Click reverses this with p +
        // 51, plus 10 for the Hilfsgerade.
        const bool gerade = s >= 60 && s <= 69;
        Hilfsgerade->setChecked(gerade);
        Hilfstrecke->setChecked(!gerade);
        LinienStilBox->setCurrentIndex(gerade ? s - 61 : s - 51);
    } else {
        LinienStilBox->setCurrentIndex(linienstilzulistenposition(s));
    }
    stiftzeigen(*StiftBox, static_cast<uint8_t>(d.stift));
    // Sublayers count from 1, list entries from 0; OK adds the 1 again.
    EbenenBox->setCurrentIndex(d.folie - 1);
    BitBtn1->setFocus();
    // The baselines for the write-back come from the displayed texts, not from the geometry. A
    // line at 33.333 degrees shows 33.33, and comparing text with text keeps an untouched field
    // from causing a tiny scaling or rotation.
    double l = 0.0;
    if (feldwert(laenge, l))
        gezeigtelaenge = l;
    double w = 0.0;
    if (feldwert(winkel, w))
        gezeigterwinkel = float(w);
}

void TLinieninformation::koordinatenExit(TFSpinEdit *feld)
{
    const double grenze = 10000 * massstabsfaktor();
    spinfeldauswerten(feld, -grenze, grenze);
    // The points are read as drawing coordinates here, so the distance is multiplied by the scale
    // factor before it is shown. If a text cannot be converted, length and angle keep their
    // previous values and no message appears.
    try {
        double ax = 0, ay = 0, bx = 0, by = 0;
        koordinatentextlesen(x1->Text(), y1->Text(), ax, ay);
        koordinatentextlesen(x2->Text(), y2->Text(), bx, by);
        float w = 0.0f;
        linienwinkelberechnen(ax, ay, bx, by, w);
        laenge->setText(zahlzutextfest(std::hypot(bx - ax, by - ay) * massstabsfaktor(), 3));
        winkel->setText(zahlzutextfest(w, 3));
    } catch (const Konvertierungsfehler &) {
    }
}

void TLinieninformation::koordinatenChange(TFSpinEdit *feld)
{
    // Reacts only to the field being typed in. When endpunktberechnen sets x2 and y2 while the
    // length has the focus, this test stops the values from being calculated back into the length
    // under the user's cursor.
    if (!feld->hasFocus())
        return;
    const auto l = getipptelinie(x1, y1, x2, y2);
    if (!l)
        return;
    const int stellen = feld == x1 ? 0 : 3;
    // No scale factor is applied, as the typed texts are already in the shown unit.
    laenge->setText(zahlzutextfest(std::sqrt((l->bx - l->ax) * (l->bx - l->ax) + (l->ay - l->by) * (l->ay - l->by)),
                                   stellen));
    winkel->setText(zahlzutextfest(l->grad, stellen));
}

// Keeps the start point and places the second point by length and angle. Start 10/20, length 5 and
// angle 90 give 10/25. If any of the four texts is no number, the second point stays as it was,
// with a message only when asked for.
void TLinieninformation::endpunktberechnen(bool meldung)
{
    // Start point, length and angle; the message names the text that is no number.
    const TFSpinEdit *const felder[] = {x1, y1, laenge, winkel};
    double werte[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!feldwert(felder[i], werte[i])) {
            if (meldung)
                meldungzeigen(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(felder[i]->Text()),
                              Meldungsart::Fehler, KnopfOk);
            return;
        }
    const auto [ax, ay, l, a] = werte;
    const double rad = a * M_PI / 180.0;
    x2->setText(zahlzutext(ax + l * std::cos(rad)));
    y2->setText(zahlzutext(ay + l * std::sin(rad)));
}

void TLinieninformation::laengeChange()
{
    // Runs at each keystroke, hence without a message: an emptied field is a normal state while
    // typing. The focus test leaves out changes made by the coordinate handlers.
    if (laenge->hasFocus())
        endpunktberechnen(false);
}

void TLinieninformation::laengeExit()
{
    endpunktberechnen(false);
}

void TLinieninformation::winkelExit()
{
    // The range check comes first, so the second point is calculated from the text it leaves
    // behind.
    spinfeldauswerten(winkel, -360, 360);
    endpunktberechnen(true);
}

void TLinieninformation::SpeedButton1Click()
{
    // The texts change places as they stand, so no digit is lost.
    for (auto [a, b] : {std::pair{x1, x2}, std::pair{y1, y2}, std::pair{z1, z2}}) {
        const QString t = a->Text();
        a->setText(b->Text());
        b->setText(t);
    }
    // Exchanging the ends leaves the length as it is, so only the angle is renewed.
    if (const auto l = getipptelinie(x1, y1, x2, y2))
        winkel->setText(zahlzutextfest(l->grad, 0));
}

void TLinieninformation::Edit1Exit()
{
    // Limits depend on the unit of the system line: 0.1 to 200 cm for the wall, 0.1 to 1000 mm for
    // the sheet. Text that is no number becomes 36,5 or 10, matching the fallbacks of 365 and 10
    // mm in BitBtn1Click. With neither flag set the text is left alone.
    double wert = 0.0;
    const bool zahl = zahllesen(Edit1->text(), wert);
    if (global.aksystemlinie == 1) {
        if (!zahl)
            Edit1->setText(QStringLiteral("36,5"));
        else if (wert < 0.1)
            Edit1->setText(QStringLiteral("0,1"));
        else if (wert > 200)
            Edit1->setText(QStringLiteral("200"));
    } else if (global.dqsystemlinie == 1) {
        if (!zahl)
            Edit1->setText(QStringLiteral("10"));
        else if (wert < 0.1)
            Edit1->setText(QStringLiteral("0,1"));
        else if (wert > 1000)
            Edit1->setText(QStringLiteral("1000"));
    }
}

void TLinieninformation::Shape1MouseDown()
{
    // The choice is kept in the dialog alone; the line gets its colour on OK, so cancelling
    // afterwards discards it.
    QColorDialog dialog(farbeinqcolor(farbe), this);
    dialog.setObjectName(QStringLiteral("Farbauswahl"));
    if (formausfuehren(dialog) == QDialog::Accepted) {
        farbefeldsetzen(qrgbinfarbe(dialog.currentColor().rgb()));
    }
}

// accept and reject both end here, so the two globals are set whichever button closes the dialog.
void TLinieninformation::done(int ergebnis)
{
    global.mausstopp = 1;
    global.teilbild = 0;
    QDialog::done(ergebnis);
}

namespace {

// The pen of a structural member of thickness t mm: the first of pens
// 101..199 with that width, else the first unused one (width 0) given it;
// when neither exists the current pen, given the width when it has none.
int8_t systemstift(double dicke)
{
    int gefunden = 0;
    // The width must match exactly, so equal thicknesses share one pen and do not use up another
    // of the 99 slots.
    for (int p = 101; p <= 199 && !gefunden; ++p)
        if (global.stiftbreiten[p] == dicke)
            gefunden = p;
    for (int p = 101; p <= 199 && !gefunden; ++p)
        if (global.stiftbreiten[p] == 0.0)
            gefunden = p;
    const int stift = gefunden ? gefunden : uint8_t(global.stift);
    if (global.stiftbreiten[stift] == 0.0)
        global.stiftbreiten[stift] = dicke;
    // Numbers above 127 wrap to negative in the signed byte, 199 to -57. Readers must go through
    // uint8_t, as FormShow and linienoeffnen do.
    return int8_t(uint8_t(stift));
}

} // namespace

// Returns true when the values were written and the dialog may close. The two early exits lie
// before infozurueckschreibenbeginnen, so its counterpart at the end is reached whenever it has
// been called.
bool TLinieninformation::BitBtn1Click()
{
    if (!raumfenster().hauptfenster())
        return false;
    // The typed points first: a text that is no number keeps the dialog open
    // before anything is written.
    double ax = 0, ay = 0, bx = 0, by = 0;
    try {
        koordinatentextlesen(x1->Text(), y1->Text(), ax, ay);
        koordinatentextlesen(x2->Text(), y2->Text(), bx, by);
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler, KnopfOk);
        return false;
    }
    const bool hilfslinie = global.hilfsobjektinfo == 1;
    // The attributes below are handed over through global: each value is set there first and the
    // matching assignment function is called next. The result kept here goes to the closing call.
    const Infoattribute gemerkt = infozurueckschreibenbeginnen(eintrag);

    // Pen.
    if (global.aksystemlinie == 1 || global.dqsystemlinie == 1) {
        double wert = 0.0;
        double dicke = 0.0;
        if (global.aksystemlinie == 1)
            dicke = zahllesen(Edit1->text(), wert) ? wert * 10.0 : 365.0;
        else
            dicke = zahllesen(Edit1->text(), wert) ? wert : 10.0;
        global.stift = systemstift(dicke);
    } else {
        // A list without a selection has index -1; the lower bound of 0 keeps a negative result
        // from wrapping to a high pen number.
        global.stift = int8_t(uint8_t(std::max(0, stifteintrag(*StiftBox, StiftBox->currentIndex()))));
    }
    stiftzuweisen();

    // Line style.
    const int p = std::max(0, LinienStilBox->currentIndex());
    if (hilfslinie)
        global.linienstil = int16_t(p + 51 + (Hilfsgerade->isChecked() ? 10 : 0));
    else
        global.linienstil = listenpositionzulinienstil(p);
    linienstilzuweisen();

    global.farbe = farbe;
    farbezuweisen();
    global.aktivefolie = uint8_t(std::max(0, EbenenBox->currentIndex()) + 1);
    foliezuweisen();

    // End marks with the size offset of the track bar.
    const uint8_t versatz = linienendenversatz(TrackBar1->value());
    pfeilesetzen(eintrag, uint8_t(std::max(0, ComboBox1->currentIndex()) + versatz),
                 uint8_t(std::max(0, ComboBox2->currentIndex()) + versatz));

    const int umfang = bereich();
    if (umfang == 0) {
        // For this line alone the two typed points are enough; length and angle need no separate
        // treatment, as the fields are kept in step with the points.
        linienpunktesetzen(eintrag, ax, ay, bx, by);
    } else {
        double l = 0.0, a = 0.0;
        feldwert(laenge, l);
        feldwert(winkel, a);
        // Length typed against length shown: 3 over 2 enlarges by 1.5. An unreadable or zero
        // length on either side gives 1, so nothing collapses to a point and there is no division
        // by zero.
        const double faktor = l > 0 && gezeigtelaenge > 0 ? l / gezeigtelaenge : 1.0;
        auswahlleeren();
        if (umfang == 1) {
            planteilauswaehlen(global.aktiverplanteil, false);
            meldewege().zeichnung->punktmarkenloeschen();
        } else if (umfang == 2) {
            allesauswaehlen();
        } else {
            int32_t anfang = 0;
            gruppeauswaehlen(eintrag, gruppentiefe(), 1, anfang);
            auswahlsetzen(eintrag, 1);
        }
        auswahlauswerten();
        double sx = 0, sy = 0, ex = 0, ey = 0;
        // The line's start serves as the reference for the whole selection, so its position before
        // the change is needed; the end point read with it is not used further.
        linienpunktelesen(eintrag, sx, sy, ex, ey);
        global.gewaehltesobjekt = eintrag;
        undokopieanlegen(); // the copies may move the entry: its number comes back
        eintrag = global.gewaehltesobjekt;
        // Scaling is done about the drawing's zero point: shift it to the origin, scale, shift
        // back. The undo copies are made before this first change of the geometry.
        const double ox = global.nullpunktx, oy = global.nullpunkty;
        auswahlverschieben(-ox, -oy);
        auswahlskalieren(faktor, faktor);
        auswahlverschieben(ox, oy);
        // Follows the start point through the scaling by calculation. With zero at 100, start at
        // 300 and factor 1.5 it is now at 400; a typed 500 then moves the whole selection by 100.
        sx = (sx - ox) * faktor + ox;
        sy = (sy - oy) * faktor + oy;
        auswahlverschieben(ax - sx, ay - sy);
        // Turned last, about the typed start point, which the move has just put in place and which
        // therefore stays put. Shown 30 and typed 45 turns by 15. The cast to float matches the
        // precision of the remembered angle.
        if (float(a) != gezeigterwinkel)
            auswahldrehen(false, ax, ay, a - gezeigterwinkel);
        auswahlleeren();
    }
    infozurueckschreibenbeenden(eintrag, gemerkt);
    return true;
}

namespace {

void linienoeffnen(bool hilfslinie)
{
    // Provides the form first; if that fails, or the form present is of another type, nothing has
    // been opened or changed yet.
    if (!raumfenster().formbereitstellen(QStringLiteral("linieninformation")))
        return;
    QPointer<TLinieninformation> dialog = dynamic_cast<TLinieninformation *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    infoeroeffnen(hilfslinie);
    const int32_t e = global.gewaehltesobjekt;

    double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
    linienpunkte3dlesen(e, ax, ay, az, bx, by, bz);
    tinfodaten &d = global.infodaten;
    d.linienanfang = global.pfeilanfang;
    d.linienende = global.pfeilende;
    uint32_t farbe = 0;
    objektfarbelesen(e, farbe);
    d.stift = stiftlesen(e);
    d.linienstil = linienstillesen(e);
    d.folie = folielesen(e);

    dialog->linienlistenfuellen();
    dialog->setWindowTitle(hilfslinie ? QStringLiteral("Hilfslinieninformation") : QStringLiteral("Linieninformation"));
    // Refreshed at each opening, since the unit may have changed while the form object was kept.
    for (QLabel *l : dialog->einheitenlabels)
        l->setText(global.einheitenname);

    QString tx, ty, tz;
    koordinatentextbilden(ax, ay, tx, ty);
    dialog->x1->setText(tx);
    dialog->y1->setText(ty);
    koordinatentextbilden(bx, by, tx, ty);
    dialog->x2->setText(tx);
    dialog->y2->setText(ty);
    // Heights: a conversion that fails leaves the field empty, which hides it.
    const struct
    {
        double z;
        TFSpinEdit *feld;
        QLabel *label, *einheit;
    } hoehen[] = {{az, dialog->z1, dialog->Z1Label, dialog->Z1Einheit},
                  {bz, dialog->z2, dialog->Z2Label, dialog->Z2Einheit}};
    for (const auto &h : hoehen) {
        tz.clear();
        try {
            // A height within 1e-6 of zero counts as none: its text stays empty, and field,
            // caption and unit disappear together. Each end is judged by itself, so one may show a
            // height and the other not.
            if (std::fabs(h.z) > 1e-6)
                laengentextbilden(h.z, tz);
        } catch (...) {
            tz.clear();
        }
        h.feld->setText(tz);
        for (QWidget *w : std::initializer_list<QWidget *>{h.feld, h.label, h.einheit})
            w->setVisible(!tz.isEmpty());
    }

    // Both flags start from zero and at most one gets set: only for an ordinary line with a pen
    // above 100 whose layer has one of the two names. The pen is widened through uint8_t,
    // otherwise pens above 127 would compare as negative.
    global.aksystemlinie = global.dqsystemlinie = 0;
    if (!hilfslinie && uint8_t(d.stift) > 100) {
        const QString name = global.planteilnamen[planteillesen(e)];
        if (name == QStringLiteral("AK-System"))
            global.aksystemlinie = 1;
        if (name == QStringLiteral("DQ-System"))
            global.dqsystemlinie = 1;
    }

    QString l;
    laengentextbilden(std::sqrt((bx - ax) * (bx - ax) + (ay - by) * (ay - by)), l);
    dialog->laenge->setText(l);
    float w = 0.0f;
    linienwinkelberechnen(ax, ay, bx, by, w);
    dialog->winkel->setText(zahlzutextfest(w, 2));
    dialog->farbefeldsetzen(farbe);

    infoanzeigenvorbereiten();
    dialog->eintrag = e;
    // Called by hand after all texts and flags are in place, since it picks the visible fields
    // from the flags and takes its baselines from the length and angle texts.
    dialog->FormShow();
    formausfuehren(*dialog);
    infoabschliessen();
    // Cleared again only after the dialog has closed, because BitBtn1Click and Edit1Exit still
    // read the flags while it runs.
    global.aksystemlinie = global.dqsystemlinie = 0;
}

} // namespace

void linieninfozeigen()
{
    linienoeffnen(false);
}

void hilfslinieninfozeigen()
{
    linienoeffnen(true);
}
