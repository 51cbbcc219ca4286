/*
 * Builds two fixed-size Qt dialogs in code, one asking for the name of a new merged layer and one
 * holding project data. Each constructor publishes its object through a global pointer, and the
 * destructor withdraws it. The name dialog empties its field when shown and closes with acceptance
 * only after the name check returns no error text. The project dialog keeps its values in its edit
 * fields and has no accepting path here.
 */
#include "shell/ebenen/ebenennamendialog.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "layers/ebenennamen.h"
#include "platform/meldung.h"

// Null until a dialog is constructed and again after that dialog is destroyed, so test it before
// use. The pointer does not own the dialog.
Tplanteil_name *planteil_name = nullptr;
TVarnikdaten *Varnikdaten = nullptr;

Tplanteil_name::Tplanteil_name(QWidget *besitzer) : QDialog(besitzer)
{
    planteil_name = this;
    setObjectName(QStringLiteral("planteil_name"));
    setWindowTitle(QStringLiteral("Ebenen zusammenfassen"));
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Name für die neue Ebene: "), this));
    name_neu = new QLineEdit(this);
    name_neu->setObjectName(QStringLiteral("name_neu"));
    spalte->addWidget(name_neu);
    auto *zeile = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    zeile->addWidget(Button1);
    zeile->addWidget(Abbrechen);
    spalte->addLayout(zeile);
    // Must follow the last addition to the layout, because the size hint is computed from the
    // widgets present at this moment.
    setFixedSize(sizeHint());
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

Tplanteil_name::~Tplanteil_name()
{
    // Guards against a newer dialog: if A and then B are created, the pointer holds B, and
    // destroying A leaves it alone. Destroying B sets it to null even if A still exists.
    if (planteil_name == this)
        planteil_name = nullptr;
}

void Tplanteil_name::FormCreate()
{
    leeren = 1;
}

void Tplanteil_name::FormShow()
{
    // With leeren at 0 the field keeps its text, so a caller can preset a name; the constructor
    // leaves it at 1.
    if (leeren)
        name_neu->clear();
}

void Tplanteil_name::Button1Click()
{
    // An empty result means the name is acceptable. Otherwise the text is shown as a warning and
    // the dialog stays open with the input intact for correction.
    const QString fehler = ebenennamenfehler(name_neu->text(), 0);
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Warnung);
        name_neu->setFocus();
        return;
    }
    accept();
}

void Tplanteil_name::showEvent(QShowEvent *ereignis)
{
    // Runs before the base handler, so the field is already in its starting state when QDialog
    // processes the event.
    FormShow();
    QDialog::showEvent(ereignis);
}

namespace {

QLineEdit *feld(QWidget *eltern, const char *name, const QString &text = QString())
{
    auto *f = new QLineEdit(text, eltern);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QToolButton *knopf(QWidget *eltern, const char *name, const char *hinweis)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    // Decoded as UTF-8 because the hints contain umlauts, as in "Zurück"; object names are plain
    // ASCII, for which Latin-1 is enough.
    k->setToolTip(QString::fromUtf8(hinweis));
    k->setText(QString::fromUtf8(hinweis));
    return k;
}

} // namespace

TVarnikdaten::TVarnikdaten(QWidget *besitzer) : QDialog(besitzer)
{
    Varnikdaten = this;
    setObjectName(QStringLiteral("Varnikdaten"));
    setWindowTitle(QStringLiteral("Projektdaten"));
    auto *spalte = new QVBoxLayout(this);
    auto *rahmen = new QGroupBox(this);
    QFont fett(QStringLiteral("Arial"));
    fett.setBold(true);
    // Child widgets inherit this font, so the rows in the frame turn bold while SpeedButton1, a
    // child of the dialog itself, does not.
    rahmen->setFont(fett);
    auto *form = new QFormLayout(rahmen);
    ComboBox1 = new QComboBox(rahmen);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    SpeedButton2 = knopf(rahmen, "SpeedButton2", "Aktuelles Projekt setzen");
    auto *projekt = new QHBoxLayout;
    projekt->addWidget(ComboBox1, 1);
    projekt->addWidget(SpeedButton2);
    form->addRow(QStringLiteral("Projekt: "), projekt);
    Edit1 = feld(rahmen, "Edit1", QStringLiteral("C:\\Projekte\\Beispiel"));
    form->addRow(QStringLiteral("Pfad: "), Edit1);
    auto *linie = new QFrame(rahmen);
    linie->setFrameShape(QFrame::HLine);
    form->addRow(linie);
    Edit2 = feld(rahmen, "Edit2");
    form->addRow(QStringLiteral("Position: "), Edit2);
    Edit3 = feld(rahmen, "Edit3");
    form->addRow(QStringLiteral("Bemerkung: "), Edit3);
    Edit4 = feld(rahmen, "Edit4", QStringLiteral("01.01.2000"));
    SpeedButton3 = knopf(rahmen, "SpeedButton3", "Datum aktuell setzen");
    auto *datum = new QHBoxLayout;
    datum->addWidget(Edit4, 1);
    datum->addWidget(SpeedButton3);
    form->addRow(QStringLiteral("Datum:"), datum);
    spalte->addWidget(rahmen);
    SpeedButton1 = knopf(this, "SpeedButton1", "Zurück zum Hauptfenster");
    SpeedButton1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spalte->addWidget(SpeedButton1);
    setFixedSize(sizeHint());
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

TVarnikdaten::~TVarnikdaten()
{
    if (Varnikdaten == this)
        Varnikdaten = nullptr;
}

void TVarnikdaten::SpeedButton3Click()
{
    // The format follows the default locale, so the text can differ in order and year length from
    // the initial "01.01.2000"; code reading the field must not assume one fixed pattern.
    Edit4->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void TVarnikdaten::SpeedButton1Click()
{
    close();
}
