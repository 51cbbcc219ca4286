/*
 * Lets the user tick named views and prints the ticked ones one after another. Showing the dialog
 * rebuilds two lists that run in parallel, one visible with the row texts and one hidden with the
 * view numbers, and printing pairs them by row. Each view is applied to the live drawing before
 * its sheet goes to the print job, so the batch first stores the current display in slot 0 and
 * brings it back afterwards. The menu command opens the dialog only when there is a named view and
 * a printer.
 */
#include "shell/druck/ansichtendruck.h"

#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "layers/ansichten.h"
#include "platform/drucker.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "render/druckauftrag.h"
#include "kernel/speicher/meldewege.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/druck/optionsbefehle.h"

namespace {

constexpr int hilfethema = 10125;

// Separates the parts of a row and, on its own, blanks the status text after the batch.
QString fuenfleer()
{
    return QStringLiteral("     ");
}

// The sheet a view shows; 0 stands for sheet 1.
int ansichtsblatt(int n)
{
    const int blatt = ansichtstabelle.ansichten[n].blatt;
    return blatt == 0 ? 1 : blatt;
}

void statustext(const QString &text)
{
    meldewege().fortschritt->statustextsetzen(text);
}

void warten()
{
    meldewege().fortschritt->pause(1);
}

} // namespace

TAnsichtendrucken::TAnsichtendrucken(QWidget *eltern) : QDialog(eltern)
{
    setWindowTitle(QStringLiteral("Ansichten drucken"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    CheckListBox2 = new QListWidget(this);
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Never shown: it carries the view number for each row of CheckListBox2, since unnamed views
    // leave gaps and the row index alone does not give the number.
    ListBox1->hide();
    Button25 = new QPushButton(QStringLiteral("&Drucken"), this);
    Button25->setObjectName(QStringLiteral("Button25"));
    Button26 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button26->setObjectName(QStringLiteral("Button26"));
    Button28 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button28->setObjectName(QStringLiteral("Button28"));
    Button1 = new QPushButton(QStringLiteral("Drucker &einrichten..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addStretch();
    knoepfe->addWidget(Button25);
    knoepfe->addWidget(Button26);
    knoepfe->addWidget(Button28);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(CheckListBox2);
    spalte->addWidget(ListBox1);
    spalte->addLayout(knoepfe);
    resize(520, 320);

    // The print button is not tied to accept; Button25Click closes the dialog itself before it
    // prints.
    connect(Button25, &QPushButton::clicked, this, &TAnsichtendrucken::Button25Click);
    connect(Button26, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button28, &QPushButton::clicked, this, &TAnsichtendrucken::Button28Click);
    connect(Button1, &QPushButton::clicked, this, &TAnsichtendrucken::Button1Click);
}

// The lists are refilled on showing, so names changed since the last time appear and no tick from
// an earlier batch remains.
void TAnsichtendrucken::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    FormShow();
}

QString TAnsichtendrucken::zeilentext(int n)
{
    const int blatt = ansichtsblatt(n);
    // The clamp protects only the table access; the row still shows the sheet number as stored. A
    // view "Keller" on sheet 2 of 420 by 297 gives "Keller     Blatt 2     420 * 297 mm".
    const tblattdaten &b = global.blatttabelle[std::clamp(blatt, 1, blattmaximum)];
    return ansichtstabelle.ansichtsnamen[n] + fuenfleer() + QStringLiteral("Blatt ") + QString::number(blatt) +
           fuenfleer() + QString::number(b.breite) + QStringLiteral(" * ") + QString::number(b.hoehe) +
           QStringLiteral(" mm");
}

// Both lists must gain their rows together. If only views 1 and 4 are named, rows 0 and 1 of
// ListBox1 hold "1" and "4".
void TAnsichtendrucken::FormShow()
{
    CheckListBox2->clear();
    ListBox1->clear();
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        if (ansichtstabelle.ansichtsnamen[n].isEmpty())
            continue;
        auto *zeile = new QListWidgetItem(zeilentext(n), CheckListBox2);
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state; the flag alone is not enough.
        zeile->setCheckState(Qt::Unchecked);
        ListBox1->addItem(QString::number(n));
    }
}

void TAnsichtendrucken::Button25Click()
{
    accept();
    TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    const QTabBar *reiter = ansicht ? ansicht->ansichtencontrol : nullptr;
    const int tab = reiter ? reiter->currentIndex() : 0;
    // Set before the try block so that the restore below has a valid sheet even if storing the
    // display throws.
    int32_t gemerktesblatt = global.aktuellesblatt;
    bool abgelegt = false;
    bool fehler = false;

    try {
        warten();
        ansichtablegen(0);
        // Set only after slot 0 was filled. Otherwise the restore would apply whatever an earlier
        // use left there.
        abgelegt = true;
        gemerktesblatt = global.aktuellesblatt;
        // Applying views then does not redraw, the job asks nothing about the orientation.
        ansichtstabelle.ansichtenausgabe = 1;
        for (int i = 0; i < CheckListBox2->count(); ++i) {
            if (CheckListBox2->item(i)->checkState() != Qt::Checked)
                continue;
            const int n = ListBox1->item(i)->text().toInt();
            // toInt gives 0 for text that is no number, which this range check also rejects.
            if (n < 1 || n > ansichtenmaximum)
                continue;
            statustext(QStringLiteral("Drucke Ansicht ") + QString::number(n) + fuenfleer());
            warten();
            ansichtzeigen(static_cast<uint8_t>(n));
            druckauftrag.kachelmarken = 1;
            objektfarben.druckenlaeuft = 1;
            const int blatt = ansichtsblatt(n);
            // Both arguments are the view's own sheet: a view on sheet 3 calls the job with 3 and
            // 3.
            druckjob()(blatt, blatt);
        }
    } catch (const std::exception &) {
        // An exception ends the whole batch, so ticked views after the failing one are not
        // printed.
        fehler = true;
    }

    // The display from before the batch comes back in every case, so that
    // neither the view nor a sheet moved into place for printing stays.
    if (abgelegt) {
        // A try of its own, so that a failing restore does not skip the resetting of the flags and
        // the tab below.
        try {
            ansichtzeigen(0);
        } catch (const std::exception &) {
            fehler = true;
        }
    }
    // Comes after slot 0 was applied, so the remembered sheet has the last word.
    global.aktuellesblatt = gemerktesblatt;
    warten();

    // Both flags stay set until slot 0 is back, which keeps the restore from redrawing, and are
    // cleared before figurzeichnen so that the final redraw is not treated as printing.
    ansichtstabelle.ansichtenausgabe = 0;
    objektfarben.druckenlaeuft = 0;
    statustext(fuenfleer());
    warten();
    // The tab is put back without applying its view on top of slot 0.
    if (ansicht && ansicht->ansichtencontrol) {
        const QSignalBlocker sperre(ansicht->ansichtencontrol);
        ansicht->ansichtencontrol->setCurrentIndex(tab);
    }
    // The screen shows the drawing with its own display settings again.
    meldewege().zeichnung->figurzeichnen();
    if (fehler)
        meldungzeigen(QStringLiteral("Beim Drucken der Ansichten ist ein Fehler aufgetreten.\n"
                                     "Der Druck wurde abgebrochen, die vorherige Ansicht ist wiederhergestellt."),
                      Meldungsart::Fehler);
}

void TAnsichtendrucken::Button1Click()
{
    druckereinrichten();
}

void TAnsichtendrucken::Button28Click()
{
    hilfethemazeigen(hilfethema);
}

// Uses the same test as FormShow, so a true result means the dialog will have at least one row.
// The menu entry is enabled by it as well.
bool ansichtenvorhanden()
{
    for (int n = 1; n <= ansichtenmaximum; ++n)
        if (!ansichtstabelle.ansichtsnamen[n].isEmpty())
            return true;
    return false;
}

void Ansichtendrucken1Click()
{
    // Without a named view the command does nothing and says nothing; a missing printer, checked
    // further down, is reported.
    if (!ansichtenvorhanden())
        return;
    // The form is looked up without the leading "T" of its class. The cast gives null both for a
    // form not found and for one of another class.
    auto *dialog = qobject_cast<TAnsichtendrucken *>(formsuchen(QStringLiteral("Ansichtendrucken")));
    if (!dialog)
        return;
    if (!aktuellerdrucker()) {
        keindruckermelden();
        return;
    }
    formausfuehren(*dialog);
}
