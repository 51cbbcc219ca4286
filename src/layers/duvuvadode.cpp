/*
 * Lays out a picture above a button and closes the box with accept on a click on either. The
 * button uses its signal, while the picture's clicks arrive through eventFilter.
 */
#include "layers/duvuvadode.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDuvuvadode::TDuvuvadode(QWidget *besitzer)
    : QDialog(besitzer), Image1(new QLabel(this)), Button1(new QPushButton(QStringLiteral("Zurück"), this))
{
    setWindowTitle(QStringLiteral("Duvuvadode"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->installEventFilter(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Image1, 1);
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(Button1);
    spalte->addLayout(zeile);
}

// QLabel has no clicked signal, so the release of any mouse button over the picture counts as the
// click. Returning true consumes that event; all others take the normal path.
bool TDuvuvadode::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ziel == Image1 && ereignis->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}
