/*
 * Changes font, height, alignment, styles and line spacing of the selected texts in a dialog that
 * starts without choices. Handlers note in flags and bit masks what the user touched, and
 * auswahlanwenden writes those properties into the marked entries. OK applies once after the modal
 * run; "&Übertragen" applies while the dialog stays open. Both share the snapshot bookkeeping in
 * texteigenschaftenzustand, which reject uses to take transferred changes back. FormShow must run
 * before each showing, because it resets that bookkeeping.
 */
#include "shell/objektinfo/texteigenschaften.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/runden.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "kernel/speicher/meldewege.h"

TTexteigenschaftenzustand texteigenschaftenzustand;
// Stands after texteigenschaftenzustand because objects of one source file are initialised in
// order of definition: the state exists before it is registered.
static const Zustandsanmeldung texteigenschaftenanmeldung(texteigenschaftenzustand);

namespace {

// Heights offered in the list; the field is editable, so other values can be typed.
constexpr double normschrifthoehen[] = {1.8, 2.5, 3.5, 5, 7, 10, 14, 20};
constexpr int hilfethema = 543;
// The measuring font works at 10 units per drawing unit.
constexpr double messeinheiten = 10.0;

QCheckBox *stilknopf(QWidget *eltern, const char *name, const char *text)
{
    auto *b = new QCheckBox(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QToolButton *ausrichtungsknopf(QWidget *eltern, const char *name, const char *hinweis, const char *text)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setText(QString::fromUtf8(text));
    b->setCheckable(true);
    b->setAutoRaise(true);
    return b;
}

// Re-measures a text with the text tools' measuring font: the widest line at
// 10 units per drawing unit gives the frame width in drawing units.
void textneumessen(Tfliestextdaten &text)
{
    // Font and height for measuring are shared state in fliesstext, so both must be set before
    // textbreitemessen is called, and they keep these values afterwards.
    fliesstext.textschriftname = text.schriftart;
    // A height of 5 gives 1.38 * 5 * 10 = 69. The clamp keeps the result within the 16-bit field
    // instead of letting it wrap.
    fliesstext.textschrifthoehe = uint16_t(std::clamp<int64_t>(runden(1.38 * text.hoehe * messeinheiten), 0, 65535));
    int32_t breitest = 0;
    for (int32_t k = 1; k <= text.zeilenanzahl && k < 256; ++k)
        breitest = std::max(breitest, textbreitemessen(text.zeilen[k], text.formate[k]));
    // The width is rounded to whole drawing units: a widest line of 437 measures 43.7 and becomes
    // 44. A given width of -30 then turns into -44, one of 30 into 44.
    const float rahmen = float(runden(breitest / messeinheiten));
    text.breite = rahmen;
    // The given width keeps its sign; its amount stays the frame width.
    text.breitevorgabe = text.breitevorgabe < 0 ? -rahmen : rahmen;
}

} // namespace

TTextEigenschaften::TTextEigenschaften(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("texteigenschaften"));
    setWindowTitle(QStringLiteral("Texteigenschaften"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto *spalte = new QVBoxLayout(this);
    auto *gruppe = new QGroupBox(QStringLiteral(" Schrift "), this);
    auto *raster = new QGridLayout(gruppe);
    spalte->addWidget(gruppe);

    Fontlist = new QComboBox(gruppe);
    Fontlist->setObjectName(QStringLiteral("Fontlist"));
    Fontlist->setToolTip(QStringLiteral("Schriftart"));
    raster->addWidget(new QLabel(QStringLiteral("Schriftart:"), gruppe), 0, 0);
    raster->addWidget(Fontlist, 0, 1, 1, 3);

    Texthoehe = new QComboBox(gruppe);
    Texthoehe->setObjectName(QStringLiteral("Texthoehe"));
    Texthoehe->setToolTip(QStringLiteral("Schriftgröße"));
    Texthoehe->setEditable(true);
    // A typed height is used but does not join the list of offered heights when Enter is pressed.
    Texthoehe->setInsertPolicy(QComboBox::NoInsert);
    Texthoehe->lineEdit()->setMaxLength(4);
    raster->addWidget(new QLabel(QStringLiteral("Schriftgröße:"), gruppe), 1, 0);
    raster->addWidget(Texthoehe, 1, 1);

    CheckBox2 = stilknopf(gruppe, "CheckBox2", "Fett");
    CheckBox3 = stilknopf(gruppe, "CheckBox3", "Kursiv");
    CheckBox4 = stilknopf(gruppe, "CheckBox4", "Unterstrichen");
    CheckBox1 = stilknopf(gruppe, "CheckBox1", "Durchgestrichen");
    CheckBox5 = stilknopf(gruppe, "CheckBox5", "Hochgestellt");
    CheckBox6 = stilknopf(gruppe, "CheckBox6", "Tiefgestellt");
    CheckBox7 = stilknopf(gruppe, "CheckBox7", "Gefüllter Hintergrund");
    // Rows 0 and 1 hold font and height. The seven style boxes take rows 2 to 8, so the alignment
    // lands in row 9 and the line spacing in row 10.
    int zeile = 2;
    for (QCheckBox *b : {CheckBox2, CheckBox3, CheckBox4, CheckBox1, CheckBox5, CheckBox6, CheckBox7})
        raster->addWidget(b, zeile++, 1, 1, 3);

    linksbuendig = ausrichtungsknopf(gruppe, "linksbuendig", "Linksbündig", "L");
    zentriert = ausrichtungsknopf(gruppe, "zentriert", "Zentriert", "Z");
    rechtsbuendig = ausrichtungsknopf(gruppe, "rechtsbuendig", "Rechtsbündig", "R");
    raster->addWidget(new QLabel(QStringLiteral("Ausrichtung:"), gruppe), zeile, 0);
    auto *ausrichtungen = new QHBoxLayout;
    for (QToolButton *b : {linksbuendig, zentriert, rechtsbuendig})
        ausrichtungen->addWidget(b);
    ausrichtungen->addStretch();
    raster->addLayout(ausrichtungen, zeile, 1, 1, 3);
    ++zeile;

    SpinEdit1 = new QSpinBox(gruppe);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, zeilenabstandmaximum);
    // Set before SpinEdit1Change is connected, so the starting value does not count as a change by
    // the user.
    SpinEdit1->setValue(100);
    raster->addWidget(new QLabel(QStringLiteral("Zeilenabstand:"), gruppe), zeile, 0);
    raster->addWidget(SpinEdit1, zeile, 1);
    raster->addWidget(new QLabel(QStringLiteral("%"), gruppe), zeile, 2);

    auto *knoepfe = new QHBoxLayout;
    spalte->addLayout(knoepfe);
    auto knopf = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps Enter with OK, the default button, even when another button has the focus.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    OKButton = knopf("OKButton", "&OK");
    OKButton->setDefault(true);
    BitBtn2 = knopf("BitBtn2", "A&bbrechen");
    BitBtn3 = knopf("BitBtn3", "&Hilfe");
    Button1 = knopf("Button1", "&Übertragen");

    // currentTextChanged also fires when code changes the text, which is why FormShow fills both
    // boxes under a QSignalBlocker.
    connect(Fontlist, &QComboBox::currentTextChanged, this, [this] { FontlistChange(); });
    connect(Texthoehe, &QComboBox::currentTextChanged, this, [this] { TexthoeheChange(); });
    // Evaluated when the field loses the focus, not on Enter: Enter confirms
    // the dialog with the height as typed.
    Texthoehe->lineEdit()->installEventFilter(this);
    stilbox(CheckBox2, stilfett);
    stilbox(CheckBox3, stilkursiv);
    stilbox(CheckBox4, stilunterstrichen);
    stilbox(CheckBox1, stildurchgestrichen);
    stilbox(CheckBox7, stilhintergrund);
    stilbox(CheckBox5, stilhochgestellt);
    stilbox(CheckBox6, stiltiefgestellt);
    // clicked rather than toggled: the handlers uncheck the other two buttons with setChecked,
    // which must not call their handlers in turn.
    connect(linksbuendig, &QToolButton::clicked, this, [this] { linksbuendigClick(); });
    connect(zentriert, &QToolButton::clicked, this, [this] { zentriertClick(); });
    connect(rechtsbuendig, &QToolButton::clicked, this, [this] { rechtsbuendigClick(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // A new form starts neutral: the style boxes grayed.
    for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7}) {
        // Setting the state in code emits no clicked, so the handler from stilbox does not run and
        // no style counts as touched by this.
        b->setTristate(true);
        b->setCheckState(Qt::PartiallyChecked);
    }
}

// A grayed box becomes checked on its first click, then alternates. Setting
// superscript clears subscript and the other way round; the cleared box
// counts as touched.
void TTextEigenschaften::stilbox(QCheckBox *box, uint8_t bit)
{
    connect(box, &QCheckBox::clicked, this, [this, box, bit] {
        box->setTristate(false);
        // Two masks work together: stilegeaendert holds which styles were touched, stilegewaehlt
        // whether a touched style is to be on or off.
        stilegeaendert |= bit;
        if (box->isChecked())
            stilegewaehlt |= bit;
        else
            stilegewaehlt &= uint8_t(~bit);
        // Only switching superscript or subscript on goes further; switching one off leaves its
        // counterpart alone.
        if (!box->isChecked() || (bit != stilhochgestellt && bit != stiltiefgestellt))
            return;
        QCheckBox *gegenstueck = bit == stilhochgestellt ? CheckBox6 : CheckBox5;
        const uint8_t gegenbit = bit == stilhochgestellt ? stiltiefgestellt : stilhochgestellt;
        gegenstueck->setTristate(false);
        // setChecked emits no clicked, so the counterpart's own handler stays silent and its bits
        // in both masks are set here by hand.
        gegenstueck->setChecked(false);
        stilegeaendert |= gegenbit;
        stilegewaehlt &= uint8_t(~gegenbit);
    });
}

// Prepares one showing: the bookkeeping returns to zero, the lists are refilled, and the fields
// for font, height and alignment start without a choice because the selected texts may differ in
// them.
void TTextEigenschaften::FormShow()
{
    texteigenschaftenzustand.textuebertragen = 0;
    // reject counts this number down to zero, so a remainder from an earlier showing would undo
    // steps that do not belong to this one.
    texteigenschaftenzustand.geoeffneteschritte = 0;
    {
        const QSignalBlocker sperre(Fontlist);
        Fontlist->clear();
        QStringList namen = QFontDatabase::families();
        namen.sort(Qt::CaseInsensitive);
        for (const QString &name : namen) {
            // Each font name is shown in its own face at 8 points.
            QFont schrift(name);
            schrift.setPointSize(8);
            Fontlist->addItem(name);
            Fontlist->setItemData(Fontlist->count() - 1, schrift, Qt::FontRole);
        }
        // A combo box selects its first item by itself when filled; -1 takes that back, so no font
        // appears chosen.
        Fontlist->setCurrentIndex(-1);
    }
    {
        const QSignalBlocker sperre(Texthoehe);
        Texthoehe->clear();
        for (double h : normschrifthoehen)
            Texthoehe->addItem(zahlzutext(h));
        Texthoehe->setCurrentIndex(-1);
        // The box is editable, so its text is emptied as well as its selection.
        Texthoehe->setEditText(QString());
    }
    for (QToolButton *b : {linksbuendig, zentriert, rechtsbuendig})
        b->setChecked(false);
    // Cleared after the controls have been set. From here on a flag means that the user changed
    // the property in this showing.
    schriftgeaendert = false;
    hoehegeaendert = false;
    ausrichtunggeaendert = false;
    zeilenabstandgeaendert = false;
    stilegeaendert &= uint8_t(~(stilfett | stilkursiv | stilunterstrichen));
}

void TTextEigenschaften::FontlistChange() { schriftgeaendert = true; }

void TTextEigenschaften::TexthoeheChange() { hoehegeaendert = true; }

void TTextEigenschaften::TexthoeheExit()
{
    // With the signals blocked, a correction of the text does not set hoehegeaendert. The limits
    // here are 0.5 and 25, while auswahlanwenden uses 0.5 and 100 for a height confirmed without
    // leaving the field.
    const QSignalBlocker sperre(Texthoehe);
    zahlfeldbegrenzen(Texthoehe, 0.5, 25.0);
}

bool TTextEigenschaften::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The event is only observed: passing it on to the base class lets the line edit finish its
    // own handling of the lost focus.
    if (objekt == Texthoehe->lineEdit() && ereignis->type() == QEvent::FocusOut)
        TexthoeheExit();
    return QDialog::eventFilter(objekt, ereignis);
}

// The alignment is coded 0 left, 1 centred, 2 right. The three buttons belong to no button group,
// so each handler unchecks the other two itself.
void TTextEigenschaften::linksbuendigClick()
{
    ausrichtung = 0;
    ausrichtunggeaendert = true;
    zentriert->setChecked(false);
    rechtsbuendig->setChecked(false);
}

void TTextEigenschaften::zentriertClick()
{
    ausrichtung = 1;
    ausrichtunggeaendert = true;
    linksbuendig->setChecked(false);
    rechtsbuendig->setChecked(false);
}

void TTextEigenschaften::rechtsbuendigClick()
{
    ausrichtung = 2;
    ausrichtunggeaendert = true;
    linksbuendig->setChecked(false);
    zentriert->setChecked(false);
}

// The field shows a number from the start, so the flag is what tells a wanted spacing from the
// untouched default.
void TTextEigenschaften::SpinEdit1Change() { zeilenabstandgeaendert = true; }

// Writes the touched properties into the marked entries. It reads the controls, opens an undo step
// if none is open from a transfer, goes through the texts, and then sets the line spacing in a
// second pass. OK and "&Übertragen" both come through here.
void TTextEigenschaften::auswahlanwenden()
{
    TTexteigenschaftenzustand &zustand = texteigenschaftenzustand;
    const QString schriftname = Fontlist->currentText();
    {
        // Limiting the height must not look like an edit: without the blocker a corrected field
        // would set hoehegeaendert and give every selected text that height.
        const QSignalBlocker sperre(Texthoehe);
        zahlfeldbegrenzen(Texthoehe, 0.5, 100.0);
    }
    const float hoehe = float(textzuzahl(Texthoehe->currentText()));
    // The spacing is stored in 8 bits, so zeilenabstandmaximum must not exceed 255.
    const uint8_t zeilenabstand = uint8_t(std::clamp(SpinEdit1->value(), 0, zeilenabstandmaximum));

    global.textausrichtung = ausrichtung;
    // The snapshot has to be taken before the first record changes. The first transfer finds
    // textuebertragen at 0, takes it and counts 1; while the flag stays 1, further transfers and a
    // final OK work under that same snapshot.
    if (zustand.textuebertragen != 1) {
        undokopieanlegen();
        ++zustand.geoeffneteschritte;
    }

    bool textgewaehlt = false;
    // Entries count from 1. Unmarked or dead entries, those of a type other than 17, and those
    // without a readable record are passed over.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objektmarkiert[i] != 1 || !eintraglebt(i) || speicher.objekttyp[i] != 17)
            continue;
        Tfliestextdaten *text = recordlesen<Tfliestextdaten>(i);
        if (!text)
            continue;
        textgewaehlt = true;
        if (schriftgeaendert)
            text->schriftart = schriftname;
        if (hoehegeaendert)
            text->hoehe = hoehe;
        if (ausrichtunggeaendert)
            text->ausrichtung = ausrichtung;
        if (stilegeaendert != 0)
            for (int32_t k = 1; k <= text->zeilenanzahl && k < 256; ++k) {
                // formate runs parallel to zeilen, and each of its characters encodes the style
                // bits of one text character.
                QString &format = text->formate[k];
                for (qsizetype c = 0; c < format.size(); ++c) {
                    const uint8_t alt = stilzeichenlesen(QString(format[c]));
                    // Touched bits come from the choice, the others from the character. With old
                    // bits 0011, touched 0110 and chosen 0100, the first part leaves 0001 and the
                    // result is 0101.
                    const uint8_t neu = uint8_t((alt & ~stilegeaendert) | (stilegewaehlt & stilegeaendert));
                    QString zeichen;
                    stilzeichenbilden(neu, zeichen);
                    if (zeichen != QString(format[c]))
                        format[c] = zeichen[0];
                }
            }
        // Must follow the assignments above, since textneumessen reads the new font and height
        // from the record.
        if (schriftgeaendert || hoehegeaendert)
            textneumessen(*text);
        // Reported after the measuring, when the frame width of the text is final.
        raumindexeintraggeaendert(i);
    }
    // The line spacing goes to the selected texts and comments under the
    // same snapshot, so that one confirmation is one undo step.
    if (zeilenabstandgeaendert && textgewaehlt)
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (speicher.objektmarkiert[i] != 1 || !eintraglebt(i) || (typ != 17 && typ != 18))
                continue;
            if (Tfliestextdaten *text = recordlesen<Tfliestextdaten>(i))
                text->zeilenabstand = zeilenabstand;
        }
    speicher.geaendert = 1;
}

// Applies the choices while the dialog stays open. The flag is set after auswahlanwenden, because
// that method would otherwise take the undo step as already open and skip the snapshot.
void TTextEigenschaften::Button1Click()
{
    auswahlanwenden();
    texteigenschaftenzustand.textuebertragen = 1;
    auswahlauswerten();
    // Redraws at once so that the user sees the result behind the open dialog; without imfenster
    // the records change but nothing is drawn here.
    if (imfenster) {
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
}

void TTextEigenschaften::BitBtn2Click() { reject(); }

// Cancel (button, Escape or closing the window) takes back every undo step
// that "&Übertragen" opened in this showing, the line-spacing steps included.
void TTextEigenschaften::reject()
{
    QDialog::reject();
    TTexteigenschaftenzustand &zustand = texteigenschaftenzustand;
    // Without a transfer nothing has been written yet, so closing the dialog is enough.
    if (zustand.textuebertragen != 1)
        return;
    for (; zustand.geoeffneteschritte > 0; --zustand.geoeffneteschritte) {
        // With the window the undo runs as its menu command, otherwise directly on the store.
        // Either way one pass takes back one counted step.
        if (imfenster)
            befehlausfuehren("Undo1");
        else
            undoausfuehren();
    }
    zustand.textuebertragen = 0;
}

void TTextEigenschaften::BitBtn3Click() { hilfethemazeigen(hilfethema); }

void TTextEigenschaften::closeEvent(QCloseEvent *ereignis)
{
    global.mausstopp = 1;
    // For a visible dialog QDialog::closeEvent calls reject(), so closing the window takes
    // transfers back just as the Cancel button does.
    QDialog::closeEvent(ereignis);
}

void texteigenschaftenzeigen()
{
    // Opens the dialog for the current selection and finishes the work after OK. If the form
    // cannot be provided or is of another class, nothing happens.
    if (!raumfenster().formbereitstellen(QStringLiteral("texteigenschaften")))
        return;
    auto *dialog = dynamic_cast<TTextEigenschaften *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    // Set before the dialog runs, since Button1Click and reject consult it to decide on drawing
    // and on the way to undo.
    dialog->imfenster = true;
    dialog->FormShow();
    const int ergebnis = formausfuehren(*dialog);
    global.mausstopp = 1;
    // On Cancel reject has already taken back what was transferred, so the selection stays and
    // nothing is applied.
    if (ergebnis != QDialog::Accepted)
        return;
    // The order matters: auswahlanwenden works on the marked entries, so the selection may be
    // cleared only afterwards. The drawing comes last and shows the changed texts without their
    // selection.
    dialog->auswahlanwenden();
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}
