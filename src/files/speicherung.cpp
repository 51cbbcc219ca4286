/*
 * Moves the saving options between the settings file, the program-wide values and the dialog
 * "Speichern". speicheroptionenladen reads them into a record, speicheroptionenuebernehmen copies
 * that record to global and exportschalter, and speicheroptionenspeichern writes a record back.
 * The dialog fills itself from global whenever it is shown; OK collects the widgets into global,
 * then builds a record from there and stores it. The printing options use no record: they are
 * loaded straight into speicherwerte, bildaufbau and darstellbarkeit and are saved from them.
 */
#include "files/speicherung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/einstellungsdatei.h"
#include "files/formhilfen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/runden.h"
#include "platform/standarddialoge.h"
#include "platform/uhr.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"

TSpeicherwerte speicherwerte;
// Has to stay below speicherwerte: objects of one source file are initialised in the order of
// their definition.
static const Zustandsanmeldung speicherwerteanmeldung(speicherwerte);

namespace {

const QString speichernsektion = QStringLiteral("Speichern");
const QString drucksektion = QStringLiteral("Drucken");

// Integers of this section are converted strictly: a value that is not a
// whole number ends the load with an error.
int32_t strengganzzahl(const IniDatei &ini, const QString &sektion, const char *schluessel,
                       const char *vorgabe)
{
    // The default is passed as text because it takes the same conversion as a stored value.
    return textzuganzzahl(ini.textlesen(sektion, QString::fromUtf8(schluessel), QLatin1String(vorgabe)));
}

bool schalter(const IniDatei &ini, const QString &sektion, const char *schluessel, bool vorgabe)
{
    return einstellungschalterlesen(ini, sektion, QString::fromUtf8(schluessel), vorgabe);
}

// A folder text longer than this is shown shortened.
constexpr int ordneranzeigelaenge = 38;

} // namespace

bool speicheroptionenladen(tspeicheroptionendaten &daten)
{
    // daten is assigned only inside this function object, after the strict conversions, so a value
    // that fails to convert leaves the caller's record as it was.
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &s = speichernsektion;
        tspeicheroptionendaten d;
        d.autospeichern = schalter(ini, s, "Automatisch speichern", true);
        // Milliseconds: 600000 / 60000 gives the 10 minutes shown in the dialog.
        d.intervall = strengganzzahl(ini, s, "Alle", "600000");
        d.sicherheitskopie = schalter(ini, s, "Sicherheitskopie anlegen", true);
        d.autosaveloeschen = schalter(ini, s, "Autosave loeschen", false);
        // The number is the position in RadioGroup1, so 1 stands for "Speichern nachfragen".
        d.beendenspeichern = strengganzzahl(ini, s, "bei Programmende", "1");
        d.dxfsplinemodus = strengganzzahl(ini, s, "DXFSplinemodus", "1");
        d.dxfschraffur = schalter(ini, s, "DXFSchraffur", true);
        d.dxfhilfslinien = schalter(ini, s, "DXFHilfslinien", true);
        d.dxfunsichtbar = schalter(ini, s, "DXFunsichtbar", true);
        d.autosaveverzeichnis = schalter(ini, s, "Autosaveverzeichnis", false);
        d.autosavepfad = ini.textlesen(s, QStringLiteral("Autosavepfad"), QString());
        d.bogen360 = schalter(ini, s, "Bogen360", false);

        const bool planexport = schalter(ini, QStringLiteral("PLA-Export"), "aktiv", false);
        const QString &dr = drucksektion;
        // This and the next conversion can still throw, so they have to come before the first
        // assignment.
        const int32_t funktion = strengganzzahl(ini, dr, "Funktion", "0");
        // A value above 2 falls back to the default: 3 becomes 1, while 2 is kept.
        int32_t segmente = strengganzzahl(ini, dr, "Segmente", "1");
        if (segmente > 2)
            segmente = 1;

        // Everything converted: only now is anything set.
        daten = d;
        // The key can only switch the export on; when it is false, the present value of
        // speicherwerte.planexport stays.
        if (planexport)
            speicherwerte.planexport = 1;
        speicherwerte.druckmethode = funktion;
        speicherwerte.segmentgroesse = segmente;
        bildaufbau.texturgrenze = schalter(ini, dr, "Texturgrenze", true);
        darstellbarkeit.keinehilfslinien = schalter(ini, dr, "Keine Hilfslinien", false);
        speicherwerte.pdfoptimieren = schalter(ini, dr, "PDFoptimieren", false);
        speicherwerte.stretch0 = 0;
        speicherwerte.stretch1 = 0;
    });
}

bool speicheroptionenspeichern(const tspeicheroptionendaten &daten)
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return false;
    IniDatei ini(pfad);
    const QString &s = speichernsektion;
    // The keys must be spelled as in speicheroptionenladen, otherwise the next load would find
    // nothing and use its defaults.
    ini.schalterschreiben(s, QStringLiteral("Automatisch speichern"), daten.autospeichern != 0);
    ini.ganzzahlschreiben(s, QStringLiteral("Alle"), daten.intervall);
    ini.schalterschreiben(s, QStringLiteral("Sicherheitskopie anlegen"), daten.sicherheitskopie != 0);
    ini.schalterschreiben(s, QStringLiteral("Autosave loeschen"), daten.autosaveloeschen != 0);
    ini.ganzzahlschreiben(s, QStringLiteral("bei Programmende"), daten.beendenspeichern);
    ini.ganzzahlschreiben(s, QStringLiteral("DXFSplinemodus"), daten.dxfsplinemodus);
    ini.schalterschreiben(s, QStringLiteral("DXFSchraffur"), daten.dxfschraffur != 0);
    ini.schalterschreiben(s, QStringLiteral("DXFHilfslinien"), daten.dxfhilfslinien != 0);
    ini.schalterschreiben(s, QStringLiteral("DXFunsichtbar"), daten.dxfunsichtbar != 0);
    ini.schalterschreiben(s, QStringLiteral("Autosaveverzeichnis"), daten.autosaveverzeichnis != 0);
    ini.textschreiben(s, QStringLiteral("Autosavepfad"), daten.autosavepfad);
    ini.schalterschreiben(s, QStringLiteral("Bogen360"), daten.bogen360 != 0);
    einstellungenspeichern(ini);
    return true;
}

bool druckeinstellungenspeichern()
{
    // Takes the live values, not a record, so a caller must have set them before the call.
    return einstellungenaendern([&](IniDatei &ini) {
        const QString &d = drucksektion;
        ini.ganzzahlschreiben(d, QStringLiteral("Funktion"), speicherwerte.druckmethode);
        ini.ganzzahlschreiben(d, QStringLiteral("Segmente"), speicherwerte.segmentgroesse);
        ini.schalterschreiben(d, QStringLiteral("Stretch0"), speicherwerte.stretch0 != 0);
        ini.schalterschreiben(d, QStringLiteral("stretch1"), speicherwerte.stretch1 != 0);
        ini.schalterschreiben(d, QStringLiteral("Texturgrenze"), bildaufbau.texturgrenze != 0);
        ini.schalterschreiben(d, QStringLiteral("Keine Hilfslinien"), darstellbarkeit.keinehilfslinien != 0);
        ini.schalterschreiben(d, QStringLiteral("Keine Marker"), darstellbarkeit.keinemarker != 0);
        ini.schalterschreiben(d, QStringLiteral("PDFoptimieren"), speicherwerte.pdfoptimieren != 0);
    });
}

void speicheroptionenuebernehmen(const tspeicheroptionendaten &daten)
{
    // Changes the values in memory only; neither the settings file nor the autosave clock is
    // touched.
    global.autospeichern = daten.autospeichern;
    global.autospeicherintervall = daten.intervall;
    global.sicherheitskopie = daten.sicherheitskopie;
    global.autosaveloeschen = daten.autosaveloeschen;
    // Narrowed to eight bits, which the three choices 0 to 2 fit into.
    global.beendenspeichern = static_cast<uint8_t>(daten.beendenspeichern);
    global.autosaveverzeichnis = daten.autosaveverzeichnis;
    global.autosavepfad = daten.autosavepfad;
    // The record names these switches after their DXF keys, exportschalter after their effect:
    // dxfsplinemodus becomes kurvenexportmodus, dxfunsichtbar becomes ausgeblendetexport.
    exportschalter.kurvenexportmodus = daten.dxfsplinemodus;
    exportschalter.schraffurexport = daten.dxfschraffur;
    exportschalter.hilfslinienexport = daten.dxfhilfslinien;
    exportschalter.ausgeblendetexport = daten.dxfunsichtbar;
    exportschalter.bogen360 = daten.bogen360;
}

void autospeicheruhrneustarten()
{
    // Moves the reference time to now although nothing is saved.
    global.letztespeicherung = laufzeitms();
}

// --- The dialog ---

TSpeicherung::TSpeicherung(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Speicherung"));
    setWindowTitle(QStringLiteral("Speichern"));
    auto benennen = [](QWidget *w, const char *name) { w->setObjectName(QLatin1String(name)); };

    // The order of the entries is the stored meaning: index 0, 1 or 2 goes into
    // global.beendenspeichern and the settings. Reordering them would change what existing
    // settings mean.
    RadioGroup1 = new Radiogruppe(QStringLiteral("bei Programmende"),
                                  {QStringLiteral("Immer ohne Nachfrage"), QStringLiteral("Speichern nachfragen"),
                                   QStringLiteral("Nicht speichern")},
                                  1, this);
    benennen(RadioGroup1, "RadioGroup1");
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    benennen(Button1, "Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    benennen(Button2, "Button2");
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    benennen(Button3, "Button3");

    auto *GroupBox1 = new QGroupBox(QStringLiteral("Automatisch speichern"), this);
    benennen(GroupBox1, "GroupBox1");
    CheckBox1 = new QCheckBox(QStringLiteral("aktiv"), GroupBox1);
    benennen(CheckBox1, "CheckBox1");
    edit1 = new Zahlenfeld(0, GroupBox1);
    benennen(edit1, "edit1");
    // Minutes; the same limits are passed to auswerten in Edit1Exit and Button1Click and have to
    // be changed together.
    edit1->grenzensetzen(1, 60);
    edit1->wertsetzen(10);
    CheckBox5 = new QCheckBox(QStringLiteral("In abweichendem Verzeichnis speichern"), GroupBox1);
    benennen(CheckBox5, "CheckBox5");
    Edit2 = new QLineEdit(GroupBox1);
    benennen(Edit2, "Edit2");
    // The folder changes only through SpeedButton1. The field may therefore show a shortened text,
    // since it is never read back as a path.
    Edit2->setReadOnly(true);
    Edit2->setMinimumWidth(209);
    SpeedButton1 = new QToolButton(GroupBox1);
    benennen(SpeedButton1, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    CheckBox3 = new QCheckBox(QStringLiteral("Autosavedatei beim Schließen löschen"), GroupBox1);
    benennen(CheckBox3, "CheckBox3");
    CheckBox2 = new QCheckBox(QStringLiteral("Sicherheitskopie anlegen"), this);
    benennen(CheckBox2, "CheckBox2");

    auto *intervallzeile = new QHBoxLayout;
    intervallzeile->addWidget(new QLabel(QStringLiteral("Alle"), GroupBox1));
    intervallzeile->addWidget(edit1);
    intervallzeile->addWidget(new QLabel(QStringLiteral("Minuten"), GroupBox1));
    intervallzeile->addStretch();
    auto *ordnerzeile = new QHBoxLayout;
    ordnerzeile->addWidget(Edit2, 1);
    ordnerzeile->addWidget(SpeedButton1);
    auto *gruppenspalte = new QVBoxLayout(GroupBox1);
    gruppenspalte->addWidget(CheckBox1);
    gruppenspalte->addLayout(intervallzeile);
    gruppenspalte->addWidget(CheckBox5);
    gruppenspalte->addLayout(ordnerzeile);
    gruppenspalte->addWidget(CheckBox3);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button3);
    knoepfe->addStretch();
    auto *raster = new QGridLayout(this);
    raster->addWidget(RadioGroup1, 0, 0);
    raster->addLayout(knoepfe, 0, 1);
    raster->addWidget(GroupBox1, 1, 0, 1, 2);
    raster->addWidget(CheckBox2, 2, 0, 1, 2);
    raster->setSizeConstraint(QLayout::SetFixedSize);

    // clicked() is sent for user actions but not for setChecked(), which is why FormShow calls
    // both check box handlers itself.
    connect(CheckBox1, &QCheckBox::clicked, this, &TSpeicherung::CheckBox1Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &TSpeicherung::CheckBox5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSpeicherung::SpeedButton1Click);
    // textChanged() also reports setText(), which the shortening needs because the field is filled
    // by code only.
    connect(Edit2, &QLineEdit::textChanged, this, &TSpeicherung::Edit2Change);
    connect(edit1, &Zahlenfeld::verlassen, this, &TSpeicherung::Edit1Exit);
    connect(Button1, &QPushButton::clicked, this, &TSpeicherung::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSpeicherung::Button2Click);
    connect(Button3, &QPushButton::clicked, this, [] { hilfethemazeigen(529); });
}

void TSpeicherung::showEvent(QShowEvent *ereignis)
{
    // Runs on each show event, so a dialog object that is used again starts from the current
    // global values and not from its last entries.
    FormShow();
    QDialog::showEvent(ereignis);
}

void TSpeicherung::done(int ergebnis)
{
    // accept(), reject(), Esc and the close box all end in done(), so the flag is set on each of
    // these ways out.
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

void TSpeicherung::FormShow()
{
    RadioGroup1->itemindexsetzen(global.beendenspeichern);
    CheckBox1->setChecked(global.autospeichern != 0);
    // Called by hand after setChecked() so that the interval field is enabled or greyed to match.
    CheckBox1Click();
    CheckBox5->setChecked(global.autosaveverzeichnis != 0);
    CheckBox5Click();
    // Milliseconds to minutes; the divisor is a double, so 90000 gives 1.5 and not 1.
    edit1->wertsetzen(global.autospeicherintervall / 60000.0);
    CheckBox2->setChecked(global.sicherheitskopie != 0);
    CheckBox3->setChecked(global.autosaveloeschen != 0);
}

void TSpeicherung::CheckBox1Click()
{
    // Affects the field only; global.autospeichern follows when OK is pressed.
    edit1->setEnabled(CheckBox1->isChecked());
}

void TSpeicherung::CheckBox5Click()
{
    if (!CheckBox5->isChecked()) {
        // With the box off the field shows the last used folder, greyed, while global.autosavepfad
        // keeps its value and reappears when the box is ticked again.
        Edit2->setText(global.letzterordner);
        Edit2->setEnabled(false);
        SpeedButton1->setEnabled(false);
        return;
    }
    // An own folder that was never chosen starts as the last used one. This goes into global at
    // once, also when FormShow makes the call.
    if (global.autosavepfad.isEmpty())
        global.autosavepfad = global.letzterordner;
    Edit2->setText(global.autosavepfad);
    Edit2->setEnabled(true);
    SpeedButton1->setEnabled(true);
}

void TSpeicherung::SpeedButton1Click()
{
    // Gives the folder dialog a path to work with even when no own folder is set yet.
    if (global.autosavepfad.isEmpty())
        global.autosavepfad = global.letzterordner;
    const QString ordner = ordnerwaehlen(this, QString::fromUtf8(autosaveordnertitel), global.autosavepfad);
    // An empty result leaves both the stored path and the field as they were.
    if (ordner.isEmpty())
        return;
    // The full path is kept here; setText() below may end up showing a shortened form of it.
    global.autosavepfad = ordner;
    Edit2->setText(ordner);
}

void TSpeicherung::Edit2Change()
{
    if (kuerzen_)
        return; // the shortened form of a long folder keeps its hint
    const QString text = Edit2->text();
    // Exactly 38 characters still fit; shortening starts at 39. Clearing the hint removes the one
    // left by an earlier long folder.
    if (text.size() <= ordneranzeigelaenge) {
        Edit2->setToolTip(QString());
        return;
    }
    // setText() calls this method again before it returns. Without the flag that inner call would
    // see a short text and clear the hint just set.
    kuerzen_ = true;
    Edit2->setToolTip(text);
    Edit2->setText(text.left(3) + QStringLiteral("...") + text.right(31));
    kuerzen_ = false;
}

void TSpeicherung::Edit1Exit()
{
    // The result is not used here; Button1Click evaluates the field again and does not depend on
    // this having run.
    edit1->auswerten(1, 60);
}

void TSpeicherung::Button1Click()
{
    const double minuten = edit1->auswerten(1, 60);
    global.autospeichern = CheckBox1->isChecked() ? 1 : 0;
    // 10 minutes become 600000; the upper limit of 60 gives 3600000, well within 32 bits.
    global.autospeicherintervall = static_cast<int32_t>(runden(minuten * 60000.0));
    // Comes after the new interval is set, so that interval is counted from this OK.
    autospeicheruhrneustarten();
    global.sicherheitskopie = CheckBox2->isChecked() ? 1 : 0;
    global.autosaveloeschen = CheckBox3->isChecked() ? 1 : 0;
    // An index of -1, no entry chosen, becomes 0; without the limit the cast would turn it into
    // 255.
    global.beendenspeichern = static_cast<uint8_t>(std::max(0, RadioGroup1->itemindex()));
    global.autosaveverzeichnis = CheckBox5->isChecked() ? 1 : 0;

    // speicheroptionenspeichern writes every key of the section, so the record must be filled
    // completely. The DXF switches and bogen360 have no widget here and are taken from
    // exportschalter, which keeps their current values in the file.
    tspeicheroptionendaten daten;
    daten.autospeichern = global.autospeichern;
    daten.intervall = global.autospeicherintervall;
    daten.sicherheitskopie = global.sicherheitskopie;
    daten.autosaveloeschen = global.autosaveloeschen;
    daten.beendenspeichern = global.beendenspeichern;
    daten.dxfsplinemodus = exportschalter.kurvenexportmodus;
    daten.dxfschraffur = exportschalter.schraffurexport;
    daten.dxfhilfslinien = exportschalter.hilfslinienexport;
    daten.dxfunsichtbar = exportschalter.ausgeblendetexport;
    daten.autosaveverzeichnis = global.autosaveverzeichnis;
    // Taken from global and not from Edit2, whose text may be the shortened form.
    daten.autosavepfad = global.autosavepfad;
    daten.bogen360 = exportschalter.bogen360;
    speicheroptionenspeichern(daten);
    accept();
}

void TSpeicherung::Button2Click()
{
    // Check boxes, interval and radio choice need no undoing, since they reach global only through
    // Button1Click.
    reject();
}
