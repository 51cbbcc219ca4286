/*
 * Builds a fixed-size modal box for one question and runs it through dateneingabefragen. That
 * function uses the shared box if there is one and otherwise a temporary box that lives until the
 * answer has been read.
 */
#include "layers/dateneingabe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/formlauf.h"

TDateneingabe *Dateneingabe = nullptr;

TDateneingabe::TDateneingabe(QWidget *besitzer)
    : QDialog(besitzer), Frage(new QLabel(this)), Antwort(new QLineEdit(this)),
      Button1(new QPushButton(QStringLiteral("&OK"), this))
{
    setObjectName(QStringLiteral("Dateneingabe"));
    setWindowTitle(QStringLiteral("Dateneingabe"));
    setModal(true);
    setFixedSize(335, 95);
    Frage->setObjectName(QStringLiteral("Frage"));
    Frage->move(8, 8);
    Frage->resize(321, 20);
    Antwort->setObjectName(QStringLiteral("Antwort"));
    Antwort->setGeometry(8, 32, 321, 23);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(128, 64, 75, 25);
    Button1->setDefault(true);
    QObject::connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TDateneingabe::~TDateneingabe()
{
    // Only the shared box clears the pointer; the end of a temporary one leaves it alone.
    if (Dateneingabe == this)
        Dateneingabe = nullptr;
}

QString dateneingabefragen(const QString &titel, const QString &frage, const QString &vorgabe, int maximallaenge)
{
    std::unique_ptr<TDateneingabe> eigene;
    if (!Dateneingabe)
        eigene = std::make_unique<TDateneingabe>();
    TDateneingabe &box = Dateneingabe ? *Dateneingabe : *eigene;
    box.setWindowTitle(titel);
    box.Frage->setText(frage);
    // QLineEdit's own limit when the caller sets none.
    box.Antwort->setMaxLength(maximallaenge > 0 ? maximallaenge : 32767);
    // Set after the length limit, since a shorter limit from the previous question would cut the
    // text.
    box.Antwort->setText(vorgabe);
    formausfuehren(box);
    // Returned however the box was closed, because the result of formausfuehren is not looked at.
    return box.Antwort->text();
}
