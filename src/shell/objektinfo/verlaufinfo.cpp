/*
 * Shows one gradient polygon in a modal dialog and writes colours, interpolation, transparency and
 * sub-layer back on OK. verlaufinfozeigen() drives a showing: it saves the program's current
 * colours and gradient switches, loads the object's values into them and into the controls, runs
 * the form and puts the saved values back. In between, the click handlers write colour and mode
 * choices to these shared globals and ask the preview to repaint. BitBtn1Click() reads the HLS
 * switches from werkzeugoptionen and the rest from the controls, so the saved values may return
 * only after the modal run has ended.
 */
#include "shell/objektinfo/verlaufinfo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/standarddialoge.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/objektinfo/polygoninfo.h"
#include "shell/fenster/verlaufsvorschau.h"

TVerlaufinformation::TVerlaufinformation(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("Verlaufinformation"));
    setWindowTitle(QStringLiteral("Verlaufinformation"));
    setModal(true);

    auto *gruppe = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    auto *raster = new QGridLayout(gruppe);
    const auto feld = [this](const char *name) {
        auto *k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setFixedSize(60, 22);
        return k;
    };
    Shape1 = feld("Shape1");
    Shape2 = feld("Shape2");
    raster->addWidget(new QLabel(QStringLiteral("Startfarbe:"), gruppe), 0, 0);
    raster->addWidget(Shape1, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Endfarbe:"), gruppe), 1, 0);
    raster->addWidget(Shape2, 1, 1);

    // Both radio buttons share the parent gruppe, which makes them exclusive: checking one
    // unchecks the other without a button group.
    vRGB = new QRadioButton(QStringLiteral("RGB"), gruppe);
    vRGB->setObjectName(QStringLiteral("vRGB"));
    vHLS = new QRadioButton(QStringLiteral("HLS"), gruppe);
    vHLS->setObjectName(QStringLiteral("vHLS"));
    vRGB->setChecked(true);
    auto *modus = new QHBoxLayout;
    modus->addWidget(vRGB);
    modus->addWidget(vHLS);
    modus->addStretch();
    raster->addLayout(modus, 2, 0, 1, 3);
    CheckBox9 = new QCheckBox(QStringLiteral("Farbkreis im Gegenuhrzeigersinn"), gruppe);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    raster->addWidget(CheckBox9, 3, 0, 1, 3);

    SpinEdit2 = new QSpinBox(gruppe);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 100);
    raster->addWidget(new QLabel(QStringLiteral("Transparenz:"), gruppe), 4, 0);
    raster->addWidget(SpinEdit2, 4, 1);
    raster->addWidget(new QLabel(QStringLiteral("%"), gruppe), 4, 2);

    EbenenBox = new QComboBox(gruppe);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    raster->addWidget(new QLabel(QStringLiteral("Unterebene:"), gruppe), 5, 0);
    raster->addWidget(EbenenBox, 5, 1, 1, 2);

    Verlaufspanel = new QWidget(gruppe);
    Verlaufspanel->setObjectName(QStringLiteral("Verlaufspanel"));
    auto *panel = new QVBoxLayout(Verlaufspanel);
    panel->setContentsMargins(0, 0, 0, 0);
    verlaufpaintbox = new TVerlaufsvorschau(Verlaufspanel);
    verlaufpaintbox->setMinimumSize(180, 24);
    panel->addWidget(verlaufpaintbox);
    raster->addWidget(Verlaufspanel, 6, 0, 1, 3);

    // The gradient type travels from the opener to OK unseen.
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The full byte range is needed because a spin box stops at 99 by default: a type of 200 would
    // reach OK as 99.
    SpinEdit1->setRange(0, 255);
    SpinEdit1->hide();

    const Infoknoepfe knoepfe = infoknoepfeanlegen(this, QStringLiteral("SpeedButton2"));
    SpeedButton2 = knoepfe.loeschen;
    BitBtn1 = knoepfe.ok;
    BitBtn2 = knoepfe.abbrechen;
    BitBtn3 = knoepfe.hilfe;

    auto *aussen = new QVBoxLayout(this);
    aussen->addWidget(gruppe);
    aussen->addLayout(knoepfe.zeile);

    // The buttons and boxes report through clicked, which setChecked() does not emit, so the
    // opener can fill the controls without setting off the handlers.
    connect(Shape1, &QPushButton::clicked, this, [this] { Shape1MouseDown(); });
    connect(Shape2, &QPushButton::clicked, this, [this] { Shape2MouseDown(); });
    connect(vRGB, &QRadioButton::clicked, this, [this] { vRGBClick(); });
    connect(vHLS, &QRadioButton::clicked, this, [this] { vHLSClick(); });
    connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

// The property holds the exact 32-bit value that farbevon() reads back; the style sheet is only
// for display, since name() yields just red, green and blue.
void TVerlaufinformation::farbefeldsetzen(QPushButton *feld, uint32_t farbe)
{
    feld->setProperty("farbe", farbe);
    feld->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
}

// Returns 0 for a field that farbefeldsetzen() has not filled yet, because a missing property
// converts to 0.
uint32_t TVerlaufinformation::farbevon(const QPushButton *feld) const
{
    return feld->property("farbe").toUInt();
}

void TVerlaufinformation::vorschauzeichnen()
{
    verlaufpaintbox->update();
}

void TVerlaufinformation::verlauflistenfuellen()
{
    unterebenenlistekopieren(*EbenenBox);
}

void TVerlaufinformation::FormShow()
{
    vorschauzeichnen();
    // Sub-layers count from 1, combo entries from 0: sub-layer 3 selects index 2, and
    // BitBtn1Click() adds the 1 again. A value of 0 gives index -1, which means no selection and
    // comes back as 0. The list must be filled before the show, or there is nothing to select.
    EbenenBox->setCurrentIndex(int(global.infodaten.folie) - 1);
    BitBtn1->setFocus();
}

void TVerlaufinformation::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    FormShow();
}

// When no colour is chosen the field keeps its own, and global.farbe is simply set to that again.
void TVerlaufinformation::Shape1MouseDown()
{
    if (const auto neu = farbewaehlen(this, farbevon(Shape1)))
        farbefeldsetzen(Shape1, *neu);
    global.farbe = farbevon(Shape1);
    vorschauzeichnen();
}

void TVerlaufinformation::Shape2MouseDown()
{
    if (const auto neu = farbewaehlen(this, farbevon(Shape2)))
        farbefeldsetzen(Shape2, *neu);
    global.zweitfarbe = farbevon(Shape2);
    vorschauzeichnen();
}

// Only the box is hidden; the direction in werkzeugoptionen stays, so a switch to HLS and back
// loses nothing.
void TVerlaufinformation::vRGBClick()
{
    vRGB->setChecked(true);
    CheckBox9->hide();
    werkzeugoptionen.hlsverlauf = 0;
    vorschauzeichnen();
}

void TVerlaufinformation::vHLSClick()
{
    vHLS->setChecked(true);
    CheckBox9->show();
    werkzeugoptionen.hlsverlauf = 1;
    vorschauzeichnen();
}

void TVerlaufinformation::CheckBox9Click()
{
    werkzeugoptionen.gegenuhrzeigersinn = CheckBox9->isChecked() ? 1 : 0;
    vorschauzeichnen();
}

// The undo step is opened before the first setter so that it covers all the changes below. The
// selection is cleared only after the last assignment, and accept() comes at the end.
void TVerlaufinformation::BitBtn1Click()
{
    infoschrittanlegen(eintrag);
    // Clearing the top bit keeps the conversion to int32_t from going negative: 0x800000FF is
    // passed on as 0x000000FF.
    verlauffarbenzuweisen(int32_t(farbevon(Shape1) & 0x7FFFFFFF), int32_t(farbevon(Shape2) & 0x7FFFFFFF));
    // The direction counts only together with HLS; the setter drops it otherwise.
    verlaufartsetzen(eintrag, uint8_t(SpinEdit1->value()), werkzeugoptionen.hlsverlauf,
                     werkzeugoptionen.gegenuhrzeigersinn);
    transparenzsetzen(eintrag, transparenzbyteberechnen(SpinEdit2->value()));
    {
        // The inner block limits the life of folie to the one call that needs the chosen sub-layer
        // as the active one.
        const Leihgabe folie(global.aktivefolie, uint8_t(EbenenBox->currentIndex() + 1));
        foliezuweisen();
    }
    global.teilbild = 0;
    auswahlaufheben();
    accept();
}

void TVerlaufinformation::BitBtn3Click()
{
    infohilfezeigen(533);
}

void TVerlaufinformation::SpeedButton2Click()
{
    if (raumfenster().hauptfenster())
        infoloeschen(*this);
}

void TVerlaufinformation::closeEvent(QCloseEvent *ereignis)
{
    global.mausstopp = 1;
    QDialog::closeEvent(ereignis);
}

// OK, cancel and Escape all pass through here, as accept() and reject() both end in done().
// Closing the window frame arrives here too, because QDialog::closeEvent() rejects a visible
// dialog.
void TVerlaufinformation::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// The QPointer turns null when the main window destroys the form with its other children, so a
// stale form is not returned. A form that belongs to a different main window is not reused either;
// a new one is made for the present window.
TVerlaufinformation &verlaufinformation()
{
    // Made at start-up, it lives as long as the main window that owns it;
    // made here on first use where no start-up made it.
    static QPointer<TVerlaufinformation> form;
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!form || form->parent() != fenster)
        form = new TVerlaufinformation(fenster);
    return *form;
}

// Everything the showing reads has to be in place before formausfuehren(): FormShow() takes the
// sub-layer from infodaten, the preview its colours and switches from the globals, and OK the
// entry from the dialog.
void verlaufinfozeigen()
{
    TGlobal &g = global;
    // The dialog's working state: the preview painter reads these.
    const uint32_t farbe = g.farbe, zweitfarbe = g.zweitfarbe;
    const uint8_t hls = werkzeugoptionen.hlsverlauf, gegen = werkzeugoptionen.gegenuhrzeigersinn;
    TVerlaufinformation &dialog = verlaufinformation();
    g.infodialogaktiv = 1;
    const int32_t eintrag = g.gewaehltesobjekt;

    g.infodaten.folie = folielesen(eintrag);
    dialog.verlauflistenfuellen();
    uint32_t farbe1 = 0, farbe2 = 0;
    verlauffarbenlesen(eintrag, farbe1, farbe2);
    g.farbe = farbe1;
    g.zweitfarbe = farbe2;
    dialog.farbefeldsetzen(dialog.Shape1, farbe1);
    dialog.farbefeldsetzen(dialog.Shape2, farbe2);
    uint8_t art = 0, mithls = 0, gegenuhrzeigersinn = 0;
    verlaufartlesen(eintrag, art, mithls, gegenuhrzeigersinn);
    werkzeugoptionen.hlsverlauf = mithls;
    werkzeugoptionen.gegenuhrzeigersinn = gegenuhrzeigersinn;
    const int32_t prozent = transparenzprozentberechnen(transparenzlesen(eintrag));
    // The percentage is derived from the stored transparency byte, and OK turns the field's value
    // back into a byte.
    dialog.SpinEdit2->setValue(prozent);
    // The form lives for the run: the direction box always shows the
    // object's flag, also while it is hidden, so that choosing "HLS" shows
    // what OK would store.
    dialog.CheckBox9->setChecked(gegenuhrzeigersinn == 1);
    if (mithls == 0) {
        dialog.vRGB->setChecked(true);
        dialog.CheckBox9->hide();
    } else {
        dialog.vHLS->setChecked(true);
        dialog.CheckBox9->show();
    }
    dialog.SpinEdit1->setValue(art);

    infoanzeigenvorbereiten();
    // BitBtn1Click() writes to this entry, so it must be set anew for each showing of the
    // long-lived form.
    dialog.eintrag = g.gewaehltesobjekt;
    formausfuehren(dialog);
    infoabschliessen();
    // These four values are put back after OK and cancel alike; the object's own values were
    // already stored inside the modal run.
    g.farbe = farbe;
    g.zweitfarbe = zweitfarbe;
    werkzeugoptionen.hlsverlauf = hls;
    werkzeugoptionen.gegenuhrzeigersinn = gegen;
}

namespace {
// Constructed during static initialisation, this ties the opener to the gradient kind, which is
// why no direct call is needed here.
const Infoanmeldung verlaufanmeldung(Objektinfo::verlauf, &verlaufinfozeigen);
}
