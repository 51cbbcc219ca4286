/*
 * Keeps the drawing's sheet size, unit and scale: reads them from the settings at start, lets the
 * user change them in a dialog and saves them again. The dialog has no working copy. Its handlers
 * write to global at once, and FormShow first takes a snapshot in alt_ that done puts back unless
 * OK was pressed. Sheet sizes are held in whole millimetres and only shown in the chosen unit, as
 * millimetres times global.einheitenfaktor. After OK, schliessen centres the sheet and, when the
 * scale has changed, resizes the objects of the layers that follow it.
 */
#include "files/projektoptionen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "files/einstellungsdatei.h"
#include "files/formhilfen.h"
#include "files/werkzeugeinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/blaetter.h"
#include "platform/drucker.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/runden.h"
#include "platform/zahlen.h"

// The order here is the order of the choices in RadioGroup1, so a row's index is the group's item
// index. The unit's code is a separate number: Yard is row 5 with code 7. The factor turns
// millimetres into the unit, so a width of 210 shows as 21 in cm.
const std::array<Masseinheit, 8> masseinheiten = {{
    {"mm", 1, 1.0, "mm"},
    {"cm", 2, 0.1, "cm"},
    {"m", 3, 0.001, "m"},
    {"km", 4, 0.000001, "km"},
    {"Inch", 5, 0.03937, "in"},
    {"Yard", 7, 0.001094, "yd"},
    {"Feet", 6, 0.0032786, "ft"},
    {"Miles", 8, 0.0000005399568, "mls"},
}};

// Width and height are in millimetres. The index ties a row to its button in formatknoepfe and to
// formatklick. Portrait and landscape must stay in pairs, since aufbauen adds a gap after every
// second row, and A5 must stay in front because erstesa4format counts past it.
const std::array<Blattformat, 12> blattformate = {{
    {"RadioButton19", "A5 Hochformat", 148, 210},
    {"RadioButton20", "A5 Querformat", 210, 148},
    {"RadioButton5", "A4 Hochformat", 210, 297},
    {"RadioButton6", "A4 Querformat", 297, 210},
    {"RadioButton7", "A3 Hochformat", 297, 420},
    {"RadioButton8", "A3 Querformat", 420, 297},
    {"RadioButton9", "A2 Hochformat", 420, 594},
    {"RadioButton10", "A2 Querformat", 594, 420},
    {"RadioButton11", "A1 Hochformat", 594, 841},
    {"RadioButton12", "A1 Querformat", 841, 594},
    {"RadioButton16", "A0 Hochformat", 841, 1189},
    {"RadioButton15", "A0 Querformat", 1189, 841},
}};

namespace {

// A preset scale: the object name of its button and the denominator. The caption is made from the
// number, so 50 gives "Maßstab 1:50"; QString::number would write a value of a million or more
// with an exponent.
struct Massstabknopf
{
    const char *name;
    double wert;
};
// The index ties a row to massstabknoepfe and massstabklick. FormShow looks for the current scale
// by exact comparison, which works because these are whole numbers.
const std::array<Massstabknopf, 11> massstabtabelle = {{
    {"RadioButton17", 1},
    {"RadioButton18", 10},
    {"RadioButton1", 20},
    {"RadioButton25", 25},
    {"RadioButton2", 50},
    {"RadioButton26", 75},
    {"RadioButton3", 100},
    {"RadioButton22", 200},
    {"RadioButton23", 250},
    {"RadioButton24", 500},
    {"RadioButton21", 1000},
}};

// Shared by loading and saving, as are the keys below; a changed spelling would leave values
// already stored unfound, and the defaults would apply.
const QString projektsektion = QStringLiteral("Projektoptionen");
// Keys of width and height: "var" + group caption + field label.
const QString breitenschluessel = QStringLiteral("varBlattformatBreite:");
const QString hoehenschluessel = QStringLiteral("varBlattformatHöhe:");
// The scale key is the caption of the scale group.
const QString massstabschluessel = QStringLiteral("Maßstab");

// The first A5 format, the first A4 format (without the sheet border only A4
// to A0 are recognised).
constexpr int ersteformat = 0;
// Index into blattformate; has to move along when rows are added before A4.
constexpr int erstesa4format = 2;

// The default is passed as text, so it takes the same conversion as a stored entry.
int32_t strengganzzahl(const IniDatei &ini, const QString &schluessel, const char *vorgabe)
{
    return textzuganzzahl(ini.textlesen(projektsektion, schluessel, QLatin1String(vorgabe)));
}

} // namespace

// Needed because code and row differ: code 7 gives 5. An unknown code gives -1, which callers must
// check before using it as an index.
int masseinheitindex(uint8_t einheit)
{
    for (std::size_t i = 0; i < masseinheiten.size(); ++i)
        if (masseinheiten[i].einheit == einheit)
            return static_cast<int>(i);
    return -1;
}

// --- Settings ---

bool projektoptionenladen(tprojektoptionendaten &daten)
{
    // Everything is read into a local record first, so a conversion that throws on the way leaves
    // the caller's data as it was.
    return einstellungenlesen([&](const IniDatei &ini) {
        const QString &p = projektsektion;
        tprojektoptionendaten d;
        d.blattbreite = static_cast<int16_t>(strengganzzahl(ini, breitenschluessel, "390"));
        d.blatthoehe = static_cast<int16_t>(strengganzzahl(ini, hoehenschluessel, "270"));
        d.einheitenname = ini.textlesen(p, QStringLiteral("Einheitenname"), QStringLiteral("m"));
        const int32_t einheit = strengganzzahl(ini, QStringLiteral("Einheit"), "3");
        d.einheit = static_cast<uint8_t>(einheit);
        d.einheitenfaktor = einstellungzahllesen(ini, p, QStringLiteral("Faktor"), QStringLiteral("0.001"));
        d.massstab = einstellungzahllesen(ini, p, massstabschluessel, QStringLiteral("100"));
        // Tested on the full number, not on the byte: 259 would be cut to 3 by the cast and pass
        // for metres with a foreign unit name, whereas here it is replaced together with the name.
        if (einheit > 8) {
            d.einheit = 3;
            d.einheitenname = QStringLiteral("m");
        }
        // Matches this one stored value only; other factors are taken as they are.
        if (d.einheitenfaktor == 0.0001)
            d.einheitenfaktor = 0.001;
        // The sheet, unit and scale have all been read by now. What follows does not go into
        // daten.
        daten = d;

        const QString drucker = ini.textlesen(QStringLiteral("Druckereinstellungen"),
                                              QStringLiteral("Aktiver Drucker)"), QString());
        // Without a stored name the printer selection stays as it is.
        if (!drucker.isEmpty())
            meldewege().drucker->druckerwaehlen(drucker);

        // These go straight into the shared tool settings instead of into daten, so a call that
        // gets this far changes them whatever the caller then does with the record.
        auto &w = werkzeugeinstellungen;
        werkzeugoptionen.blattfix = einstellungschalterlesen(ini, p, QStringLiteral("Blatt fix"), false) ? 1 : 0;
        w.flaecheninhintergrund =
            einstellungschalterlesen(ini, p, QStringLiteral("Flächen in Hintergrund"), false) ? 1 : 0;
        w.verlaeufeinhintergrund =
            einstellungschalterlesen(ini, p, QStringLiteral("Verläufe in Hintergrund"), false) ? 1 : 0;
        w.vieleckdefinition = einstellungganzzahllesen(ini, p, QStringLiteral("Vieleck Definition"), 0);
        w.gefuelltesvieleckdefinition =
            einstellungganzzahllesen(ini, p, QStringLiteral("Gefülltes Vieleck Definition"), 0);
    });
}

// Writes the six values of the record under the keys that projektoptionenladen reads. The printer
// and the tool switches read there are not written here. False means that there is no settings
// path, and then nothing is written.
bool projektoptionenspeichern(const tprojektoptionendaten &daten)
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return false;
    IniDatei ini(pfad);
    const QString &p = projektsektion;
    ini.ganzzahlschreiben(p, breitenschluessel, daten.blattbreite);
    ini.ganzzahlschreiben(p, hoehenschluessel, daten.blatthoehe);
    ini.textschreiben(p, QStringLiteral("Einheitenname"), daten.einheitenname);
    ini.ganzzahlschreiben(p, QStringLiteral("Einheit"), daten.einheit);
    einstellungzahlschreiben(ini, p, QStringLiteral("Faktor"), daten.einheitenfaktor);
    einstellungzahlschreiben(ini, p, massstabschluessel, daten.massstab);
    einstellungenspeichern(ini);
    return true;
}

// False only when the settings could not be read. A section that does not convert still gives true
// and goes through the checks at the end.
bool projektoptionenstarten()
{
    tprojektoptionendaten d;
    try {
        if (!projektoptionenladen(d))
            return false;
        // Applied only after the whole section has been read, so global does not end up with a new
        // sheet size beside an old unit because of a bad entry.
        global.blattbreite = d.blattbreite;
        global.blatthoehe = d.blatthoehe;
        meldewege().drucker->druckformatabgleichen();
        global.einheitenname = d.einheitenname;
        global.einheit = d.einheit;
        global.massstab = d.massstab;
        global.einheitenfaktor = d.einheitenfaktor;
    } catch (const Konvertierungsfehler &) {
        // A section that does not convert is not applied.
    }
    // Stands behind the catch so that it also runs when the section was not applied.
    zeichnungsvorgabenpruefen();
    global.blattvomdrucker = 0;
    return true;
}

// --- The dialog ---

TProjektoptionen::TProjektoptionen(QWidget *eltern) : TProjektoptionen(druckerzugang(), eltern) {}

// Takes the printer access from the caller; the other constructor passes the program's own. Only
// the widgets are built here, the values come in with FormShow on each show.
TProjektoptionen::TProjektoptionen(Druckerzugang &drucker, QWidget *eltern) : QDialog(eltern), drucker_(drucker)
{
    aufbauen();
}

// Creates the widgets, lays them out and connects them last, so none of the dialog's handlers runs
// while some of the fields do not exist yet.
void TProjektoptionen::aufbauen()
{
    setObjectName(QStringLiteral("Projektoptionen"));
    setWindowTitle(QStringLiteral("Zeichnungsoptionen"));
    auto radioknopf = [](const char *name, const QString &text, QWidget *eltern) {
        auto *knopf = new QRadioButton(text, eltern);
        knopf->setObjectName(QLatin1String(name));
        return knopf;
    };

    // Sheet format
    auto *GroupBox1 = new QGroupBox(QStringLiteral("Blattformat"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *formatspalte = new QVBoxLayout(GroupBox1);
    // One exclusive group for the preset formats, RadioButton13 and RadioButton14. FormShow relies
    // on it: checking one button unchecks the one before.
    auto *formatgruppe = new QButtonGroup(this);
    for (std::size_t i = 0; i < blattformate.size(); ++i) {
        formatknoepfe[i] = radioknopf(blattformate[i].name, QString::fromUtf8(blattformate[i].text), GroupBox1);
        formatgruppe->addButton(formatknoepfe[i]);
        formatspalte->addWidget(formatknoepfe[i]);
        if (i % 2 == 1)
            formatspalte->addSpacing(6);
        // A copy for each button, captured by value; the loop variable is gone by the time of the
        // click.
        const int index = static_cast<int>(i);
        // Qt sends clicked for the user's clicks but not for setChecked, which is why FormShow
        // calls the handlers itself after checking a button.
        connect(formatknoepfe[i], &QRadioButton::clicked, this, [this, index] { formatklick(index); });
    }
    RadioButton13 = radioknopf("RadioButton13", QStringLiteral("vom Drucker vorgegeben"), GroupBox1);
    Button5 = new QPushButton(QStringLiteral("Drucker einrichten..."), GroupBox1);
    Button5->setObjectName(QStringLiteral("Button5"));
    RadioButton14 = radioknopf("RadioButton14", QStringLiteral("beliebiges Format"), GroupBox1);
    formatgruppe->addButton(RadioButton13);
    formatgruppe->addButton(RadioButton14);
    edit2 = new Zahlenfeld(3, GroupBox1);
    edit2->setObjectName(QStringLiteral("edit2"));
    edit3 = new Zahlenfeld(3, GroupBox1);
    edit3->setObjectName(QStringLiteral("edit3"));
    Label4 = new QLabel(GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    SpeedButton31 = new QToolButton(GroupBox1);
    SpeedButton31->setObjectName(QStringLiteral("SpeedButton31"));
    SpeedButton31->setCheckable(true);
    SpeedButton31->setText(QStringLiteral("↕"));
    SpeedButton31->setToolTip(QStringLiteral("Proportionen erhalten"));
    formatspalte->addWidget(RadioButton13);
    formatspalte->addWidget(Button5);
    formatspalte->addSpacing(6);
    formatspalte->addWidget(RadioButton14);
    auto *masse = new QGridLayout;
    masse->addWidget(new QLabel(QStringLiteral("Breite:"), GroupBox1), 0, 0);
    masse->addWidget(edit2, 0, 1);
    masse->addWidget(Label4, 0, 2);
    masse->addWidget(SpeedButton31, 1, 0);
    masse->addWidget(new QLabel(QStringLiteral("Höhe:"), GroupBox1), 2, 0);
    masse->addWidget(edit3, 2, 1);
    masse->addWidget(Label5, 2, 2);
    formatspalte->addLayout(masse);
    formatspalte->addStretch();

    // Buttons
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button3 = new QPushButton(QStringLiteral("als &Standard"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Hidden, but its handler is still in use: Button1Click calls Button3Click to save the values
    // on OK.
    Button3->hide();

    // Scale
    GroupBox2 = new QGroupBox(QStringLiteral("Maßstab"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *massstabspalte = new QVBoxLayout(GroupBox2);
    auto *massstabgruppe = new QButtonGroup(this);
    for (std::size_t i = 0; i < massstabtabelle.size(); ++i) {
        massstabknoepfe[i] = radioknopf(massstabtabelle[i].name,
                                        QStringLiteral("Maßstab 1:") + QString::number(massstabtabelle[i].wert),
                                        GroupBox2);
        massstabgruppe->addButton(massstabknoepfe[i]);
        massstabspalte->addWidget(massstabknoepfe[i]);
        const int index = static_cast<int>(i);
        connect(massstabknoepfe[i], &QRadioButton::clicked, this, [this, index] { massstabklick(index); });
    }
    RadioButton4 = radioknopf("RadioButton4", QStringLiteral("beliebiger Maßstab"), GroupBox2);
    massstabgruppe->addButton(RadioButton4);
    massstabspalte->addWidget(RadioButton4);
    edit1 = new Zahlenfeld(0, GroupBox2);
    edit1->setObjectName(QStringLiteral("edit1"));
    // The upper limit lies above the 1,000,000 to which Edit1Change clamps first, so a typed
    // 5,000,000 gives the scale 1:1,000,000.
    edit1->grenzensetzen(1, 10000000);
    auto *massstabzeile = new QHBoxLayout;
    massstabzeile->addWidget(new QLabel(QStringLiteral("1:"), GroupBox2));
    massstabzeile->addWidget(edit1);
    massstabspalte->addLayout(massstabzeile);

    // Sheet name
    GroupBox3 = new QGroupBox(QStringLiteral("Name"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    Edit4 = new QLineEdit(GroupBox3);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    (new QVBoxLayout(GroupBox3))->addWidget(Edit4);

    // Units
    QStringList einheiten;
    // Same order as the table, so that RadioGroup1Click can use the item index directly as the
    // row.
    for (const Masseinheit &e : masseinheiten)
        einheiten << QString::fromUtf8(e.beschriftung);
    RadioGroup1 = new Radiogruppe(QStringLiteral("Maßeinheiten in"), einheiten, 2, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button4);
    knoepfe->addWidget(Button3);
    auto *rechts = new QVBoxLayout;
    rechts->addLayout(knoepfe);
    rechts->addWidget(GroupBox2);
    rechts->addWidget(GroupBox3);
    rechts->addStretch();
    rechts->addWidget(RadioGroup1);
    auto *zeile = new QHBoxLayout(this);
    zeile->addWidget(GroupBox1);
    zeile->addLayout(rechts);
    // Ties the dialog to the size its layout asks for, so it adapts when FormShow hides or shows
    // groups.
    zeile->setSizeConstraint(QLayout::SetFixedSize);

    connect(RadioButton13, &QRadioButton::clicked, this, &TProjektoptionen::RadioButton13Click);
    connect(RadioButton14, &QRadioButton::clicked, this, &TProjektoptionen::RadioButton14Click);
    connect(Button5, &QPushButton::clicked, this, &TProjektoptionen::Button5Click);
    connect(RadioButton4, &QRadioButton::clicked, this, &TProjektoptionen::RadioButton4Click);
    connect(edit1, &QLineEdit::textChanged, this, &TProjektoptionen::Edit1Change);
    connect(edit1, &Zahlenfeld::verlassen, this, &TProjektoptionen::Edit1Exit);
    connect(edit2, &Zahlenfeld::betreten, this, [this] { feldbetreten(true); });
    connect(edit3, &Zahlenfeld::betreten, this, [this] { feldbetreten(false); });
    // textChanged is also sent when the program sets the text, not only when the user types.
    // feldgeaendert therefore needs the active flags to tell which field the user is in.
    connect(edit2, &QLineEdit::textChanged, this, [this] { feldgeaendert(true); });
    connect(edit3, &QLineEdit::textChanged, this, [this] { feldgeaendert(false); });
    connect(edit2, &Zahlenfeld::verlassen, this, [this] { feldverlassen(true); });
    connect(edit3, &Zahlenfeld::verlassen, this, [this] { feldverlassen(false); });
    connect(RadioGroup1, &Radiogruppe::geklickt, this, &TProjektoptionen::RadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TProjektoptionen::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TProjektoptionen::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TProjektoptionen::Button3Click);
    connect(Button4, &QPushButton::clicked, this, [] { hilfethemazeigen(526); });
}

void TProjektoptionen::showEvent(QShowEvent *ereignis)
{
    // Comes before the base class call, so the fields are filled and the snapshot is taken each
    // time the dialog appears.
    FormShow();
    QDialog::showEvent(ereignis);
}

// The sheet the printer can take: its printable size less 2 in each direction, so 200 x 287 gives
// 198 x 285. No value when the printer gives no measures or asking it throws; callers then keep
// the size they have.
std::optional<std::pair<int32_t, int32_t>> TProjektoptionen::druckerblatt() const
{
    try {
        const auto m = drucker_.masse();
        if (!m)
            return std::nullopt;
        return std::make_pair(m->druckbreite - 2, m->druckhoehe - 2);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Global to fields only. With metres, a width of 210 is shown as 0.21.
void TProjektoptionen::groesseanzeigen()
{
    edit2->wertsetzen(global.blattbreite * global.einheitenfaktor);
    edit3->wertsetzen(global.blatthoehe * global.einheitenfaktor);
}

// Brings the dialog in line with global. The order matters: the snapshot comes before the click
// handlers called further down, since they write to global, and the size is shown before
// RadioButton14Click, which reads it back from the fields.
void TProjektoptionen::FormShow()
{
    breiteaktiv_ = false;
    hoeheaktiv_ = false;
    // A single sheet has a name but no scale or unit of its own in this dialog, so those groups
    // give way to the name.
    const bool blatt = global.blattmodus == 1;
    setWindowTitle(blatt ? QStringLiteral("Blattoptionen") : QStringLiteral("Zeichnungsoptionen"));
    GroupBox2->setVisible(!blatt);
    RadioGroup1->setVisible(!blatt);
    GroupBox3->setVisible(blatt);
    Button1->setFocus();

    // What done restores when the dialog is left without OK; schliessen also takes the old scale
    // from here.
    alt_ = {global.einheit,
            global.einheitenfaktor,
            global.einheitenname,
            global.massstab,
            static_cast<int16_t>(global.blattbreite),
            static_cast<int16_t>(global.blatthoehe)};

    // A code without a row leaves the group's selection as it is.
    const int einheit = masseinheitindex(global.einheit);
    if (einheit >= 0)
        RadioGroup1->itemindexsetzen(einheit);
    groesseanzeigen();

    // The free scale is the fallback. A matching row takes the check away from it: 75 ends on its
    // own button, 30 stays here.
    RadioButton4->setChecked(true);
    for (std::size_t i = 0; i < massstabtabelle.size(); ++i)
        if (massstabtabelle[i].wert == global.massstab)
            massstabknoepfe[i]->setChecked(true);
    if (RadioButton4->isChecked())
        RadioButton4Click();
    else
        edit1->setEnabled(false);
    edit1->wertsetzen(global.massstab);

    // The limits are set in the shown unit and rounded to whole numbers: with cm, 50 and 3000
    // millimetres become 5 and 300.
    const double f = global.einheitenfaktor;
    edit2->grenzensetzen(static_cast<double>(runden(50 * f)), static_cast<double>(runden(3000 * f)));
    edit3->grenzensetzen(static_cast<double>(runden(50 * f)), static_cast<double>(runden(3000 * f)));

    // Tried before the preset formats, so a size that fits both the printer and a format shows as
    // the printer's.
    const auto druckergroesse = druckerblatt();
    if (druckergroesse && druckergroesse->first == global.blattbreite && druckergroesse->second == global.blatthoehe) {
        RadioButton13->setChecked(true);
        RadioButton13Click();
        return;
    }
    // With the border switched off the search skips A5, so a sheet of 148 x 210 ends up as a free
    // format.
    const int erstes = global.blattrandanzeigen == 1 ? ersteformat : erstesa4format;
    for (int i = erstes; i < static_cast<int>(blattformate.size()); ++i) {
        const Blattformat &format = blattformate[static_cast<std::size_t>(i)];
        if (format.breite == global.blattbreite && format.hoehe == global.blatthoehe) {
            formatknoepfe[static_cast<std::size_t>(i)]->setChecked(true);
            formatklick(i);
            return;
        }
    }
    // Neither the printer nor a preset format has this size, so it is free and the fields are open
    // for input.
    RadioButton14->setChecked(true);
    RadioButton14Click();
}

// Takes over the format at once and locks the size fields, which then only display it. FormShow
// calls it too, where the size already matches.
void TProjektoptionen::formatklick(int index)
{
    const Blattformat &format = blattformate[static_cast<std::size_t>(index)];
    global.blattbreite = format.breite;
    global.blatthoehe = format.hoehe;
    edit2->setEnabled(false);
    edit3->setEnabled(false);
    groesseanzeigen();
}

// When the printer gives no size the sheet keeps its present one; the fields are locked all the
// same.
void TProjektoptionen::RadioButton13Click()
{
    if (const auto groesse = druckerblatt()) {
        global.blattbreite = groesse->first;
        global.blatthoehe = groesse->second;
    }
    edit2->setEnabled(false);
    edit3->setEnabled(false);
    groesseanzeigen();
}

// Opens the fields and takes the size from what they show, so they must already be filled.
// Rounding removes the error of the division: 0.21 / 0.001 becomes exactly 210.
void TProjektoptionen::RadioButton14Click()
{
    edit2->setEnabled(true);
    edit3->setEnabled(true);
    global.blattbreite = static_cast<int32_t>(runden(edit2->wert() / global.einheitenfaktor));
    global.blatthoehe = static_cast<int32_t>(runden(edit3->wert() / global.einheitenfaktor));
}

void TProjektoptionen::Button5Click()
{
    if (QPrinter *drucker = aktuellerdrucker())
        druckereinrichtungausfuehren(*drucker, this);
    // The setup may have changed the paper, so the size is read again, but only while the sheet
    // follows the printer.
    if (RadioButton13->isChecked())
        RadioButton13Click();
}

// A ratio of 0 means that no ratio is held, so a true result also guarantees that the divisions by
// verhaeltnis_ have a divisor.
bool TProjektoptionen::proportional() const
{
    return verhaeltnis_ != 0.0 && SpeedButton31->isChecked();
}

// Holds height / width as it was on entering the field, so that steps of typing do not shift it:
// 210 x 297 gives about 1.414. A width of 0 gives 0, which switches the coupling off for this
// visit.
void TProjektoptionen::feldbetreten(bool breite)
{
    const double b = edit2->wert();
    verhaeltnis_ = b != 0.0 ? edit3->wert() / b : 0.0;
    (breite ? breiteaktiv_ : hoeheaktiv_) = true;
}

// Only the field being edited drives the other. Setting the other one sends its own textChanged,
// which the flag stops from coming back. With A4 portrait, a width of 420 makes the height 594.
void TProjektoptionen::feldgeaendert(bool breite)
{
    if (!proportional())
        return;
    if (breite && breiteaktiv_)
        edit3->wertsetzen(edit2->wert() * verhaeltnis_);
    else if (!breite && hoeheaktiv_)
        edit2->wertsetzen(edit3->wert() / verhaeltnis_);
}

// Only here does a typed size reach global; while typing, just the fields change. The value is
// evaluated with the limits 50 to 3000 millimetres in the shown unit, then turned back into whole
// millimetres.
void TProjektoptionen::feldverlassen(bool breite)
{
    (breite ? breiteaktiv_ : hoeheaktiv_) = false;
    const double f = global.einheitenfaktor;
    Zahlenfeld *feld = breite ? edit2 : edit3;
    Zahlenfeld *anderes = breite ? edit3 : edit2;
    int32_t &mass = breite ? global.blattbreite : global.blatthoehe;
    int32_t &anderesmass = breite ? global.blatthoehe : global.blattbreite;
    const double wert = feld->auswerten(50 * f, 3000 * f);
    mass = static_cast<int32_t>(runden(wert / f));
    // The coupled size is worked out again from the evaluated value, because that may differ from
    // the text last typed.
    if (proportional()) {
        anderes->wertsetzen(breite ? wert * verhaeltnis_ : wert / verhaeltnis_);
        anderesmass = static_cast<int32_t>(runden(anderes->auswerten(50 * f, 3000 * f) / f));
    }
    // The ratio holds for one visit only; the next field entered measures it anew.
    verhaeltnis_ = 0.0;
}

// edit1 keeps its old number. That has no effect, since Edit1Change and Edit1Exit do nothing
// unless RadioButton4 is checked.
void TProjektoptionen::massstabklick(int index)
{
    global.massstab = massstabtabelle[static_cast<std::size_t>(index)].wert;
    edit1->setEnabled(false);
}

// Only opens the field; the scale follows when its text changes or the field is left.
void TProjektoptionen::RadioButton4Click()
{
    edit1->setEnabled(true);
}

void TProjektoptionen::Edit1Change()
{
    // An empty field is a step of typing and keeps the last scale. The check of RadioButton4 keeps
    // FormShow from altering a preset scale when it fills the field.
    if (edit1->text().isEmpty() || !RadioButton4->isChecked())
        return;
    // The typed value within 0.0001 .. 1,000,000, then within the field's own
    // limits and whole, as the field shows it.
    const double wert = std::clamp(std::clamp(edit1->wert(), 0.0001, 1000000.0), edit1->MinValue, edit1->MaxValue);
    global.massstab = static_cast<double>(runden(wert));
}

void TProjektoptionen::Edit1Exit()
{
    if (!RadioButton4->isChecked())
        return;
    const double wert = edit1->auswerten(0.0001, 1000000.0);
    global.massstab = static_cast<double>(runden(std::clamp(wert, edit1->MinValue, edit1->MaxValue)));
    // A scale of 0 would make massstabanwenden divide by zero.
    if (global.massstab == 0.0)
        global.massstab = 1.0;
    edit1->wertsetzen(global.massstab);
}

// Changes the unit but not the sheet: global keeps the millimetres and only the display is
// converted, 21 in cm becoming 210 in mm. Factor and limits are set before groesseanzeigen, which
// needs the new factor.
void TProjektoptionen::RadioGroup1Click()
{
    const int index = RadioGroup1->itemindex();
    if (index < 0)
        return;
    const Masseinheit &e = masseinheiten[static_cast<std::size_t>(index)];
    global.einheit = e.einheit;
    global.einheitenfaktor = e.faktor;
    global.einheitenname = QString::fromUtf8(e.name);
    Label4->setText(QString::fromUtf8(e.beschriftung));
    Label5->setText(QString::fromUtf8(e.beschriftung));
    const double f = e.faktor;
    edit2->grenzensetzen(static_cast<double>(runden(50 * f)), static_cast<double>(runden(2500 * f)));
    edit3->grenzensetzen(static_cast<double>(runden(50 * f)), static_cast<double>(runden(2500 * f)));
    groesseanzeigen();
}

// Saves what global holds now, including changes that have not been confirmed; the cast to 16 bits
// has room for the 3000 the fields allow.
void TProjektoptionen::Button3Click()
{
    projektoptionenspeichern({static_cast<int16_t>(global.blattbreite), static_cast<int16_t>(global.blatthoehe),
                              global.einheit, global.einheitenname, global.einheitenfaktor, global.massstab});
}

void TProjektoptionen::Button1Click()
{
    global.blattvomdrucker = RadioButton13->isChecked() ? 1 : 0;
    Button3Click();
    // Has to be set before done, which decides by this flag whether to keep or restore.
    ok_ = true;
    meldewege().eingabepanel->werkzeugpanelsauffrischen();
    done(1);
}

// Restores nothing itself; done does that because ok_ is false.
void TProjektoptionen::Button2Click()
{
    ok_ = false;
    done(2);
}

// Every way out passes here, Escape and the window's close button included, since QDialog routes
// them through reject. ok_ alone decides the outcome, not the argument: 1 for accepted, 2 for
// cancelled.
void TProjektoptionen::done(int ergebnis)
{
    global.mausstopp = 1;
    if (!ok_) {
        global.einheit = alt_.einheit;
        global.einheitenfaktor = alt_.einheitenfaktor;
        global.einheitenname = alt_.einheitenname;
        global.massstab = alt_.massstab;
        global.blattbreite = alt_.blattbreite;
        global.blatthoehe = alt_.blatthoehe;
        QDialog::done(2);
        return;
    }
    (void)ergebnis;
    schliessen();
    // Cleared for the next show, so that leaving with Escape then counts as cancelling.
    ok_ = false;
    QDialog::done(1);
}

// Carries out what OK means for the drawing; global already holds the new values and alt_ still
// the old ones.
void TProjektoptionen::schliessen()
{
    // Centres the sheet in the drawing area: with an area 1000 wide and a sheet of 210, the left
    // edge lies at 395.
    global.blattx = static_cast<int32_t>(runden(global.zeichnungsbreite / 2.0 - global.blattbreite / 2.0));
    global.blatty = static_cast<int32_t>(runden(global.zeichnungshoehe / 2.0 - global.blatthoehe / 2.0));
    if (global.blattmodus == 0)
        setblatt();
    // Comes before the view is brought up to date, so that it shows the objects at their new size.
    if (global.massstab != alt_.massstab)
        massstabanwenden(alt_.massstab);
    meldewege().drucker->druckformatabgleichen();
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().zeichnung->vollbild();
    global.mausstopp = 1;
}

// Expects the new scale in global and the old one as argument. From 1:100 to 1:50 the factor is 2,
// as the same real length takes twice the room on the sheet.
void TProjektoptionen::massstabanwenden(double alt)
{
    const double k = alt / global.massstab;
    // A layer scale of 0 means that the layer follows the drawing. The radius and the chamfer
    // length belong to the active layer's scale, so they change only in that case: 5 becomes 10
    // with factor 2.
    if (global.planteilmassstab[global.aktiverplanteil] == 0.0) {
        abrunden.abrundungsradius *= k;
        abrunden.fasenlaenge *= k;
        meldewege().eingabepanel->werkzeugpanelsauffrischen();
    }
    // The loop uses the selection as its tool to move and scale each layer, so the user's own is
    // given up first; afterwards none is left.
    auswahlaufheben();
    // Objects keep their real-world size: layers that follow the drawing's
    // scale are scaled about the user origin. No undo step is opened.
    for (int planteil = 1; planteil <= planteilmaximum; ++planteil) {
        // A layer with a scale of its own does not depend on the drawing's.
        if (global.planteilmassstab[planteil] != 0.0)
            continue;
        global.massstabsanpassung = 1;
        planteilauswaehlen(static_cast<uint8_t>(planteil), false);
        auswahlauswerten();
        // Shifts the user origin to 0,0 for the scaling, and the layer is moved back afterwards.
        // With the origin at 10 and factor 2, a point at 30 goes to 20, then 40, then 50.
        auswahlverschieben(-global.nullpunktx, -global.nullpunkty);
        // Caught inside the loop so that the flag is cleared and the layer moved back after a
        // failure too; otherwise it would stay displaced by the origin.
        try {
            auswahlskalieren(k, k);
        } catch (const std::exception &) {
            // The layer keeps its objects unscaled; the next layer goes on.
        }
        global.massstabsanpassung = 0;
        auswahlauswerten();
        auswahlverschieben(global.nullpunktx, global.nullpunkty);
        // Empties the selection before the next layer, so that objects already scaled are not
        // scaled again.
        auswahlaufheben();
    }
}
