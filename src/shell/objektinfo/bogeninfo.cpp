/*
 * Runs the information dialog for arcs and auxiliary arcs, together with the fill, border and
 * attribute part that TBogeninformation inherits from TFuellinformation. An opener reads the
 * picked entry, converts its lengths to user units at the active scale, puts texts and attributes
 * into the form and then runs it; FormShow completes ranges, selections and the radius ratio from
 * what the opener left there. OK first parses every field and then passes the values to the entry,
 * mostly through fields of global that the assignment functions pick up. Several values are kept
 * twice, as stored and as shown, so that a field the user did not touch writes back the stored
 * value. The free functions near the top turn stored style, texture, hatch and transparency values
 * into a fill mode, a percentage and a list position.
 */
#include "shell/objektinfo/bogeninfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/fenster/stiftbox.h"
#include "styles/schraffurmuster.h"
#include "styles/texturauswahl.h"

namespace {

// The position in this list is cast to Infofuellmodus and back, so the texts must stay in the
// order of the enumerators. A sixth text would also need a wider clamp in modus().
const QStringList fuellmodi = {QStringLiteral("ungefüllt"), QStringLiteral("einfarbig gefüllt"),
                               QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur"),
                               QStringLiteral("transparent")};

QLabel *beschriftung(QWidget *eltern, const char *name, const QString &text)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

TFSpinEdit *zahlfeld(QWidget *eltern, const char *name, double minimum, double maximum, int stellen,
                     double schritt = 1.0)
{
    auto *f = new TFSpinEdit(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setMinValue(minimum);
    f->setMaxValue(maximum);
    f->setPrecision(stellen);
    f->setIncrement(schritt);
    return f;
}

// Null elements are skipped, so a list may name widgets that a form does not have.
void sichtbar(std::initializer_list<QWidget *> elemente, bool an)
{
    for (QWidget *w : elemente)
        if (w)
            w->setVisible(an);
}

// The scale lengths are shown at: the active layer's, else the drawing's.
double anzeigemassstab()
{
    // Layer numbers count from 1, and a layer scale of 0 means that the layer has none of its own.
    // With a drawing scale of 100, a layer scale of 50 gives 50 and a layer scale of 0 gives 100.
    const double s = global.aktiverplanteil >= 1 ? global.planteilmassstab[global.aktiverplanteil] : 0.0;
    return s != 0.0 ? s : global.massstab;
}

// The factor sets the decimals kept: 45.00004 with 1e4 becomes 450000.4, then 450000, then 45.
double gerundet(double wert, double faktor) { return double(runden(wert * faktor)) / faktor; }

// A field evaluated into its range, then read (0 when it still is no number).
double feldwert(TFSpinEdit *feld, double minimum, double maximum)
{
    // The evaluation may rewrite the field's text, so the number is read from the text afterwards.
    // Unlike infofeldauswerten this reports no error, which suits values read while the entry is
    // already being written.
    spinfeldauswerten(feld, minimum, maximum);
    double wert = 0.0;
    zahllesen(feld->Text(), wert);
    return wert;
}

} // namespace

// --------------------------------------------------------------- shared rules

Infofuellmodus fuellmodusermitteln(int16_t linienstil, uint16_t texturnummer, const QString &schraffurname,
                               uint8_t transparenz)
{
    // The sign of the style carries the fill: a negative style means filled. An unfilled object is
    // reported as such even if texture, hatch or transparency values are still stored with it.
    if (linienstil >= 0)
        return Infofuellmodus::ungefuellt;
    // The tests are ordered by precedence, transparency before texture before hatch. An object
    // with transparency 128 and texture 3 counts as transparent, which is why fuellungschreiben
    // clears the values of the modes that were not chosen.
    if (transparenz > 0)
        return Infofuellmodus::transparent;
    if (texturnummer > 0)
        return Infofuellmodus::textur;
    return schraffurname.isEmpty() ? Infofuellmodus::einfarbig : Infofuellmodus::schraffur;
}

int transparenzprozent(uint8_t transparenz)
{
    return transparenz > 0 ? int(runden((256.0 - transparenz) / 2.55)) : 0;
}

// Reduces the style of a filled object to the plain style its border is drawn with, then looks
// that up in the list. Both -3 and -103 become 3, so the list position alone cannot tell which of
// the two was stored.
int fuelllinienstilposition(int16_t linienstil)
{
    int s = linienstil;
    if (s >= -83 && s <= 0)
        s = -s;
    else if (s < -85)
        s = std::abs(s + 100);
    // The values -84 and -85 and the positive styles arrive here unchanged.
    return linienstilzulistenposition(int16_t(s));
}

// The strict way to read a field: a text that is no number ends in an exception instead of a 0.
// Callers should read every field this way before the first write, as one catch can then abandon
// the whole input.
double infofeldauswerten(TFSpinEdit *feld, double minimum, double maximum)
{
    // The check has to precede spinfeldauswerten, because that call works on the field's text and
    // the message should quote what the user typed.
    if (!feldzahlpruefen(feld))
        throw Konvertierungsfehler(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(feld->Text()));
    spinfeldauswerten(feld, minimum, maximum);
    double wert = 0.0;
    zahllesen(feld->Text(), wert);
    return wert;
}

// --------------------------------------------------------------- fill part

TFuellinformation::TFuellinformation(QWidget *besitzer) : QDialog(besitzer)
{
    // The widgets are created here without a layout; eigenschaftengruppe arranges them when the
    // derived dialog asks for the group.
    Label_modus = beschriftung(this, "Label_modus", QStringLiteral("Modus:"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(fuellmodi);
    auswahlbutton = new QPushButton(QStringLiteral("Schraffur..."), this);
    auswahlbutton->setObjectName(QStringLiteral("auswahlbutton"));
    RandInfo = new QCheckBox(QStringLiteral("Mit Rand "), this);
    RandInfo->setObjectName(QStringLiteral("RandInfo"));
    Label_farbe = beschriftung(this, "Label_farbe", QStringLiteral("Farbe:"));
    Shape1 = new QPushButton(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedSize(40, 20);
    Shape2 = new QPushButton(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setToolTip(QStringLiteral("Randfarbe"));
    Shape2->setFixedSize(40, 20);
    Label_stift = beschriftung(this, "Label_stift", QStringLiteral("Stift:"));
    StiftBox = new QComboBox(this);
    StiftBox->setObjectName(QStringLiteral("StiftBox"));
    StiftBox->setMaxVisibleItems(50);
    Label_linienstil = beschriftung(this, "Label_linienstil", QStringLiteral("Linienstil:"));
    LinienStilBox = new QComboBox(this);
    LinienStilBox->setObjectName(QStringLiteral("LinienStilBox"));
    LinienStilBox->setMaxVisibleItems(60);
    Label_transparenz = beschriftung(this, "Label_transparenz", QStringLiteral("Transparenz:"));
    transparenzfeld = zahlfeld(this, "transparenzfeld", 0, 100, 0);
    Label_prozent = beschriftung(this, "Label_prozent", QStringLiteral("%"));
    Label_schraffurdrehung = beschriftung(this, "Label_schraffurdrehung", QStringLiteral("Schraffurdrehung:"));
    schraffurdrehungfeld = zahlfeld(this, "schraffurdrehungfeld", 0, 359, 0);
    Label_schraffurgrad = beschriftung(this, "Label_schraffurgrad", QStringLiteral("° "));
    Label_texturdrehung = beschriftung(this, "Label_texturdrehung", QStringLiteral("Textturdrehung:"));
    texturdrehungfeld = zahlfeld(this, "texturdrehungfeld", -270, 270, 0, 90);
    Label_ebene = beschriftung(this, "Label_ebene", QStringLiteral("Unterebene:"));
    EbenenBox = new QComboBox(this);
    EbenenBox->setObjectName(QStringLiteral("EbenenBox"));
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    SpeedButton1 = new QPushButton(QStringLiteral("X"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Löschen"));

    // activated and clicked are emitted for user actions, not for setCurrentIndex or setChecked.
    // Code that presets the mode or the border box must therefore update the visibility itself, as
    // modusvorbelegen and randvorbelegen do.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RandInfo, &QCheckBox::clicked, this, [this] { RandInfoClick(); });
    connect(auswahlbutton, &QPushButton::clicked, this, [this] { auswahlbuttonClick(); });
    connect(Shape1, &QPushButton::clicked, this, [this] { farbfeldklick(Shape1, farbe); });
    connect(Shape2, &QPushButton::clicked, this, [this] { farbfeldklick(Shape2, zweitfarbe); });
    connect(texturdrehungfeld, &TFSpinEdit::OnChange, this, [this] { texturdrehungChange(); });
    connect(texturdrehungfeld, &TFSpinEdit::OnExit, this, [this] { texturdrehungExit(); });
    connect(transparenzfeld, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(transparenzfeld, 0, 100); });
    connect(schraffurdrehungfeld, &TFSpinEdit::OnExit, this,
            [this] { spinfeldauswerten(schraffurdrehungfeld, 0, 359); });
    // Cancel and help are complete here, while OK is left unconnected because writing back depends
    // on the kind of object. The derived dialog connects BitBtn1.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { infohilfezeigen(hilfethema()); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
}

// Builds the group box around the widgets the constructor made and hands it to the caller, which
// has to put it into its own layout.
QWidget *TFuellinformation::eigenschaftengruppe()
{
    auto *gruppe = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    auto *raster = new QGridLayout(gruppe);
    auto *modus = new QHBoxLayout;
    modus->addWidget(ComboBox1);
    modus->addWidget(auswahlbutton);
    modus->addWidget(RandInfo);
    modus->addStretch();
    raster->addWidget(Label_modus, 0, 0);
    raster->addLayout(modus, 0, 1);
    auto *farben = new QHBoxLayout;
    farben->addWidget(Shape1);
    farben->addWidget(Shape2);
    farben->addStretch();
    raster->addWidget(Label_farbe, 1, 0);
    raster->addLayout(farben, 1, 1);
    raster->addWidget(Label_stift, 2, 0);
    raster->addWidget(StiftBox, 2, 1);
    raster->addWidget(Label_linienstil, 3, 0);
    raster->addWidget(LinienStilBox, 3, 1);
    // Transparency, hatch rotation and texture rotation share one row: only
    // the field of the mode is shown.
    auto *drehung = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Label_transparenz, transparenzfeld, Label_prozent,
                                                       Label_schraffurdrehung, schraffurdrehungfeld,
                                                       Label_schraffurgrad, Label_texturdrehung, texturdrehungfeld})
        drehung->addWidget(w);
    drehung->addStretch();
    raster->addLayout(drehung, 4, 0, 1, 2);
    raster->addWidget(Label_ebene, 5, 0);
    raster->addWidget(EbenenBox, 5, 1);
    // The widgets were created as children of the dialog. Each one that the layouts have not moved
    // yet becomes a child of the group box, so that it is placed and shown inside it.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_modus, ComboBox1, auswahlbutton, RandInfo, Label_farbe,
                                                       Shape1, Shape2, Label_stift, StiftBox, Label_linienstil,
                                                       LinienStilBox, Label_transparenz, transparenzfeld,
                                                       Label_prozent, Label_schraffurdrehung, schraffurdrehungfeld,
                                                       Label_schraffurgrad, Label_texturdrehung, texturdrehungfeld,
                                                       Label_ebene, EbenenBox})
        if (w->parentWidget() != gruppe)
            w->setParent(gruppe);
    return gruppe;
}

// Keeps the value and the swatch together. Writing farbe directly would leave the button showing a
// colour other than the one OK stores.
void TFuellinformation::farbesetzen(uint32_t wert)
{
    farbe = wert;
    Shape1->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(wert).name()));
}

void TFuellinformation::zweitfarbesetzen(uint32_t wert)
{
    zweitfarbe = wert;
    Shape2->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(wert).name()));
}

// The reference supplies the colour the picker starts with; the result goes through the setter so
// that the swatch follows. If the picker returns no colour, both stay as they were.
void TFuellinformation::farbfeldklick(QPushButton *feld, uint32_t &wert)
{
    if (const auto neu = farbewaehlen(this, wert)) {
        if (feld == Shape1)
            farbesetzen(*neu);
        else
            zweitfarbesetzen(*neu);
    }
}

Infofuellmodus TFuellinformation::modus() const
{
    // Without a selection the combo box reports -1, which the clamp turns into the first mode,
    // ungefuellt.
    return Infofuellmodus(std::clamp(ComboBox1->currentIndex(), 0, 4));
}

// Brings the widgets into line with the mode chosen in ComboBox1. It depends on the previous
// visibility of RandInfo to notice a change between filled and unfilled, so that box must not be
// shown or hidden beforehand without thought for the colour exchange.
void TFuellinformation::ComboBox1Change()
{
    const Infofuellmodus m = modus();
    // isHidden looks at the box's own flag. isVisible would also be false while the dialog itself
    // is not on screen, and the mode is preset before that.
    const bool randgezeigt = !RandInfo->isHidden();
    // The border colour becomes the line colour of an unfilled figure and
    // back again when it is filled once more.
    if ((m == Infofuellmodus::ungefuellt && randgezeigt && RandInfo->isChecked()) ||
        (m != Infofuellmodus::ungefuellt && !randgezeigt && RandInfo->isChecked())) {
        // With a red fill and a black border, choosing ungefuellt moves black into Shape1, the one
        // swatch that stays visible, and parks red in zweitfarbe. Choosing a filled mode again
        // exchanges them back. With the border box unchecked no exchange happens and the line
        // takes the fill colour.
        const uint32_t f = farbe;
        farbesetzen(zweitfarbe);
        zweitfarbesetzen(f);
    }
    const std::initializer_list<QWidget *> transparenz = {Label_transparenz, transparenzfeld, Label_prozent};
    const std::initializer_list<QWidget *> schraffurdrehung = {Label_schraffurdrehung, schraffurdrehungfeld,
                                                               Label_schraffurgrad};
    const std::initializer_list<QWidget *> texturdrehen = {Label_texturdrehung, texturdrehungfeld};
    const std::initializer_list<QWidget *> strich = {Label_stift, StiftBox, Label_linienstil, LinienStilBox};
    if (m == Infofuellmodus::ungefuellt) {
        Shape1->setVisible(true);
        Shape1->setToolTip(QStringLiteral("Zeichenfarbe"));
        auswahlbutton->setVisible(false);
        sichtbar(strich, true);
        sichtbar(transparenz, false);
        sichtbar({Shape2, RandInfo}, false);
        sichtbar(schraffurdrehung, false);
        sichtbar(texturdrehen, false);
        // An unfilled figure consists of its line alone, so the style list should have a selection
        // for OK to read.
        if (LinienStilBox->currentIndex() < 0 && LinienStilBox->count() > 0)
            LinienStilBox->setCurrentIndex(0);
    } else {
        // Every filled mode: the border box with its colour, pen and style.
        RandInfo->setVisible(true);
        Shape2->setVisible(RandInfo->isChecked());
        sichtbar(strich, RandInfo->isChecked());
        // A texture brings its own colours, so the fill colour swatch is hidden in that mode.
        Shape1->setVisible(m != Infofuellmodus::textur);
        auswahlbutton->setVisible(m == Infofuellmodus::schraffur || m == Infofuellmodus::textur);
        sichtbar(transparenz, m == Infofuellmodus::transparent);
        sichtbar(schraffurdrehung, m == Infofuellmodus::schraffur);
        sichtbar(texturdrehen, m == Infofuellmodus::textur);
        if (m == Infofuellmodus::einfarbig)
            Shape1->setToolTip(QStringLiteral("Füllfarbe"));
        else if (m == Infofuellmodus::schraffur) {
            Shape1->setToolTip(QStringLiteral("Schraffurfarbe"));
            auswahlbutton->setText(QStringLiteral("Schraffur..."));
        } else if (m == Infofuellmodus::textur) {
            // Texture number 0 stands for no texture, and fuellmodusermitteln would not recognise
            // the object as textured later. Choosing the mode therefore presets the first texture
            // and leaves a number that is already set alone.
            if (texturnummer == 0) {
                texturnummer = 1;
                texturparameter = 100;
            }
            auswahlbutton->setText(QStringLiteral("Textur..."));
        }
    }
    // Texture mode cannot be confirmed while no texture exists; every other mode enables OK again.
    BitBtn1->setEnabled(!(m == Infofuellmodus::textur && global.texturanzahl == 0));
    masseberechnen();
}

// Follows the user's click on the border box. The colours are not exchanged here, because the
// figure stays filled.
void TFuellinformation::RandInfoClick()
{
    const bool an = RandInfo->isChecked();
    sichtbar({Shape2, Label_stift, StiftBox, Label_linienstil, LinienStilBox}, an);
}

void TFuellinformation::modusvorbelegen(Infofuellmodus m, int prozent)
{
    // Setting the index does not emit activated, so the visibility rules are run explicitly at the
    // end, after the percentage is in its field.
    ComboBox1->setCurrentIndex(int(m));
    transparenzfeld->setValue(prozent);
    ComboBox1Change();
}

// Has to run after modusvorbelegen: ComboBox1Change arranges the border widgets by the box's old
// check mark, and this call sets the stored one and corrects what is shown.
void TFuellinformation::randvorbelegen(bool gefuellt, uint8_t rand)
{
    RandInfo->setChecked(rand != 0);
    // For an unfilled figure pen and style describe the figure's own line, so they are shown
    // whatever the border flag says.
    if (!gefuellt) {
        Shape2->setVisible(false);
        sichtbar({Label_stift, StiftBox, Label_linienstil, LinienStilBox}, true);
        return;
    }
    sichtbar({Shape2, Label_stift, StiftBox, Label_linienstil, LinienStilBox}, rand != 0);
}

// Transfers the stored fill into the form. The members texturnummer and texturdrehung are used as
// well and must have been read from the entry before the call. The two colour parameters hide the
// members of the same name, which are set through their setters.
void TFuellinformation::fuellungvorbelegen(int16_t linienstil, const QString &schraffur, float schraffurwinkel,
                                           uint8_t transparenz, uint8_t rand, uint32_t farbe, uint32_t zweitfarbe)
{
    schraffurname = schraffur;
    // Stored style and shown mode are remembered for fuellungschreiben, which compares against
    // them to find out whether the user changed the fill.
    gespeicherterstil = linienstil;
    const Infofuellmodus m = fuellmodusermitteln(linienstil, texturnummer, schraffur, transparenz);
    gezeigtermodus = m;
    texturdrehungfeld->setText(QString::number(texturdrehung));
    schraffurdrehungfeld->setText(zahlzutext(schraffurwinkel));
    // The colours go in before the mode, because ComboBox1Change may exchange them.
    farbesetzen(farbe);
    zweitfarbesetzen(zweitfarbe);
    modusvorbelegen(m, transparenzprozent(transparenz));
    randvorbelegen(linienstil < 0, rand);
}

// The part of showing the dialog that does not depend on the kind of object; it is called from
// FormShow, when the entry's hatch name and texture rotation are already in the members.
void TFuellinformation::fuellanzeigevorbereiten()
{
    RandInfo->setEnabled(true);
    auswahlbutton->setEnabled(true);
    if (raumfenster().hauptfenster())
        meldewege().werkzeugstart->clr();
    schraffurausleihen();
    texturdrehungfeld->setText(QString::number(texturdrehung));
}

// Loads the object's own hatch into the pattern object that schraffurobjektholen supplies. Without
// a name, or without such an object, it does nothing.
void TFuellinformation::schraffurausleihen() const
{
    if (schraffurname.isEmpty())
        return;
    if (TMBSchraffur *muster = schraffurobjektholen())
        schraffurladen(*muster, schraffurname);
}

void TFuellinformation::auswahlbuttonClick()
{
    if (modus() == Infofuellmodus::schraffur) {
        // The object's hatch is loaded again first, so that the selection starts from it and not
        // from a pattern loaded in the meantime.
        schraffurausleihen();
        schraffurwaehlen();
    } else if (modus() == Infofuellmodus::textur) {
        if (texturnummer == 0) {
            texturnummer = 1;
            texturparameter = 100;
        }
        texturwaehlen();
        // The number of textures is tested again because it may have changed during the selection.
        BitBtn1->setEnabled(global.texturanzahl > 0);
    }
}

// Keeps the member at a multiple of 90 between -270 and 270 while the user types: 100 gives 90,
// 400 rounds to 360 and is limited to 270. A text that is no number, such as a lone minus sign,
// leaves the last value in place.
void TFuellinformation::texturdrehungChange()
{
    double wert = 0.0;
    if (zahllesen(texturdrehungfeld->Text(), wert))
        texturdrehung = int16_t(std::clamp<int64_t>(runden(wert / 90.0) * 90, -270, 270));
}

// The rounded value appears in the field only when it is left; replacing the text during typing
// would disturb the input.
void TFuellinformation::texturdrehungExit()
{
    texturdrehungfeld->setText(QString::number(texturdrehung));
}

void TFuellinformation::SpeedButton1Click()
{
    if (raumfenster().hauptfenster())
        infoloeschen(*this);
    else
        reject();
}

// Accepting, rejecting and closing the window all end in done, so the flag is set on each of these
// ways out.
void TFuellinformation::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// Writes style, hatch, texture and transparency of the chosen mode and clears those of the others.
// It expects the plain, positive style of the list and makes it negative for a filled object.
void TFuellinformation::fuellungschreiben(int16_t linienstil)
{
    const Infofuellmodus m = modus();
    // The hatch name is cleared first and set again in hatch mode alone. Left in place, it would
    // make a solid fill read as hatched by fuellmodusermitteln.
    schraffurnamesetzen(eintrag, QString());
    uint8_t transparenz = 0;
    // The list position does not determine the stored style, since -3 and -103 share one entry. As
    // long as neither position nor mode differs from what was shown, the remembered style is
    // written back, so that -103 does not turn into -3.
    const bool unveraendert = LinienStilBox->currentIndex() == gezeigtestilposition && m == gezeigtermodus;
    if (m == Infofuellmodus::ungefuellt) {
        global.linienstil = unveraendert ? gespeicherterstil : linienstil;
        linienstilzuweisen();
        texturwertesetzen(eintrag, 0, 0, 0);
    } else {
        global.linienstil = unveraendert ? gespeicherterstil : int16_t(-linienstil);
        linienstilzuweisen();
        if (m == Infofuellmodus::schraffur) {
            const QString gewaehlt = gewaehlteschraffur();
            // The object's own hatch is kept unless the user picked another one and that one has a
            // name. With own hatch A and current pattern B, A is written without a pick and B
            // after one. An object without a hatch takes the current pattern either way.
            const bool eigene = !schraffurname.isEmpty() && (!schraffurgewaehlt || gewaehlt.isEmpty());
            schraffurnamesetzen(eintrag, eigene || gewaehlt.isEmpty() ? schraffurname : gewaehlt);
            schraffurwinkelsetzen(eintrag, feldwert(schraffurdrehungfeld, 0, 359));
        }
        // Outside texture mode the number goes back to 0, because a texture takes precedence over
        // hatch and solid fill when the mode is determined later.
        if (m == Infofuellmodus::textur)
            texturwertesetzen(eintrag, texturnummer, texturdrehung, texturparameter);
        else
            texturwertesetzen(eintrag, 0, 0, 0);
        if (m == Infofuellmodus::transparent)
            transparenz = transparenzbyteberechnen(int32_t(feldwert(transparenzfeld, 0, 100)));
    }
    // Written for every mode: a transparency left over from earlier would outrank the mode just
    // chosen.
    transparenzsetzen(eintrag, transparenz);
}

void TFuellinformation::randschreiben()
{
    // The border flag is written from the check mark, and the second colour even when there is no
    // border. The leading :: on the next call selects the free function that writes to the entry;
    // the member of the same name would merely change the dialog.
    randsetzen(eintrag, RandInfo->isChecked() ? 1 : 0);
    ::zweitfarbesetzen(eintrag, zweitfarbe);
}

// Remembers that a pick was made, since fuellungschreiben otherwise prefers the object's own
// hatch. An abandoned selection leaves the flag as it was.
void TFuellinformation::schraffurwaehlen()
{
    if (meldewege().stilwahl->schraffurwaehlen())
        schraffurgewaehlt = true;
}

void TFuellinformation::texturwaehlen()
{
    if (!raumfenster().hauptfenster())
        return;
    // The selection exchanges its values through the shared texturauswahl: the dialog's texture
    // goes in before the call and the result is copied back after it.
    texturauswahl.texturnummer = texturnummer;
    texturauswahl.texturparameter = texturparameter;
    meldewege().stilwahl->texturwaehlen();
    texturnummer = texturauswahl.texturnummer;
    texturparameter = texturauswahl.texturparameter;
}

// Fills style, pen and sub-layer lists. The style list depends on global.hilfsobjektinfo, so the
// opener must set that flag first, and selections are made afterwards because positions refer to
// the new contents.
void bogenlistenfuellen(TFuellinformation &d)
{
    if (!raumfenster().hauptfenster())
        return;
    const bool hilfslinien = global.hilfsobjektinfo == 1;
    linienstillistekopieren(*d.LinienStilBox, hilfslinien);
    d.LinienStilBox->setToolTip(hilfslinien ? QStringLiteral("Hilfslinienstil") : QStringLiteral("Linienstil ändern"));
    stiftlistekopieren(*d.StiftBox);
    d.StiftBox->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    unterebenenlistekopieren(*d.EbenenBox);
}

// --------------------------------------------------------------- arc dialog

TBogeninformation::TBogeninformation(QWidget *besitzer) : TFuellinformation(besitzer)
{
    setWindowTitle(QStringLiteral("Bogeninformation"));
    // A provisional range, wide enough for the texts the opener writes; FormShow replaces it by
    // limits taken from the drawing.
    const double weit = 1.0e9;
    xm = zahlfeld(this, "xm", -weit, weit, 5);
    ym = zahlfeld(this, "ym", -weit, weit, 5);
    xr = zahlfeld(this, "xr", -weit, weit, 6);
    yr = zahlfeld(this, "yr", -weit, weit, 6);
    CheckBox2 = new QCheckBox(QStringLiteral("Proportionen erhalten"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    w1 = zahlfeld(this, "w1", -720, 720, 4);
    w2 = zahlfeld(this, "w2", -720, 720, 4);
    dw = zahlfeld(this, "dw", -360, 360, 4);

    auto *spalte = new QVBoxLayout(this);
    auto *koordinaten = new QGroupBox(QStringLiteral("Koordinaten"), this);
    auto *k = new QGridLayout(koordinaten);
    // The unit and degree labels are collected in lists, because the unit depends on the drawing
    // and is filled in each time the dialog is opened.
    auto einheit = [this](QWidget *eltern) {
        auto *l = new QLabel(eltern);
        einheitenlabels << l;
        return l;
    };
    auto grad = [this](QWidget *eltern) {
        auto *l = new QLabel(QStringLiteral("Grad"), eltern);
        gradlabels << l;
        return l;
    };
    k->addWidget(new QLabel(QStringLiteral("XM:"), koordinaten), 0, 0);
    k->addWidget(xm, 0, 1);
    k->addWidget(einheit(koordinaten), 0, 2);
    k->addWidget(new QLabel(QStringLiteral("YM:"), koordinaten), 1, 0);
    k->addWidget(ym, 1, 1);
    k->addWidget(einheit(koordinaten), 1, 2);
    spalte->addWidget(koordinaten);

    auto *masse = new QGroupBox(QStringLiteral("Maße"), this);
    auto *m = new QGridLayout(masse);
    const std::pair<const char *, TFSpinEdit *> felder[] = {
        {"XR:", xr}, {"YR:", yr}, {"Startwinkel:", w1}, {"Endwinkel:", w2}, {"Drehwinkel:", dw}};
    int zeile = 0;
    for (const auto &[text, feld] : felder) {
        m->addWidget(new QLabel(QString::fromUtf8(text), masse), zeile, 0);
        m->addWidget(feld, zeile, 1);
        m->addWidget(feld == xr || feld == yr ? einheit(masse) : grad(masse), zeile, 2);
        // The proportions box takes a row of its own below YR: XR is row 0, YR row 1, the box row
        // 2, and the angles follow from row 3.
        if (feld == yr)
            m->addWidget(CheckBox2, ++zeile, 1);
        ++zeile;
    }
    Label_flaeche = beschriftung(masse, "Label_flaeche", QStringLiteral("Fläche:"));
    flaechewert = beschriftung(masse, "flaechewert", QString());
    Label_umfang = beschriftung(masse, "Label_umfang", QStringLiteral("Umfang:"));
    umfangwert = beschriftung(masse, "umfangwert", QString());
    Label_bogenlaenge = beschriftung(masse, "Label_bogenlaenge", QStringLiteral("Bogenlänge:"));
    bogenlaengewert = beschriftung(masse, "bogenlaengewert", QString());
    for (auto [l, w] : {std::pair{Label_flaeche, flaechewert}, std::pair{Label_umfang, umfangwert},
                        std::pair{Label_bogenlaenge, bogenlaengewert}}) {
        m->addWidget(l, zeile, 0);
        m->addWidget(w, zeile++, 1, 1, 2);
    }
    spalte->addWidget(masse);
    spalte->addWidget(eigenschaftengruppe());
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, SpeedButton1})
        knoepfe->addWidget(b);
    spalte->addLayout(knoepfe);

    connect(xr, &TFSpinEdit::OnExit, this, [this] { xrExit(); });
    connect(yr, &TFSpinEdit::OnExit, this, [this] { yrExit(); });
    connect(xr, &TFSpinEdit::OnUpDownClick, this, [this] { xrUpDown(); });
    connect(yr, &TFSpinEdit::OnUpDownClick, this, [this] { yrUpDown(); });
    connect(xm, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(xm, xm->MinValue(), xm->MaxValue()); });
    connect(ym, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(ym, ym->MinValue(), ym->MaxValue()); });
    connect(w1, &TFSpinEdit::OnExit, this, [this] { winkelExit(w1); });
    connect(w2, &TFSpinEdit::OnExit, this, [this] { winkelExit(w2); });
    connect(dw, &TFSpinEdit::OnExit, this, [this] { spinfeldauswerten(dw, -360, 360); });
    // The dialog closes only when the write-back succeeded. After an invalid number it stays open
    // with the user's input.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (BitBtn1Click())
            accept();
    });
}

void TBogeninformation::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow then would discard the user's selections and take a new radius
    // ratio.
    if (!ereignis->spontaneous())
        FormShow();
}

// Completes the form after the opener has filled it. It reads the texts of XR and YR as well as
// linienstil, stift and folie, so these must be set before the dialog is shown.
void TBogeninformation::FormShow()
{
    if (hilfsbogen) {
        sichtbar({Label_stift, StiftBox, Label_modus, ComboBox1, RandInfo, auswahlbutton, Label_transparenz,
                  transparenzfeld, Label_prozent},
                 false);
        Label_farbe->setText(QStringLiteral("Farbe: "));
    } else {
        sichtbar({Label_modus, ComboBox1, RandInfo, auswahlbutton}, true);
        ComboBox1Change();
    }
    fuellanzeigevorbereiten();
    // Converts drawing size to user units: with a unit factor of 0.1, a scale of 50 and a width of
    // 420 the factor is 5, and XM may run from -4200 to 4200, twice the width to either side.
    const double faktor = global.einheitenfaktor * global.massstab;
    xm->setMinValue(-2.0 * global.zeichnungsbreite * faktor);
    xm->setMaxValue(2.0 * global.zeichnungsbreite * faktor);
    xr->setMinValue(xm->MinValue());
    xr->setMaxValue(xm->MaxValue());
    ym->setMinValue(-2.0 * global.zeichnungshoehe * faktor);
    ym->setMaxValue(2.0 * global.zeichnungshoehe * faktor);
    yr->setMinValue(ym->MinValue());
    yr->setMaxValue(ym->MaxValue());
    global.gummibandx = global.gummibandy = -1.0;
    CheckBox2->setChecked(true);
    // Auxiliary styles come in two groups whose lists start at 51 and 61: 52 and 62 both select
    // position 1. BitBtn1Click reverses this with the group of the stored style, so both places
    // must change together.
    if (hilfsbogen)
        LinienStilBox->setCurrentIndex(linienstil >= 60 && linienstil <= 69 ? linienstil - 61 : linienstil - 51);
    else
        LinienStilBox->setCurrentIndex(fuelllinienstilposition(linienstil));
    // Read back from the box instead of reusing the computed position, so that it is -1 if the
    // list has no such entry. An untouched selection then still compares as unchanged.
    gezeigtestilposition = LinienStilBox->currentIndex();
    stiftzeigen(*StiftBox, static_cast<uint8_t>(stift));
    // Sub-layers count from 1 and list positions from 0; writing back adds the 1 again.
    EbenenBox->setCurrentIndex(folie - 1);
    double a = 0.0, b = 0.0;
    // The ratio comes from the shown radii: XR 30 and YR 20 give 1.5. It falls back to 1 if a text
    // is no number or YR is 0, which avoids a division by zero.
    verhaeltnis = zahllesen(xr->Text(), a) && zahllesen(yr->Text(), b) && b != 0.0 ? a / b : 1.0;
    bogenmasse_berechnen();
    BitBtn1->setFocus();
}

// Computes area, circumference and arc length from the field texts, so the figures follow the
// input before anything is stored. As soon as one of the four texts is no number they are hidden
// instead of showing outdated values.
void TBogeninformation::bogenmasse_berechnen()
{
    const std::initializer_list<QLabel *> alle = {Label_flaeche, flaechewert, Label_umfang,
                                                  umfangwert,    Label_bogenlaenge, bogenlaengewert};
    double a = 0.0, b = 0.0, s = 0.0, e = 0.0;
    if (!zahllesen(xr->Text(), a) || !zahllesen(yr->Text(), b) || !zahllesen(w1->Text(), s) ||
        !zahllesen(w2->Text(), e)) {
        for (QLabel *l : alle)
            l->hide();
        return;
    }
    // The sweep as the arc will store it (0 < sweep <= 360).
    float start = float(s), ende = float(e);
    // The normalised angles are local copies; the fields keep what the user typed. From 350 to 10
    // degrees this gives a sweep of 20.
    bogenwinkelnormieren(start, ende);
    const double bogen = double(ende) - double(start);
    const double pi = std::numbers::pi;
    auto text = [](double wert, bool quadrat) {
        return zahlzutext(double(runden(wert * 1000.0)) / 1000.0) + QLatin1Char(' ') + global.einheitenname +
               (quadrat ? QStringLiteral("²") : QString());
    };
    auto zeigen = [](QLabel *l, QLabel *w, bool an, const QString &t = {}) {
        l->setVisible(an);
        w->setVisible(an);
        w->setText(an ? t : QString());
    };
    // An auxiliary arc has no fill, so the mode selected in its hidden combo box must not count.
    const bool gefuellt = !hilfsbogen && modus() != Infofuellmodus::ungefuellt;
    if (bogen == 360.0) {
        // A full ellipse uses Ramanujan's approximation: radii 3 and 2 give pi * (5 + 3 / 59.85) =
        // 15.865. Equal radii take the exact formula, which also avoids 0 / 0 when both are 0.
        const double umfang = a == b ? 2.0 * pi * a
                                     : pi * ((a + b) + 3.0 * (a - b) * (a - b) /
                                                           (10.0 * (a + b) + std::sqrt(a * a + 14.0 * a * b + b * b)));
        zeigen(Label_flaeche, flaechewert, true, text(pi * a * b, true));
        zeigen(Label_umfang, umfangwert, true, text(umfang, false));
        zeigen(Label_bogenlaenge, bogenlaengewert, false);
    } else if (a == b) {
        // A quarter circle of radius 10 has an arc length of 15.708 and a sector area of 78.54.
        // Its circumference is the arc plus the two radii, 35.708. Area and circumference are
        // shown for a filled sector, the length for an open arc too.
        const double laenge = 2.0 * pi * a / 360.0 * bogen;
        zeigen(Label_flaeche, flaechewert, gefuellt, text(pi * a * b / 360.0 * bogen, true));
        zeigen(Label_umfang, umfangwert, gefuellt, text(2.0 * a + laenge, false));
        zeigen(Label_bogenlaenge, bogenlaengewert, true, text(laenge, false));
    } else {
        // These proportional formulas hold for circles alone, so a partial arc with unequal radii
        // shows no figures.
        for (QLabel *l : alle)
            l->hide();
    }
}

// YR follows at the ratio taken when the dialog was shown: with 1.5, an XR of 45 sets YR to 30. A
// ratio of 0, from an arc opened with XR 0, cannot be divided by and leaves YR alone.
void TBogeninformation::xrExit()
{
    spinfeldauswerten(xr, xr->MinValue(), xr->MaxValue());
    double a = 0.0;
    if (CheckBox2->isChecked() && zahllesen(xr->Text(), a) && verhaeltnis != 0.0)
        yr->setText(zahlzutext(a / verhaeltnis));
    bogenmasse_berechnen();
}

// The opposite direction multiplies, so a ratio of 0 needs no special case here.
void TBogeninformation::yrExit()
{
    spinfeldauswerten(yr, yr->MinValue(), yr->MaxValue());
    double b = 0.0;
    if (CheckBox2->isChecked() && zahllesen(yr->Text(), b))
        xr->setText(zahlzutext(b * verhaeltnis));
    bogenmasse_berechnen();
}

// Lets YR follow at each click of the spin buttons, before the field is left. The range check and
// the new figures come with xrExit.
void TBogeninformation::xrUpDown()
{
    double a = 0.0;
    if (CheckBox2->isChecked() && xr->Text() != yr->Text() && zahllesen(xr->Text(), a) && verhaeltnis != 0.0)
        yr->setText(zahlzutext(a / verhaeltnis));
}

void TBogeninformation::yrUpDown()
{
    double b = 0.0;
    if (CheckBox2->isChecked() && xr->Text() != yr->Text() && zahllesen(yr->Text(), b))
        xr->setText(zahlzutext(b * verhaeltnis));
}

// Equal angles leave the sweep undetermined, so they are reported and replaced by a full turn from
// 0 to 360. The values 0 and 360 themselves differ and pass.
void TBogeninformation::winkelExit(TFSpinEdit *feld)
{
    spinfeldauswerten(feld, -720, 720);
    // The fields may show one value in different forms ("0" and "0,0000").
    double a = 0.0, b = 0.0;
    if (w1->Text() == w2->Text() || (zahllesen(w1->Text(), a) && zahllesen(w2->Text(), b) && a == b)) {
        meldungzeigen(QStringLiteral("Die Werte für die Winkel sind identisch!\rDie Werte werden zurückgesetzt"),
                      Meldungsart::Fehler, KnopfOk);
        w1->setText(QStringLiteral("0"));
        w2->setText(QStringLiteral("360"));
    }
    bogenmasse_berechnen();
}

// Returns true when the arc was written and the dialog may close. Each early return lies before
// infozurueckschreibenbeginnen, so a write-back that was begun is also ended.
bool TBogeninformation::BitBtn1Click()
{
    // Every field is evaluated and read before anything is written: a text
    // that is no number is reported and leaves the drawing and the undo
    // history alone.
    double mx = 0.0, my = 0.0, rx = 0.0, ry = 0.0;
    float start = 0.0f, ende = 0.0f, drehung = 0.0f;
    // Must be determined before the fields are evaluated, because the evaluation may rewrite their
    // texts and an untouched centre would then look edited.
    const bool mitteunberuehrt = xm->Text() == mittetextx && ym->Text() == mittetexty;
    try {
        start = float(infofeldauswerten(w1, -720, 720));
        ende = float(infofeldauswerten(w2, -720, 720));
        drehung = float(infofeldauswerten(dw, -360, 360));
        infofeldauswerten(xm, xm->MinValue(), xm->MaxValue());
        infofeldauswerten(ym, ym->MinValue(), ym->MaxValue());
        koordinatentextlesen(xm->Text(), ym->Text(), mx, my);
        // The shown centre was rounded to six decimals for an ordinary arc. If neither text was
        // changed, the stored centre is used again, so that confirming the dialog does not shift
        // the arc.
        if (mitteunberuehrt) {
            mx = mittex;
            my = mittey;
        }
        const double s = anzeigemassstab();
        const double a = infofeldauswerten(xr, xr->MinValue(), xr->MaxValue());
        // YR is brought up to date before it is read, in case OK was triggered while XR had not
        // been left yet.
        if (CheckBox2->isChecked() && verhaeltnis != 0.0)
            yr->setText(zahlzutext(a / verhaeltnis));
        // Reverses the conversion of the opener: with a unit factor of 0.1 and a scale of 50, a
        // stored radius of 6 is shown as 30, and 30 / 0.1 / 50 gives 6 again.
        rx = a / global.einheitenfaktor / s;
        ry = infofeldauswerten(yr, yr->MinValue(), yr->MaxValue()) / global.einheitenfaktor / s;
    } catch (const Konvertierungsfehler &fehler) {
        meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
        return false;
    }
    if (!raumfenster().hauptfenster())
        return false;
    // The running tool is remembered, replaced by infodialogwerkzeug while the attributes are
    // assigned, and restored at the end. A new early return after this point would leave the wrong
    // tool active.
    const uint16_t funktion = global.funktion;
    const Infoattribute gemerkt = infozurueckschreibenbeginnen(eintrag);
    // The assignment functions take no arguments; they take their value from global, so each field
    // must be set immediately before its call. The maximum turns a negative pen entry into 0.
    global.stift = int8_t(uint8_t(std::max(0, stifteintrag(*StiftBox, StiftBox->currentIndex()))));
    stiftzuweisen();
    global.funktion = infodialogwerkzeug;
    const int position = LinienStilBox->currentIndex();
    int16_t stil = listenpositionzulinienstil(position);
    if (hilfsbogen)
        // An auxiliary arc keeps its kind (50s or 60s); a style the list
        // does not offer stays as it is.
        stil = position < 0 ? linienstil : int16_t(position + (linienstil >= 60 ? 61 : 51));
    global.linienstil = stil;
    linienstilzuweisen();
    // Runs after the plain style was assigned and replaces it by the signed one that marks a
    // filled object. Auxiliary arcs skip this and keep the style just written.
    if (!hilfsbogen)
        fuellungschreiben(stil);
    global.farbe = farbe;
    farbezuweisen();
    // Without a selection the arc stays on its sub-layer.
    if (EbenenBox->currentIndex() >= 0) {
        global.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
        foliezuweisen();
    }
    bogensetzen(eintrag, mx, my, rx, ry, start, ende, drehung);
    randschreiben();
    infozurueckschreibenbeenden(eintrag, gemerkt);
    global.funktion = funktion;
    return true;
}

// --------------------------------------------------------------- openers

namespace {

// Opens the shared dialog for either kind of arc. The form is filled completely before it runs, as
// FormShow relies on its contents.
void bogenoeffnen(bool hilfsbogen)
{
    if (!raumfenster().formbereitstellen(QStringLiteral("bogeninfo")))
        return;
    // The form comes back through a general pointer, so its type is checked before arc fields are
    // touched.
    auto *d = dynamic_cast<TBogeninformation *>(raumfenster().bedarfsform());
    if (!d)
        return;
    const int32_t e = global.gewaehltesobjekt;
    // The stored style: the dialog's lists show the style numbers themselves.
    const int16_t stil = linienstillesen(e);
    infoeroeffnen(hilfsbogen);
    // Has to be set before bogenlistenfuellen, which chooses the list of line styles by it.
    global.hilfsobjektinfo = hilfsbogen ? 1 : 0;
    d->hilfsbogen = hilfsbogen ? 1 : 0;
    d->setWindowTitle(hilfsbogen ? QStringLiteral("Hilfsbogeninformation") : QStringLiteral("Bogeninformation"));

    double mx = 0, my = 0, rx = 0, ry = 0;
    float start = 0, ende = 0, drehung = 0;
    bogenlesen(e, mx, my, rx, ry, start, ende, drehung);
    // The unrounded centre is kept before the rounding below, for BitBtn1Click to write back if
    // the centre is not edited.
    d->mittex = mx;
    d->mittey = my;
    // Rounding removes digits that come from binary arithmetic, so 12.3456789 is shown from
    // 12.345679. Auxiliary arcs need no such step for radii and angles, since their texts are
    // formatted with fixed decimals.
    if (!hilfsbogen) {
        mx = gerundet(mx, 1e6);
        my = gerundet(my, 1e6);
        rx = gerundet(rx, 1e6);
        ry = gerundet(ry, 1e6);
        start = float(gerundet(start, 1e4));
        ende = float(gerundet(ende, 1e4));
        drehung = float(gerundet(drehung, 1e4));
    }
    uint32_t farbe = 0;
    objektfarbelesen(e, farbe);
    d->stift = stiftlesen(e);
    d->linienstil = stil;
    d->folie = folielesen(e);
    global.infodaten.stift = d->stift;
    global.infodaten.linienstil = stil;
    global.infodaten.folie = d->folie;
    // Read before fuellungvorbelegen, which determines the fill mode from the member texturnummer.
    texturwertelesen(e, d->texturnummer, d->texturdrehung, d->texturparameter);
    // The name is not read for an auxiliary arc, so it is emptied first and cannot remain from an
    // arc shown earlier.
    d->schraffurname.clear();
    float schraffurwinkel = 0;
    if (!hilfsbogen) {
        schraffurnamelesen(e, d->schraffurname);
        schraffurwinkellesen(e, schraffurwinkel);
    }
    const uint8_t transparenz = transparenzlesen(e);

    for (QLabel *l : d->einheitenlabels)
        l->setText(global.einheitenname);
    for (QLabel *l : d->gradlabels)
        l->setText(QStringLiteral("Grad"));
    QString tx, ty;
    koordinatentextbilden(mx, my, tx, ty);
    d->xm->setText(tx);
    d->ym->setText(ty);
    // These are the texts that decide later whether the user edited the centre, so they must be
    // the very strings put into the fields.
    d->mittetextx = tx;
    d->mittetexty = ty;
    d->massstab = anzeigemassstab();
    const double faktor = global.einheitenfaktor * d->massstab;
    if (hilfsbogen) {
        d->xr->setText(zahlzutextfest(rx * faktor, 3));
        d->yr->setText(zahlzutextfest(ry * faktor, 3));
        d->w1->setText(zahlzutextfest(start, 0));
        d->w2->setText(zahlzutextfest(ende, 0));
        d->dw->setText(zahlzutextfest(drehung, 0));
    } else {
        d->xr->setText(zahlzutext(rx * faktor));
        d->yr->setText(zahlzutext(ry * faktor));
        d->w1->setText(zahlzutext(start));
        d->w2->setText(zahlzutext(ende));
        // A negative rotation is shown as its positive equivalent: -30 appears as 330.
        d->dw->setText(zahlzutext(drehung < 0 ? drehung + 360.0 : drehung));
    }
    bogenlistenfuellen(*d);

    if (hilfsbogen) {
        d->farbesetzen(farbe);
        d->zweitfarbesetzen(zweitfarbelesen(e));
        // The mode is set without ComboBox1Change, as that would show the border and fill widgets,
        // which an auxiliary arc does not offer. The hatch name is passed empty because none was
        // read.
        d->ComboBox1->setCurrentIndex(int(fuellmodusermitteln(stil, d->texturnummer, QString(), transparenz)));
        d->transparenzfeld->setValue(transparenzprozent(transparenz));
        d->RandInfo->setChecked(false);
        sichtbar({d->Shape2, d->RandInfo, d->Label_schraffurdrehung, d->schraffurdrehungfeld,
                  d->Label_schraffurgrad, d->Label_texturdrehung, d->texturdrehungfeld, d->auswahlbutton},
                 false);
    } else {
        d->fuellungvorbelegen(stil, d->schraffurname, schraffurwinkel, transparenz, randlesen(e), farbe,
                              zweitfarbelesen(e));
    }

    infoanzeigenvorbereiten();
    d->eintrag = global.gewaehltesobjekt;
    // Showing the form triggers showEvent and with it FormShow. The entry must be set by now,
    // since OK writes to it while the form is running.
    formausfuehren(*d);
    infoabschliessen(false);
}

// These objects at namespace scope register the openers during static initialisation, so no other
// code has to call this part to make it known.
const Infoanmeldung bogenanmeldung(Objektinfo::bogen, &bogeninfozeigen, "bogeninfo",
                                   &bedarfsform<TBogeninformation>);
// The auxiliary arc registers its opener alone: it uses the form already registered as bogeninfo,
// which bogenoeffnen requests for both kinds.
const Infoanmeldung hilfsboganmeldung(Objektinfo::hilfsbogen, &hilfsbogeninfozeigen);

} // namespace

void bogeninfozeigen()
{
    bogenoeffnen(false);
}

void hilfsbogeninfozeigen()
{
    bogenoeffnen(true);
}
