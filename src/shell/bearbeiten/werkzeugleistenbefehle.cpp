#include "shell/bearbeiten/werkzeugleistenbefehle.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <functional>
#include <utility>

#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/bearbeiten/bearbeitenbefehle.h"
#include "shell/bearbeiten/eigenschaftsbefehle.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/werkzeugbilder.h"
#include "platform/formlauf.h"
#include "platform/standarddialoge.h"

namespace {

struct Bearbeitungsknopf
{
    const char *name;
    const char *hinweis;
    int tag; // help topic in help mode (which stays on)
    void (*befehl)();
    const char *bild;
};

// The edit buttons of the arrow panel, right of its tool buttons.
const Bearbeitungsknopf bearbeitungsknoepfe[] = {
    {"toolbutton124", "Nach vorne bringen", 10214, &Nachvornebringen1Click, "Fr9,9,12,12 r3,3,12,12"},
    {"Toolbutton134", "Nach hinten bringen", 10214, &Nachhintenbringen1Click, "r9,9,12,12 Fr3,3,12,12"},
    {"Toolbutton144", "Löschen", 10209, &MarkiertenBereich1Click, "l5,5,19,19 l19,5,5,19"},
    {"Toolbutton136", "Gruppieren", 10211, &Gruppieren2Click, "r3,3,8,8 r13,13,8,8 r1,1,22,22"},
    {"Toolbutton137", "Gruppe auflösen", 10212, &Gruppeauflsen2Click, "r3,3,8,8 r13,13,8,8"},
};

void bearbeitungsknopfklick(const Bearbeitungsknopf &k)
{
    if (hilfemoduspruefen()) {
        raumfenster().hilfethemazeigen(k.tag);
        return;
    }
    meldewege().werkzeugstart->transformpanelabbrechen();
    k.befehl();
}

// A press of one mouse button on a control runs a handler; the control
// itself never sees that button.
class Mausdruck : public QObject
{
public:
    Mausdruck(QObject *eltern, Qt::MouseButton knopf, std::function<void()> tun)
        : QObject(eltern), knopf_(knopf), tun_(std::move(tun))
    {
    }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        if ((art == QEvent::MouseButtonPress || art == QEvent::MouseButtonRelease ||
             art == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent *>(ereignis)->button() == knopf_) {
            if (art == QEvent::MouseButtonPress)
                tun_();
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    Qt::MouseButton knopf_;
    std::function<void()> tun_;
};

void mausdruckanschliessen(const char *name, Qt::MouseButton knopf, void (*befehl)())
{
    if (auto *element = raumfenster().komponente<QWidget>(QString::fromLatin1(name)))
        element->installEventFilter(new Mausdruck(element, knopf, befehl));
}

int undoposition(int8_t tiefe) { return tiefe >= 100 ? 1 : (tiefe <= 10 ? 3 : 2); }

} // namespace

void TrackBar2Change(int position)
{
    static const int8_t tiefen[] = {100, 50, 10};
    if (position >= 1 && position <= 3)
        global.undotiefe = tiefen[position - 1];
}

void HeftrandClick()
{
    global.heftrand = uint8_t(1 - global.heftrand);
    raumfenster().komponentemarkieren(QStringLiteral("Heftrand"), global.heftrand == 1);
    if (global.layoutansicht == 1) {
        global.teilbild = 0;
        meldewege().zeichnung->figurzeichnen();
    }
}

void IdentischenObjekte1Click() { doppelobjekteloeschen(); }

void ToolButton34MouseDown()
{
    if (const std::optional<uint32_t> farbe = farbewaehlen(raumfenster().hauptfenster(), massvorgaben.editfarbe))
        massvorgaben.editfarbe = *farbe;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void Panel1Click()
{
    const int p = global.aktiverplanteil;
    if (p >= 1 && p <= planteilmaximum && global.planteilmassstab[p] != 0.0)
        befehlausfuehren("AktuellenPlanteilbearbeiten1");
    else
        befehlausfuehren("Projektoptionen1");
}

void Panel24Click() { befehlausfuehren("AktuellesBlattbearbeiten1"); }

void SpeedButton74MouseDown() { befehlausfuehren("SichtbarePlanteile1"); }

void SpeedButton77MouseDown() { befehlausfuehren("SichtbareFolien1"); }

void DXFDWGImport1Click()
{
    if (auto *dialog = qobject_cast<QDialog *>(formsuchen(QStringLiteral("dxfoptionen"))))
        formausfuehren(*dialog);
}

void ToolButton24MouseDown() { befehlausfuehren("Fangen2"); }

void ToolButton138MouseDown() { DXFDWGImport1Click(); }

void werkzeugleistenbefehleanlegen()
{
    if (auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar_pfeil"))) {
        leiste->addSeparator();
        for (const Bearbeitungsknopf &k : bearbeitungsknoepfe) {
            QToolButton *b = werkzeugknopfanlegen(*leiste, k.name, k.hinweis, k.tag, k.bild);
            b->setCheckable(false);
            leiste->addWidget(b);
            const Bearbeitungsknopf *zeile = &k;
            QObject::connect(b, &QToolButton::clicked, b, [zeile] {
                befehlimrahmen([zeile] { bearbeitungsknopfklick(*zeile); });
            });
        }
        leiste->adjustSize();
    }
    // "In Vorder- oder Hintergrund legen" of the area and gradient panels
    // answer context help with their topic; their switch stays as it was.
    for (const auto &[name, thema] : {std::pair{"SpeedButton62", 1350}, std::pair{"SpeedButton72", 1500}})
        if (auto *k = raumfenster().komponente<QToolButton>(QString::fromLatin1(name))) {
            const int t = thema;
            QObject::connect(k, &QToolButton::clicked, k, [k, t](bool an) {
                if (!hilfemoduspruefen())
                    return;
                k->setChecked(!an);
                raumfenster().hilfethemazeigen(t);
            });
        }
    // A right click on "Editierte Bemaßung" chooses the marking colour
    // instead of switching the marking; on a snap button it opens the snap
    // options, on a clipboard button the import and export options.
    mausdruckanschliessen("ToolButton34", Qt::RightButton, &ToolButton34MouseDown);
    for (const char *name :
         {"ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45", "ToolButton46", "ToolButton47"})
        mausdruckanschliessen(name, Qt::RightButton, &ToolButton24MouseDown);
    for (const char *name : {"ToolButton138", "ToolButton139", "ToolButton140"})
        mausdruckanschliessen(name, Qt::RightButton, &ToolButton138MouseDown);
    if (auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar1"))) {
        auto *regler = new QSlider(Qt::Horizontal, leiste);
        regler->setObjectName(QStringLiteral("TrackBar2"));
        regler->setToolTip(QStringLiteral("Undospeichereinstellung"));
        regler->setRange(1, 3);
        regler->setPageStep(1);
        regler->setFixedWidth(60);
        regler->setValue(undoposition(global.undotiefe));
        leiste->addWidget(regler);
        QObject::connect(regler, &QSlider::valueChanged, regler, &TrackBar2Change);
    }
    // The status panels answer a left click, the visibility buttons of the
    // layer bar a right click.
    if (QLabel *massstab = raumfenster().ansicht().massstabpanel())
        massstab->installEventFilter(new Mausdruck(massstab, Qt::LeftButton, &Panel1Click));
    mausdruckanschliessen("Panel24", Qt::LeftButton, &Panel24Click);
    for (const char *name : {"SpeedButton74", "SpeedButton75", "SpeedButton76"})
        mausdruckanschliessen(name, Qt::RightButton, &SpeedButton74MouseDown);
    for (const char *name : {"SpeedButton77", "SpeedButton78", "SpeedButton79"})
        mausdruckanschliessen(name, Qt::RightButton, &SpeedButton77MouseDown);
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
// "Zeichnungsstatistik...", "Ansichten dru&cken..." and "Als &PDF
// speichern..." are the file menu's, the layer boxes are connected with the
// layer bar. Not wired, since its target does not exist: "Aktuelles Symbol
// aus dem Katalog löschen" (the symbol catalogue). The wall commands sit in
// the building room's hidden "Test" menu.
const Menuebefehle menuebefehle = {
    {"IdentischenObjekte1", &IdentischenObjekte1Click},
    {"DoppeltenPolygone1", &DoppeltenPolygone1Click},
    {"Heftrand", &HeftrandClick},
    {"DXFDWGImport1", &DXFDWGImport1Click},
};

} // namespace
