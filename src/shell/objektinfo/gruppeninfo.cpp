/*
 * Shows a selected group's position, size and name and writes edits back as a move, a scaling and
 * a rename of that group. The opener has gruppelesen fill the fields from the object store before
 * the dialog runs; FormShow then sets limits and clears the change flags. Field handlers record in
 * gruppeninfozustand whether anything changed, whether the size did, and whether width or height
 * was entered last. OK reads those flags to decide what to apply, after taking an undo copy. The
 * box's width to height ratio lives in bildinfozustand, which the picture dialog uses too.
 */
#include "shell/objektinfo/gruppeninfo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/raumfenster.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/objektinfo/bildinfo.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/objektinfo/symbolinfo.h"

TGruppeninfozustand gruppeninfozustand;
// Stands after gruppeninfozustand because statics of one source file are initialised in the order
// of their definition.
static Zustandsanmeldung gruppeninfoanmeldung(gruppeninfozustand);

namespace {

// Ties the group object type to its opener and its form factory. The name is the one
// gruppeninfozeigen passes to formbereitstellen, so the two have to stay equal.
const Infoanmeldung gruppenoeffner(Objektinfo::gruppe, &gruppeninfozeigen, "gruppeninfo",
                                   &bedarfsform<TGruppeninformation>);

// A group stored under mauername is displayed as wandname, see FormShow. The stored name is left
// alone because OK skips a disabled name field.
const QString wandname = QStringLiteral("Wand");
const QString mauername = QStringLiteral("Mauerlinien");

// Scale of the active plan part; an entry of 0 there falls back to the scale of the whole drawing.
double aktivermassstab()
{
    const double s = global.planteilmassstab[global.aktiverplanteil];
    return s != 0.0 ? s : global.massstab;
}

// The value of a field's text (either separator); 0 when it is no number.
double feldwert(const TFSpinEdit *feld)
{
    double wert = 0.0;
    // The 0 for unreadable text matters in BitBtn1Click: its tests for a size above 0 then skip
    // the scaling.
    return zahllesen(feld->Text(), wert) ? wert : 0.0;
}

// Whether a live text or comment lies inside the group (nested groups included).
bool gruppehattext(int32_t anfang)
{
    // Depth relative to the group itself: type 8 opens a nested group, type 9 closes one. With one
    // nested group the depth runs 0, 1, 0, and the group's own end takes it to -1, which stops the
    // search.
    int32_t tiefe = 0;
    for (int32_t i = anfang + 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = objekttyplesen(i);
        if (typ == 8)
            ++tiefe;
        else if (typ == 9 && --tiefe < 0)
            return false;
        else if (typ == 17 || typ == 18)
            return true;
    }
    return false;
}

} // namespace

void gruppeninfozeigen()
{
    // The form is created on demand, so it may be unavailable. Both early returns come before
    // infoeroeffnen, so no dialog state has been touched by then.
    if (!raumfenster().formbereitstellen(QStringLiteral("gruppeninfo")))
        return;
    auto *dialog = dynamic_cast<TGruppeninformation *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    infoeroeffnen();
    dialog->eintrag = global.gewaehltesobjekt;
    // Has to precede formausfuehren: FormShow, which runs on showing, relies on the name text and
    // the lasteinzugsflaeche flag set here.
    dialog->gruppelesen();
    infoanzeigenvorbereiten();
    formausfuehren(*dialog);
    // The selection stays as the dialog left it.
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    global.mausstopp = 1;
    global.infodialogaktiv = 0;
}

// Adds up the areas of the live entries of type 3 that follow the group's start, ending at the
// first live entry of type 9. Returns 0 when there is no such figure.
double lasteinzugsflaecheberechnen(int32_t gruppenanfang)
{
    double summe = 0.0;
    for (int32_t i = gruppenanfang + 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = objekttyplesen(i);
        if (typ == 9)
            break;
        if (typ != 3)
            continue;
        uint16_t anzahl = 0;
        // Must come before flaecheberechnen, which needs the point count delivered here.
        polygonpunktelesen(i, anzahl);
        summe += flaecheberechnen(i, anzahl);
    }
    return summe;
}

// Builds the controls and connects them; no object data is read here, as eintrag is not set yet.
// The signals are connected last, so the initial settings above them trigger no handler.
TGruppeninformation::TGruppeninformation(QWidget *besitzer)
    : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Gruppeninformation"));
    auto *spalten = new QVBoxLayout(this);

    const auto spinfeld = [this](const char *name) {
        auto *feld = new TFSpinEdit(this);
        feld->setObjectName(QString::fromLatin1(name));
        feld->setIncrement(0.5);
        feld->setPrecision(3);
        return feld;
    };
    // Builds a titled box with two rows of caption, number field and unit label. The pointers are
    // taken by reference so that the dialog's members receive the new controls; adding the fields
    // to the grid makes the box their parent.
    const auto feldgruppe = [&](const char *titel, const char *t1, TFSpinEdit *&f1, QLabel *&e1, const char *n1,
                                const char *t2, TFSpinEdit *&f2, QLabel *&e2, const char *n2) {
        auto *gruppe = new QGroupBox(QString::fromUtf8(titel), this);
        auto *raster = new QGridLayout(gruppe);
        f1 = spinfeld(n1);
        f2 = spinfeld(n2);
        e1 = new QLabel(gruppe);
        e2 = new QLabel(gruppe);
        raster->addWidget(new QLabel(QString::fromUtf8(t1), gruppe), 0, 0);
        raster->addWidget(f1, 0, 1);
        raster->addWidget(e1, 0, 2);
        raster->addWidget(new QLabel(QString::fromUtf8(t2), gruppe), 1, 0);
        raster->addWidget(f2, 1, 1);
        raster->addWidget(e2, 1, 2);
        raster->setColumnStretch(1, 1);
        return gruppe;
    };
    auto *oben = new QHBoxLayout;
    oben->addWidget(feldgruppe(" Koordinaten ", "X:", x1, einheitx, "x1", "Y:", y1, einheity, "y1"));
    oben->addWidget(feldgruppe(" Maße ", "Breite:", breite, einheitbreite, "breite", "Höhe:", hoehe, einheithoehe,
                               "hoehe"));
    spalten->addLayout(oben);

    CheckBox1 = new QCheckBox(QStringLiteral("Originalproportionen erhalten"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    spalten->addWidget(CheckBox1);

    auto *eigenschaften = new QGroupBox(QStringLiteral("Eigenschaften"), this);
    auto *raster = new QGridLayout(eigenschaften);
    Name = new QLineEdit(eigenschaften);
    Name->setObjectName(QStringLiteral("Name"));
    Label10 = new QLabel(eigenschaften);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->hide();
    Button1 = new QPushButton(QStringLiteral("Zusatzinformationen anzeigen"), eigenschaften);
    Button1->setObjectName(QStringLiteral("Button1"));
    // A QPushButton in a dialog is auto-default unless told otherwise and would take over the
    // Enter key when focused. Switching that off here and in knopf keeps Enter on OK.
    Button1->setAutoDefault(false);
    Button1->hide();
    raster->addWidget(new QLabel(QStringLiteral("Name:"), eigenschaften), 0, 0);
    raster->addWidget(Name, 0, 1);
    raster->addWidget(Label10, 1, 0, 1, 2);
    raster->addWidget(Button1, 2, 0, 1, 2);
    spalten->addWidget(eigenschaften);

    auto *knoepfe = new QHBoxLayout;
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("X"));
    SpeedButton2->setToolTip(QStringLiteral("Löschen"));
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addStretch(1);
    const auto knopf = [&](QPushButton *&k, const char *name, const char *text) {
        k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    };
    knopf(BitBtn1, "BitBtn1", "&OK");
    knopf(BitBtn2, "BitBtn2", "A&bbrechen");
    knopf(BitBtn3, "BitBtn3", "&Hilfe");
    BitBtn1->setDefault(true);
    spalten->addLayout(knoepfe);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Name, &QLineEdit::textChanged, this, [this] { NameChange(); });
    connect(Name, &QLineEdit::editingFinished, this, [this] { NameExit(); });
    connect(x1, &TFSpinEdit::OnChange, this, [this] { x1Change(); });
    connect(y1, &TFSpinEdit::OnChange, this, [this] { y1Change(); });
    connect(breite, &TFSpinEdit::OnChange, this, [this] { breiteChange(); });
    connect(hoehe, &TFSpinEdit::OnChange, this, [this] { hoeheChange(); });
    connect(breite, &TFSpinEdit::OnEnter, this, [this] { breiteEnter(); });
    connect(hoehe, &TFSpinEdit::OnEnter, this, [this] { hoeheEnter(); });
    connect(x1, &TFSpinEdit::OnExit, this, [this] { x1Exit(); });
    connect(y1, &TFSpinEdit::OnExit, this, [this] { y1Exit(); });
    connect(breite, &TFSpinEdit::OnExit, this, [this] { breiteExit(); });
    connect(hoehe, &TFSpinEdit::OnExit, this, [this] { hoeheExit(); });
    connect(breite, &TFSpinEdit::OnUpDownClick, this, [this] { breiteUpDownClick(); });
    connect(hoehe, &TFSpinEdit::OnUpDownClick, this, [this] { hoeheUpDownClick(); });
}

// Reads the group named by eintrag into the fields. Setting the texts can run the change handlers,
// so the flags mean nothing until FormShow has reset them.
void TGruppeninformation::gruppelesen()
{
    TGruppeninfozustand &z = gruppeninfozustand;
    // The bounds are determined anew before gruppendatenlesen fetches them, so that position and
    // size match the group's present content.
    gruppengrenzenermitteln(eintrag);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // gruppendatenlesen hands the name back through this global. Clearing it first keeps the name
    // of a previously read group from showing up here.
    global.gruppenname.clear();
    gruppendatenlesen(eintrag, xmin, ymin, xmax, ymax);
    const QString name = global.gruppenname;

    for (QLabel *einheit : {einheitx, einheity, einheitbreite, einheithoehe})
        einheit->setText(global.einheitenname);
    Name->setText(name);
    // A partial match is enough, so a name with additions around lasteinzugsflaechenname counts as
    // well.
    z.lasteinzugsflaeche = name.contains(QString::fromUtf8(lasteinzugsflaechenname)) ? 1 : 0;

    QString text, text2;
    koordinatentextbilden(xmin, ymin, text, text2);
    x1->setText(text);
    y1->setText(text2);
    // The texts exactly as shown; BitBtn1Click compares against them to tell whether the corner
    // was edited.
    gezeigtx = text;
    gezeigty = text2;
    laengentextbilden(xmax - xmin, text);
    breite->setText(text);
    laengentextbilden(ymax - ymin, text);
    hoehe->setText(text);
    const double verhaeltnis = (xmax - xmin) / (ymax - ymin);
    // Shared with the picture dialog; width over height of the box, 1.0 when
    // that division fails.
    bildinfozustand.seitenverhaeltnis = std::isfinite(verhaeltnis) ? verhaeltnis : 1.0;

    // For these groups the name is locked, which also keeps OK from rewriting it, and the summed
    // area takes the place of the symbol button.
    if (z.lasteinzugsflaeche == 1) {
        setWindowTitle(QString::fromUtf8("Information zu Lasteinzugsfläche"));
        Button1->hide();
        Name->setEnabled(false);
        Label10->setText(QString::fromUtf8("Fläche: ") + zahlzutext(lasteinzugsflaecheberechnen(eintrag)) +
                         QLatin1Char(' ') + global.einheitenname + QString::fromUtf8("²"));
        Label10->show();
    } else {
        setWindowTitle(QStringLiteral("Gruppeninformation"));
        Button1->show();
        Name->setEnabled(true);
        Label10->hide();
    }
}

// Runs each time the dialog is shown by the program, after gruppelesen. It may still alter the
// name text, so the change flags are cleared a second time at its end.
void TGruppeninformation::FormShow()
{
    TGruppeninfozustand &z = gruppeninfozustand;
    z.gruppegeaendert = 0;
    z.gruppengroessegeaendert = 0;
    z.gruppenhoehezuletzt = 0;

    // With text inside, the box is ticked and locked, so BitBtn1Click can only scale the group by
    // one common factor. Otherwise the box keeps its last state from an earlier showing.
    const bool text = gruppehattext(eintrag);
    if (text)
        CheckBox1->setChecked(true);
    CheckBox1->setEnabled(!text);

    z.gruppenmassstab = aktivermassstab();
    // Limits are twice the drawing's extent in displayed units. A drawing 100 wide with unit
    // factor 1 and scale 2 allows -400 to 400 for X and width.
    const double gx = 2.0 * global.zeichnungsbreite * global.einheitenfaktor * z.gruppenmassstab;
    const double gy = 2.0 * global.zeichnungshoehe * global.einheitenfaktor * z.gruppenmassstab;
    for (TFSpinEdit *feld : {x1, breite}) {
        feld->setMinValue(-gx);
        feld->setMaxValue(gx);
    }
    for (TFSpinEdit *feld : {y1, hoehe}) {
        feld->setMinValue(-gy);
        feld->setMaxValue(gy);
    }

    // Only the display changes: setText runs NameChange, but the flag it sets is cleared below,
    // and the disabled field is not written on OK.
    if (Name->text() == mauername) {
        Name->setText(wandname);
        Name->setEnabled(false);
    } else if (z.lasteinzugsflaeche != 1) {
        Name->setEnabled(true);
        Button1->setEnabled(!Name->text().isEmpty() && Name->text() != wandname);
    }
    BitBtn1->setFocus();
    // Filling the fields counts as no change.
    z.gruppegeaendert = 0;
    z.gruppengroessegeaendert = 0;
}

void TGruppeninformation::showEvent(QShowEvent *ereignis)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow then would clear the change flags, and OK would drop the edits
    // made so far.
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        FormShow();
}

void TGruppeninformation::closeEvent(QCloseEvent *ereignis)
{
    global.mausstopp = 1;
    QDialog::closeEvent(ereignis);
}

// Applies the edits in a fixed order: undo copy, name, size, position. Scaling and moving work on
// the current selection, so the selection may be emptied only after both are done.
void TGruppeninformation::BitBtn1Click()
{
    TGruppeninfozustand &z = gruppeninfozustand;
    // Without an edit there is no undo step and no write; the selection is left as it is.
    if (z.gruppegeaendert != 1) {
        accept();
        return;
    }
    // The snapshot may purge entries before the group: its number comes back
    // through gewaehltesobjekt.
    global.gewaehltesobjekt = eintrag;
    undokopieanlegen();
    eintrag = global.gewaehltesobjekt;
    z.gruppenmassstab = aktivermassstab();
    const double grenze = 25000.0 * global.einheitenfaktor * z.gruppenmassstab;
    // A size typed and confirmed with Enter has not been evaluated yet.
    spinfeldauswerten(breite, -grenze, grenze);
    spinfeldauswerten(hoehe, -grenze, grenze);

    if (Name->isEnabled())
        gruppennamesetzen(eintrag, Name->text());

    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    gruppendatenlesen(eintrag, xmin, ymin, xmax, ymax);
    // The corner as it was: the target when X and Y were not edited, so that
    // the rounding of the shown texts never shifts the group.
    double px = xmin, py = ymin;
    // Converts displayed lengths to stored ones. With unit factor 10 and scale 2, a shown width of
    // 100 is 5 in the store.
    const double teiler = global.einheitenfaktor * z.gruppenmassstab;
    const double w = feldwert(breite) / teiler;
    const double h = feldwert(hoehe) / teiler;
    const double altw = std::fabs(xmax - xmin);
    const double alth = std::fabs(ymax - ymin);
    if (z.gruppengroessegeaendert == 1 && w > 0 && h > 0 && altw > 0 && alth > 0) {
        if (CheckBox1->isChecked()) {
            // One factor for both directions, from the size field entered last. On Enter the other
            // field may not have been adjusted yet, and its text is rounded anyway. Typing 30 for
            // a height of 20 gives 1.5 for width and height alike.
            const double f = z.gruppenhoehezuletzt == 1 ? h / alth : w / altw;
            auswahlskalieren(f, f);
        } else {
            auswahlskalieren(w / altw, h / alth);
        }
        // The stored bounds must follow the scaling, since the corner is read from them again
        // next.
        gruppengrenzenermitteln(eintrag);
    }

    // xmin and ymin now hold the corner after scaling, while px and py still hold the one before.
    // The move below therefore brings the corner back: if scaling took it from 10 to 5, the group
    // shifts by +5.
    gruppendatenlesen(eintrag, xmin, ymin, xmax, ymax);
    for (TFSpinEdit *feld : {x1, y1, breite, hoehe})
        spinfeldauswerten(feld, -grenze, grenze);
    if (x1->Text() != gezeigtx || y1->Text() != gezeigty) {
        try {
            koordinatentextlesen(x1->Text(), y1->Text(), px, py);
        } catch (const std::exception &) {
            // No point can be formed (a scale or unit of 0): the corner stays.
        }
    }
    if (px != xmin || py != ymin) {
        auswahlverschieben(px - xmin, py - ymin);
        gruppengrenzenermitteln(eintrag);
    }
    auswahlleeren();
    accept();
}

void TGruppeninformation::BitBtn2Click()
{
    // The opener leaves the selection as it finds it, so cancelling has to drop it here.
    auswahlaufheben();
    reject();
}

void TGruppeninformation::BitBtn3Click()
{
    hilfethemazeigen(hilfethema);
}

void TGruppeninformation::SpeedButton2Click()
{
    if (raumfenster().hauptfenster())
        infoloeschen(*this);
    else
        reject();
}

// Also runs when the program sets the text, which is why FormShow clears the flag after filling.
void TGruppeninformation::NameChange()
{
    Button1->setEnabled(!Name->text().isEmpty());
    gruppeninfozustand.gruppegeaendert = 1;
}

void TGruppeninformation::NameExit()
{
    Button1->setEnabled(!Name->text().isEmpty());
}

void TGruppeninformation::x1Change()
{
    gruppeninfozustand.gruppegeaendert = 1;
}

void TGruppeninformation::y1Change()
{
    gruppeninfozustand.gruppegeaendert = 1;
}

void TGruppeninformation::breiteChange()
{
    gruppeninfozustand.gruppengroessegeaendert = 1;
    gruppeninfozustand.gruppegeaendert = 1;
}

void TGruppeninformation::hoeheChange()
{
    gruppeninfozustand.gruppengroessegeaendert = 1;
    gruppeninfozustand.gruppegeaendert = 1;
}

// Remembers which size the user worked on last; with proportions kept, BitBtn1Click takes its
// factor from that field.
void TGruppeninformation::breiteEnter()
{
    gruppeninfozustand.gruppenhoehezuletzt = 0;
}

void TGruppeninformation::hoeheEnter()
{
    gruppeninfozustand.gruppenhoehezuletzt = 1;
}

// Evaluates a field on leaving it. The limit uses the scale FormShow stored, in displayed units
// like the text itself.
void TGruppeninformation::feldauswerten(TFSpinEdit *feld)
{
    const double grenze = 10000.0 * global.einheitenfaktor * gruppeninfozustand.gruppenmassstab;
    spinfeldauswerten(feld, -grenze, grenze);
}

// Derives the height from the width by the ratio taken when the group was read. For a box of 40 by
// 20 the ratio is 2, so a width of 50 gives 25.000. Using the original ratio keeps repeated edits
// from drifting through rounding.
void TGruppeninformation::hoehenachbreite()
{
    if (CheckBox1->isChecked())
        hoehe->setText(zahlzutextfest(feldwert(breite) / bildinfozustand.seitenverhaeltnis, 3));
}

// Counterpart of hoehenachbreite: with ratio 2, a height of 30 sets the width to 60.000.
void TGruppeninformation::breitenachhoehe()
{
    if (CheckBox1->isChecked())
        breite->setText(zahlzutextfest(feldwert(hoehe) * bildinfozustand.seitenverhaeltnis, 3));
}

void TGruppeninformation::x1Exit()
{
    feldauswerten(x1);
}

void TGruppeninformation::y1Exit()
{
    feldauswerten(y1);
}

void TGruppeninformation::breiteExit()
{
    feldauswerten(breite);
    // Comes after the evaluation because feldwert reads plain numbers; an expression still in the
    // field would count as 0.
    hoehenachbreite();
}

void TGruppeninformation::hoeheExit()
{
    feldauswerten(hoehe);
    breitenachhoehe();
}

// The spin buttons change the value without the field being left, so the other size is adjusted
// here too.
void TGruppeninformation::breiteUpDownClick()
{
    hoehenachbreite();
}

void TGruppeninformation::hoeheUpDownClick()
{
    breitenachhoehe();
}

void TGruppeninformation::Button1Click()
{
    // Symbols are groups named after their symbol file: their additional
    // information is the symbol information of that file.
    auto *symbolinfo = dynamic_cast<TSymbolinfo *>(formsuchen(QStringLiteral("Symbolinfo")));
    // The cast also gives null when no such form was found. The name must not be empty because it
    // serves as the file name below.
    if (!symbolinfo || Name->text().isEmpty())
        return;
    // Set before the form runs, as this global is how the symbol dialog is told which file to
    // show. The text in the field is used, even if it has not been written to the group yet.
    global.symbolinfodatei = Name->text();
    formausfuehren(*symbolinfo);
}
