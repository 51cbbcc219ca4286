/*
 * Edits the display settings in a modal dialog whose widgets act as a working copy. Each showing
 * runs FormShow, which loads the radio groups, the checkbox and the tool colour from the global
 * settings objects. Until OK, edits live just in the widgets and in farbe_. Button1Click then
 * writes them back and accepts, while Cancel simply rejects. Colours travel as one number with red
 * in the lowest byte, and the radio groups store the position of the chosen entry.
 */
#include "shell/ebenen/darstellung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leinwand.h"
#include "render/bogenmaler.h"

// The button id is the position in the list, so itemIndex and setItemIndex work with the same
// numbers that the settings store. Nothing is checked at first.
TAuswahlgruppe::TAuswahlgruppe(const QString &titel, const QStringList &eintraege, QWidget *eltern)
    : QGroupBox(titel, eltern), gruppe_(new QButtonGroup(this))
{
    auto *spalte = new QVBoxLayout(this);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto *k = new QRadioButton(eintraege[i], this);
        gruppe_->addButton(k, i);
        spalte->addWidget(k);
    }
}

// Gives -1 while no button is checked, so a caller that stores the result in an unsigned type has
// to clamp it.
int TAuswahlgruppe::itemIndex() const
{
    return gruppe_->checkedId();
}

// An index without a button leaves the present choice alone: 7 in a group of four entries changes
// nothing.
void TAuswahlgruppe::setItemIndex(int index)
{
    if (QAbstractButton *k = gruppe_->button(index))
        k->setChecked(true);
}

// The unchecked cast holds because the constructor adds nothing but radio buttons; an unknown
// index gives a null pointer.
QRadioButton *TAuswahlgruppe::knopf(int index) const
{
    return static_cast<QRadioButton *>(gruppe_->button(index));
}

namespace {

// Titles and entries are read as UTF-8 because they contain umlauts.
TAuswahlgruppe *gruppe(QWidget *eltern, const char *name, const char *titel, std::initializer_list<const char *> texte)
{
    QStringList eintraege;
    for (const char *t : texte)
        eintraege << QString::fromUtf8(t);
    auto *g = new TAuswahlgruppe(QString::fromUtf8(titel), eintraege, eltern);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Packs red into bits 0 to 7, green into 8 to 15 and blue into 16 to 23, and drops alpha. Pure
// green gives 255 << 8 = 65280, the value farbe_ starts with.
uint32_t farbeaus(const QColor &c)
{
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

} // namespace

// The order of the entries is part of the stored settings: "Blau" is 2 in the colour groups, so
// reordering a list would change the meaning of saved values.
TDarstellung::TDarstellung(QWidget *besitzer)
    : QDialog(besitzer),
      RadioGroup1(gruppe(this, "RadioGroup1", "Farbe des Fadenkreuzes", {"Rot", "Grün", "Blau", "Schwarz"})),
      RadioGroup2(gruppe(this, "RadioGroup2", "Farbe des Referenzpunktes", {"Rot", "Grün", "Blau", "Schwarz"})),
      RadioGroup3(gruppe(this, "RadioGroup3", "Farbe beim Zeichnen von Objekten", {"Rot", "Grün", "Blau", "Schwarz"})),
      RadioGroup4(gruppe(this, "RadioGroup4", "Farbe von markierten Objekten",
                         {"Rot", "Grün", "Blau", "Nicht einfärben"})),
      CheckBox1(new QCheckBox(QStringLiteral("Optimierter Bildaufbau"), this)),
      RadioGroup5(gruppe(this, "RadioGroup5", "Bei ausgeblendeten Füllungen",
                         {"Objektränder nicht anzeigen", "Objektränder anzeigen"})),
      RadioGroup6(gruppe(this, "RadioGroup6", "Mittelpunktmarkierung", {"Ohne", "Punkt", "Plus", "Kreuz"})),
      RadioButton1(new QRadioButton(QStringLiteral("&blinkend"), this)),
      RadioButton2(new QRadioButton(QStringLiteral("&farbig"), this)), Shape1(new QPushButton(this)),
      Button1(new QPushButton(QStringLiteral("&OK"), this)),
      Button2(new QPushButton(QStringLiteral("A&bbrechen"), this)),
      Button4(new QPushButton(QStringLiteral("&Hilfe"), this))
{
    setObjectName(QStringLiteral("darstellung"));
    setWindowTitle(QStringLiteral("Bildschirmdarstellung"));
    setModal(true);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(40, 20);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button4->setObjectName(QStringLiteral("Button4"));

    auto *raster = new QGridLayout(this);
    raster->addWidget(RadioGroup1, 0, 0);
    raster->addWidget(RadioGroup2, 0, 1);
    raster->addWidget(RadioGroup3, 1, 0);
    raster->addWidget(RadioGroup4, 1, 1);
    raster->addWidget(RadioGroup5, 2, 0);
    raster->addWidget(RadioGroup6, 2, 1);
    auto *werkzeug = new QGroupBox(QStringLiteral("Werkzeugfunktionen"), this);
    auto *w = new QHBoxLayout(werkzeug);
    w->addWidget(RadioButton1);
    w->addWidget(RadioButton2);
    w->addWidget(Shape1);
    raster->addWidget(werkzeug, 3, 0, 1, 2);
    raster->addWidget(CheckBox1, 4, 0, 1, 2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button4);
    raster->addLayout(knoepfe, 5, 0, 1, 2);

    // The clicked signal comes from the user and not from setChecked, which is why FormShow sets
    // the enabled state of Shape1 itself.
    QObject::connect(RadioButton1, &QRadioButton::clicked, this, [this] { Shape1->setEnabled(false); });
    QObject::connect(RadioButton2, &QRadioButton::clicked, this, [this] { Shape1->setEnabled(true); });
    QObject::connect(Shape1, &QPushButton::clicked, this, [this] { Shape1MouseDown(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(Button4, &QPushButton::clicked, this, [] { hilfethemazeigen(505); });
}

// Keeps the pending colour and its button in step; the global tool colour stays as it is until OK.
void TDarstellung::farbesetzen(uint32_t farbe)
{
    farbe_ = farbe;
    Shape1->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
}

void TDarstellung::FormShow()
{
    const auto &z = zeichenhilfeneinstellungen;
    RadioGroup1->setItemIndex(z.fadenkreuzfarbe);
    RadioGroup2->setItemIndex(z.referenzpunktfarbe);
    RadioGroup3->setItemIndex(z.vorschaufarbe);
    RadioGroup4->setItemIndex(global.markierungsfarbe);
    RadioGroup5->setItemIndex(global.randanzeigen != 0 ? 1 : 0);
    RadioGroup6->setItemIndex(bogenmaler.mittelpunktmarkierung);
    CheckBox1->setChecked(z.bildaufbauoptimiert != 0);
    // Just the value 1 means blinking; any other value selects the coloured marking and enables
    // the colour button.
    const bool blinken = werkzeugeinstellungen.werkzeugblinken == 1;
    RadioButton1->setChecked(blinken);
    RadioButton2->setChecked(!blinken);
    farbesetzen(objektfarben.werkzeugfarbe);
    Shape1->setEnabled(!blinken);
}

// Starts from the pending colour, not the stored one, so a second call continues from the first
// choice. Cancelling the colour dialog keeps farbe_.
void TDarstellung::Shape1MouseDown()
{
    QColorDialog dialog(farbeinqcolor(farbe_), this);
    dialog.setObjectName(QStringLiteral("Farbauswahl"));
    if (formausfuehren(dialog) == QDialog::Accepted)
        farbesetzen(farbeaus(dialog.currentColor()));
}

void TDarstellung::Button1Click()
{
    auto &z = zeichenhilfeneinstellungen;
    // A group with nothing checked reports -1, which would turn into 255 as uint8_t; the clamp
    // stores entry 0 instead.
    auto index = [](const TAuswahlgruppe *g) { return uint8_t(std::max(g->itemIndex(), 0)); };
    z.fadenkreuzfarbe = index(RadioGroup1);
    z.referenzpunktfarbe = index(RadioGroup2);
    z.vorschaufarbe = index(RadioGroup3);
    global.markierungsfarbe = static_cast<int8_t>(index(RadioGroup4));
    z.bildaufbauoptimiert = CheckBox1->isChecked() ? 1 : 0;
    // Without a settings file the switches still take effect.
    darstellungspeichern();
    objektfarben.werkzeugfarbe = farbe_;
    bogenmaler.mittelpunktmarkierung = index(RadioGroup6);
    werkzeugeinstellungen.werkzeugblinken = RadioButton1->isChecked() ? 1 : 0;
    global.randanzeigen = index(RadioGroup5);
    accept();
}

// Loading at each showing discards edits left in the widgets by an earlier Cancel.
void TDarstellung::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}
