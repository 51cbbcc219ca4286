/*
 * Turns the plain text box of Tmaseingabe into a command: its OK groups the selection itself. The
 * base class has already connected the buttons to virtual handlers, so overriding them is enough
 * and only the text change is connected here. That handler enables or disables OK, and
 * BitBtn1Click relies on the button's state instead of testing the name again.
 */
#include "layers/gruppendialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/undo.h"
#include "platform/hilfe.h"

TGruppendialog::TGruppendialog(QWidget *besitzer) : Tmaseingabe(besitzer)
{
    setObjectName(QStringLiteral("Gruppendialog"));
    setWindowTitle(QStringLiteral("Gruppieren von Objekten"));
    Label1->setText(QStringLiteral("In das  untenstehende Eingabefeld können  Sie  einen  Namen für die zu "
                                   "erzeugende Gruppe eingeben, über den Sie die Gruppe später selektieren "
                                   "können."));
    BitBtn1->setText(QStringLiteral("&OK"));
    BitBtn3->setText(QStringLiteral("Hilfe"));
    QObject::connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

bool TGruppendialog::reserviertername(const QString &name)
{
    // fromUtf8 keeps the umlaut of "Tür" one character; read as Latin-1 it would become two and
    // never match.
    for (const char *reserviert : {"Wand", "Mauerlinien", "Mauer", "Raum", "Fenster", "Tür", "Mauerdurchbruch"})
        if (name == QString::fromUtf8(reserviert))
            return true;
    return false;
}

void TGruppendialog::Edit1Change()
{
    BitBtn1->setEnabled(!reserviertername(Edit1->text()));
}

void TGruppendialog::BitBtn1Click()
{
    // The return key reaches OK only while it is enabled; a direct call too.
    if (!BitBtn1->isEnabled())
        return;
    textuebernehmen();
    texteingabe.gruppendialogzu = 0;
    // The name has to be set before the grouping that uses it, and the undo copy made before the
    // drawing changes.
    global.neuergruppenname = Edit1->text();
    undokopieanlegen();
    auswahlgruppieren();
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    meldewege().zeichnung->figurzeichnen();
    accept();
}

void TGruppendialog::BitBtn3Click()
{
    hilfethemazeigen(9958);
    hilfethemazeigen(10211);
}

void TGruppendialog::showEvent(QShowEvent *ereignis)
{
    Tmaseingabe::showEvent(ereignis);
    Edit1->setFocus();
}

void TGruppendialog::done(int ergebnis)
{
    // Set on each way of closing, so the 0 from OK lasts only while the grouping runs.
    texteingabe.gruppendialogzu = 1;
    Tmaseingabe::done(ergebnis);
}
