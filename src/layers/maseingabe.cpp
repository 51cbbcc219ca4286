/*
 * Asks for one line of text and leaves it in the shared texteingabe, where it can be read after
 * the dialog has gone. OK copies the field before accepting; a rejected dialog leaves an empty
 * text. Derived dialogs can replace the button handlers, but their done has to call this one,
 * which sets mausstopp and does the closing.
 */
#include "layers/maseingabe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/zustandsanmeldung.h"

Texteingabe texteingabe;
// Has to stay below texteingabe: globals of one source file are constructed in order, so the
// registration receives a finished object.
static const Zustandsanmeldung texteingabeanmeldung(texteingabe);

Tmaseingabe::Tmaseingabe(QWidget *besitzer)
    : QDialog(besitzer), Label1(new QLabel(this)), Edit1(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Abbrechen"), this)),
      BitBtn3(new QPushButton(QStringLiteral("&Hilfe"), this))
{
    setModal(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setDefault(true);
    // Only OK answers the return key.
    BitBtn2->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);

    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Label1);
    spalte->addWidget(Edit1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *knopf : {BitBtn1, BitBtn2, BitBtn3})
        knoepfe->addWidget(knopf);
    spalte->addLayout(knoepfe);

    // The handlers are virtual: the group dialog's own run.
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    QObject::connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

// Kept apart from BitBtn1Click so that a derived OK can take the text without closing the dialog
// yet.
void Tmaseingabe::textuebernehmen()
{
    texteingabe.masseingabetext = Edit1->text();
}

void Tmaseingabe::BitBtn1Click()
{
    textuebernehmen();
    accept();
}

void Tmaseingabe::BitBtn2Click()
{
    texteingabe.masseingabetext.clear();
    reject();
}

void Tmaseingabe::BitBtn3Click()
{
    hilfethemazeigen(9958);
}

void Tmaseingabe::done(int ergebnis)
{
    // Esc and the close box do not run BitBtn2Click, so the text is emptied here for them.
    if (ergebnis != QDialog::Accepted)
        texteingabe.masseingabetext.clear();
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}
