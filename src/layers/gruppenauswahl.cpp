/*
 * Offers the group names found in the drawing and leaves the choice in auswahlzustand. Each
 * showing refills the list, so it follows changes to the drawing. OK and a double click store name
 * and switch before accepting; done then records whether the choice was confirmed and drops the
 * name otherwise. A confirmed choice can still have an empty name, so a reader has to look at
 * both.
 */
#include "layers/gruppenauswahl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/hilfe.h"

Tgruppenauswahl::Tgruppenauswahl(QWidget *besitzer)
    : QDialog(besitzer), ListBox1(new QListWidget(this)),
      CheckBox1(new QCheckBox(QStringLiteral("Bei mehrfach vorhandenen Gruppen nur eine markieren"), this)),
      Button2(new QPushButton(QStringLiteral("&OK"), this)), Button3(new QPushButton(QStringLiteral("A&brechen"), this)),
      Button1(new QPushButton(QStringLiteral("&Hilfe"), this))
{
    setObjectName(QStringLiteral("gruppenauswahl"));
    setWindowTitle(QStringLiteral("Unterebene"));
    setModal(true);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button1->setObjectName(QStringLiteral("Button1"));

    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(ListBox1);
    spalte->addWidget(CheckBox1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button3);
    knoepfe->addWidget(Button1);
    spalte->addLayout(knoepfe);

    QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    QObject::connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    QObject::connect(Button1, &QPushButton::clicked, this, [] { hilfethemazeigen(513); });
    QObject::connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button2Click(); });
}

void Tgruppenauswahl::FormShow()
{
    ListBox1->clear();
    // Type 8 opens a group and type 9 closes it, so tiefe is the number of groups open at entry i.
    // In the sequence 8, 8, 9, 9, 8 the three starts meet depths 0, 1 and 0: the first and last
    // can be listed, the nested one cannot.
    int32_t tiefe = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        // Dead entries are passed over before the depth is counted, so a deleted start or end does
        // not shift it.
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = objekttyplesen(i);
        if (typ == 8) {
            if (tiefe == 0 && gruppewaehlbarpruefen(i)) {
                QString name;
                gruppennamelesen(i, name);
                // Replaced before the duplicate test, so that all walls share one line. The name
                // handed on is then "Wand", not the stored one, and whoever looks for the groups
                // has to allow for that.
                if (name == QLatin1String("Mauerlinien"))
                    name = QStringLiteral("Wand");
                if (!name.isEmpty() && ListBox1->findItems(name, Qt::MatchExactly).isEmpty())
                    ListBox1->addItem(name);
            }
            // Counts unlisted groups too, since their ends will lower the depth again.
            ++tiefe;
        } else if (typ == 9) {
            // A stray group end never takes the depth below the top level.
            tiefe = tiefe > 0 ? tiefe - 1 : 0;
        }
    }
}

void Tgruppenauswahl::Button2Click()
{
    // Without a chosen item nothing is selected (no name of an earlier choice
    // is taken again unseen).
    const QListWidgetItem *eintrag = ListBox1->currentItem();
    // Has to be stored before accept, because done keeps the name only as it finds it.
    auswahlzustand.gruppenwahlname = eintrag && eintrag->isSelected() ? eintrag->text() : QString();
    auswahlzustand.gruppenwahleinzeln = CheckBox1->isChecked() ? 1 : 0;
    accept();
}

void Tgruppenauswahl::Button3Click()
{
    auswahlzustand.gruppenwahlname.clear();
    reject();
}

void Tgruppenauswahl::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Only the list is renewed; CheckBox1 keeps its state as long as the dialog object lives.
    FormShow();
}

void Tgruppenauswahl::done(int ergebnis)
{
    auswahlzustand.gruppenwahlbestaetigt = ergebnis == QDialog::Accepted ? 1 : 0;
    // Esc and the window's close box do not pass through Button3Click, so the name is cleared here
    // too.
    if (ergebnis != QDialog::Accepted)
        auswahlzustand.gruppenwahlname.clear();
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}
