/*
 * Builds the import and export dialog and carries values between its controls and the global
 * settings. The constructor only creates and arranges controls; showEvent calls FormShow, which
 * fills them from importschalter, exportschalter, zeichenhilfeneinstellungen and
 * einstellungsdatei. Until OK the edits live in the controls alone, so closing by any other way
 * leaves the globals untouched. Button1Click copies everything back, has the clipboard form saved
 * and then accepts. A switch added here needs a line in both FormShow and Button1Click, or OK
 * loses it.
 */
#include "files/dxfoptionen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/einstellungsdatei.h"
#include "files/formhilfen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/importschalter.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/hilfe.h"

namespace {

// The box goes to the end of the layout, so the order of the calls is the order on screen:
// CheckBox4 stands above CheckBox3 because it is created first. The parent widget owns the box.
QCheckBox *schalter(QWidget *eltern, QLayout *spalte, const char *name, const char *text)
{
    auto *kasten = new QCheckBox(QString::fromUtf8(text), eltern);
    kasten->setObjectName(QString::fromLatin1(name));
    spalte->addWidget(kasten);
    return kasten;
}

QGroupBox *gruppe(QWidget *eltern, const char *name, const char *titel)
{
    auto *g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    // The layout installs itself on the box, which then owns it. The constructor passes
    // g->layout() on to schalter, which uses it without a null check, so this line must stay.
    new QVBoxLayout(g);
    return g;
}

void setzen(QCheckBox *kasten, uint8_t wert)
{
    kasten->setChecked(wert != 0);
}

// Gives exactly 0 or 1. A switch that held 2 is shown ticked by setzen and becomes 1 at OK.
uint8_t lesen(const QCheckBox *kasten)
{
    return kasten->isChecked() ? 1 : 0;
}

} // namespace

Tdxfoptionen::Tdxfoptionen(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("dxfoptionen"));
    setWindowTitle(QStringLiteral("Im- und Export"));
    setModal(true);

    GroupBox1 = gruppe(this, "GroupBox1", "DXF/DWG-Import");
    CheckBox1 = schalter(GroupBox1, GroupBox1->layout(), "CheckBox1", "Cliprahmen ignorieren");
    CheckBox2 = schalter(GroupBox1, GroupBox1->layout(), "CheckBox2", "Z-Koordinaten nicht filtern");
    CheckBox4 = schalter(GroupBox1, GroupBox1->layout(), "CheckBox4", "Y- und Z-Achse tauschen");
    CheckBox3 = schalter(GroupBox1, GroupBox1->layout(), "CheckBox3", "Blockweise importieren");
    CheckBox5 = schalter(GroupBox1, GroupBox1->layout(), "CheckBox5", "Punkte importieren");
    GroupBox2 = gruppe(this, "GroupBox2", "MBA-Import");
    CheckBox6 = schalter(GroupBox2, GroupBox2->layout(), "CheckBox6", "Importdialog beim  Programmstart");
    // The position of an entry is the stored value of clipboardexport: 0 own format, 1 metafile, 2
    // bitmap. Reordering the texts would change the meaning of saved settings.
    RadioGroup1 = new Radiogruppe(QStringLiteral("Export in die Zwischenablage"),
                                  {QStringLiteral("im programmeigenen Format"), QStringLiteral("als Metafile"),
                                   QStringLiteral("als Bitmap")},
                                  1, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    GroupBox3 = gruppe(this, "GroupBox3", "DXF Export");
    CheckBox7 = schalter(GroupBox3, GroupBox3->layout(), "CheckBox7", "Mit Hilfslinien exportieren");
    CheckBox8 = schalter(GroupBox3, GroupBox3->layout(), "CheckBox8", "Mit Schraffuren exportieren");
    CheckBox9 = schalter(GroupBox3, GroupBox3->layout(), "CheckBox9", "Mit ausgeblendeten  Objekten exportieren");
    // Here too the position is the value, 0 to 2, that goes into kurvenexportmodus.
    RadioGroup2 = new Radiogruppe(QStringLiteral("Splines && Bézierkurven"),
                                  {QStringLiteral("Nur Definitionspunkte exportieren"),
                                   QStringLiteral("Grob berechnen"), QStringLiteral("Genau berechnen")},
                                  1, GroupBox3);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    GroupBox3->layout()->addWidget(RadioGroup2);
    CheckBox10 = schalter(GroupBox3, GroupBox3->layout(), "CheckBox10", "Bögen mit hoher Auflösung exportieren");

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Button1->setDefault(true);

    auto *raster = new QGridLayout(this);
    raster->addWidget(GroupBox1, 0, 0);
    raster->addWidget(GroupBox2, 1, 0);
    raster->addWidget(RadioGroup1, 2, 0);
    // The export group spans the three rows that the other groups fill on the left; the buttons
    // follow in row 3 across both columns.
    raster->addWidget(GroupBox3, 0, 1, 3, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *k : {Button1, Button2, Button4})
        knoepfe->addWidget(k);
    raster->addLayout(knoepfe, 3, 0, 1, 2);

    // clicked is emitted for the user's clicks but not by setChecked, which is why FormShow has to
    // call CheckBox4Click itself.
    QObject::connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// CheckBox2 must be set before CheckBox4Click runs, otherwise its stored value would overwrite the
// tick. With yzachsentausch 1 and zkoordinatenungefiltert 0 the box is first cleared and then
// ticked, and OK stores 1 for both.
void Tdxfoptionen::FormShow()
{
    const TImportschalter &i = importschalter;
    setzen(CheckBox1, i.cliprahmenignorieren);
    setzen(CheckBox2, i.zkoordinatenungefiltert);
    setzen(CheckBox4, i.yzachsentausch);
    // Setting the box counts as its click.
    CheckBox4Click();
    setzen(CheckBox3, i.blockweiseimport);
    setzen(CheckBox5, i.punkteimport);
    const TExportschalter &s = exportschalter;
    setzen(CheckBox7, s.hilfslinienexport);
    setzen(CheckBox8, s.schraffurexport);
    setzen(CheckBox9, s.ausgeblendetexport);
    // A stored mode outside 0 to 2 selects entry 1, so 7 shows as "Grob berechnen".
    RadioGroup2->itemindexsetzen(s.kurvenexportmodus >= 0 && s.kurvenexportmodus <= 2 ? s.kurvenexportmodus : 1);
    setzen(CheckBox10, s.bogen360);
    setzen(CheckBox6, einstellungsdatei.stifteinstellungen.mbaimportdialog);
    // The hidden box was still filled above, because Button1Click reads it back; unfilled, it
    // would switch mbaimportdialog off at each OK.
    GroupBox2->hide();
    // The value is unsigned, so the upper bound is enough: 3 falls back to entry 0.
    RadioGroup1->itemindexsetzen(zeichenhilfeneinstellungen.clipboardexport <= 2 ? zeichenhilfeneinstellungen.clipboardexport
                                                                                 : 0);
}

// The coupling works one way: unticking the swap leaves CheckBox2 ticked, and CheckBox2 can still
// be unticked by hand afterwards.
void Tdxfoptionen::CheckBox4Click()
{
    // The swap itself is taken at OK like every other switch, so that
    // "Abbrechen" leaves it as it was.
    if (CheckBox4->isChecked())
        CheckBox2->setChecked(true);
}

void Tdxfoptionen::Button1Click()
{
    TImportschalter &i = importschalter;
    i.cliprahmenignorieren = lesen(CheckBox1);
    i.zkoordinatenungefiltert = lesen(CheckBox2);
    i.yzachsentausch = lesen(CheckBox4);
    i.blockweiseimport = lesen(CheckBox3);
    i.punkteimport = lesen(CheckBox5);
    TExportschalter &s = exportschalter;
    s.hilfslinienexport = lesen(CheckBox7);
    s.schraffurexport = lesen(CheckBox8);
    s.ausgeblendetexport = lesen(CheckBox9);
    // With no entry selected the mode becomes 1, the same fallback as in FormShow.
    s.kurvenexportmodus = RadioGroup2->itemindex() < 0 ? 1 : RadioGroup2->itemindex();
    s.bogen360 = lesen(CheckBox10);
    // Changes the value in memory; stiftespeichern writes it to the settings file.
    einstellungsdatei.stifteinstellungen.mbaimportdialog = lesen(CheckBox6);
    if (RadioGroup1->itemindex() >= 0)
        zeichenhilfeneinstellungen.clipboardexport = static_cast<uint8_t>(RadioGroup1->itemindex());
    // Must follow the assignment of clipboardexport above, so that the new choice is the one
    // stored.
    clipboardmodusspeichern();
    accept();
}

void Tdxfoptionen::Button4Click()
{
    hilfethemazeigen(547);
}

void Tdxfoptionen::showEvent(QShowEvent *ereignis)
{
    // Filling comes before the base handler and happens at each showing, so edits dropped by
    // "Abbrechen" do not reappear when the same dialog object is shown again.
    FormShow();
    QDialog::showEvent(ereignis);
}
