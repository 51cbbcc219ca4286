/*
 * Converts a whole folder of foreign or older drawings and symbols into .ZEZ drawings or .ZES
 * symbols. The two folders live in dateikonverterzustand, outside the dialog, so a new dialog
 * starts with them. Each change of folder or format goes through konvertercheck, which decides
 * whether the batch can start. Button1Click then sends each listed file through the program's one
 * current drawing: empty it, let lesen fill it, write it out. The drawing open before is therefore
 * replaced, and files that fail are collected and reported at the end.
 */
#include "shell/austausch/dateikonverter.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/cadimport.h"
#include "exchange/dvglesen.h"
#include "exchange/mbalesen.h"
#include "exchange/vvglesen.h"
#include "files/formhilfen.h"
#include "files/plandatei.h"
#include "files/symboldatei.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bemassung/masse.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/raumfenster.h"

TDateikonverterzustand dateikonverterzustand;
// Has to stay below dateikonverterzustand: objects in one file are initialised in the order of
// their definition.
static const Zustandsanmeldung dateikonverteranmeldung(dateikonverterzustand);

namespace {

struct Quelle
{
    const char *text, *maske;
};
// The row number is the radio index and also the case in lesen, and rows from 4 on are treated as
// symbols, so a new format needs all three adjusted. Button1Click cuts four characters off each
// name, which requires extensions of three letters.
constexpr Quelle quellen[7] = {
    {"DVG-Zeichnungen", "*.dvg"}, {"VVG-Zeichnungen", "*.vvg"}, {"MBA-Zeichnungen", "*.mba"},
    {"PLA-Zeichnungen", "*.pla"}, {"SY2-Symbole", "*.SY2"},     {"DET-Symbole", "*.DET"},
    {"DXF-Symbole", "*.DXF"},
};

// Reads one file into the emptied drawing; false when its reader refused it.
bool lesen(int art, const QString &quelle, double dxfmassstab, double &symbolmassstab)
{
    // Only the symbol cases set symbolmassstab; drawings leave the caller's 0.
    switch (art) {
    case 0: return dvgzeichnunglesen(quelle, true);
    case 1: return vvgzeichnunglesen(quelle, true);
    case 2: return ReadMbaDrawing(quelle).ergebnis == Mbaergebnis::gelesen;
    case 3:
        pladateilesen(quelle);
        // The outcome is read from flags in plandatei. A partly read plan counts as refused too,
        // so no incomplete drawing reaches the target folder.
        return !plandatei.ladenverworfen && !plandatei.dateiunlesbar && plandatei.teilgelesen.isEmpty();
    case 4:
        if (!sy2symbollesen(quelle, true))
            return false;
        // The symbol's scale is picked up from the shared dvglesen state after the reading.
        symbolmassstab = dvglesen.symbolmassstab;
        return true;
    case 5: {
        symboldatei.oeffnendateiname = quelle;
        Meldungsskript still; // the batch lists the file itself
        if (!symboldateilesen())
            return false;
        symbolmassstab = symboldatei.symbolmassstab;
        return true;
    }
    default: {
        // For DXF the scale is the one entered in the dialog, not one taken from the file.
        symbolmassstab = dxfmassstab;
        // Switches batch mode on for the import and resets it in the destructor, so the flags are
        // also cleared when cadimportieren throws and Button1Click catches the exception.
        struct Stapel
        {
            Stapel() { cadimport.stapelkonvertierung = 1; }
            ~Stapel()
            {
                cadimport.stapelkonvertierung = 0;
                plandatei.einfuegemodus = 0;
            }
        };
        Cadergebnis e;
        {
            // The inner block ends batch mode before the selection below is made, which is why the
            // result is declared outside it.
            const Stapel stapel;
            e = cadimportieren(quelle);
        }
        if (!e.gelesen)
            return false;
        planteilauswaehlen(global.aktiverplanteil, false);
        auswahlauswerten();
        return true;
    }
    }
}

} // namespace

TDateikonverter::TDateikonverter(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("Dateikonverter"));
    setWindowTitle(QStringLiteral("Dateien konvertieren"));
    auto *haupt = new QVBoxLayout(this);
    auto *oben = new QHBoxLayout;
    QStringList texte;
    for (const Quelle &q : quellen)
        texte << QString::fromLatin1(q.text);
    RadioGroup1 = new Radiogruppe(QStringLiteral("Quellformat"), texte, 1, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    oben->addWidget(RadioGroup1);
    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    oben->addWidget(FileListBox1, 1);
    haupt->addLayout(oben);
    auto *ordner = new QGridLayout;
    ordner->addWidget(new QLabel(QStringLiteral("Quellverzeichnis:"), this), 0, 0);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Read-only like Edit2: a folder changes only through its button, which keeps the text and
    // dateikonverterzustand in step.
    Edit1->setReadOnly(true);
    ordner->addWidget(Edit1, 0, 1);
    Button2 = new QPushButton(QStringLiteral("Ändern..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    ordner->addWidget(Button2, 0, 2);
    ordner->addWidget(new QLabel(QStringLiteral("Zielverzeichnis:"), this), 1, 0);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    ordner->addWidget(Edit2, 1, 1);
    Button3 = new QPushButton(QStringLiteral("Ändern..."), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    ordner->addWidget(Button3, 1, 2);
    haupt->addLayout(ordner);
    auto *status = new QGroupBox(QStringLiteral("Status"), this);
    auto *sl = new QVBoxLayout(status);
    Label3 = new QLabel(status);
    Label3->setObjectName(QStringLiteral("Label3"));
    sl->addWidget(Label3);
    sl->addWidget(new QLabel(QStringLiteral("wird konvertiert nach:"), status));
    Label4 = new QLabel(status);
    Label4->setObjectName(QStringLiteral("Label4"));
    sl->addWidget(Label4);
    haupt->addWidget(status);
    auto *unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("DXF-Symbole M 1:"), this));
    FSpinEdit1 = new TFSpinEdit(this);
    FSpinEdit1->setObjectName(QStringLiteral("FSpinEdit1"));
    FSpinEdit1->setMinValue(1);
    FSpinEdit1->setMaxValue(100000000);
    FSpinEdit1->setPrecision(0);
    FSpinEdit1->setValue(1);
    unten->addWidget(FSpinEdit1);
    unten->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Konvertieren"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    Button4 = new QPushButton(QStringLiteral("Schließen"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    unten->addWidget(Button1);
    unten->addWidget(Button4);
    haupt->addLayout(unten);
    RadioGroup1->itemindexsetzen(0);
    connect(RadioGroup1, &Radiogruppe::geklickt, this, [this] { RadioGroup1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::accept);
    Edit1->setText(dateikonverterzustand.quellverzeichnis);
    Edit2->setText(dateikonverterzustand.zielverzeichnis);
    dateilistefuellen();
    konvertercheck();
}

// Rebuilds the list from the source folder and the chosen format. Without a folder it stays empty,
// which in turn keeps the convert button disabled.
void TDateikonverter::dateilistefuellen()
{
    FileListBox1->clear();
    const QString ordner = dateikonverterzustand.quellverzeichnis;
    // Guards the table access against -1, the index when nothing is selected.
    const int art = std::max(0, RadioGroup1->itemindex());
    if (ordner.isEmpty())
        return;
    QDir d(ordner);
    const QString maske = QString::fromLatin1(quellen[art].maske);
    // Drawings come with either letter case.
    for (const QString &name : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (name.endsWith(maske.mid(1), Qt::CaseInsensitive))
            FileListBox1->addItem(name);
}

void TDateikonverter::Button2Click()
{
    const QString gewaehlt = ordnerwaehlen(this, QStringLiteral("Quellverzeichnis für die Dateikonvertierung auswählen"),
                                           dateikonverterzustand.quellverzeichnis);
    // An empty answer leaves the former folder in place.
    if (!gewaehlt.isEmpty()) {
        dateikonverterzustand.quellverzeichnis = gewaehlt;
        Edit1->setText(gewaehlt);
        dateilistefuellen();
    }
    konvertercheck();
}

// The target folder has no influence on the file list, so only the button state is checked again.
void TDateikonverter::Button3Click()
{
    const QString gewaehlt = ordnerwaehlen(this, QStringLiteral("Zielverzeichnis für Dateikonvertierung auswählen"),
                                           dateikonverterzustand.zielverzeichnis);
    if (!gewaehlt.isEmpty()) {
        dateikonverterzustand.zielverzeichnis = gewaehlt;
        Edit2->setText(gewaehlt);
    }
    konvertercheck();
}

void TDateikonverter::RadioGroup1Click()
{
    dateilistefuellen();
    konvertercheck();
}

// Conversion needs both folders and at least one listed file. Called after every change to one of
// them.
void TDateikonverter::konvertercheck()
{
    Button1->setEnabled(!dateikonverterzustand.quellverzeichnis.isEmpty() &&
                        !dateikonverterzustand.zielverzeichnis.isEmpty() && FileListBox1->count() > 0);
}

void TDateikonverter::Button1Click()
{
    // The batch replaces the drawing: it may be saved first.
    if (!meldewege().plandatei->speichernfragen(this))
        return;
    const int art = std::max(0, RadioGroup1->itemindex());
    const bool symbol = art >= 4;
    const QDir quelle(dateikonverterzustand.quellverzeichnis), ziel(dateikonverterzustand.zielverzeichnis);
    fehlgeschlagen.clear();
    for (int i = 0; i < FileListBox1->count(); ++i) {
        const QString eintrag = FileListBox1->item(i)->text();
        Label3->setText(eintrag);
        // "Haus.dvg" becomes "Haus.ZEZ" and "Tisch.DET" becomes "Tisch.ZES".
        const QString zielname = eintrag.left(eintrag.size() - 4) + (symbol ? QStringLiteral(".ZES") : QStringLiteral(".ZEZ"));
        Label4->setText(zielname);
        // Each file is read into an empty drawing of its own.
        raumfenster().neuezeichnung();
        // Stays 0 unless a reader supplies a scale, and 0 turns the scaling below off.
        double symbolmassstab = 0.0;
        bool gelesen = false;
        // An exception from a reader costs only this file; the batch goes on with the next.
        try {
            gelesen = lesen(art, quelle.filePath(eintrag), FSpinEdit1->Value(), symbolmassstab);
        } catch (const std::exception &) {
            gelesen = false;
        }
        // Whatever a failed reader left in the drawing is discarded by the next neuezeichnung,
        // either for the following file or after the loop.
        if (!gelesen) {
            fehlgeschlagen << eintrag;
            continue;
        }
        bool geschrieben = false;
        if (!symbol) {
            // The writer takes no path argument; the target goes through the shared state, as it
            // does for symbols.
            plandatei.speicherdateiname = ziel.filePath(zielname);
            geschrieben = pladateischreiben();
        } else {
            // The symbol is written from the selection, so every object is marked first. Objects
            // are numbered from 1 up to and including objektanzahl.
            auswahlleeren();
            for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
                speicher.objektmarkiert[p] = 1;
            // The marks were set directly, so this flag has to be brought into line by hand before
            // the evaluation.
            speicher.auswahlvorhanden = speicher.objektanzahl > 0 ? 1 : 0;
            auswahlauswerten();
            // Brings the objects from the scale of the active plan part to that of the symbol.
            // With s at 100 and symbolmassstab at 50 the factor is 0.5 for both arguments. Missing
            // or equal scales skip the step, and the positive test on s also rules out a division
            // by zero.
            const double s = massstabvonplanteil(global.aktiverplanteil);
            if (speicher.auswahlvorhanden && s > 0 && symbolmassstab > 0 && s != symbolmassstab) {
                auswahlskalieren(symbolmassstab / s, symbolmassstab / s);
                // The scaling changed the objects, so the selection is evaluated again before it
                // is written.
                auswahlauswerten();
            }
            symboldatei.speicherdateiname = ziel.filePath(zielname);
            // With nothing selected the writer is not called, and a file that produced no objects
            // ends up among the failures.
            geschrieben = speicher.auswahlvorhanden && symboldateischreiben();
            auswahlentfernen();
        }
        if (!geschrieben)
            fehlgeschlagen << eintrag;
        meldewege().fortschritt->pause(1);
    }
    // Leaves an empty drawing behind instead of the last converted file, and redraws the view to
    // match.
    raumfenster().neuezeichnung();
    meldewege().zeichnung->figurzeichnen();
    Label3->clear();
    Label4->clear();
    // Successful files are not mentioned. The list itself stays in the member until the next run
    // clears it.
    if (!fehlgeschlagen.isEmpty())
        meldungzeigen(QStringLiteral("Folgende Dateien konnten nicht konvertiert werden:\r%1")
                          .arg(fehlgeschlagen.join(QStringLiteral("\r"))),
                      Meldungsart::Fehler);
}

void Zeichnungenkonvertieren1Click()
{
    raumfenster().formzeigen("dateikonverter");
}
