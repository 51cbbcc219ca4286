/*
 * Shows the progress of a long picture operation, lets the user cancel it and keeps a second one
 * from starting meanwhile. bitmapbefehlausfuehren refuses a command while a Bitmapvorgang exists,
 * otherwise runs it and catches what it throws. The command creates the Bitmapvorgang, whose
 * destructor takes back busy flag, wait cursor, command lock and form however the command ends.
 * Form and work loop meet in speicher.abbruch: starten clears it, a cancel sets it, and the loop
 * learns of it from fortschritt, which also lets the form react to clicks.
 */
#include "raster/bitmapstatus.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

namespace {

int vorgaenge = 0; // guarded operations running now (nested only by a refused call)

} // namespace

// --- The form --------------------------------------------------------------------

TBitmapstatus *Bitmapstatus = nullptr;

TBitmapstatus::TBitmapstatus(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("Bitmapstatus"));
    setWindowTitle(QStringLiteral("Bitmapstatus"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    auto *spalte = new QVBoxLayout(this);
    anzeige = new QProgressBar(this);
    anzeige->setObjectName(QStringLiteral("anzeige"));
    anzeige->setRange(0, 100);
    anzeige->setMinimumWidth(289);
    spalte->addWidget(anzeige);
    auto *zahlzeile = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Aktuelle Anzahl Vektoren:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    zahlzeile->addWidget(Label2);
    zahlzeile->addWidget(Label3, 1);
    spalte->addLayout(zahlzeile);
    Label1 = new QLabel(QStringLiteral("Soll die Funktion wirklich abgebrochen werden?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    spalte->addWidget(Label1);
    auto *knoepfe = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("&Ja"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("&Nein"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    knoepfe->addWidget(BitBtn2);
    knoepfe->addWidget(BitBtn3);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn1);
    spalte->addLayout(knoepfe);
    for (QPushButton *k : {BitBtn1, BitBtn2, BitBtn3})
        k->setAutoDefault(false);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    Label2->hide();
    Label3->hide();
    kurz();
}

TBitmapstatus::~TBitmapstatus()
{
    // A form that formzeigen creates for a single operation is not entered in Bitmapstatus, so its
    // end must not clear the pointer to another form.
    if (Bitmapstatus == this)
        Bitmapstatus = nullptr;
}

void TBitmapstatus::kurz()
{
    // The state without the question. gefragt reads it from Label1, so label and buttons have to
    // change together here and in BitBtn1Click.
    Label1->hide();
    BitBtn2->hide();
    BitBtn3->hide();
    BitBtn2->setDefault(false);
    BitBtn1->setEnabled(true);
    BitBtn1->setVisible(true);
    adjustSize();
}

bool TBitmapstatus::gefragt() const
{
    // isHidden asks for the label's own state; isVisible would also be false whenever the whole
    // form is hidden.
    return !Label1->isHidden();
}

void TBitmapstatus::starten(const QString &titel)
{
    // Cleared before the work begins, or an earlier cancel would stop the new operation at its
    // first progress call.
    speicher.abbruch = 0;
    kurz();
    setWindowTitle(titel);
    anzeige->setValue(0);
    laeuft_ = true;
    show();
    raise();
    activateWindow();
}

void TBitmapstatus::beenden()
{
    // From here on closing the form no longer counts as a cancel. A second call does no harm,
    // which matters because the destructor of Bitmapvorgang calls this again after formschliessen.
    laeuft_ = false;
    if (isVisible())
        hide();
    global.mausstopp = 1;
    Label2->hide();
    Label3->hide();
}

void TBitmapstatus::BitBtn1Click()
{
    // Only asks; the work goes on behind the question until "&Ja" is chosen.
    Label1->show();
    BitBtn2->show();
    BitBtn3->show();
    BitBtn2->setDefault(true);
    BitBtn1->setEnabled(false);
    adjustSize();
    BitBtn2->setFocus();
}

void TBitmapstatus::BitBtn2Click()
{
    abbrechen();
}

void TBitmapstatus::BitBtn3Click()
{
    kurz();
}

void TBitmapstatus::abbrechen()
{
    // Must come before beenden, which resets laeuft_. A form closed while idle leaves the flag
    // alone.
    if (laeuft_)
        speicher.abbruch = 1;
    beenden();
}

void TBitmapstatus::closeEvent(QCloseEvent *ereignis)
{
    // The close box cancels: the work must not go on without its form.
    abbrechen();
    ereignis->accept();
}

void TBitmapstatus::reject()
{
    // Esc: "&Nein" while the question is shown, else the cancel at once.
    if (gefragt())
        BitBtn3Click();
    else
        abbrechen();
}

// --- The guard ---------------------------------------------------------------------

bool bitmapvorganglaeuft()
{
    return vorgaenge > 0;
}

// The earlier busy value is remembered and put back by the destructor instead of simply being set
// to 0.
Bitmapvorgang::Bitmapvorgang() : warbeschaeftigt_(speicher.beschaeftigt)
{
    ++vorgaenge;
    speicher.beschaeftigt = 1;
    meldewege().fortschritt->wartecursor(true);
}

Bitmapvorgang::~Bitmapvorgang()
{
    // The form is finished before eigene_ is released, because form_ may point to that very
    // object.
    if (form_)
        form_->beenden();
    form_ = nullptr;
    eigene_.reset();
    if (gesperrt_)
        meldewege().fortschritt->hauptbefehlesperren(false);
    meldewege().fortschritt->wartecursor(false);
    speicher.beschaeftigt = warbeschaeftigt_;
    --vorgaenge;
}

void Bitmapvorgang::formzeigen(const QString &titel)
{
    // Takes the shared form if there is one, else creates its own. A further call, for a second
    // stage, restarts the same form and does not lock the commands twice.
    if (!form_) {
        if (!Bitmapstatus)
            eigene_ = std::make_unique<TBitmapstatus>();
        form_ = Bitmapstatus ? Bitmapstatus : eigene_.get();
    }
    if (!gesperrt_) {
        meldewege().fortschritt->hauptbefehlesperren(true);
        gesperrt_ = true;
    }
    gezeigt_ = 0;
    form_->starten(titel);
}

void Bitmapvorgang::titelsetzen(const QString &titel)
{
    if (form_)
        form_->setWindowTitle(titel);
}

bool Bitmapvorgang::fortschritt(int32_t prozent)
{
    prozent = std::clamp(prozent, 0, 100);
    // Messages are handled only when the percentage changes: a loop over 1000 rows does so about
    // every tenth row. Until then a click on the form has no effect.
    if (prozent != gezeigt_) {
        gezeigt_ = prozent;
        if (form_ && form_->isVisible())
            form_->anzeige->setValue(prozent);
        Fortschrittsanzeige &f = *meldewege().fortschritt;
        f.nachrichtenverarbeiten();
        // Esc pressed anywhere in the program cancels too.
        if (f.escgedrueckt() && form_ && form_->isVisible())
            form_->reject();
    }
    // False tells the loop to stop. The flag is read on every call, even when the percentage
    // stayed the same.
    return speicher.abbruch == 0;
}

bool Bitmapvorgang::abgebrochen() const
{
    return speicher.abbruch != 0;
}

void Bitmapvorgang::vektorzahlzeigen(int32_t anzahl)
{
    if (!form_)
        return;
    form_->Label3->setText(QString::number(anzahl));
    form_->Label2->show();
    form_->Label3->show();
}

void Bitmapvorgang::formschliessen()
{
    if (form_)
        form_->beenden();
}

QString speichermangeltext()
{
    return QStringLiteral("Der Speicher reicht nicht zum Durchführen dieser Funktion.");
}

bool bitmapbefehlausfuehren(const std::function<void()> &befehl)
{
    // False means refused and not run. True says only that the command was started, not that it
    // succeeded.
    if (bitmapvorganglaeuft())
        return false;
    bool speichermangel = false;
    try {
        befehl();
    } catch (const std::bad_alloc &) {
        speichermangel = true;
    } catch (...) {
    }
    // Reported once the guard inside has put everything back.
    if (speichermangel)
        meldungzeigen(speichermangeltext(), Meldungsart::Warnung, KnopfOk);
    return true;
}
