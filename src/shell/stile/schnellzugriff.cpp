/*
 * Keeps a set of pen slots, each holding a colour, pen and line style combination, and shows them
 * as a small tool window of toggle buttons. A left click copies a slot into the global drawing
 * attributes and the main window's pickers; a right or middle click stores the current attributes
 * in the slot, asks for a name and writes the file. The slots live in global.stiftmakros, counted
 * from 1, while the button array counts from 0. The window's place and size travel with the slots
 * in stiftmakrozustand, and changing one of the watched pickers releases all buttons.
 */
#include "shell/stile/schnellzugriff.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/stiftliste.h"
#include "layers/dateneingabe.h"
#include "platform/meldung.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/farbspalte.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/verlaufsvorschau.h"
#include "styles/linienstile.h"
#include "styles/stiftmakros.h"

namespace {

// Button grid in pixels. The width and height limits in FormResize are multiples of these two
// values (720 = 24 * 30, 300 = 12 * 25), so a change here needs new limits there.
constexpr int knopfbreite = 30, knopfhoehe = 25;
const QString nichtbelegt = QStringLiteral("nicht belegt");
// Help topic of the quick-access toggle.
constexpr int schnellzugriffhilfethema = 1349;

// The size code in the upper three bits of a line-end byte and the position
// of the size track bar (-2 .. 2) it stands for.
constexpr uint8_t groessencodes[] = {0x20, 0x40, 0x00, 0x60, 0x80};

// The size is the index of the matching code less 2: for 0x45 the upper bits give 0x40, index 1,
// so size -1. A code outside the table, such as 0xA0, reads as the middle size 0.
int8_t groesselesen(uint8_t symbol)
{
    for (int i = 0; i < 5; ++i)
        if ((symbol & 0xE0) == groessencodes[i])
            return int8_t(i - 2);
    return 0;
}

// Counterpart of groesselesen: the position fills the lower five bits and the size code the upper
// three, so position 5 with size -1 gives 0x45. Both inputs are clamped first, because a position
// above 31 would spill into the size bits.
uint8_t symbolbilden(int position, int groesse)
{
    return uint8_t(std::clamp(position, 0, 0x1F) + groessencodes[std::clamp(groesse, -2, 2) + 2]);
}

// A control of one of the main window's option panels.
template <typename T> T *panelelement(const char *panel, const char *name)
{
    QWidget *p = raumfenster().komponente<QWidget>(QString::fromLatin1(panel));
    return p ? p->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// The style list position of the current line style.
int8_t linienstilposition(int16_t stil)
{
    const QVector<int16_t> &angeboten = linienstile.angebotenelinienstile;
    // With offered styles the position is the index in that list, otherwise the fixed position
    // rule applies. A style that is not offered gives -1, which the clamp turns into the first
    // entry; the upper limit of 127 keeps the value within int8_t.
    int position = angeboten.isEmpty() ? linienstilzulistenposition(stil) : int(angeboten.indexOf(stil));
    return int8_t(std::clamp(position, 0, 127));
}

// Sets a list's position where it has that entry.
void positionsetzen(QComboBox *liste, int position)
{
    // A stored position can lie beyond a list that has since become shorter; the picker then keeps
    // its present entry.
    if (liste && position >= 0 && position < liste->count())
        liste->setCurrentIndex(position);
}

// The glyphs of a free and of a taken slot.
QIcon freibild() { return werkzeugbild("r6,6,12,12"); }
QIcon belegtbild() { return werkzeugbild("Fr4,12,8,8 Fr12,4,8,8 l6,18,18,6"); }

// Either sign is enough, so a slot marked as taken can be applied even when its name is empty.
bool slotanwendbar(const tstiftmakrodaten &slot) { return slot.belegt == 1 || slot.name[0] > 0; }

} // namespace

// ---------------------------------------------------------------- slots

bool setzestift(int n)
{
    if (n < 1 || n > stiftmakroanzahl)
        return false;
    // The group is checked before anything is written, so a refused call leaves the slot as it
    // was. The caller turns the false result into a message.
    const Farbgruppe gruppe = aktivefarbgruppe();
    if (gruppe != Farbgruppe::zeichnen && gruppe != Farbgruppe::konstruktion)
        return false;
    tstiftmakrodaten &slot = global.stiftmakros[n];
    slot.farbe = global.farbe;
    slot.zweitfarbe = global.zweitfarbe;
    slot.stiftposition = global.stift;
    // What is stored is the position in the style list, not the style number. After the offered
    // styles change, the same slot can therefore stand for another style.
    slot.linienstilposition = linienstilposition(global.linienstil);
    if (gruppe == Farbgruppe::zeichnen) {
        slot.zweifarbig = global.zweifarbig;
        // The lower five bits are the symbol's position. One size serves both line ends: it is
        // taken from the start symbol, and holestift builds both bytes with it.
        slot.linienanfangposition = global.linienanfang & 0x1F;
        slot.linienendeposition = global.linienende & 0x1F;
        slot.linienendengroesse = groesselesen(global.linienanfang);
    } else {
        slot.linienanfangposition = 0;
        slot.linienendeposition = 0;
        slot.linienendengroesse = 0;
    }
    // A provisional name, which SpeedButton1MouseDown replaces with the user's answer.
    stiftmakronamesetzen(slot, QStringLiteral("belegt"));
    slot.belegt = 1;
    // The slots in memory hold what the user stored: the close may write them.
    stiftmakrozustand.uebernommen = 1;
    return true;
}

void holestift(int n)
{
    if (n < 1 || n > stiftmakroanzahl)
        return;
    const tstiftmakrodaten slot = global.stiftmakros[n];
    global.farbe = slot.farbe;
    global.zweitfarbe = slot.zweitfarbe;
    global.zweifarbig = slot.zweifarbig ? 1 : 0;
    if (QWidget *spalte = raumfenster().komponente<QWidget>(QStringLiteral("Farbspalte")))
        if (auto *zweifarbig = spalte->findChild<QCheckBox *>(QStringLiteral("CheckBox31")))
            zweifarbig->setChecked(global.zweifarbig == 1);
    const Farbgruppe gruppe = aktivefarbgruppe();
    // Outside the drawing and construction groups a slot passes on just its colours and the
    // two-colour switch; pen, style and line ends stay as they are.
    if (gruppe == Farbgruppe::zeichnen || gruppe == Farbgruppe::konstruktion) {
        // Slot values may come from a file, so they are brought into range before they serve as
        // list positions: a pen of -1 becomes 0, and so does a negative style position.
        const int stift = std::clamp<int>(slot.stiftposition, 0, stiftlisteneintraege - 1);
        const int stilposition = std::max<int>(slot.linienstilposition, 0);
        // The pickers first, so that whatever follows their changes ends in
        // the slot's values below.
        for (const auto &[panel, name] : {std::pair{"Flaechen1panel", "ComboBox3"},
                                          std::pair{"Konstruieren1panel", "ComboBox4"},
                                          std::pair{"werkzeug1panel", "ComboBox10"}})
            positionsetzen(panelelement<QComboBox>(panel, name), stift);
        const char *stilpanel = gruppe == Farbgruppe::zeichnen ? "Linienpanel" : "Konstruieren1panel";
        const char *stilliste = gruppe == Farbgruppe::zeichnen ? "ComboBox6" : "ComboBox7";
        positionsetzen(panelelement<QComboBox>(stilpanel, stilliste), stilposition);
        // With offered styles every style list shows the same position.
        if (!linienstile.angebotenelinienstile.isEmpty())
            for (const auto &[panel, name] :
                 {std::pair{"Linienpanel", "ComboBox6"}, std::pair{"Konstruieren1panel", "ComboBox7"},
                  std::pair{"werkzeug1panel", "ComboBox11"}, std::pair{"Flaechen1panel", "ComboBox20"}})
                positionsetzen(panelelement<QComboBox>(panel, name), stilposition);
        if (gruppe == Farbgruppe::zeichnen) {
            positionsetzen(panelelement<QComboBox>("Linienpanel", "ComboBox27"), slot.linienanfangposition);
            positionsetzen(panelelement<QComboBox>("Linienpanel", "ComboBox28"), slot.linienendeposition);
            if (auto *groesse = panelelement<QSlider>("Linienpanel", "TrackBar5"))
                groesse->setValue(std::clamp<int>(slot.linienendengroesse, -2, 2));
            global.linienanfang = symbolbilden(slot.linienanfangposition, slot.linienendengroesse);
            global.linienende = symbolbilden(slot.linienendeposition, slot.linienendengroesse);
        }
        // Set again after the pickers, since a picker without that entry is left unchanged and
        // could not supply the value. The style position is turned back into a style number here,
        // the reverse of linienstilposition.
        global.stift = int8_t(stift);
        global.linienstil = angebotenerlinienstil(stilposition);
        meldewege().stillisten->stiftlisteauswaehlen();
    }
    farbfelderzeigen();
    verlaufberechnen();
}

void resetstifte()
{
    if (TSchnellzugriff *fenster = schnellzugriff())
        fenster->knoepfeloesen();
}

bool stiftmakrosspeichern()
{
    // The place is renewed just when the window has been shown; before that its geometry is the
    // constructor's default and would replace the stored place.
    if (const TSchnellzugriff *fenster = schnellzugriff(); fenster && fenster->gezeigt()) {
        const QRect rahmen = fenster->frameGeometry();
        stiftmakrozustand.lage = {rahmen.x(), rahmen.y(), fenster->width(), fenster->height()};
    }
    return stiftmakrosspeichern(shell.stiftmakrodatei);
}

void stiftmakrosladen()
{
    stiftmakrosladen(shell.stiftmakrodatei);
}

void stiftmakrosbeimschliessen()
{
    // Without slots taken over into memory, the file is left untouched at closing, so unloaded
    // slots cannot overwrite it.
    if (stiftmakrozustand.uebernommen)
        stiftmakrosspeichern();
}

void SpeedButton92Click()
{
    QWidget *spalte = raumfenster().komponente<QWidget>(QStringLiteral("Farbspalte"));
    auto *knopf = spalte ? spalte->findChild<QToolButton *>(QStringLiteral("SpeedButton92")) : nullptr;
    TSchnellzugriff *fenster = schnellzugriff();
    if (!knopf)
        return;
    if (raumfenster().hilfemodusaktiv()) {
        raumfenster().hilfethemazeigen(schnellzugriffhilfethema);
        // The click that asked for help has already flipped the toggle, so it is set back to
        // whether the window is visible.
        knopf->setChecked(fenster && fenster->isVisible());
        return;
    }
    if (!fenster) {
        knopf->setChecked(false);
        return;
    }
    if (knopf->isChecked())
        fenster->show();
    else
        fenster->close();
}

// ---------------------------------------------------------------- window

TSchnellzugriff *schnellzugriff()
{
    return dynamic_cast<TSchnellzugriff *>(formsuchen(QStringLiteral("Schnellzugriff")));
}

TSchnellzugriff::TSchnellzugriff(QWidget *besitzer) : QWidget(besitzer, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Schnellzugriff"));
    setWindowTitle(QStringLiteral("Schnellzugriff"));
    for (int n = 1; n <= stiftmakroanzahl; ++n) {
        auto *k = new QToolButton(this);
        k->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        k->setCheckable(true);
        k->setAutoRaise(true);
        k->setIcon(freibild());
        k->setToolTip(nichtbelegt);
        k->resize(knopfbreite, knopfhoehe);
        // The clicked signal answers the left button alone; the right and middle buttons reach the
        // slot through eventFilter.
        k->installEventFilter(this);
        connect(k, &QToolButton::clicked, this, [this, n] { SpeedButton1Click(n); });
        knoepfe[size_t(n - 1)] = k;
    }
    resize(240, 75);
    // Called directly because Qt holds back the resize event of a hidden window until it is shown.
    // The 240 by 75 start size gives rows of eight buttons.
    FormResize();
    // A manual change of the main window's current attributes releases the
    // buttons: they no longer match a stored combination.
    if (besitzer && besitzer == raumfenster().hauptfenster()) {
        // These connections also fire when holestift moves the pickers itself, which is why
        // SpeedButton1Click presses its button afterwards. Pickers that are not found are skipped.
        for (const auto &[panel, name] :
             {std::pair{"Linienpanel", "ComboBox9"}, std::pair{"Linienpanel", "ComboBox6"},
              std::pair{"Linienpanel", "ComboBox27"}, std::pair{"Linienpanel", "ComboBox28"},
              std::pair{"Flaechen1panel", "ComboBox3"}, std::pair{"Flaechen1panel", "ComboBox20"},
              std::pair{"Konstruieren1panel", "ComboBox4"}, std::pair{"Konstruieren1panel", "ComboBox7"},
              std::pair{"werkzeug1panel", "ComboBox10"}, std::pair{"werkzeug1panel", "ComboBox11"}})
            if (auto *liste = panelelement<QComboBox>(panel, name))
                connect(liste, &QComboBox::currentIndexChanged, this, [this] { knoepfeloesen(); });
        if (auto *groesse = panelelement<QSlider>("Linienpanel", "TrackBar5"))
            connect(groesse, &QSlider::valueChanged, this, [this] { knoepfeloesen(); });
    }
}

void TSchnellzugriff::FormShow()
{
    if (raumfenster().hauptfenster())
        stiftmakrosladen();
    const Schnellzugriffslage &lage = stiftmakrozustand.lage;
    // A top edge of 0 counts as no stored place, and the window then keeps its present position
    // and size. A restored size still passes through FormResize and snaps to the button grid.
    if (lage.oben != 0) {
        move(lage.links, lage.oben);
        resize(std::max(1, lage.breite), std::max(1, lage.hoehe));
    }
    refreshbuttons();
}

void TSchnellzugriff::refreshbuttons()
{
    for (int n = 1; n <= stiftmakroanzahl; ++n) {
        const tstiftmakrodaten &slot = global.stiftmakros[n];
        QToolButton *k = knoepfe[size_t(n - 1)];
        // The picture follows the taken mark alone, whereas the tool tip also shows the name of a
        // slot that merely has one.
        k->setIcon(slot.belegt == 1 ? belegtbild() : freibild());
        k->setToolTip(slotanwendbar(slot) ? stiftmakroname(slot) : nichtbelegt);
    }
}

void TSchnellzugriff::knopfdruecken(int n)
{
    // Makes the buttons exclusive by hand. Since i starts at 1, n = 0 matches no button and
    // releases them all; setChecked does not emit clicked, so no slot is applied by this.
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        knoepfe[size_t(i - 1)]->setChecked(i == n);
}

void TSchnellzugriff::knoepfeloesen()
{
    knopfdruecken(0);
}

void TSchnellzugriff::SpeedButton1Click(int n)
{
    if (!slotanwendbar(global.stiftmakros[n]) || !raumfenster().hauptfenster()) {
        // The click has already checked the button, so it is released again when there is nothing
        // to apply.
        knoepfe[size_t(n - 1)]->setChecked(false);
        return;
    }
    // The order matters: applying the slot changes pickers whose signals release every button, so
    // pressing the button first would be undone at once.
    holestift(n);
    knopfdruecken(n);
}

void TSchnellzugriff::SpeedButton1MouseDown(int n, Qt::MouseButton knopf)
{
    if ((knopf != Qt::RightButton && knopf != Qt::MiddleButton) || !raumfenster().hauptfenster())
        return;
    // The slot is overwritten here, before the name is asked for; the answer affects the name
    // alone.
    if (!setzestift(n)) {
        meldungzeigen(QStringLiteral("Stift-, Stil- und Farbkombinationen werden bei den Zeichen- und den "
                                     "Konstruktionsfunktionen gespeichert."),
                      Meldungsart::Information);
        return;
    }
    const QString name = dateneingabefragen(QStringLiteral("Stiftkombination definieren"),
                                            QStringLiteral("Geben Sie einen Namen ein (maximal 200 Zeichen)"),
                                            QString(), stiftmakronamemaximum);
    tstiftmakrodaten &slot = global.stiftmakros[n];
    stiftmakronamesetzen(slot, name);
    refreshbuttons();
    stiftmakrosspeichern();
    knopfdruecken(n);
    knoepfe[size_t(n - 1)]->setToolTip(stiftmakroname(slot));
}

void TSchnellzugriff::FormResize()
{
    // The resize below can bring this method up again through resizeEvent; the flag ends that
    // inner call.
    if (ordnet_)
        return;
    const int w = width(), h = height();
    // Per row (zeilen) or per column (spalten), and the size it snaps to.
    bool zeilen = true;
    int je = 8;
    // A window wider than high is filled row by row, otherwise column by column. The largest count
    // that fits is taken: a width of 400 gives 12 per row and snaps to 360, a height of 250 gives
    // 8 per column and snaps to 200.
    if (w > h) {
        je = w >= 720 ? 24 : w >= 360 ? 12 : w >= 240 ? 8 : 6;
    } else {
        zeilen = false;
        je = h >= 300 ? 12 : h >= 200 ? 8 : 6;
    }
    // The number of slots must be divisible by each count used above (6, 8, 12 and 24); with a
    // remainder the last buttons would lie outside the snapped window.
    const int andere = stiftmakroanzahl / je;
    const QSize ziel =
        zeilen ? QSize(je * knopfbreite, andere * knopfhoehe) : QSize(andere * knopfbreite, je * knopfhoehe);
    for (int n = 1; n <= stiftmakroanzahl; ++n) {
        const int i = n - 1;
        // For button 11 (i = 10) with je = 8, rows give column 2, row 1, at pixel 60, 25; columns
        // give column 1, row 2, at pixel 30, 50.
        const int x = zeilen ? i % je : i / je, y = zeilen ? i / je : i % je;
        knoepfe[size_t(i)]->move(x * knopfbreite, y * knopfhoehe);
    }
    if (size() != ziel) {
        ordnet_ = true;
        resize(ziel);
        ordnet_ = false;
    }
    lagemerken();
}

void TSchnellzugriff::lagemerken()
{
    if (!gezeigt_)
        return;
    const QRect rahmen = frameGeometry();
    // The position includes the window frame but the size does not, matching what move and resize
    // expect when FormShow restores them.
    stiftmakrozustand.lage = {rahmen.x(), rahmen.y(), width(), height()};
}

void TSchnellzugriff::showEvent(QShowEvent *ereignis)
{
    QWidget::showEvent(ereignis);
    FormShow();
    // Set after FormShow, so that on the first showing the moves and resizes of the restoring
    // cannot overwrite the stored place while it is still being read.
    gezeigt_ = true;
}

void TSchnellzugriff::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    FormResize();
}

void TSchnellzugriff::moveEvent(QMoveEvent *ereignis)
{
    QWidget::moveEvent(ereignis);
    lagemerken();
}

void TSchnellzugriff::closeEvent(QCloseEvent *ereignis)
{
    QWidget::closeEvent(ereignis);
    // Releases the toggle in the colour column however the window was closed, by its own close box
    // or by SpeedButton92Click.
    if (QWidget *spalte = raumfenster().komponente<QWidget>(QStringLiteral("Farbspalte")))
        if (auto *k = spalte->findChild<QToolButton *>(QStringLiteral("SpeedButton92")))
            k->setChecked(false);
}

bool TSchnellzugriff::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress) {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (maus->button() == Qt::RightButton || maus->button() == Qt::MiddleButton) {
            const auto it = std::find(knoepfe.begin(), knoepfe.end(), ziel);
            if (it != knoepfe.end()) {
                SpeedButton1MouseDown(int(it - knoepfe.begin()) + 1, maus->button());
                // Consumes the press, so the tool button itself never handles it. The array index
                // plus 1 is the slot number.
                return true;
            }
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}
