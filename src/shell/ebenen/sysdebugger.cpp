/*
 * A tool window that lists the objects in the kernel's memory and changes some global settings
 * directly. FormActivate is the common refresh, reached from the timer, from showing and
 * activating the window and from the group filter; it builds each list line with debuggerzeile.
 * CheckBox1 decides both whether the timer runs and whether the list is rebuilt at all. FormShow
 * loads the settings into the controls. The load switch is written back at its click, while time
 * measurement and layer protection are written only in FormClose.
 */
#include "shell/ebenen/sysdebugger.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/hilfslinieclip.h"
#include "kernel/auswahl/sichtbarkeit.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"

// Puts number, type, creation step and swap step first, then one mark per condition that holds: *
// selected, + marked, B visible, F can be snapped to, S can be chosen at this depth, S1 and S2 for
// the first and second chosen object. Line style, layer and sub-layer close the line. A selected,
// visible object 12 may read "12 3 1 0 *B ST 0 E: 1 UE: 0", with wider gaps. tiefe must be the
// group depth at object i, which the caller counts.
QString debuggerzeile(int32_t i, int32_t tiefe)
{
    QString z = QString::number(i) + QStringLiteral("    ") + QString::number(objekttyplesen(i)) +
                QStringLiteral("    ") + QString::number(erstellschrittlesen(i)) + QStringLiteral("    ") +
                QString::number(tauschschrittlesen(i)) + QStringLiteral("     ");
    if (auswahllesen(i))
        z += QLatin1Char('*');
    if (speicher.objektmarke[i] == 1)
        z += QLatin1Char('+');
    if (sichtbarkeitpruefen(i))
        z += QLatin1Char('B');
    if (fangbarkeitpruefen(i))
        z += QLatin1Char('F');
    if (waehlbarkeitpruefen(i, tiefe))
        z += QLatin1Char('S');
    if (global.gewaehltesobjekt == i)
        z += QStringLiteral(" S1");
    if (global.zweitesobjekt == i)
        z += QStringLiteral(" S2");
    z += QStringLiteral(" ST ") + QString::number(linienstillesen(i));
    z += QStringLiteral(" E: ") + QString::number(planteillesen(i)) + QStringLiteral(" UE: ") +
         QString::number(folielesen(i)) + QStringLiteral("   ");
    return z;
}

namespace {

// Captions are read as UTF-8 because they contain umlauts; as Latin-1 the first letter of "Ändern"
// would become two wrong characters. Object names are plain ASCII.
QCheckBox *kasten(QWidget *eltern, const char *name, const char *text)
{
    auto *k = new QCheckBox(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

QPushButton *knopf(QWidget *eltern, const char *name, const char *text)
{
    auto *k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

QLabel *zahlanzeige(QWidget *eltern, const char *name)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

Tsysdebugger::Tsysdebugger(QWidget *besitzer)
    : QWidget(besitzer, Qt::Tool | Qt::WindowStaysOnTopHint), Objektliste(new QListWidget(this)),
      Label1(zahlanzeige(this, "Label1")), Label2(zahlanzeige(this, "Label2")), Label3(zahlanzeige(this, "Label3")),
      CheckBox1(kasten(this, "CheckBox1", "Automatische Aktualisierung")), Edit1(new QLineEdit(this)),
      Button1(knopf(this, "Button1", "Ändern")),
      Button2(knopf(this, "Button2", "Alle Ebenen und Unterebenen sichtbar")),
      Button3(knopf(this, "Button3", "Alle Ebenen mit Zeichnungsmasstab")),
      Button4(knopf(this, "Button4", "Zeichnung aufs Blatt holen")),
      CheckBox2(kasten(this, "CheckBox2", "Laden im Fehlerfall abbrechen")),
      CheckBox3(kasten(this, "CheckBox3", "Zeitmessung aktiv")),
      CheckBox4(kasten(this, "CheckBox4", "Zeichnen auf geschützen Ebenen erlaubt")),
      CheckBox5(kasten(this, "CheckBox5", "Nur Gruppen")), debuggertimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Systemkern-Debugger"));
    Objektliste->setObjectName(QStringLiteral("Objektliste"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // In milliseconds, so up to 20 refreshes a second while the timer runs.
    debuggertimer->setInterval(50);

    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Objektliste, 1);
    auto *zaehler = new QGridLayout;
    zaehler->addWidget(new QLabel(QStringLiteral("Undoschritt:"), this), 0, 0);
    zaehler->addWidget(Label1, 0, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("Undomaximum:"), this), 1, 0);
    zaehler->addWidget(Label2, 1, 1);
    zaehler->addWidget(new QLabel(QStringLiteral("Gruppentiefe:"), this), 2, 0);
    zaehler->addWidget(Label3, 2, 1);
    spalte->addLayout(zaehler);
    spalte->addWidget(CheckBox1);
    auto *masstab = new QHBoxLayout;
    masstab->addWidget(new QLabel(QStringLiteral("Maßstab:"), this));
    masstab->addWidget(Edit1);
    masstab->addWidget(Button1);
    spalte->addLayout(masstab);
    for (QWidget *w : std::initializer_list<QWidget *>{Button2, Button3, Button4, CheckBox2, CheckBox3, CheckBox4,
                                                       CheckBox5})
        spalte->addWidget(w);

    QObject::connect(debuggertimer, &QTimer::timeout, this, [this] { FormActivate(); });
    QObject::connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    QObject::connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    QObject::connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Takes effect at once, so FormClose has nothing to store for this box.
    QObject::connect(CheckBox2, &QCheckBox::clicked, this,
                     [this] { plandatei.ladenimfehlerfallabbrechen = CheckBox2->isChecked() ? 1 : 0; });
    QObject::connect(CheckBox5, &QCheckBox::clicked, this, [this] { FormActivate(); });
}

void Tsysdebugger::FormShow()
{
    // FormClose stopped the timer but left the box as it was; this starts the timer again if the
    // box is still ticked.
    CheckBox1Click();
    Edit1->setText(QString::number(global.massstab));
    CheckBox2->setChecked(plandatei.ladenimfehlerfallabbrechen != 0);
    CheckBox3->setChecked(global.zeitmessung != 0);
    // The box means "allowed" and the setting "not allowed", so the value is inverted here and
    // again in FormClose.
    CheckBox4->setChecked(werkzeugeinstellungen.schutznichtzeichnen == 0);
}

// The two undo counters are renewed on every call; the list and the group depth only while
// CheckBox1 is ticked.
void Tsysdebugger::FormActivate()
{
    Label1->setText(QString::number(speicher.undoschritt));
    Label2->setText(QString::number(speicher.undomaximum));
    if (!CheckBox1->isChecked())
        return;
    Objektliste->clear();
    const bool nurgruppen = CheckBox5->isChecked();
    int32_t tiefe = 0;
    QStringList zeilen;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = objekttyplesen(i);
        // Type 8 opens a group and type 9 closes it. The types 8, 3, 9 give the depths 1, 1, 0:
        // the opening object already counts as inside, the closing one as outside.
        if (typ == 8)
            ++tiefe;
        else if (typ == 9)
            --tiefe;
        // Stands after the counting and skips only objects that do not change the depth, so the
        // filter leaves the depths as they are.
        if (nurgruppen && typ != 8 && typ != 9)
            continue;
        zeilen << debuggerzeile(i, tiefe);
    }
    Objektliste->addItems(zeilen);
    // The depth left after the last object: 0 when openings and closings balance, above 0 when a
    // group was not closed.
    Label3->setText(QString::number(tiefe));
}

void Tsysdebugger::CheckBox1Click()
{
    if (CheckBox1->isChecked())
        debuggertimer->start();
    else
        debuggertimer->stop();
}

void Tsysdebugger::Button1Click()
{
    double wert = 0.0;
    // Writing the test as !(wert > 0.0) also rejects a value that is not a number, which wert <=
    // 0.0 would let through. On failure the field returns to the scale in force.
    if (!zahllesen(Edit1->text(), wert) || !(wert > 0.0)) {
        meldungzeigen(QStringLiteral("Der Maßstab muss eine Zahl größer als 0 sein."), Meldungsart::Fehler);
        Edit1->setText(QString::number(global.massstab));
        return;
    }
    global.massstab = wert;
}

// Sets the flags of all layers and, straight through the flat table, of all sub-layers. The
// display modes are left alone, so a mode that shows only the active layer stays in force.
void Tsysdebugger::Button2Click()
{
    for (int p = 1; p <= planteilmaximum; ++p)
        global.planteilsichtbar[p] = 1;
    for (int32_t f = 1; f <= folientabellengroesse; ++f)
        global.foliesichtbar[f] = 1;
}

// Clears each layer's own scale; going by the button's caption, 0 stands for the scale of the
// drawing.
void Tsysdebugger::Button3Click()
{
    for (int p = 1; p <= planteilmaximum; ++p)
        global.planteilmassstab[p] = 0.0;
}

void Tsysdebugger::Button4Click()
{
    // The drawing moved is shown in the main window: nothing without one.
    if (!raumfenster().hauptfenster())
        return;
    // The tool in use is reset before the selection changes. The selection is then evaluated,
    // since the test and the offsets below rely on its result.
    meldewege().werkzeugstart->clr();
    allesauswaehlen();
    auswahlauswerten();
    // Leaves before the undo copy, so an empty drawing gets no undo step without a change.
    if (!speicher.auswahlvorhanden)
        return;
    // A move of the whole drawing, undone like any other.
    undokopieanlegen();
    // Moves the left edge of the selection to blattx and its largest y to blatty + blatthoehe.
    // With a sheet at 0, 0 and height 210, a selection with xmin 30 and ymax 250 moves by -30 and
    // -40. The undo copy above has to come first, while the old positions still stand.
    auswahlverschieben(global.blattx - global.auswahlxmin, (global.blatty + global.blatthoehe) - global.auswahlymax);
    speicher.geaendert = 1;
    // Evaluated again because the bounds found before the move no longer fit.
    auswahlauswerten();
    raumfenster().ansicht().Figurzeichnen();
}

// Runs from closeEvent. Without the stop, the timer would go on rebuilding the list of a closed
// window.
void Tsysdebugger::FormClose()
{
    debuggertimer->stop();
    global.zeitmessung = CheckBox3->isChecked() ? 1 : 0;
    werkzeugeinstellungen.schutznichtzeichnen = CheckBox4->isChecked() ? 0 : 1;
}

void Tsysdebugger::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    // Only a showing asked for by the program reloads the settings; a restore by the window system
    // would otherwise discard ticks that FormClose has not yet stored.
    if (!ereignis->spontaneous()) {
        FormShow();
        FormActivate();
    }
}

void Tsysdebugger::closeEvent(QCloseEvent *ereignis)
{
    FormClose();
    QWidget::closeEvent(ereignis);
}

void Tsysdebugger::changeEvent(QEvent *ereignis)
{
    QWidget::changeEvent(ereignis);
    // The event also comes on losing activation, where no refresh is wanted.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Debugger1Click()
{
    // The form has to be provided before it can be found by name; if it is missing or of another
    // type, nothing happens.
    raumfenster().formbereitstellen(QStringLiteral("sysdebugger"));
    auto *debugger = dynamic_cast<Tsysdebugger *>(formsuchen(QStringLiteral("sysdebugger")));
    if (!debugger)
        return;
    debugger->show();
    debugger->raise();
}
