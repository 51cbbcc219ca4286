/*
 * Runs the modal dialog that edits hatch patterns, plus the small one that asks for a new
 * pattern's name. All edits land in one shared pattern: schraffurmusterlesen copies the controls
 * into the family of the open tab, schraffurmusterzeigen copies a family back into the controls
 * and redraws the preview. Whatever leaves a tab or a pattern must therefore read first, while
 * familie still names the old tab, and only then switch. The flag unterdrueckt is raised while
 * code sets controls, so that their signals do not write half-filled values back. Patterns live in
 * files named by display name, "()" and the installation code, and are saved on changing the
 * pattern, on creating a new one and at OK.
 */
#include "shell/stile/schraffurdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

#include "files/einstellungsdatei.h"
#include "files/registrierung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/linienstilbilder.h"
#include "render/musterbilder.h"
#include "render/schraffurraster.h"
#include "shell/stile/flaechenfuellung.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "styles/linienstile.h"
#include "styles/schraffurmuster.h"

TSchraffurdialogzustand schraffurdialogzustand;
static const Zustandsanmeldung schraffurdialoganmeldung(schraffurdialogzustand);

namespace {

constexpr int vorschaugroesse = 161;
constexpr int schraffurhilfethema = 528;
const QString vorschau100 = QStringLiteral(" Vorschau (1:100) ");
const QString vorschau1 = QStringLiteral(" Vorschau (1:1) ");

// The shared pattern, made on first need.
TMBSchraffur &geteiltesmuster()
{
    if (!schraffurmuster.geteilteschraffur)
        schraffurmuster.geteilteschraffur = schraffurerzeugen();
    return *schraffurmuster.geteilteschraffur;
}

// The tail that turns a display name into the full pattern name: with the code 12345678 it is
// "()12345678", so "Ziegel" becomes "Ziegel()12345678". anzeigename takes it off again.
QString kennzahlanhang()
{
    return QStringLiteral("()") + global.schraffurkennzahl;
}

// The display name of a full pattern name: the part before "()".
QString anzeigename(const QString &name)
{
    // The first "()" counts: "Ziegel()12345678" gives "Ziegel". A name without the brackets comes
    // back whole, so a name already shortened can be passed again.
    const qsizetype klammer = name.indexOf(QLatin1String("()"));
    return klammer < 0 ? name : name.left(klammer);
}

// The pattern of the name into the shared pattern, whole or not at all: a
// file that does not read is told to the user by name and leaves the pattern
// as it was, so that nothing read half is saved over it later.
bool musterladen(TMBSchraffur &muster, const QString &name)
{
    // Reading starts from a copy of the held pattern, not from an empty one, so whatever the
    // loader leaves alone, such as a path set earlier, carries over to the new contents.
    TMBSchraffur gelesen = muster;
    if (schraffurladen(gelesen, name)) {
        muster = gelesen;
        return true;
    }
    // The report may stay silent, as it speaks only when a damaged file is found. Callers must
    // therefore act on the false themselves, for instance by setting the list back to the pattern
    // still held.
    schraffurbeschaedigtmelden(name);
    return false;
}

// Writes the pattern; a failed write is told to the user.
bool musterspeichern(TMBSchraffur &muster)
{
    if (schraffurspeichern(muster))
        return true;
    meldungzeigen(QStringLiteral("Die Schraffur \"%1\" konnte nicht gespeichert werden.").arg(anzeigename(muster.bezeichnung)),
                  Meldungsart::Fehler);
    return false;
}

// The 161 x 161 preview: shows the picture the editor drew.
class Vorschauflaeche : public QWidget
{
public:
    // The picture belongs to the dialog, which deletes it in its destructor. This widget keeps
    // just the pointer and reads the pixels when it paints, so a new drawing needs an update() to
    // become visible.
    Vorschauflaeche(QWidget *besitzer, const QImage *bild) : QWidget(besitzer), bild_(bild)
    {
        setFixedSize(vorschaugroesse, vorschaugroesse);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        maler.drawImage(0, 0, *bild_);
    }

private:
    const QImage *bild_;
};

} // namespace

// --- "Neue Schraffur" ---------------------------------------------------------

Tschraffur_name::Tschraffur_name(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Neue Schraffur"));
    setModal(true);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Name  für neue Schraffur:"), this));
    schraffurname_neu = new QLineEdit(this);
    schraffurname_neu->setObjectName(QStringLiteral("schraffurname_neu"));
    spalte->addWidget(schraffurname_neu);
    auto *knoepfe = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    spalte->addLayout(knoepfe);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // FormCreate
    fokussieren = true;
}

void Tschraffur_name::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    FormShow();
}

void Tschraffur_name::FormShow()
{
    // Runs at each showing, since the form is kept and reused; the cursor then stands in the name
    // field and not on the button last pressed.
    if (fokussieren)
        schraffurname_neu->setFocus();
}

// The tidied name is written back into the field before the dialog closes, because neueschraffur
// reads it from there afterwards. An empty name is accepted here; the caller drops it.
void Tschraffur_name::Button1Click()
{
    QString name = schraffurname_neu->text();
    schraffurbezeichnungbereinigen(name);
    schraffurname_neu->setText(name);
    accept();
}

// --- "Schraffuren" --------------------------------------------------------------

Tschraffur_dlg::Tschraffur_dlg(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Schraffuren"));
    setModal(true);
    // A new QImage holds undefined pixels, so it is filled before the preview widget gets its
    // pointer and could paint it.
    vorschau_ = new QImage(vorschaugroesse, vorschaugroesse, QImage::Format_RGB32);
    vorschau_->fill(Qt::white);
    const auto benennen = [](QWidget *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };

    auto *haupt = new QHBoxLayout(this);
    auto *links = new QVBoxLayout;
    haupt->addLayout(links);

    auto *einstellungen = new QGroupBox(QStringLiteral(" Einstellungen "), this);
    links->addWidget(einstellungen);
    auto *es = new QVBoxLayout(einstellungen);
    auto *namenszeile = new QHBoxLayout;
    namenszeile->addWidget(new QLabel(QStringLiteral("Name:"), einstellungen));
    bezeichnung_combo = new QComboBox(einstellungen);
    benennen(bezeichnung_combo, QStringLiteral("bezeichnung_combo"));
    bezeichnung_combo->setMinimumContentsLength(24);
    namenszeile->addWidget(bezeichnung_combo, 1);
    es->addLayout(namenszeile);

    TabControl1 = new QTabBar(einstellungen);
    benennen(TabControl1, QStringLiteral("TabControl1"));
    // Tabs count from 0 and families from 1: tab 0 is "Muster 1". TabControl1Change makes up the
    // difference.
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        TabControl1->addTab(QStringLiteral("Muster %1").arg(f));
    es->addWidget(TabControl1);

    auto *richtungszeile = new QHBoxLayout;
    richtungszeile->addWidget(new QLabel(QStringLiteral("Richtung"), einstellungen));
    richtung_combo = new QComboBox(einstellungen);
    benennen(richtung_combo, QStringLiteral("richtung_combo"));
    richtung_combo->setEditable(true);
    // Offers 0, 15, 30 up to 165 degrees, twelve entries. The box is editable, so other whole
    // numbers can be typed; schraffurmusterlesen takes the text, not the position in the list.
    for (int w = 0; w <= 165; w += 15)
        richtung_combo->addItem(QString::number(w));
    richtungszeile->addWidget(richtung_combo);
    richtungszeile->addWidget(new QLabel(QStringLiteral("Grad"), einstellungen));
    richtungszeile->addStretch();
    es->addLayout(richtungszeile);

    auto *linien = new QGroupBox(QStringLiteral(" Linien "), einstellungen);
    es->addWidget(linien);
    auto *raster = new QGridLayout(linien);
    raster->addWidget(new QLabel(QStringLiteral("Abstand"), linien), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Art"), linien), 0, 3);
    raster->addWidget(new QLabel(QStringLiteral("Stift"), linien), 0, 4);
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        const QString nr = QString::number(l);
        Linie[l] = new QCheckBox(QStringLiteral("Linie ") + nr, linien);
        benennen(Linie[l], QStringLiteral("Linie") + nr);
        abstand[l] = new TFSpinEdit(linien);
        benennen(abstand[l], QStringLiteral("abstand") + nr);
        abstand[l]->setMinValue(0);
        abstand[l]->setMaxValue(1000);
        abstand[l]->setIncrement(0.5);
        abstand[l]->setPrecision(1);
        abstand[l]->setValue(5.0);
        auto *einheit = new QLabel(QStringLiteral("mm"), linien);
        einheit->setObjectName(QStringLiteral("einheit") + nr);
        Art[l] = new QComboBox(linien);
        benennen(Art[l], QStringLiteral("Art") + nr);
        Art[l]->setIconSize(QSize(linienbildbreite, linienbildhoehe));
        Stiftdicke[l] = new QComboBox(linien);
        benennen(Stiftdicke[l], QStringLiteral("Stiftdicke") + nr);
        raster->addWidget(Linie[l], l, 0);
        raster->addWidget(abstand[l], l, 1);
        raster->addWidget(einheit, l, 2);
        raster->addWidget(Art[l], l, 3);
        raster->addWidget(Stiftdicke[l], l, 4);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Linienabstände maßstabsabhängig"), einstellungen);
    benennen(CheckBox1, QStringLiteral("CheckBox1"));
    es->addWidget(CheckBox1);

    auto *codezeile = new QHBoxLayout;
    codezeile->addWidget(new QLabel(QStringLiteral("Individueller Schraffurcode:"), this));
    Edit1 = new QLineEdit(this);
    benennen(Edit1, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    codezeile->addWidget(Edit1);
    Button2 = new QPushButton(QStringLiteral("Ändern"), this);
    benennen(Button2, QStringLiteral("Button2"));
    codezeile->addWidget(Button2);
    links->addLayout(codezeile);

    auto *rechts = new QVBoxLayout;
    haupt->addLayout(rechts);
    Vorschau = new QGroupBox(QStringLiteral(" Vorschau (1:1)"), this);
    benennen(Vorschau, QStringLiteral("Vorschau"));
    auto *vs = new QVBoxLayout(Vorschau);
    vorschau_paintbox = new Vorschauflaeche(Vorschau, vorschau_);
    benennen(vorschau_paintbox, QStringLiteral("vorschau_paintbox"));
    vs->addWidget(vorschau_paintbox);
    Kombination = new QCheckBox(QStringLiteral("Muster kombiniert darstellen"), Vorschau);
    benennen(Kombination, QStringLiteral("Kombination"));
    vs->addWidget(Kombination);
    rechts->addWidget(Vorschau);

    speichern_button = new QPushButton(QStringLiteral("Schraffur erstellen"), this);
    benennen(speichern_button, QStringLiteral("speichern_button"));
    speichern_button->setToolTip(QStringLiteral("Neue Schraffur erstellen"));
    Button1 = new QPushButton(QStringLiteral("Neu aus aktueller"), this);
    benennen(Button1, QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Neue Schraffur aus aktueller Schraffur erstellen"));
    loeschen_button = new QPushButton(QStringLiteral("Schraffur löschen..."), this);
    benennen(loeschen_button, QStringLiteral("loeschen_button"));
    CheckBox2 = new QCheckBox(QStringLiteral("Mit Schraffur"), this);
    benennen(CheckBox2, QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(QStringLiteral("Objekte ohne Schraffur darstellen"));
    CheckBox2->setChecked(true);
    // Hidden until FormShow finds selected figures to which the choice can apply.
    CheckBox2->hide();
    ok_button = new QPushButton(QStringLiteral("&OK"), this);
    benennen(ok_button, QStringLiteral("ok_button"));
    ok_button->setDefault(true);
    abbrechen_button = new QPushButton(QStringLiteral("A&bbrechen"), this);
    benennen(abbrechen_button, QStringLiteral("abbrechen_button"));
    hilfe_button = new QPushButton(QStringLiteral("&Hilfe"), this);
    benennen(hilfe_button, QStringLiteral("hilfe_button"));
    for (QWidget *w : std::initializer_list<QWidget *>{speichern_button, Button1, loeschen_button, CheckBox2})
        rechts->addWidget(w);
    rechts->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{ok_button, abbrechen_button, hilfe_button})
        rechts->addWidget(w);

    FileListBox1 = new QListWidget(this);
    benennen(FileListBox1, QStringLiteral("FileListBox1"));
    FileListBox1->hide();

    // The signals are connected after the controls have got their first values, so building the
    // dialog calls no handler. "activated" comes from a choice by the user alone: code that moves
    // the selection does not set off the saving and loading in bezeichnung_comboClick.
    connect(bezeichnung_combo, &QComboBox::activated, this, [this] { bezeichnung_comboClick(); });
    connect(bezeichnung_combo, &QComboBox::currentTextChanged, this, [this] { bezeichnung_comboChange(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int neu) { TabControl1Change(neu); });
    connect(richtung_combo, &QComboBox::activated, this, [this] { Linie1Click(); });
    connect(richtung_combo->lineEdit(), &QLineEdit::editingFinished, this, [this] { Linie1Click(); });
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        connect(Linie[l], &QCheckBox::toggled, this, [this] { Linie1Click(); });
        // The spacing is taken when it is stepped or left, not at each typed character.
        connect(abstand[l], &TFSpinEdit::OnUpDownClick, this, [this] { Linie1Click(); });
        connect(abstand[l], &TFSpinEdit::editingFinished, this, [this] { Linie1Click(); });
        connect(Art[l], &QComboBox::currentIndexChanged, this, [this] { Linie1Click(); });
        connect(Stiftdicke[l], &QComboBox::currentIndexChanged, this, [this] { Linie1Click(); });
    }
    // "clicked" and not "toggled": schraffurmusterzeigen also sets this box, and a handler running
    // then would multiply all spacings by 100 once more.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Kombination, &QCheckBox::toggled, this, [this] { KombinationClick(); });
    connect(speichern_button, &QPushButton::clicked, this, [this] { speichern_buttonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { this->Button1Click(); });
    connect(loeschen_button, &QPushButton::clicked, this, [this] { loeschen_buttonClick(); });
    connect(ok_button, &QPushButton::clicked, this, [this] { ok_buttonClick(); });
    connect(abbrechen_button, &QPushButton::clicked, this, [this] { abbrechen_buttonClick(); });
    connect(hilfe_button, &QPushButton::clicked, this, [this] { hilfe_buttonClick(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { this->Button2Click(); });

    // Last, because it fills lists and shows a pattern, which needs all controls to exist. The
    // handlers are connected by now, so the steps inside rely on unterdrueckt and on signal
    // blockers.
    FormCreate();
}

Tschraffur_dlg::~Tschraffur_dlg()
{
    delete vorschau_;
}

const QImage &Tschraffur_dlg::vorschaubild() const
{
    return *vorschau_;
}

// Fills the line-style list of each line. It runs at creation and again at each showing, so that
// the entries follow the main window's list as it stands then.
void Tschraffur_dlg::artlistenfuellen()
{
    // The entries and pictures of the main window's full line-style list
    // ("Linienstil ändern"; the line panel's list holds only the offered styles).
    const auto *quelle = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox13"));
    const bool kopieren = quelle && quelle->count() > 0;
    QList<QIcon> bilder;
    // Without a filled list to copy, the pictures are drawn here, once for all lines, and the
    // entries carry no text.
    if (!kopieren)
        for (int p = 0; p < linienstillistenlaenge; ++p)
            bilder << QIcon(QPixmap::fromImage(linienstilbildzeichnen(listenpositionzulinienstil(p))));
    // The former value is put back instead of false, so a caller that has already raised the flag
    // keeps it raised.
    const bool vorher = unterdrueckt;
    unterdrueckt = true;
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        // Clearing a combo box loses its selection, and the first entry added to an empty one
        // becomes current. The position is therefore noted before and set again after refilling.
        const int position = Art[l]->currentIndex();
        Art[l]->clear();
        if (kopieren)
            for (int i = 0; i < quelle->count(); ++i)
                Art[l]->addItem(quelle->itemIcon(i), quelle->itemText(i));
        else
            for (const QIcon &bild : bilder)
                Art[l]->addItem(bild, QString());
        Art[l]->setCurrentIndex(position);
    }
    unterdrueckt = vorher;
}

// The order matters. Filling the pattern list ends with showing a pattern, which selects entries
// in the style lists, so these come first; the ini path is set in the shared pattern before
// anything is loaded into it.
void Tschraffur_dlg::FormCreate()
{
    artlistenfuellen();
    TMBSchraffur &muster = geteiltesmuster();
    schraffurinipfadsetzen(muster, QDir(global.programmpfad).filePath(QStringLiteral("schraffur.ini")));
    schraffurlistefuellen(*this);
}

void Tschraffur_dlg::FormShow()
{
    // "Mit Schraffur" decides at OK for selected figures; an information
    // dialog assigns itself.
    const bool auswahl = speicher.auswahlvorhanden != 0 && global.infodialogaktiv == 0;
    // The third, partial state is offered only with a selection and is the starting state, so that
    // OK without touching the box passes on neither yes nor no; see ok_buttonClick.
    CheckBox2->setTristate(auswahl);
    if (auswahl)
        CheckBox2->setCheckState(Qt::PartiallyChecked);
    CheckBox2->setVisible(auswahl);

    {
        const QSignalBlocker sperre(Edit1);
        Edit1->setText(global.schraffurkennzahl);
    }
    Edit1->setReadOnly(true);
    Button2->setText(QStringLiteral("Ändern"));
    // Called by hand, since the blocker above kept textChanged from reaching it.
    Edit1Change();

    // The scale of the active part, if its number lies in 1 to planteilmaximum and its scale is
    // not 0; otherwise the general scale. Part number 0, for example, gives 0.0 here and so
    // global.massstab. The preview draws with the result.
    const double ebene = global.aktiverplanteil >= 1 && global.aktiverplanteil <= planteilmaximum
                             ? global.planteilmassstab[global.aktiverplanteil]
                             : 0.0;
    planteilmassstab = ebene != 0.0 ? ebene : global.massstab;
    ok_button->setFocus();
    // Set by hand together with the tab below. The tab signal is suppressed, because its handler
    // would first read the controls of the last session into the shared pattern.
    familie = 1;

    unterdrueckt = true;
    const auto *stifte = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox9"));
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        Stiftdicke[l]->clear();
        if (stifte)
            for (int i = 0; i < stifte->count(); ++i)
                Stiftdicke[l]->addItem(stifte->itemText(i));
        // Preselects the third pen, or the last one in a shorter list: two entries give position
        // 1, an empty list gives -1, which is no selection.
        Stiftdicke[l]->setCurrentIndex(std::min(2, Stiftdicke[l]->count() - 1));
    }
    TabControl1->setCurrentIndex(0);
    unterdrueckt = false;
    artlistenfuellen();

    TMBSchraffur &muster = geteiltesmuster();
    // The first showing fills the list and loads the default pattern, unless the pattern is lent
    // out. In the other cases the held pattern stays chosen and is read again from its file, which
    // also drops changes left in memory by a cancelled session.
    if (schraffurdialogzustand.listegefuellt == 0 && schraffurmuster.schraffurausgeliehen == 0) {
        schraffurlistefuellen(*this);
        schraffurdialogzustand.listegefuellt = 1;
    } else {
        // An information dialog may have loaded its figure's pattern.
        musterladen(muster, muster.bezeichnung);
        const QSignalBlocker sperre(bezeichnung_combo);
        // A pattern that is not in the list gives -1 and leaves the box empty, while its contents
        // are still shown.
        bezeichnung_combo->setCurrentIndex(bezeichnung_combo->findText(anzeigename(muster.bezeichnung)));
    }
    schraffurmusterzeigen(1, true);
    Kombination->setChecked(true);
}

// Rebuilds the list of names, selects the default entry and loads its pattern into the shared one,
// replacing what was held there. Changes not yet saved must be written before this is called.
void schraffurlistefuellen(Tschraffur_dlg &d)
{
    d.bezeichnung_comboChange();
    // The pattern list: the file names less code and extension, sorted.
    const QStringList namen = schraffurlistennamen();
    {
        const QSignalBlocker sperre(d.bezeichnung_combo);
        d.bezeichnung_combo->clear();
        d.bezeichnung_combo->addItems(namen);
        d.bezeichnung_combo->setCurrentIndex(namen.isEmpty() ? -1 : 0);
        // The default is a position in the sorted list, not a name: 3 selects the fourth entry.
        // With no ini file it is 0, and a number outside the list leaves the first entry selected.
        int standard = 0;
        const QString ini = inipfadermitteln();
        if (!ini.isEmpty() && QFile::exists(ini))
            standard = IniDatei(ini).ganzzahllesen(QStringLiteral("Schraffuren"), QStringLiteral("Standard"), 0);
        if (standard >= 0 && standard < d.bezeichnung_combo->count())
            d.bezeichnung_combo->setCurrentIndex(standard);
        d.standardposition = standard;
    }
    if (!d.bezeichnung_combo->currentText().isEmpty() &&
        !musterladen(geteiltesmuster(), d.bezeichnung_combo->currentText() + kennzahlanhang())) {
        // The list shows the pattern still held.
        const QSignalBlocker sperre(d.bezeichnung_combo);
        d.bezeichnung_combo->setCurrentIndex(
            d.bezeichnung_combo->findText(anzeigename(geteiltesmuster().bezeichnung)));
    }
    d.unterdrueckt = true;
    d.TabControl1->setCurrentIndex(0);
    d.unterdrueckt = false;
    d.schraffurmusterzeigen(1, true);
}

void Tschraffur_dlg::bezeichnung_comboChange()
{
    // The hidden file list: the pattern files of the standard folder.
    FileListBox1->clear();
    // An empty path would make QDir list the current directory; the hidden list stays empty
    // instead.
    if (global.schraffurstandardpfad.isEmpty())
        return;
    const QDir ordner(global.schraffurstandardpfad);
    const QStringList dateien = ordner.entryList({QStringLiteral("*.zsc")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &datei : dateien)
        if (datei.endsWith(QLatin1String(".zsc"), Qt::CaseInsensitive))
            FileListBox1->addItem(datei);
}

// When this runs the box already shows the new name, while the shared pattern and familie still
// belong to the old one. Hence the order: read the controls, save under the pattern's own name,
// then load the chosen one over it.
void Tschraffur_dlg::bezeichnung_comboClick()
{
    TMBSchraffur &muster = geteiltesmuster();
    // The pattern left keeps what was changed on its current tab.
    schraffurmusterlesen(familie);
    // A pattern with no name, or with the name a newly made one starts with, has never been loaded
    // or named, so it is not written to a file.
    if (!anzeigename(muster.bezeichnung).isEmpty() && muster.bezeichnung != TMBSchraffur().bezeichnung)
        musterspeichern(muster);
    if (!musterladen(muster, bezeichnung_combo->currentText() + kennzahlanhang())) {
        // The list goes back to the pattern still shown.
        const QSignalBlocker sperre(bezeichnung_combo);
        bezeichnung_combo->setCurrentIndex(bezeichnung_combo->findText(anzeigename(muster.bezeichnung)));
    }
    unterdrueckt = true;
    TabControl1->setCurrentIndex(0);
    unterdrueckt = false;
    familie = 1;
    // All line controls are enabled and disabled together, so the first check box tells whether
    // the pattern is locked, and that state is carried on.
    schraffurmusterzeigen(1, Linie[1]->isEnabled());
}

void Tschraffur_dlg::TabControl1Change(int neu)
{
    if (unterdrueckt)
        return;
    // familie still names the tab being left, so its controls are stored there before the number
    // moves on. The new tab 1 then gives family 2, and the -1 of a bar without a current tab is
    // raised to family 1.
    schraffurmusterlesen(familie);
    familie = std::clamp(neu + 1, 1, schraffurfamilienanzahl);
    schraffurmusterzeigen(familie, Linie[1]->isEnabled());
}

// Serves the direction and all line controls alike: any change reads the whole family again and
// redraws the preview. Nothing is written to a file here.
void Tschraffur_dlg::Linie1Click()
{
    if (unterdrueckt)
        return;
    schraffurmusterlesen(familie);
    vorschauzeichnen();
}

void Tschraffur_dlg::CheckBox1Click()
{
    if (unterdrueckt)
        return;
    // Values typed but not yet taken must be in the pattern before it is scaled; otherwise showing
    // it again below would overwrite them with the old ones.
    schraffurmusterlesen(familie);
    TMBSchraffur &muster = geteiltesmuster();
    if (CheckBox1->isChecked()) {
        Vorschau->setTitle(vorschau100);
        muster.masstab = 1;
        // Scales the spacings of all families, not just the open one, since the scale flag holds
        // for the whole pattern. A spacing of 5 becomes 500, and unchecking the box brings it back
        // to 5.
        schraffurabstaendeskalieren(100.0);
    } else {
        Vorschau->setTitle(vorschau1);
        muster.masstab = 0;
        schraffurabstaendeskalieren(0.01);
    }
    schraffurmusterzeigen(familie, Linie[1]->isEnabled());
}

void Tschraffur_dlg::KombinationClick()
{
    vorschauzeichnen();
}

// Copies family f into the controls and redraws the preview; freigeben decides whether they can be
// edited. It does not change familie, so callers set that themselves, or the next read goes to
// another family.
void Tschraffur_dlg::schraffurmusterzeigen(int f, bool freigeben)
{
    f = std::clamp(f, 1, schraffurfamilienanzahl);
    const TMBSchraffur &muster = geteiltesmuster();
    const Schraffurfamilie &familie_ = muster.muster[f];
    const bool vorher = unterdrueckt;
    unterdrueckt = true;
    {
        const QSignalBlocker sperre(CheckBox1);
        CheckBox1->setChecked(muster.masstab == 1);
    }
    Vorschau->setTitle(muster.masstab == 1 ? vorschau100 : vorschau1);
    richtung_combo->setEditText(QString::number(familie_.richtung));
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        const Schraffurlinie &linie = familie_.linien[l];
        Linie[l]->setChecked(linie.aktiv == 1);
        // Written as text with up to 15 digits, so a stored 2.25 is shown as such and not rounded
        // to the field's one decimal.
        abstand[l]->setText(QString::number(linie.abstand, 'g', 15));
        // The pattern counts line styles from 0, the style table from 1: a stored 0 means style 1,
        // whose place in the list is then looked up. schraffurmusterlesen goes the other way and
        // takes the 1 off again.
        Art[l]->setCurrentIndex(linienstilzulistenposition(int16_t(linie.art + 1)));
        // A pen beyond the list shows the last entry. With an empty list this is -1, no selection,
        // and the reading side then leaves the stored pen alone.
        Stiftdicke[l]->setCurrentIndex(std::min<int>(linie.stiftdicke, Stiftdicke[l]->count() - 1));
        for (QWidget *w : std::initializer_list<QWidget *>{Linie[l], abstand[l], Art[l], Stiftdicke[l]})
            w->setEnabled(freigeben);
    }
    richtung_combo->setEnabled(freigeben);
    CheckBox1->setEnabled(freigeben);
    unterdrueckt = vorher;
    vorschauzeichnen();
}

// The counterpart of schraffurmusterzeigen: takes the controls into family f of the shared pattern
// in memory. 0 counts as family 1; other numbers outside the range change nothing.
void Tschraffur_dlg::schraffurmusterlesen(int f)
{
    if (f == 0)
        f = 1;
    if (f < 1 || f > schraffurfamilienanzahl)
        return;
    Schraffurfamilie &familie_ = geteiltesmuster().muster[f];
    // A direction that is no whole number keeps the one stored.
    int32_t richtung = 0;
    if (textzuganzzahlversuchen(richtung_combo->currentText().trimmed(), richtung))
        familie_.richtung = richtung;
    const bool vorher = unterdrueckt;
    // Evaluating a spacing field can touch the field itself. Should that raise a signal,
    // Linie1Click must not start a second read in the middle of this one.
    unterdrueckt = true;
    for (int l = 1; l <= schraffurlinienanzahl; ++l) {
        Schraffurlinie &linie = familie_.linien[l];
        linie.aktiv = Linie[l]->isChecked() ? 1 : 0;
        spinfeldauswerten(abstand[l], 0, 1000);
        linie.abstand = std::clamp<double>(abstand[l]->Value(), 0.0, 1000.0);
        // Without a selection the stored style stays. Otherwise the list position is turned into a
        // style number and lowered by 1, so style 1 is stored as 0; the clamp keeps the result
        // within the one byte it has.
        if (Art[l]->currentIndex() >= 0)
            linie.art = uint8_t(std::clamp<int>(listenpositionzulinienstil(Art[l]->currentIndex()) - 1, 0, 255));
        if (Stiftdicke[l]->currentIndex() >= 0)
            linie.stiftdicke = uint8_t(std::clamp(Stiftdicke[l]->currentIndex(), 0, 255));
    }
    unterdrueckt = vorher;
}

void schraffurabstaendeskalieren(double faktor)
{
    // Written as a negated comparison so that NaN is caught as well as 0 and negative factors.
    // Infinity is caught by the second test. All of these become 1.0, which leaves the spacings as
    // they are.
    if (!(faktor > 0.0) || !std::isfinite(faktor))
        faktor = 1.0;
    TMBSchraffur &muster = geteiltesmuster();
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        for (int l = 1; l <= schraffurlinienanzahl; ++l)
            muster.muster[f].linien[l].abstand *= faktor;
}

void Tschraffur_dlg::vorschauzeichnen()
{
    schraffurvorschauzeichnen(*this, geteiltesmuster());
}

void schraffurvorschauzeichnen(Tschraffur_dlg &d, const TMBSchraffur &muster)
{
    // vorschaubild() hands out a const reference for callers that only look. The picture itself
    // was created non-const, and the preview widget points to this same object, so drawing into it
    // is what the next paint shows.
    QImage &bild = const_cast<QImage &>(d.vorschaubild());
    const int w = bild.width(), h = bild.height();
    bild.fill(Qt::white);
    {
        // The block ends this painter before the canvas below opens on the same picture, as a
        // QImage takes one painter at a time. The frame is drawn with w - 1 because drawRect
        // reaches one pixel further with its pen: 160 touches the last column of 161.
        QPainter maler(&bild);
        maler.setPen(Qt::black);
        maler.drawRect(0, 0, w - 1, h - 1);
    }
    {
        // The renderer's state this drawing borrows, given back afterwards.
        const Leihgabe zoom(global.zoomfaktor, 0.125);
        const Leihgabe stifte(global.stiftfarbenanzeigen, uint8_t(1));
        const Leihgabe bildmassstab(bildaufbau.bildmassstab, 0.2);
        const Leihgabe figurmassstab(bildaufbau.figurmassstab, d.planteilmassstab);
        const Leihgabe breite(darstellbarkeit.bildbreite, w), hoehe(darstellbarkeit.bildhoehe, h);
        // 0 draws all families together; otherwise the number of the open tab limits the drawing
        // to that family.
        const Leihgabe nurfamilie(schraffurraster.nurfamilie, d.Kombination->isChecked() ? 0 : d.familie);
        const Vorschaurechteck polygon(0, 0, w, h);
        Leinwandbild leinwand(&bild);
        schraffurzeichnen(leinwand, muster, 0, 0, w, h, 5, 0x000000);
    }
    d.vorschau_paintbox->update();
}

// Makes a new pattern out of the shared one. With ruecksetzen it starts from reset contents;
// without, the present contents are kept and only the name changes, which yields a copy.
void Tschraffur_dlg::neueschraffur(bool ruecksetzen)
{
    TMBSchraffur &muster = geteiltesmuster();
    // The shared pattern is about to take the new name, so the present one is read from the
    // controls and saved first. This happens even if the name dialog is then cancelled.
    if (!bezeichnung_combo->currentText().isEmpty()) {
        schraffurmusterlesen(familie);
        musterspeichern(muster);
    }
    Tschraffur_name *namedialog = schraffurnamedialog();
    if (!namedialog)
        return;
    namedialog->schraffurname_neu->clear();
    if (formausfuehren(*namedialog) != QDialog::Accepted)
        return;
    const QString name = namedialog->schraffurname_neu->text().trimmed();
    if (name.isEmpty())
        return;
    // The name becomes a file name in the hatch folder, and "()" starts the
    // installation code there.
    if (!schraffurnameerlaubt(name) || name.contains(QLatin1String("()"))) {
        meldungzeigen(QStringLiteral("\"%1\" ist als Name einer Schraffur nicht zulässig.").arg(name),
                      Meldungsart::Fehler);
        return;
    }
    // An existing pattern is not overwritten (nor deleted again by "Abbrechen").
    if (bezeichnung_combo->findText(name, Qt::MatchFixedString) >= 0 ||
        QFile::exists(QDir(global.schraffurstandardpfad).filePath(name + kennzahlanhang() + QStringLiteral(".ZSC")))) {
        meldungzeigen(QStringLiteral("Eine Schraffur mit dem Namen \"%1\" gibt es bereits.").arg(name),
                      Meldungsart::Fehler);
        return;
    }
    if (ruecksetzen)
        schraffurruecksetzen(muster, name);
    else
        schraffurbezeichnungsetzen(muster, name);
    if (!musterspeichern(muster))
        return;
    {
        const QSignalBlocker sperre(bezeichnung_combo);
        // Finds the first entry that does not sort before the name, ignoring case, so the list
        // stays ordered without being rebuilt: "Kies" goes between "Beton" and "Ziegel" at
        // position 1.
        int position = 0;
        while (position < bezeichnung_combo->count() &&
               bezeichnung_combo->itemText(position).compare(name, Qt::CaseInsensitive) < 0)
            ++position;
        bezeichnung_combo->insertItem(position, name);
        bezeichnung_combo->setCurrentIndex(position);
    }
    bezeichnung_comboChange();
    familie = 1;
    unterdrueckt = true;
    TabControl1->setCurrentIndex(0);
    unterdrueckt = false;
    schraffurmusterzeigen(1, true);
    // Until OK the new pattern is provisional: its file already exists, and abbrechen_buttonClick
    // uses this mark and the name to find and delete it.
    schraffurdialogzustand.neueschraffur = 1;
    schraffurdialogzustand.neueschraffurname = name;
}

void Tschraffur_dlg::speichern_buttonClick()
{
    neueschraffur(true);
}

void Tschraffur_dlg::Button1Click()
{
    neueschraffur(false);
}

void Tschraffur_dlg::loeschen_buttonClick()
{
    const QString name = bezeichnung_combo->currentText();
    if (name.isEmpty())
        return;
    // Standard patterns are known by their name alone. The lock does not apply while a new pattern
    // is pending, so cancelling can remove one whose name contains these words.
    if (schraffurdialogzustand.neueschraffur == 0 && name.contains(QLatin1String("Windows-Standard"))) {
        meldungzeigen(QStringLiteral("Standard-Schraffuren können nicht gelöscht werden"));
        return;
    }
    if (meldungzeigen(QStringLiteral("Soll die aktuelle Schraffur wirklich gelöscht werden?"), Meldungsart::Frage,
                      KnopfJa | KnopfNein) != KnopfJa)
        return;
    TMBSchraffur &muster = geteiltesmuster();
    schraffurloeschen(muster, name);
    {
        // Taking the entry out changes the current text more than once. The signals are held back,
        // and the file list is refreshed once below, after the selection has settled.
        const QSignalBlocker sperre(bezeichnung_combo);
        const int position = bezeichnung_combo->findText(name);
        if (position >= 0) {
            // The entry goes with its selection; the first one is chosen then.
            bezeichnung_combo->setCurrentIndex(-1);
            bezeichnung_combo->removeItem(position);
        }
        if (bezeichnung_combo->currentIndex() < 0 && bezeichnung_combo->count() > 0)
            bezeichnung_combo->setCurrentIndex(0);
    }
    if (!bezeichnung_combo->currentText().isEmpty())
        musterladen(muster, bezeichnung_combo->currentText() + kennzahlanhang());
    unterdrueckt = true;
    TabControl1->setCurrentIndex(0);
    unterdrueckt = false;
    bezeichnung_comboChange();
    familie = 1;
    const int gewaehlt = bezeichnung_combo->currentIndex();
    // The first six entries, positions 0 to 5, are shown with their controls disabled; position 6
    // onwards, or no selection at all, leaves them open for editing.
    schraffurmusterzeigen(1, !(gewaehlt >= 0 && gewaehlt <= 5));
    schraffurdialogzustand.neueschraffur = 0;
}

void Tschraffur_dlg::ok_buttonClick()
{
    TMBSchraffur &muster = geteiltesmuster();
    schraffurmusterlesen(familie);
    musterspeichern(muster);
    // The new pattern is now kept, so a later "Abbrechen" has nothing to take back.
    schraffurdialogzustand.neueschraffur = 0;
    if (speicher.auswahlvorhanden != 0 && global.infodialogaktiv == 0) {
        // The figures are given the full name, since that is what the pattern files go by. The
        // code is added only when the name does not carry one yet.
        attributzuweisung.schraffurmuster =
            muster.bezeichnung.contains(QLatin1String("()")) ? muster.bezeichnung : muster.bezeichnung + kennzahlanhang();
        // Passes the box on as a number: -1 when it is not offered, 2 for the undecided state, 1
        // for with hatch, 0 for without. schraffurzuweisen takes no arguments, so both fields must
        // be set before it is called.
        if (CheckBox2->isHidden())
            attributzuweisung.mitschraffur = -1;
        else
            attributzuweisung.mitschraffur = CheckBox2->checkState() == Qt::PartiallyChecked ? 2
                                             : CheckBox2->isChecked()                      ? 1
                                                                                           : 0;
        schraffurzuweisen();
    }
    schraffurlistefuellen();
    CheckBox2->hide();
    accept();
}

// A pattern created in this session is selected by name and sent through the normal delete,
// including its question to the user; answering no keeps the file. Other changes to the shared
// pattern stay in memory until it is loaded again.
void Tschraffur_dlg::abbrechen_buttonClick()
{
    if (schraffurdialogzustand.neueschraffur != 0) {
        const QSignalBlocker sperre(bezeichnung_combo);
        bezeichnung_combo->setCurrentIndex(bezeichnung_combo->findText(schraffurdialogzustand.neueschraffurname));
        loeschen_buttonClick();
    }
    // Named with its class on purpose: the dialog's own reject() leads back here and would never
    // end.
    QDialog::reject();
}

// Escape and the window's close button arrive at reject(), not at the button, so they are sent the
// same way and a pending new pattern is dealt with there too.
void Tschraffur_dlg::reject()
{
    abbrechen_buttonClick();
}

void Tschraffur_dlg::hilfe_buttonClick()
{
    hilfethemazeigen(schraffurhilfethema);
}

void Tschraffur_dlg::Edit1Change()
{
    // The button works only with exactly 8 characters; whether they are digits is checked when it
    // is pressed.
    Button2->setEnabled(Edit1->text().size() == 8);
}

// One button with two steps: the first press unlocks the field, the second checks and applies the
// code. A code that fails the check leaves the field open, so it can be corrected and confirmed
// again.
void Tschraffur_dlg::Button2Click()
{
    if (Edit1->isReadOnly()) {
        Button2->setText(QStringLiteral("OK (Erfordert Neustart)"));
        Edit1->setReadOnly(false);
        return;
    }
    const QString kennzahl = Edit1->text();
    // The code is part of every pattern's file name and is read back as a
    // whole number at start-up.
    if (!schraffurkennzahlgueltig(kennzahl)) {
        meldungzeigen(QStringLiteral("Der Schraffurcode muss aus 8 Ziffern bestehen."), Meldungsart::Fehler);
        return;
    }
    Button2->setText(QStringLiteral("Ändern"));
    Edit1->setReadOnly(true);
    // The code is stored before anything else changes. If that fails, the code in use and the file
    // names stay as they were, and the two still match.
    if (!schraffurkennzahlschreiben(kennzahl)) {
        meldungzeigen(QStringLiteral("Der Schraffurcode konnte nicht gespeichert werden."), Meldungsart::Fehler);
        return;
    }
    global.schraffurkennzahl = kennzahl;
    // The pattern files of the standard folder take the new code; a file
    // that already has the new name is never replaced.
    const QStringList uebrig = schraffurdateienumbenennen(kennzahl);
    // Shown before the restart, as the list of files that kept their old names would be gone
    // afterwards.
    if (!uebrig.isEmpty())
        meldungzeigen(QStringLiteral("Diese Schraffurdateien behalten ihren Namen, weil es die neue Datei schon gibt "
                                     "oder sie nicht umbenannt werden konnten:\n") +
                          uebrig.join(QLatin1Char('\n')),
                      Meldungsart::Warnung);
    meldewege().fenster->neustarten();
}

// Stays silent when no damaged file is found under the name; a load can fail without a message
// from here.
void schraffurbeschaedigtmelden(const QString &name)
{
    const QString datei = schraffurdateibeschaedigt(name);
    if (!datei.isEmpty())
        meldungzeigen(QStringLiteral("Die Schraffurdatei \"%1\" ist beschädigt und kann nicht gelesen werden.").arg(datei),
                      Meldungsart::Fehler);
}

// --- The forms and the commands ---------------------------------------------------

Tschraffur_dlg *schraffurdialog()
{
    // Null when the form is not found or is of another type, since dynamic_cast passes a null
    // pointer through. Callers have to test for it.
    return dynamic_cast<Tschraffur_dlg *>(formsuchen(QStringLiteral("schraffur_dlg")));
}

Tschraffur_name *schraffurnamedialog()
{
    return dynamic_cast<Tschraffur_name *>(formsuchen(QStringLiteral("schraffur_name")));
}

// Prepares the dialog before it is run, so lists, tab and preview are set when it appears. False
// means cancelled or that there is no such form; the two commands below need no distinction and
// ignore it.
bool schraffurdialogzeigen()
{
    Tschraffur_dlg *dialog = schraffurdialog();
    if (!dialog)
        return false;
    dialog->FormShow();
    return formausfuehren(*dialog) == QDialog::Accepted;
}

void Schraffur1Click()
{
    schraffurdialogzeigen();
}

void schraffurlistboxDblClick()
{
    schraffurdialogzeigen();
}
