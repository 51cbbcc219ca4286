/*
 * Builds a modal question with three answers and turns each click into the result of exec(). The
 * two discarding answers also set a flag in plandatei, so the decision is there both as the return
 * value and as shared state; going on sets no flag. A request for help leaves as a signal.
 */
#include "files/ladenabbruch.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "files/plandatei.h"

TLadenabbruch::TLadenabbruch(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("ladenabbruch"));
    setWindowTitle(QStringLiteral("Zeichnung öffnen abbrechen?"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Das Laden wurde unterbrochen."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Wie wollen Sie fortfahren?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1 = new QPushButton(QStringLiteral("Alles Folgende verwerfen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Weiterladen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Alles verwerfen"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // The help button lies below the visible client area: it exists but is not seen.
    Button4 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    // An explicit hide() keeps the button hidden when the dialog is shown; it is also left out of
    // the grid, so it takes no space there.
    Button4->hide();

    // Two columns: the labels side by side, "Alles Folgende verwerfen" left
    // of "Alles verwerfen", "Weiterladen" below the latter.
    auto *raster = new QGridLayout(this);
    raster->addWidget(Label1, 0, 0);
    raster->addWidget(Label2, 0, 1);
    raster->addWidget(Button1, 1, 0);
    raster->addWidget(Button3, 1, 1);
    raster->addWidget(Button2, 2, 1);
    // The window takes the size hint of the layout, and the user cannot resize it.
    raster->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TLadenabbruch::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLadenabbruch::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TLadenabbruch::Button3Click);
    connect(Button4, &QPushButton::clicked, this, [this] { Q_EMIT hilfeangefordert(25600); });
}

void TLadenabbruch::Button1Click()
{
    // Set before done() ends exec(), so the caller finds the flag in place when the answer
    // arrives.
    plandatei.restverwerfen = 1;
    done(allesfolgendeverwerfen);
}

void TLadenabbruch::Button2Click()
{
    done(weiterladen);
}

void TLadenabbruch::Button3Click()
{
    plandatei.allesverwerfen = 1;
    done(allesverwerfen);
}
