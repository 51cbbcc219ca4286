/*
 * Shows a stored Bézier curve in a modal dialog and writes the edited values back.
 * bezierinfozeigen() reads the entry named by global.gewaehltesobjekt into the dialog's members
 * and fields, then runs the form, whose first show event brings FormShow() to set limits and
 * selections. On OK, BitBtn1Click() converts the points first and writes afterwards, between
 * infozurueckschreibenbeginnen() and infozurueckschreibenbeenden(). Attribute values travel to the
 * assignment functions through global, so global.funktion is saved before and put back after.
 */
#include "shell/objektinfo/bezierinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/fenster/stiftbox.h"

TBezierinformation::TBezierinformation(QWidget *besitzer) : TFuellinformation(besitzer)
{
    setWindowTitle(QStringLiteral("Bezierinformation"));
    auto feld = [this](const char *name) {
        auto *f = new TFSpinEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setPrecision(5);
        // These wide limits hold until FormShow() narrows them to bereich(), which depends on the
        // unit and scale current at that time.
        f->setMinValue(-1.0e9);
        f->setMaxValue(1.0e9);
        return f;
    };
    xm = feld("xm");
    ym = feld("ym");
    dw = feld("dw");
    y2 = feld("y2");
    xr = feld("xr");
    yr = feld("yr");
    w1 = feld("w1");
    w2 = feld("w2");

    auto *spalte = new QVBoxLayout(this);
    auto gruppe = [this, spalte](const QString &titel,
                                 std::initializer_list<std::pair<const char *, TFSpinEdit *>> zeilen) {
        auto *g = new QGroupBox(titel, this);
        auto *raster = new QGridLayout(g);
        int zeile = 0;
        for (const auto &[text, f] : zeilen) {
            raster->addWidget(new QLabel(QString::fromUtf8(text), g), zeile, 0);
            f->setParent(g);
            raster->addWidget(f, zeile, 1);
            auto *einheit = new QLabel(g);
            einheitenlabels << einheit;
            raster->addWidget(einheit, zeile++, 2);
        }
        spalte->addWidget(g);
    };
    // dw and y2 hold the end point and w1 and w2 the second control point, so the order on screen
    // differs from the storage order of punktfelder().
    gruppe(QStringLiteral(" Koordinaten "), {{"X1 :", xm}, {"Y1 :", ym}, {"X2 :", dw}, {"Y2 :", y2}});
    gruppe(QStringLiteral(" Stützpunkte"), {{"SX1 :", xr}, {"SY1 :", yr}, {"SX2 :", w1}, {"SY2 :", w2}});
    spalte->addWidget(eigenschaftengruppe());
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, SpeedButton1})
        knoepfe->addWidget(b);
    spalte->addLayout(knoepfe);

    // bereich() is called inside the handler, so leaving a field checks it against the scale valid
    // then, not the one at construction.
    for (TFSpinEdit *f : punktfelder())
        connect(f, &TFSpinEdit::OnExit, this, [this, f] { spinfeldauswerten(f, -bereich(), bereich()); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (BitBtn1Click())
            accept();
    });
}

// The largest coordinate magnitude in displayed units: with a unit factor of 1 and a scale of 50
// the fields run from -500000 to 500000.
double TBezierinformation::bereich() const
{
    return 10000.0 * global.einheitenfaktor * global.massstab;
}

void TBezierinformation::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, for example after minimising. Running
    // FormShow() for them would reset the selections the user has already changed.
    if (!ereignis->spontaneous())
        FormShow();
}

void TBezierinformation::FormShow()
{
    fuellanzeigevorbereiten();
    LinienStilBox->setCurrentIndex(fuelllinienstilposition(linienstil));
    gezeigtestilposition = LinienStilBox->currentIndex();
    for (TFSpinEdit *f : punktfelder()) {
        f->setMinValue(-bereich());
        f->setMaxValue(bereich());
    }
    // The pen is held as int8_t but means 0 to 255: a stored -56 is shown as pen 200.
    stiftzeigen(*StiftBox, static_cast<uint8_t>(stift));
    // Sub-layers count from 1 and list positions from 0, so layer 3 selects position 2. Layer 0
    // gives -1, no selection, and OK then leaves the layer alone.
    EbenenBox->setCurrentIndex(folie - 1);
    BitBtn1->setFocus();
}

bool TBezierinformation::BitBtn1Click()
{
    // The points are read before anything is written, so that a point that
    // cannot be converted leaves the drawing and the undo history alone.
    std::array<double, 8> p{};
    const auto felder = punktfelder();
    std::array<bool, 8> unberuehrt{};
    // Taken before the fields are evaluated below. The flag sits at the even index and covers both
    // coordinates, because x and y are converted as a pair: editing only Y1 makes X1 come from its
    // text too.
    for (std::size_t i = 0; i < felder.size(); i += 2)
        unberuehrt[i] = felder[i]->Text() == punkttexte[i] && felder[i + 1]->Text() == punkttexte[i + 1];
    try {
        for (std::size_t i = 0; i < felder.size(); i += 2) {
            infofeldauswerten(felder[i], -bereich(), bereich());
            infofeldauswerten(felder[i + 1], -bereich(), bereich());
            koordinatentextlesen(felder[i]->Text(), felder[i + 1]->Text(), p[i], p[i + 1]);
            // The conversion still runs for an untouched point, but its result is replaced by the
            // stored doubles, so opening the dialog and pressing OK does not shift the curve by
            // rounding.
            if (unberuehrt[i]) {
                p[i] = punkte[i];
                p[i + 1] = punkte[i + 1];
            }
        }
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
        return false;
    }
    if (!raumfenster().hauptfenster())
        return false;
    const uint16_t funktion = global.funktion;
    const Infoattribute gemerkt = infozurueckschreibenbeginnen(eintrag);
    // No selected pen falls back to 0. The double cast keeps the bit pattern: pen 200 is stored as
    // -56, which FormShow() turns back into 200.
    global.stift = int8_t(uint8_t(std::max(0, stifteintrag(*StiftBox, StiftBox->currentIndex()))));
    stiftzuweisen();
    const int16_t stil = listenpositionzulinienstil(std::max(0, LinienStilBox->currentIndex()));
    // The tool number is switched for the writing calls that follow and restored at the end; an
    // early return added in between would leave the wrong tool active.
    global.funktion = infodialogwerkzeug;
    fuellungschreiben(stil);
    global.farbe = farbe;
    farbezuweisen();
    if (EbenenBox->currentIndex() >= 0) {
        global.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
        foliezuweisen();
    }
    // p is in storage order, start, first control, second control, end, as punktfelder() delivers
    // it.
    bezierpunktesetzen(eintrag, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    randschreiben();
    infozurueckschreibenbeenden(eintrag, gemerkt);
    global.funktion = funktion;
    return true;
}

// The lists are filled first and then shortened from the end, so the positions of the remaining
// styles keep their meaning. The count check covers an empty list.
void bezierlistenfuellen(TBezierinformation &d)
{
    bogenlistenfuellen(d);
    // The curve offers two styles fewer: the last two of the list.
    for (int i = 0; i < 2 && d.LinienStilBox->count() > 0; ++i)
        d.LinienStilBox->removeItem(d.LinienStilBox->count() - 1);
}

namespace {

// Ties the curve kind to its opener and the form name to its factory; bezierinfozeigen() asks for
// the form under this same name.
const Infoanmeldung bezieranmeldung(Objektinfo::bezier, &bezierinfozeigen, "bezierinfo",
                                    &bedarfsform<TBezierinformation>);

} // namespace

void bezierinfozeigen()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("bezierinfo")))
        return;
    // The cast gives null when the form at hand is of another class, and the opener then ends
    // before touching the drawing state.
    auto *d = dynamic_cast<TBezierinformation *>(raumfenster().bedarfsform());
    if (!d)
        return;
    const int32_t e = global.gewaehltesobjekt;
    // The stored style: the dialog's lists show the style numbers themselves.
    const int16_t stil = linienstillesen(e);
    infoeroeffnen(false);

    std::array<double, 8> &p = d->punkte;
    bezierpunktelesen(e, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    uint32_t farbe = 0;
    objektfarbelesen(e, farbe);
    d->stift = stiftlesen(e);
    d->linienstil = stil;
    d->folie = folielesen(e);
    global.infodaten.stift = d->stift;
    global.infodaten.linienstil = stil;
    global.infodaten.folie = d->folie;
    QString schraffur;
    float schraffurwinkel = 0;
    schraffurnamelesen(e, schraffur);
    schraffurwinkellesen(e, schraffurwinkel);
    texturwertelesen(e, d->texturnummer, d->texturdrehung, d->texturparameter);

    for (QLabel *l : d->einheitenlabels)
        l->setText(global.einheitenname);
    // Start, first control, second control, end.
    TFSpinEdit *const felder[8] = {d->xm, d->ym, d->xr, d->yr, d->w1, d->w2, d->dw, d->y2};
    // Even indices are x, odd ones y. The texts are kept exactly as put into the fields, since
    // BitBtn1Click() recognises an untouched point by comparing strings.
    for (int i = 0; i < 8; i += 2) {
        QString tx, ty;
        koordinatentextbilden(p[std::size_t(i)], p[std::size_t(i + 1)], tx, ty);
        felder[i]->setText(tx);
        felder[i + 1]->setText(ty);
        d->punkttexte[std::size_t(i)] = tx;
        d->punkttexte[std::size_t(i + 1)] = ty;
    }
    // The lists must be filled before a position in them can be selected.
    bezierlistenfuellen(*d);
    d->fuellungvorbelegen(stil, schraffur, schraffurwinkel, transparenzlesen(e), randlesen(e), farbe,
                          zweitfarbelesen(e));
    // The sign is dropped for the lookup, so styles -3 and 3 select the same position.
    d->LinienStilBox->setCurrentIndex(linienstilzulistenposition(int16_t(std::abs(stil))));

    infoanzeigenvorbereiten();
    // Must be set before the form runs: BitBtn1Click() writes to this entry while formausfuehren()
    // is still active.
    d->eintrag = global.gewaehltesobjekt;
    formausfuehren(*d);
    infoabschliessen(false);
}
