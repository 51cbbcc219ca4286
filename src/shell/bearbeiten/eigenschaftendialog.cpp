/*
 * Builds a dialog with eight rows that each replace one property value by another in chosen kinds
 * of objects, and carries the replacement out. The constructor creates the fields, FormShow fills
 * the lists and resets the choices and so has to run before the dialog is used, and OK runs
 * BitBtn2Click. That method hands every row whose kind list is not on its first entry to a kernel
 * routine, under a single undo copy. Many list positions are used directly as numbers, so the
 * order of the entries is part of the logic.
 */
#include "shell/bearbeiten/eigenschaftendialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/eigenschaftenersetzen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/undo.h"
#include "platform/hilfe.h"
#include "platform/leinwand.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "shell/fenster/raumfenster.h"
#include "styles/schraffurmuster.h"
#include "styles/linienstile.h"

namespace {

// Shown as the last entry of both texture lists, behind the pictures, so its position equals the
// number of pictures in that list.
const QString ohnetextur = QStringLiteral("ohne Textur (massiv gefüllt)");
// Heights offered for picking; the fields also accept typed values.
constexpr double normschrifthoehen[] = {1.8, 2.5, 3.5, 5, 7, 10, 14, 20};
constexpr double standardschrifthoehe = 3.5;
constexpr int hilfslinientypanzahl = 5;

QComboBox *liste(QWidget *eltern, const char *name, const QStringList &eintraege = {})
{
    auto *l = new QComboBox(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->addItems(eintraege);
    return l;
}

QCheckBox *allebox(QWidget *eltern, const char *name, const char *text)
{
    auto *b = new QCheckBox(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The literals are read as UTF-8 so that umlauts, as in "Bögen", come out right.
QStringList texte(std::initializer_list<const char *> t)
{
    QStringList l;
    for (const char *s : t)
        l << QString::fromUtf8(s);
    return l;
}

// One row as a sentence: old value "durch" new value "in" kinds, and "Alle".
void zeile(QVBoxLayout *spalte, QWidget *eltern, const char *titel, QWidget *von, QWidget *durch, QCheckBox *alle,
           QComboBox *in)
{
    auto *gruppe = new QGroupBox(QString::fromUtf8(titel), eltern);
    auto *raster = new QHBoxLayout(gruppe);
    // The fields were created as children of the dialog; from here the group box is their parent
    // and deletes them with itself.
    von->setParent(gruppe);
    durch->setParent(gruppe);
    alle->setParent(gruppe);
    in->setParent(gruppe);
    raster->addWidget(von);
    raster->addWidget(new QLabel(QStringLiteral("durch"), gruppe));
    raster->addWidget(durch);
    raster->addWidget(new QLabel(QStringLiteral("in"), gruppe));
    raster->addWidget(in);
    raster->addWidget(alle);
    spalte->addWidget(gruppe);
    // "Alle" takes the old value out of play.
    QObject::connect(alle, &QCheckBox::toggled, von, [von](bool an) { von->setEnabled(!an); });
}

// The name of a texture picture without folder and extension.
QString texturname(const QString &pfad)
{
    // Cuts the last four characters, a dot and three letters: "holz.bmp" has 8, so 4 remain and
    // give "holz". The lower limit of 0 covers names shorter than four characters.
    const QString name = QFileInfo(pfad).fileName();
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

// Position 0 is "keinem Objekt" and -1 an empty list; both mean that the row is skipped.
bool gewaehlt(const QComboBox *in) { return in->currentIndex() > 0; }

} // namespace

// Turns percent into the byte given to transparenzersetzen, running downwards: 20 gives 256 - 51 =
// 205 and 100 gives 256 - 255 = 1. For 0 the difference is 256, which does not fit a byte; the
// mask makes it 0.
uint8_t transparenzbyte(int prozent)
{
    return uint8_t((256 - int(std::lround(prozent * 2.55))) & 0xFF);
}

TEigenschaftendialog::TEigenschaftendialog(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Eigenschaften ersetzen"));
    auto *spalte = new QVBoxLayout(this);
    // BitBtn2Click decodes these lists by position: 0 skips the row, and "allen Objekten" is 5 for
    // strokes, 4 for figures and 3 for texts. A new or moved entry needs the matching change
    // there.
    const QStringList strichkinds =
        texte({"keinem Objekt", "Linien", "Bögen", "Kurven", "Wandlinien", "allen Objekten"});
    const QStringList figurkinds = texte({"keinem Objekt", "Bögen", "Kurven", "Polygonen", "allen Objekten"});
    const QStringList textkinds = texte({"keinem Objekt", "Texten", "Bemaßungen", "allen Objekten"});

    stiftvon = liste(this, "stiftvon");
    stiftdurch = liste(this, "stiftdurch");
    CheckBox4 = allebox(this, "CheckBox4", "Alle");
    stiftin = liste(this, "stiftin", strichkinds);
    zeile(spalte, this, "Stifte", stiftvon, stiftdurch, CheckBox4, stiftin);

    stilvon = liste(this, "stilvon");
    stildurch = liste(this, "stildurch");
    CheckBox5 = allebox(this, "CheckBox5", "Alle");
    // Has "Hilfslinien" as an extra entry at position 2, so the later kinds sit one place further
    // down than in the pen row; BitBtn2Click corrects for that.
    ComboBox6 = liste(this, "ComboBox6",
                      texte({"keinem Objekt", "Linien", "Hilfslinien", "Bögen", "Kurven", "Wandlinien",
                             "allen Objekten"}));
    zeile(spalte, this, "Linienstile", stilvon, stildurch, CheckBox5, ComboBox6);
    // Connected after the list is filled, so the step from no entry to the first one does not yet
    // call ComboBox6Change.
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this] { ComboBox6Change(); });

    Shape1 = new QPushButton(this);
    Shape2 = new QPushButton(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape2->setObjectName(QStringLiteral("Shape2"));
    farbealle = allebox(this, "farbealle", " Alle");
    farbein = liste(this, "farbein",
                    texte({"keinem Objekt", "Linien", "Hilfslinien", "ungefüllten Bögen", "ungefüllten Kurven",
                           "gefüllten Polygonen", "gefüllten Bögen", "gefüllten Kurven", "allen Füllungen",
                           "allen Schraffuren", "allen Rändern", "Texten", "Bemaßungen", "Wandlinien",
                           "allen Objekten"}));
    zeile(spalte, this, "Farben", Shape1, Shape2, farbealle, farbein);
    // The colour swatch stays usable with " Alle": only the new colour counts then anyway.
    disconnect(farbealle, nullptr, Shape1, nullptr);
    // Works on farbevon or farbedurch by reference. A cancelled colour dialog returns no value and
    // leaves both the colour and the button unchanged.
    auto farbwahl = [this](QPushButton *feld, uint32_t &farbe) {
        if (const auto neu = farbewaehlen(this, farbe)) {
            farbe = *neu;
            farbefeldsetzen(feld, farbe);
        }
    };
    connect(Shape1, &QPushButton::clicked, this, [this, farbwahl] { farbwahl(Shape1, farbevon); });
    connect(Shape2, &QPushButton::clicked, this, [this, farbwahl] { farbwahl(Shape2, farbedurch); });

    ComboBox7 = liste(this, "ComboBox7");
    ComboBox8 = liste(this, "ComboBox8");
    // Must come before lineEdit() is used below, because a combo box that is not editable has no
    // line edit.
    ComboBox7->setEditable(true);
    ComboBox8->setEditable(true);
    CheckBox2 = allebox(this, "CheckBox2", " Alle ");
    hoehein = liste(this, "hoehein", textkinds);
    zeile(spalte, this, "Schriftgrößen", ComboBox7, ComboBox8, CheckBox2, hoehein);
    // Typed heights are limited to 0.5 to 25 once editing ends. The pointer is captured by value,
    // as the loop variable is gone when the signal arrives.
    for (QComboBox *hoehe : {ComboBox7, ComboBox8})
        connect(hoehe->lineEdit(), &QLineEdit::editingFinished, hoehe,
                [hoehe] { zahlfeldbegrenzen(hoehe, 0.5, 25.0); });

    ComboBox10 = liste(this, "ComboBox10");
    ComboBox11 = liste(this, "ComboBox11");
    CheckBox3 = allebox(this, "CheckBox3", " Alle ");
    schriftin = liste(this, "schriftin", textkinds);
    zeile(spalte, this, "Schriftarten", ComboBox10, ComboBox11, CheckBox3, schriftin);

    schraffurvon = liste(this, "schraffurvon");
    schraffurdurch = liste(this, "schraffurdurch");
    CheckBox6 = allebox(this, "CheckBox6", " Alle ");
    schraffurin = liste(this, "schraffurin", figurkinds);
    zeile(spalte, this, "Schraffuren", schraffurvon, schraffurdurch, CheckBox6, schraffurin);

    texturvon = liste(this, "texturvon");
    texturdurch = liste(this, "texturdurch");
    texturalle = allebox(this, "texturalle", " Alle ");
    texturin = liste(this, "texturin", figurkinds);
    zeile(spalte, this, "Texturen", texturvon, texturdurch, texturalle, texturin);

    transparenzvon = new QSpinBox(this);
    transparenzdurch = new QSpinBox(this);
    transparenzvon->setObjectName(QStringLiteral("transparenzvon"));
    transparenzdurch->setObjectName(QStringLiteral("transparenzdurch"));
    for (QSpinBox *p : {transparenzvon, transparenzdurch}) {
        // This range also bounds the input of transparenzbyte.
        p->setRange(0, 100);
        p->setSuffix(QStringLiteral(" %"));
    }
    transparenzalle = allebox(this, "transparenzalle", " Alle ");
    transparenzin = liste(this, "transparenzin", figurkinds);
    zeile(spalte, this, "Transparenz", transparenzvon, transparenzdurch, transparenzalle, transparenzin);

    auto *knoepfe = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn3 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn2->setDefault(true);
    for (QPushButton *k : {BitBtn2, BitBtn3, BitBtn4})
        knoepfe->addWidget(k);
    spalte->addLayout(knoepfe);
    // A false result keeps the dialog open for correction; true closes it, even when no row was
    // chosen.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (BitBtn2Click())
            accept();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [] { hilfethemazeigen(542); });
}

// Paints the button and stores nothing. The replacement uses farbevon and farbedurch, so a change
// to either needs this call as well.
void TEigenschaftendialog::farbefeldsetzen(QPushButton *feld, uint32_t farbe)
{
    feld->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
}

// Refills both style lists for guide lines or for ordinary lines, dropping the earlier choice. The
// captions carry type or style numbers, but BitBtn2Click passes on the bare position:
// "Hilfslinientyp 1" goes out as 0.
void TEigenschaftendialog::stileeinsetzen(bool hilfslinien)
{
    for (QComboBox *l : {stilvon, stildurch}) {
        l->clear();
        if (hilfslinien) {
            for (int t = 1; t <= hilfslinientypanzahl; ++t)
                l->addItem(QStringLiteral("Hilfslinientyp %1").arg(t));
        } else {
            for (int p = 0; p < linienstillistenlaenge; ++p)
                l->addItem(QStringLiteral("Linienstil %1").arg(listenpositionzulinienstil(p)));
        }
        l->setCurrentIndex(0);
    }
}

void TEigenschaftendialog::FormShow()
{
    // Both mode fields are reset together with the refill by stileeinsetzen(false) below. If they
    // disagreed with the lists, ComboBox6Change would miss a switch or refill needlessly.
    hilfslinienmodus = hilfslinienmodusalt = 0;
    ersetzt_ = false;

    // Pens: the entries of the current-pen list, the position is the pen number.
    for (QComboBox *l : {stiftvon, stiftdurch}) {
        l->clear();
        if (const auto *stifte = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox9")))
            for (int i = 0; i < stifte->count(); ++i)
                l->addItem(stifte->itemText(i));
        l->setCurrentIndex(0);
    }
    stiftin->setCurrentIndex(0);

    // Keeps the reset of the kind list from calling ComboBox6Change; the style lists are filled
    // directly instead. The block lasts until FormShow returns.
    const QSignalBlocker sperre(ComboBox6);
    stileeinsetzen(false);
    ComboBox6->setCurrentIndex(0);

    // Hatches: the library's names and "no hatch"; a hatch the drawing misses
    // can only be replaced, so it is offered as the old value alone.
    QStringList schraffuren = schraffurlistennamen();
    schraffuren << ohneschraffur;
    schraffurvon->clear();
    schraffurvon->addItems(schraffuren);
    schraffurdurch->clear();
    schraffurdurch->addItems(schraffuren);
    // These extra entries have no counterpart in schraffurdurch. That works because hatches are
    // handed over by name and not by position.
    schraffurvon->addItems(musterlisten.fehlendeschraffuren);

    // Textures: the drawing's ones may be replaced by the library's.
    texturvon->clear();
    // Keeps the order of bildtexturnamen, since the position is passed on as the texture number.
    // With three pictures, 0 to 2 are pictures and 3 is "ohne Textur". The same holds for
    // texturdurch and the library, so neither list may be sorted.
    for (const QString &name : global.bildtexturnamen)
        texturvon->addItem(texturname(name));
    texturvon->addItem(ohnetextur);
    texturdurch->clear();
    for (const QString &pfad : musterlisten.texturbibliothek)
        texturdurch->addItem(texturname(pfad));
    texturdurch->addItem(ohnetextur);
    // Setting the kind lists to 0 switches their rows off. The "Alle" boxes and the two
    // percentages are not reset in FormShow, so they keep their state if the same dialog is shown
    // again.
    for (QComboBox *l : {schraffurvon, schraffurdurch, schraffurin, texturvon, texturdurch, texturin, transparenzin})
        l->setCurrentIndex(0);

    const QStringList schriften = QFontDatabase::families();
    for (QComboBox *l : {ComboBox10, ComboBox11}) {
        l->clear();
        l->addItems(schriften);
        l->setCurrentIndex(0);
    }
    schriftin->setCurrentIndex(0);

    farbein->setCurrentIndex(0);
    // The current colours are starting values; choosing others in the dialog changes these copies
    // and not global.
    farbevon = global.farbe;
    farbedurch = global.zweitfarbe;
    farbefeldsetzen(Shape1, farbevon);
    farbefeldsetzen(Shape2, farbedurch);

    for (QComboBox *l : {ComboBox7, ComboBox8}) {
        l->clear();
        for (double h : normschrifthoehen)
            l->addItem(QString::number(h));
        // Set after the items are added, so that 3.5 stands in the field instead of the first
        // entry. QString::number writes a decimal point in every locale.
        l->setEditText(QString::number(standardschrifthoehe));
    }
    hoehein->setCurrentIndex(0);
}

void TEigenschaftendialog::ComboBox6Change()
{
    // Compared by caption, so the text must stay equal to the entry made in the constructor.
    hilfslinienmodus = ComboBox6->currentText() == QStringLiteral("Hilfslinien") ? 1 : 0;
    // The lists are refilled when the mode flips, not on each change: going from "Linien" to
    // "Bögen" keeps the chosen styles, going to "Hilfslinien" replaces them.
    if (hilfslinienmodus != hilfslinienmodusalt)
        stileeinsetzen(hilfslinienmodus == 1);
    hilfslinienmodusalt = hilfslinienmodus;
}

// Checks first, then takes the undo copy, then works through the rows from top to bottom. Returns
// false for an invalid height, with nothing changed. With no row chosen it returns true without an
// undo step, and ersetzt_ stays false.
bool TEigenschaftendialog::BitBtn2Click()
{
    ersetzt_ = false;
    // A typed height that is no number is refused before anything changes.
    if (gewaehlt(hoehein) && !zahlfelderpruefen({ComboBox7, ComboBox8}))
        return false;
    const QComboBox *arten[] = {stiftin, ComboBox6, farbein, hoehein, schriftin, schraffurin, texturin, transparenzin};
    if (std::none_of(std::begin(arten), std::end(arten), [](const QComboBox *in) { return gewaehlt(in); }))
        return true;
    // One copy ahead of the first replacement, so a single undo takes back every row together.
    undokopieanlegen();

    // Lines, arcs, curves, wall lines: one kind or all four.
    auto strich = [](int wahl, std::array<bool, 4> &k) {
        // The flags stand for lines, arcs, curves and wall lines in that order. Choice 3 sets k[2]
        // alone, choice 5 sets all four.
        for (int i = 0; i < 4; ++i)
            k[std::size_t(i)] = wahl == 5 || wahl == i + 1;
    };
    // Arcs, curves, polygons (with arcs): one kind or all three.
    auto figur = [](int wahl, bool &boegen, bool &kurven, bool &polygone) {
        // Choice 1 gives arcs, 2 curves, 3 polygons together with arcs, 4 all three.
        boegen = wahl == 1 || wahl == 3 || wahl == 4;
        kurven = wahl == 2 || wahl == 4;
        polygone = wahl == 3 || wahl == 4;
    };

    if (gewaehlt(stiftin)) {
        std::array<bool, 4> k{};
        strich(stiftin->currentIndex(), k);
        stiftersetzen(uint8_t(stiftvon->currentIndex()), uint8_t(stiftdurch->currentIndex()), CheckBox4->isChecked(),
                      k[0], k[1], k[2], k[3]);
    }
    if (gewaehlt(ComboBox6)) {
        const bool alle = CheckBox5->isChecked();
        // The mode tells which of the two lists stilvon and stildurch show, and so which routine
        // understands their positions.
        if (hilfslinienmodus == 1) {
            hilfslinienstilersetzen(uint8_t(stilvon->currentIndex()), uint8_t(stildurch->currentIndex()), alle);
        } else {
            // The list without "Hilfslinien" in the kinds of the pen row.
            int wahl = ComboBox6->currentIndex();
            // Closes the gap left by "Hilfslinien": "Bögen" goes from 3 to 2 and "allen Objekten"
            // from 6 to 5, while "Linien" stays 1. Position 2 does not get here, as it sets the
            // guide-line mode.
            wahl = wahl >= 3 ? wahl - 1 : wahl;
            std::array<bool, 4> k{};
            strich(wahl, k);
            linienstilersetzen(uint8_t(stilvon->currentIndex()), uint8_t(stildurch->currentIndex()), alle, k[0],
                               k[1], k[2], k[3]);
        }
    }
    if (gewaehlt(farbein)) {
        Farbkategorien k{};
        const int wahl = farbein->currentIndex();
        // The last entry, "allen Objekten", sets every category except wall lines, which have an
        // entry of their own. In the pen row the same caption includes them.
        if (wahl == farbein->count() - 1) {
            k.fill(true);
            kategorie(k, Farbkategorie::wandlinien) = false;
        } else {
            // Entry 1 belongs to category 0, so the list has to keep the order of Farbkategorie.
            // "allen Füllungen" also switches on the three single kinds of filling.
            k[std::size_t(wahl - 1)] = true;
            if (wahl - 1 == int(Farbkategorie::allefuellungen))
                for (Farbkategorie f : {Farbkategorie::gefuelltepolygone, Farbkategorie::gefuelltebogen,
                                        Farbkategorie::gefuelltekurven})
                    kategorie(k, f) = true;
        }
        farbeersetzen(farbevon, farbedurch, k, farbealle->isChecked());
    }
    if (gewaehlt(hoehein)) {
        const int wahl = hoehein->currentIndex();
        // Accepts both notations: "3,5" becomes "3.5" and is read with the C locale, whatever the
        // system uses. zahlfelderpruefen has already refused text that is no number.
        schrifthoeheersetzen(QLocale::c().toDouble(ComboBox7->currentText().replace(QLatin1Char(','), QLatin1Char('.'))),
                             QLocale::c().toDouble(ComboBox8->currentText().replace(QLatin1Char(','), QLatin1Char('.'))),
                             wahl == 1 || wahl == 3, wahl == 2 || wahl == 3, CheckBox2->isChecked());
    }
    if (gewaehlt(schriftin)) {
        const int wahl = schriftin->currentIndex();
        schriftartersetzen(ComboBox10->currentText(), ComboBox11->currentText(), wahl == 1 || wahl == 3,
                           wahl == 2 || wahl == 3, CheckBox3->isChecked());
    }
    // Shared by the next three rows; figur overwrites all three flags on each call, so nothing
    // carries over from one row to the next.
    bool boegen = false, kurven = false, polygone = false;
    if (gewaehlt(schraffurin)) {
        figur(schraffurin->currentIndex(), boegen, kurven, polygone);
        // The kernel routines take polygons, curves, arcs, the reverse of figur's order. All are
        // bool, so the compiler would not notice a swap.
        schraffurersetzen(schraffurvon->currentText(), schraffurdurch->currentText(), polygone, kurven, boegen,
                          CheckBox6->isChecked());
    }
    if (gewaehlt(texturin)) {
        figur(texturin->currentIndex(), boegen, kurven, polygone);
        texturersetzen(uint16_t(texturvon->currentIndex()), texturdurch->currentIndex(), polygone, kurven, boegen,
                       texturalle->isChecked());
    }
    if (gewaehlt(transparenzin)) {
        figur(transparenzin->currentIndex(), boegen, kurven, polygone);
        transparenzersetzen(transparenzbyte(transparenzvon->value()), transparenzbyte(transparenzdurch->value()),
                            polygone, kurven, boegen, transparenzalle->isChecked());
    }
    // Highlighted objects would hide their new colours.
    if (global.markierungsfarbe != 3)
        auswahlaufheben();
    // Set on this path alone, which tells a real replacement from an OK without any chosen row.
    ersetzt_ = true;
    return true;
}
