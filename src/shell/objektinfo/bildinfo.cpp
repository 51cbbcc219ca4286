/*
 * Shows and edits placed pictures in one dialog shared by bitmaps, area fills and metafiles. An
 * opener checks the entry's type, loads picture, title and aspect ratio, fills the fields through
 * eckenzeigen() and runs the form modally. While it is open, the corner fields and the measures
 * (width, height, W1, W2) are kept in step by change handlers, with schreibt_ stopping a field
 * written by code from starting them again. OK converts the corners and stores those alone; the
 * measures serve only to compute them. The aspect ratio and the preview flag are shared through
 * bildinfozustand.
 */
#include "shell/objektinfo/bildinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "geometrie/punkt.h"
#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/alphablende.h"
#include "render/metafilespieler.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/objektinfo.h"

// seitenverhaeltnis is width divided by height, set by the openers and used by the handlers that
// keep proportions; 0 means that none is known. bildinfovorschau is 1 while preview data is being
// read or drawn.
TBildinfozustand bildinfozustand;
static const Zustandsanmeldung bildinfozustandanmeldung(bildinfozustand);

namespace {

const QString flaechenfuellungstitel = QStringLiteral("Flächenfüllungsinformation");

// A field's text read with the program's decimal separator.
double feldlesen(const TFSpinEdit *feld)
{
    return textzuzahl(feld->Text());
}

// Direction of a -> b in user coordinates (y upwards), counter-clockwise in
// degrees, 0 <= w < 360.
double richtung(Punkt a, Punkt b)
{
    // atan2 yields -180 to 180 degrees, so negative results move up by a full turn: from (0,0) to
    // (0,-5) gives -90 and becomes 270.
    double w = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / M_PI;
    if (w < 0)
        w += 360.0;
    // A tiny negative angle such as -1e-15 becomes exactly 360.0 when 360 is added in double
    // precision; this keeps the upper bound exclusive.
    if (w >= 360.0)
        w = 0.0;
    return w;
}

Punkt inrichtung(Punkt p, double laenge, double grad)
{
    // The point at the given distance and direction: from (10,20), length 5 at 90 degrees leads to
    // (10,25), y pointing upwards.
    double c = 1, s = 0;
    kosinussinus(grad, c, s);
    return {p.x + laenge * c, p.y + laenge * s};
}

// W2 of a rectangular picture: W1 - 90, plus 360 when negative.
double rechterwinkel(double w1)
{
    // For example W1 = 120 gives 30, and W1 = 30 gives -60, which becomes 300.
    const double w2 = w1 - 90.0;
    return w2 < 0 ? w2 + 360.0 : w2;
}

// Whether the dialog lies inside the main window.
bool imfenster(const QWidget *w)
{
    // The search starts at the parent, so the main window itself does not count as lying inside.
    // Without a main window the answer is false.
    const QWidget *fenster = raumfenster().hauptfenster();
    for (const QWidget *p = w ? w->parentWidget() : nullptr; fenster && p; p = p->parentWidget())
        if (p == fenster)
            return true;
    return false;
}

} // namespace

TBitmapinformation::TBitmapinformation(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("bitmapinfo"));
    setWindowTitle(QStringLiteral("Bitmapinformation"));

    auto zahl = [this](const QString &name) {
        auto *f = new TFSpinEdit;
        f->setObjectName(name);
        f->setIncrement(0.5);
        f->setPrecision(3);
        return f;
    };
    // Slots 0 to 5 belong to the corner fields, 6 to the width and 7 to the height. The text "mm"
    // lasts until eckenzeigen() writes the current unit.
    auto einheit = [this](int i) {
        einheiten[size_t(i)] = new QLabel(QStringLiteral("mm"));
        return einheiten[size_t(i)];
    };

    auto *koordinaten = new QGroupBox(QStringLiteral(" Koordinaten "));
    auto *klayout = new QGridLayout(koordinaten);
    x1 = zahl(QStringLiteral("x1"));
    y1 = zahl(QStringLiteral("y1"));
    x2 = zahl(QStringLiteral("x2"));
    y2 = zahl(QStringLiteral("y2"));
    x3 = zahl(QStringLiteral("x3"));
    y3 = zahl(QStringLiteral("y3"));
    const std::array<TFSpinEdit *, 6> ecken{x1, y1, x2, y2, x3, y3};
    const QStringList eckentexte{QStringLiteral("X1:"), QStringLiteral("Y1:"), QStringLiteral("X2:"),
                                 QStringLiteral("Y2:"), QStringLiteral("X3:"), QStringLiteral("Y3:")};
    for (int i = 0; i < 6; ++i) {
        // Two groups of label, field and unit share a row: i = 3 (Y2) lands in row 1 with its
        // label in column 3, field in 4 and unit in 5.
        const int zeile = i / 2, spalte = (i % 2) * 3;
        klayout->addWidget(new QLabel(eckentexte[i]), zeile, spalte);
        klayout->addWidget(ecken[size_t(i)], zeile, spalte + 1);
        klayout->addWidget(einheit(i), zeile, spalte + 2);
    }

    auto *masse = new QGroupBox(QStringLiteral(" Maße "));
    auto *mlayout = new QGridLayout(masse);
    breite = zahl(QStringLiteral("breite"));
    hoehe = zahl(QStringLiteral("hoehe"));
    winkel1 = zahl(QStringLiteral("winkel1"));
    winkel2 = zahl(QStringLiteral("winkel2"));
    // Angle limits do not depend on the drawing and are set once; those of lengths and positions
    // follow its size in FormShow().
    for (TFSpinEdit *w : {winkel1, winkel2}) {
        w->setMinValue(-360);
        w->setMaxValue(360);
    }
    mlayout->addWidget(new QLabel(QStringLiteral("Breite:")), 0, 0);
    mlayout->addWidget(breite, 0, 1);
    mlayout->addWidget(einheit(6), 0, 2);
    mlayout->addWidget(new QLabel(QStringLiteral("Höhe:")), 1, 0);
    mlayout->addWidget(hoehe, 1, 1);
    mlayout->addWidget(einheit(7), 1, 2);
    mlayout->addWidget(new QLabel(QStringLiteral("W1:")), 0, 3);
    mlayout->addWidget(winkel1, 0, 4);
    mlayout->addWidget(new QLabel(QStringLiteral("°")), 0, 5);
    mlayout->addWidget(new QLabel(QStringLiteral("W2:")), 1, 3);
    mlayout->addWidget(winkel2, 1, 4);
    mlayout->addWidget(new QLabel(QStringLiteral("°")), 1, 5);
    CheckBox1 = new QCheckBox(QStringLiteral("Originalproportionen erhalten"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    mlayout->addWidget(CheckBox1, 2, 0, 1, 6);

    auto *eigenschaften = new QGroupBox(QStringLiteral(" Eigenschaften "));
    auto *elayout = new QVBoxLayout(eigenschaften);
    CheckBox2 = new QCheckBox(QStringLiteral("Hintergrundfarbe transparent darstellen"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    EbenenBox = new QComboBox;
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    Label9 = new QLabel;
    Label9->setObjectName(QStringLiteral("Label9"));
    Label22 = new QLabel;
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setVisible(false);
    elayout->addWidget(CheckBox2);
    elayout->addWidget(EbenenBox);
    elayout->addWidget(Label9);
    elayout->addWidget(Label22);

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    vorschaubox = new QScrollArea;
    vorschaubox->setBackgroundRole(QPalette::Base);
    QPalette weiss = vorschaubox->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    vorschaubox->setPalette(weiss);
    // The scroll area does not resize its widget by default, so whoever sets a new pixmap must
    // also resize Image1.
    vorschaubox->setWidget(Image1);
    vorschaubox->setMinimumSize(160, 120);

    auto schalter = [](const QString &name, const QString &text) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        // Without this, a focused button in a dialog would take over the Enter key from OK.
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = schalter(QStringLiteral("BitBtn1"), QStringLiteral("&OK"));
    BitBtn1->setDefault(true);
    BitBtn2 = schalter(QStringLiteral("BitBtn2"), QStringLiteral("A&bbrechen"));
    BitBtn3 = schalter(QStringLiteral("BitBtn3"), QStringLiteral("&Hilfe"));
    SpeedButton2 = schalter(QStringLiteral("SpeedButton2"), QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Löschen"));

    auto *links = new QVBoxLayout;
    links->addWidget(koordinaten);
    links->addWidget(masse);
    links->addWidget(eigenschaften);
    auto *knoepfe = new QVBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton2);
    auto *ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addWidget(vorschaubox, 1);
    ganz->addLayout(knoepfe);

    for (TFSpinEdit *f : ecken)
        connect(f, &TFSpinEdit::OnChange, this, [this] { x1Change(); });
    connect(winkel1, &TFSpinEdit::OnChange, this, [this] { winkel1Change(); });
    connect(breite, &TFSpinEdit::OnChange, this, [this] { breiteChange(); });
    connect(hoehe, &TFSpinEdit::OnChange, this, [this] { hoeheChange(); });
    connect(breite, &TFSpinEdit::OnExit, this, [this] { breiteExit(); });
    connect(hoehe, &TFSpinEdit::OnExit, this, [this] { hoeheExit(); });
    for (TFSpinEdit *f : {breite, winkel1})
        connect(f, &TFSpinEdit::OnUpDownClick, this, [this] { breiteUpDownClick(); });
    for (TFSpinEdit *f : {hoehe, winkel2})
        connect(f, &TFSpinEdit::OnUpDownClick, this, [this] { hoeheUpDownClick(); });
    // clicked is emitted for user action but not for setChecked(), so the openers can preset both
    // boxes without recomputing corners or rebuilding the preview.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
}

void TBitmapinformation::feldschreiben(TFSpinEdit *feld, double wert)
{
    feldtextschreiben(feld, zahlzutextfest(wert, 3));
}

void TBitmapinformation::feldtextschreiben(TFSpinEdit *feld, const QString &text)
{
    // The earlier value is restored instead of false, so a nested call does not lift the lock of
    // an outer one.
    const bool vorher = schreibt_;
    schreibt_ = true;
    feld->setText(text);
    schreibt_ = vorher;
}

void TBitmapinformation::proportionen(bool an)
{
    // With kept proportions P2, P3 and W2 are derived values and locked; P1, width, height and W1
    // remain open to input. The changed base colour makes the lock visible.
    for (TFSpinEdit *f : {x2, y2, x3, y3, winkel2}) {
        f->setEnabled(!an);
        QPalette p = f->palette();
        p.setColor(QPalette::Base, palette().color(an ? QPalette::Button : QPalette::Base));
        f->setPalette(p);
    }
}

// Reads the picture afresh from the entry and leaves bild untouched. Blending needs the request,
// an alpha mask and a readable picture; if the mask cannot be read, the opaque picture is shown.
void TBitmapinformation::vorschaubauen(bool einblenden)
{
    bildinfozustand.bildinfovorschau = 1;
    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    QImage gelesen;
    uint8_t transparent = 0;
    bitmaplesen(eintrag, ax, ay, bx, by, cx, cy, gelesen, transparent);
    QImage vorschau = gelesen;
    if (einblenden && alphamaske && !gelesen.isNull()) {
        QImage maske;
        if (alphamaskelesen(eintrag, maske)) {
            vorschau = QImage(gelesen.size(), QImage::Format_RGB32);
            // The mask blends the picture over this white ground, so transparent parts appear as
            // white.
            vorschau.fill(Qt::white);
            Leinwandbild leinwand(&vorschau);
            bitmapeinblenden(leinwand, 0, 0, gelesen, maske);
        }
    }
    Image1->setPixmap(QPixmap::fromImage(vorschau));
    Image1->resize(vorschau.size());
    bildinfozustand.bildinfovorschau = 0;
}

// Estimates the filled area as the share of filled pixels times the area of the parallelogram
// spanned by the corners. With 200 of 1000 pixels filled, a base of 50 and a height of 40, the
// result is 200 * 50 * 40 / 1000 = 400.
void TBitmapinformation::flaecheschaetzen()
{
    // The picture's layer gives the scale while the area is estimated.
    const Leihgabe massstabgemerkt(global.massstab);
    try {
        const uint8_t planteil = planteillesen(eintrag);
        const double eigener = global.planteilmassstab[planteil];
        // A layer scale of 0 stands for no scale of its own; the drawing's scale then applies.
        const double massstab = eigener != 0 ? eigener : global.massstab;
        global.massstab = massstab;

        const QImage pixel = bild.convertToFormat(QImage::Format_RGB888);
        int64_t weiss = 0, gefuellt = 0;
        for (int r = 0; r < pixel.height(); ++r) {
            // Rows are fetched singly because QImage pads each scan line to a multiple of four
            // bytes; three bytes per pixel do not run on across rows.
            const uchar *z = pixel.constScanLine(r);
            for (int j = 0; j < pixel.width(); ++j) {
                const uchar *p = z + 3 * j;
                // Only pure white counts as empty; a pixel of 254, 255, 255 is already filled.
                if (p[0] == 255 && p[1] == 255 && p[2] == 255)
                    ++weiss;
                else
                    ++gefuellt;
            }
        }
        // A black lower-left pixel marks a negative picture: white is the filled part.
        if (!pixel.isNull() && pixel.pixel(0, pixel.height() - 1) == qRgb(0, 0, 0))
            std::swap(weiss, gefuellt);
        // An image without pixels would lead to 0 / 0 below; the exception ends in the handler
        // that hides the label.
        if (weiss + gefuellt == 0)
            throw Konvertierungsfehler(QStringLiteral("leeres Bild"));

        double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
        bildeckenlesen(eintrag, ax, ay, bx, by, cx, cy);
        // Turns drawing lengths into displayed units. It enters both a and b, so the area grows
        // with its square.
        const double faktor = global.einheitenfaktor * massstab;
        const double a = std::hypot(bx - ax, by - ay) * faktor;
        // The height is measured square to the base, since the edges may be skewed: for (0,0),
        // (10,0) and (3,4) the foot is (3,0) and the height 4, although the edge is 5 long.
        Punkt f{ax, ay};
        lotfusspunktberechnen({ax, ay}, {bx, by}, {cx, cy}, f);
        const double b = std::hypot(cx - f.x, cy - f.y) * faktor;
        const double schaetzung = double(gefuellt) * a * b / double(gefuellt + weiss);
        if (!std::isfinite(schaetzung))
            throw Konvertierungsfehler(QStringLiteral("keine Fläche"));
        Label22->setText(QStringLiteral("Fläche (geschätzt): ca. ") + QString::number(runden(schaetzung)) +
                         QLatin1Char(' ') + global.einheitenname + QStringLiteral("²"));
        Label22->setVisible(true);
    } catch (const std::exception &) {
        // A failed estimate is not reported; the dialog works without this line.
        Label22->setVisible(false);
    }
}

void TBitmapinformation::showEvent(QShowEvent *ereignis)
{
    // FormShow() runs once, before the base class handles the first showing. As it sets gezeigt_
    // itself, a direct call beforehand also counts and is not repeated here.
    if (!gezeigt_) {
        gezeigt_ = true;
        FormShow();
    }
    QDialog::showEvent(ereignis);
}

void TBitmapinformation::FormShow()
{
    gezeigt_ = true;
    if (imfenster(this))
        meldewege().werkzeugstart->cursormodusbeenden();
    // Twice the drawing size in displayed units: a width of 420 with unit factor 1 and scale 50
    // allows -42000 to 42000.
    const double fx = 2.0 * global.zeichnungsbreite * global.einheitenfaktor * global.massstab;
    const double fy = 2.0 * global.zeichnungshoehe * global.einheitenfaktor * global.massstab;
    for (auto [feld, grenze] : {std::pair{x1, fx}, std::pair{breite, fx}, std::pair{y1, fy}, std::pair{hoehe, fy}}) {
        feld->setMinValue(-grenze);
        feld->setMaxValue(grenze);
    }
    unterebenenlistekopieren(*EbenenBox);
    // The openers put the entry's layer into global.infodaten before the form runs; layer 1 is
    // list position 0.
    EbenenBox->setCurrentIndex(int(global.infodaten.folie) - 1);
    BitBtn1->setFocus();
}

// Derives the measures from the corners, in displayed units throughout. P1 (0,0) and P2 (30,40)
// give width 50 and W1 53.130. The two edges are treated separately, so they need not be
// perpendicular.
void TBitmapinformation::x1Change()
{
    if (schreibt_)
        return;
    try {
        // All six fields are read before the first write, so an unreadable one leaves the measures
        // unchanged.
        const Punkt p1{feldlesen(x1), feldlesen(y1)}, p2{feldlesen(x2), feldlesen(y2)},
            p3{feldlesen(x3), feldlesen(y3)};
        feldschreiben(breite, std::hypot(p2.x - p1.x, p2.y - p1.y));
        feldschreiben(hoehe, std::hypot(p3.x - p1.x, p3.y - p1.y));
        feldschreiben(winkel1, richtung(p1, p2));
        feldschreiben(winkel2, richtung(p1, p3));
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
    }
}

// The width side (P2) follows width and W1; with kept proportions the
// height side turns along, square to it.
void TBitmapinformation::breitenseitenachfuehren()
{
    try {
        const Punkt p1{feldlesen(x1), feldlesen(y1)};
        const double w1 = feldlesen(winkel1), b = feldlesen(breite);
        const bool fest = CheckBox1->isChecked();
        // The height is read only when it is needed, so an unfinished height does not block a free
        // width. Example with kept proportions: P1 (10,10), W1 90, width 20 and height 5 give P2
        // (10,30), W2 0 and P3 (15,10).
        const double w2 = rechterwinkel(w1), h = fest ? feldlesen(hoehe) : 0.0;
        const Punkt p2 = inrichtung(p1, b, w1);
        feldschreiben(x2, p2.x);
        feldschreiben(y2, p2.y);
        if (fest) {
            const Punkt p3 = inrichtung(p1, h, w2);
            feldschreiben(winkel2, w2);
            feldschreiben(x3, p3.x);
            feldschreiben(y3, p3.y);
        }
    } catch (const Konvertierungsfehler &) {
        // A half-typed number: the fields stay as they are.
    }
}

void TBitmapinformation::winkel1Change()
{
    if (!schreibt_)
        breitenseitenachfuehren();
}

void TBitmapinformation::breiteChange()
{
    // A field emptied for retyping is no input yet; the corners wait for the first digit.
    if (!schreibt_ && !breite->Text().isEmpty())
        breitenseitenachfuehren();
}

void TBitmapinformation::hoeheChange()
{
    // Mirror of the width side, except that W2 is taken as it stands. With kept proportions P2 is
    // rewritten as well, because hoeheUpDownClick() may have changed the width.
    if (schreibt_ || hoehe->Text().isEmpty())
        return;
    try {
        const Punkt p1{feldlesen(x1), feldlesen(y1)};
        const double h = feldlesen(hoehe), w2 = feldlesen(winkel2);
        const bool fest = CheckBox1->isChecked();
        const double b = fest ? feldlesen(breite) : 0.0, w1 = fest ? feldlesen(winkel1) : 0.0;
        const Punkt p3 = inrichtung(p1, h, w2);
        feldschreiben(x3, p3.x);
        feldschreiben(y3, p3.y);
        if (fest) {
            const Punkt p2 = inrichtung(p1, b, w1);
            feldschreiben(x2, p2.x);
            feldschreiben(y2, p2.y);
        }
    } catch (const Konvertierungsfehler &) {
    }
}

// With kept proportions the other side follows; the corner it moves follows
// too, so that what OK stores is what the fields show.
void TBitmapinformation::breiteUpDownClick()
{
    if (!CheckBox1->isChecked() || bildinfozustand.seitenverhaeltnis == 0)
        return;
    try {
        // A picture of 800 by 400 pixels has the ratio 2, so a width of 50 gives a height of 25.
        feldschreiben(hoehe, feldlesen(breite) / bildinfozustand.seitenverhaeltnis);
    } catch (const Konvertierungsfehler &) {
        return;
    }
    // Called directly, because the height was written under schreibt_ and its change handler
    // therefore did nothing.
    hoeheChange();
}

void TBitmapinformation::hoeheUpDownClick()
{
    if (!CheckBox1->isChecked())
        return;
    try {
        // The reverse of breiteUpDownClick(): height 25 at ratio 2 gives width 50.
        feldschreiben(breite, feldlesen(hoehe) * bildinfozustand.seitenverhaeltnis);
    } catch (const Konvertierungsfehler &) {
        return;
    }
    breiteChange();
}

void TBitmapinformation::breiteExit()
{
    // While typing, breiteChange() moves corners but leaves the height alone; the height follows
    // here, after the finished input has been evaluated against its limits.
    spinfeldauswerten(breite, breite->MinValue(), breite->MaxValue());
    breiteUpDownClick();
}

void TBitmapinformation::hoeheExit()
{
    spinfeldauswerten(hoehe, hoehe->MinValue(), hoehe->MaxValue());
    hoeheUpDownClick();
}

// Switching off only unlocks the fields. Switching on makes the picture rectangular again: P1,
// width and W1 stay, everything else is recomputed, so a skewed or stretched picture changes its
// shape at once.
void TBitmapinformation::CheckBox1Click()
{
    const bool an = CheckBox1->isChecked();
    proportionen(an);
    if (!an || bildinfozustand.seitenverhaeltnis == 0)
        return;
    try {
        const Punkt p1{feldlesen(x1), feldlesen(y1)};
        const double b = feldlesen(breite), w1 = feldlesen(winkel1);
        // For P1 (0,0), W1 0, width 40 and ratio 2 this gives W2 270, height 20 and P3 (0,-20):
        // the height side points down from P1.
        const double w2 = rechterwinkel(w1), h = b / bildinfozustand.seitenverhaeltnis;
        const Punkt p2 = inrichtung(p1, b, w1), p3 = inrichtung(p1, h, w2);
        feldschreiben(x2, p2.x);
        feldschreiben(y2, p2.y);
        feldschreiben(winkel2, w2);
        feldschreiben(hoehe, h);
        feldschreiben(x3, p3.x);
        feldschreiben(y3, p3.y);
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
    }
}

void TBitmapinformation::CheckBox2Click()
{
    // Changes the preview alone; the entry receives the setting with OK.
    vorschaubauen(CheckBox2->isChecked());
}

void TBitmapinformation::BitBtn1Click()
{
    // The corners are read before anything is stored: a field that holds no
    // number leaves the object and the undo history alone.
    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    try {
        koordinatentextlesen(x1->Text(), y1->Text(), ax, ay);
        koordinatentextlesen(x2->Text(), y2->Text(), bx, by);
        koordinatentextlesen(x3->Text(), y3->Text(), cx, cy);
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
        return;
    }
    // The snapshot covers the picked entry alone.
    infoschrittanlegen(eintrag);

    // The picture's kind is recognised by what the opener set: a shown CheckBox2 means bitmap, the
    // area fill title an area fill, anything else a metafile. isHidden() asks for the box's own
    // setting, whereas isVisible() would also depend on its parents.
    if (!CheckBox2->isHidden()) {
        bitmappositionsetzen(eintrag, ax, ay, bx, by, cx, cy);
        bitmaptransparentsetzen(eintrag, CheckBox2->isChecked() ? 1 : 0);
    } else if (windowTitle() == flaechenfuellungstitel) {
        bitmappositionsetzen(eintrag, ax, ay, bx, by, cx, cy);
    } else {
        metafilepositionsetzen(eintrag, ax, ay, bx, by, cx, cy);
    }
    // Without a selected sub-layer the entry keeps its own; position 0 stands for layer 1.
    if (EbenenBox->currentIndex() >= 0) {
        global.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
        foliezuweisen();
    }
    auswahlsetzen(eintrag, 0);
    accept();
}

void TBitmapinformation::BitBtn2Click()
{
    auswahlaufheben();
    reject();
}

void TBitmapinformation::BitBtn3Click()
{
    // The title separates area fills from the other kinds here too, so it must stay the same
    // constant the opener uses.
    infohilfezeigen(windowTitle() == flaechenfuellungstitel ? 549 : 503);
}

void TBitmapinformation::SpeedButton2Click()
{
    // Deleting needs the main window around the dialog; a dialog standing alone just closes
    // without a change.
    if (imfenster(this))
        infoloeschen(*this);
    else
        reject();
}

// accept(), reject() and closing the window all pass through done(), so mausstopp is set whichever
// way the dialog ends.
void TBitmapinformation::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// --- Openers -------------------------------------------------------------------

namespace {

// The fields every picture shows: unit labels, the corners in user
// coordinates, width and height, and the two edge angles rounded to 1/1000
// degree; "Originalproportionen erhalten" follows whether the edges are
// perpendicular.
void eckenzeigen(TBitmapinformation &d, double ax, double ay, double bx, double by, double cx, double cy,
                 float &w1, float &w2)
{
    for (QLabel *l : d.einheiten)
        l->setText(global.einheitenname);
    const std::array<std::pair<TFSpinEdit *, TFSpinEdit *>, 3> felder{
        std::pair{d.x1, d.y1}, std::pair{d.x2, d.y2}, std::pair{d.x3, d.y3}};
    const std::array<std::pair<double, double>, 3> punkte{std::pair{ax, ay}, std::pair{bx, by}, std::pair{cx, cy}};
    for (size_t i = 0; i < 3; ++i) {
        QString tx, ty;
        koordinatentextbilden(punkte[i].first, punkte[i].second, tx, ty);
        // Written under schreibt_, so x1Change() does not run on half-filled corners.
        d.feldtextschreiben(felder[i].first, tx);
        d.feldtextschreiben(felder[i].second, ty);
    }
    QString text;
    laengentextbilden(std::hypot(bx - ax, by - ay), text);
    d.feldtextschreiben(d.breite, text);
    laengentextbilden(std::hypot(cx - ax, cy - ay), text);
    d.feldtextschreiben(d.hoehe, text);

    linienwinkelberechnen(ax, ay, bx, by, w1);
    linienwinkelberechnen(ax, ay, cx, cy, w2);
    // Rounds to three decimals by way of an integer: 89.99996 becomes 90000 and then 90.0.
    w1 = float(double(runden(double(w1) * 1000)) / 1000);
    w2 = float(double(runden(double(w2) * 1000)) / 1000);
    d.feldtextschreiben(d.winkel1, zahlzutext(w1));
    d.feldtextschreiben(d.winkel2, zahlzutext(w2));

    // Whole degrees are compared, so small deviations still count as perpendicular: 0.3 and 270.1
    // differ by 269.8, rounded 270. Both values are needed because of the wrap at 360: W1 120 and
    // W2 30 differ by 90, W1 30 and W2 300 by 270.
    const int64_t unterschied = runden(std::fabs(double(w1) - double(w2)));
    const bool rechtwinklig = unterschied == 90 || unterschied == 270;
    d.CheckBox1->setChecked(rechtwinklig);
    // setChecked() does not trigger CheckBox1Click(), so the locks are set explicitly, and the
    // stored corners stay as read.
    d.proportionen(rechtwinklig);
}

// The common showing: the canvas prepared, the dialog shown modally, then
// nothing selected and the drawing redrawn.
void zeigenundabschliessen(QDialog &dialog)
{
    infoanzeigenvorbereiten();
    formausfuehren(dialog);
    infoabschliessen();
}

// Returns null when the form cannot be provided or is of another class; the openers then stop
// before infoeroeffnen().
TBitmapinformation *bildinfobereitstellen()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("bitmapinfo")))
        return nullptr;
    return dynamic_cast<TBitmapinformation *>(raumfenster().bedarfsform());
}

} // namespace

// Declared ahead because the registrations below take the addresses of both openers.
void bitmapinfozeigen();
void metafileinfozeigen();

namespace {
const Infoanmeldung bitmapanmeldung(Objektinfo::bitmap, &bitmapinfozeigen, "bitmapinfo",
                                    &bedarfsform<TBitmapinformation>);
// Registers no form of its own: metafiles use the "bitmapinfo" form registered with the bitmap
// opener.
const Infoanmeldung metafileanmeldung(Objektinfo::metafile, &metafileinfozeigen);
} // namespace

void bitmapinfozeigen()
{
    const int32_t eintrag = global.gewaehltesobjekt;
    // Entries count from 1 to objektanzahl; the check must precede the access to objekttyp.
    if (eintrag < 1 || eintrag > speicher.objektanzahl)
        return;
    const uint8_t art = speicher.objekttyp[eintrag];
    if (art != 16 && art != 39)
        return;
    TBitmapinformation *d = bildinfobereitstellen();
    if (!d)
        return;
    infoeroeffnen();

    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    uint8_t transparent = 0;
    // The picture stays in the dialog for the resolution line and the area estimate, which work on
    // its pixels.
    bitmaplesen(eintrag, ax, ay, bx, by, cx, cy, d->bild, transparent);
    d->alphamaske = alphamaskepruefen(eintrag);
    global.infodaten.folie = folielesen(eintrag);
    d->eintrag = eintrag;
    d->setWindowTitle(art == 16 ? QStringLiteral("Bitmapinformation") : flaechenfuellungstitel);

    d->vorschaubauen(d->alphamaske && transparent != 0);
    // vorschaubauen() has reset the flag at its end, so it is raised again for the area estimate.
    bildinfozustand.bildinfovorschau = 1;
    if (art == 16) {
        d->CheckBox2->setVisible(true);
        d->CheckBox2->setText(d->alphamaske ? QStringLiteral("Alpha-Transparenz verwenden")
                                            : QStringLiteral("Hintergrundfarbe transparent darstellen"));
    } else {
        d->CheckBox2->setVisible(false);
        d->flaecheschaetzen();
    }
    bildinfozustand.bildinfovorschau = 0;
    d->CheckBox2->setChecked(transparent != 0);

    float w1 = 0, w2 = 0;
    d->Label9->setText(QStringLiteral("Auflösung: ") + QString::number(d->bild.width()) + QLatin1Char('*') +
                       QString::number(d->bild.height()) + QStringLiteral(" Pixel"));
    // The ratio comes from the pixels, not from the drawn size: 800 by 600 pixels drawn as 50 by
    // 50 still give 1.333. The edge lengths serve only when the picture has no pixels.
    if (d->bild.height() > 0 && d->bild.width() > 0)
        bildinfozustand.seitenverhaeltnis = double(d->bild.width()) / d->bild.height();
    else if (const double h = std::hypot(cx - ax, cy - ay); h > 0)
        bildinfozustand.seitenverhaeltnis = std::hypot(bx - ax, by - ay) / h;
    eckenzeigen(*d, ax, ay, bx, by, cx, cy, w1, w2);

    // The dialog may be destroyed while it runs modally; the guarded pointer is then null, and the
    // image is released only if the form still exists.
    const QPointer<TBitmapinformation> dialog(d);
    zeigenundabschliessen(*d);
    if (dialog)
        dialog->bild = QImage();
}

void metafileinfozeigen()
{
    const int32_t eintrag = global.gewaehltesobjekt;
    if (eintrag < 1 || eintrag > speicher.objektanzahl || speicher.objekttyp[eintrag] != 38)
        return;
    TBitmapinformation *d = bildinfobereitstellen();
    if (!d)
        return;
    infoeroeffnen();

    double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
    QByteArray daten;
    metafilelesen(eintrag, ax, ay, bx, by, cx, cy, daten);
    global.infodaten.folie = folielesen(eintrag);
    d->eintrag = eintrag;
    d->alphamaske = false;
    d->setWindowTitle(QStringLiteral("Metafileinformation"));

    // Stays 0 when metafilebild() supplies no ratio, and the drawn edge lengths are used instead.
    double verhaeltnis = 0;
    bildinfozustand.bildinfovorschau = 1;
    const QImage vorschau = metafilebild(daten, verhaeltnis);
    // The preview is set here directly because vorschaubauen() reads bitmap entries.
    d->Image1->setPixmap(QPixmap::fromImage(vorschau));
    d->Image1->resize(vorschau.size());
    bildinfozustand.bildinfovorschau = 0;
    // Besides removing a choice that metafiles lack, the hidden box leads BitBtn1Click() to the
    // metafile branch.
    d->CheckBox2->setVisible(false);
    d->Label9->clear();
    if (verhaeltnis > 0)
        bildinfozustand.seitenverhaeltnis = verhaeltnis;
    else if (const double h = std::hypot(cx - ax, cy - ay); h > 0)
        bildinfozustand.seitenverhaeltnis = std::hypot(bx - ax, by - ay) / h;

    // Unlike the bitmap opener, this one leaves the two rounded edge angles in global.startwinkel
    // and global.endwinkel.
    eckenzeigen(*d, ax, ay, bx, by, cx, cy, global.startwinkel, global.endwinkel);
    zeigenundabschliessen(*d);
}
