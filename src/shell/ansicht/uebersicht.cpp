/*
 * Shows the drawing scaled down in a tool window, frames the part visible in the main window and
 * lets the mouse move or zoom that view. bereichanpassen() picks origin and zoom, PaintBox1Paint()
 * renders with them into uebersichtsbild, copies it onto PaintBox1 and draws the frames on top,
 * and the rulers follow with the same values. A drag draws inverting figures and on release
 * changes the shared scroll origin or asks for a new zoom, then repaints. While the overview
 * renders, global.zoomfaktor holds the overview's zoom and must be back before the main view is
 * measured.
 */
#include "shell/ansicht/uebersicht.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <exception>

#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "shell/ansicht/bildflaeche.h"
#include "shell/ansicht/fensterkomponenten.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/linealteilung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"

namespace {

// anordnen() subtracts these two sizes from the window to get the picture, and bereichanpassen()
// adds them back to get the window from the picture, so both must use the same values.
constexpr int panelhoehe = 30;
constexpr int linealdicke = 23;
// Colours carry red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr uint32_t rot = 0x0000FF;
constexpr uint32_t gruen = 0x008000;
constexpr uint32_t blau = 0xFF0000;
constexpr uint32_t tuerkis = 0xFFFF00; // RGB (0, 255, 255)

struct Bereich
{
    // Size first, then origin, in drawing units; the brace lists in bereichanpassen() depend on
    // this order.
    double breite, hoehe, x, y;
};

} // namespace

// Searches only the direct children of the main window, so an overview is found only if it was
// created with that window as its parent. The result is null without a drawing view, a main window
// or an overview.
TUebersicht *uebersichtsuchen()
{
    QMainWindow *fenster = Zeichnungsansicht ? Zeichnungsansicht->fenster().hauptfenster() : nullptr;
    return fenster ? fenster->findChild<TUebersicht *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

// The painted red frame and the frame the mouse can grab both take their size from here, so they
// agree. Without a drawing surface the size stored in global stands in.
QSize flaechengroesse()
{
    if (Zeichnungsansicht && Zeichnungsansicht->Zeichenflaeche)
        return Zeichnungsansicht->Zeichenflaeche->size();
    return QSize(global.zeichenflaechenbreite, global.zeichenflaechenhoehe);
}

} // namespace

TUebersicht::TUebersicht(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Uebersicht"));
    setWindowTitle(QStringLiteral("Zeichnungsübersicht"));
    // The view is looked up when the call happens, not captured: its destructor clears the global
    // pointer, and a late call then does nothing.
    ausschnitteinpassen = [](double x1, double y1, double x2, double y2) {
        if (Zeichnungsansicht)
            Zeichnungsansicht->ausschnitteinpassen(x1, y1, x2, y2);
    };

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *zeile = new QHBoxLayout(Panel1);
    zeile->setContentsMargins(6, 0, 6, 0);
    const struct
    {
        // The address of the member, so that the loop below can store each new button in it.
        QRadioButton **knopf;
        const char *name;
        const char *text;
    } knoepfe[] = {
        {&RadioButton1, "RadioButton1", "Aktuelles Blatt"},
        {&RadioButton2, "RadioButton2", "Gesamte Zeichenfläche"},
        {&RadioButton3, "RadioButton3", "5x5 m"},
        {&RadioButton4, "RadioButton4", "2x2 m"},
        {&RadioButton5, "RadioButton5", "1x1 m"},
    };
    for (const auto &k : knoepfe) {
        *k.knopf = new QRadioButton(QString::fromUtf8(k.text), Panel1);
        (*k.knopf)->setObjectName(QString::fromLatin1(k.name));
        zeile->addWidget(*k.knopf);
        // The five buttons share one handler; which area is meant is read from their checked state
        // in bereichanpassen(). The clicked signal comes from the user only, so the setChecked()
        // calls below trigger no repaint.
        connect(*k.knopf, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    }
    RadioButton1->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Blätter darstellen"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    zeile->addWidget(CheckBox1);
    zeile->addStretch(1);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });

    linealoben = new TBildflaeche(QStringLiteral("linealoben"), this);
    lineallinks = new TBildflaeche(QStringLiteral("lineallinks"), this);
    Image1 = new QWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoFillBackground(true);
    PaintBox1 = new TBildflaeche(QStringLiteral("PaintBox1"), this);
    // The mouse handling for the picture lives in this class, so PaintBox1's events are taken in
    // eventFilter().
    PaintBox1->installEventFilter(this);
    for (TBildflaeche *lineal : {linealoben, lineallinks})
        lineal->groessegeaendert = [this] { linealzeichnen(); };
    // Size changes before the window is visible render nothing; showEvent() paints the first
    // picture.
    PaintBox1->groessegeaendert = [this] {
        if (isVisible())
            PaintBox1Paint();
    };

    resize(1036, 578);
    // A hidden window gets its resize event only when it is shown, so the parts are placed by hand
    // here.
    anordnen();
}

TUebersicht::~TUebersicht()
{
    // Covers a window destroyed without having been closed; the main window would otherwise go on
    // looking for it with every object it draws.
    flaeche.uebersichtoffen = 0;
}

// Places the parts from the current window size: button panel on top, a ruler above and one to the
// left, the picture in the rest. At 1036 x 578 the picture gets 1036 - 23 = 1013 by 578 - 30 - 23
// = 525 pixels.
void TUebersicht::anordnen()
{
    const int breite = width();
    const int hoehe = height();
    Panel1->setGeometry(0, 0, breite, panelhoehe);
    linealoben->setGeometry(0, panelhoehe, breite, linealdicke);
    Image1->setGeometry(0, panelhoehe, linealdicke, linealdicke);
    // The top ruler runs over the full width, so the corner piece has to lie above its left end.
    Image1->raise();
    lineallinks->setGeometry(0, panelhoehe + linealdicke, linealdicke, std::max(hoehe - panelhoehe - linealdicke, 1));
    // At least one pixel each way, because bereichanpassen() divides by the picture's width and
    // height.
    PaintBox1->setGeometry(linealdicke, panelhoehe + linealdicke, std::max(breite - linealdicke, 1),
                           std::max(hoehe - panelhoehe - linealdicke, 1));
}

// Sets ursprungx, ursprungy and zoom (drawing units per overview pixel) from the checked button,
// then fits the window to the area. The fixed smaller areas are centred in the 10000 x 10000
// whole: 2500 + 5000 + 2500, for example. May resize the window, so callers must read PaintBox1's
// size afterwards.
void TUebersicht::bereichanpassen()
{
    Bereich b{};
    if (RadioButton2->isChecked())
        b = {10000.0, 10000.0, 0.0, 0.0};
    else if (RadioButton3->isChecked())
        b = {5000.0, 5000.0, 2500.0, 2500.0};
    else if (RadioButton4->isChecked())
        b = {2000.0, 2000.0, 4000.0, 4000.0};
    else if (RadioButton5->isChecked())
        b = {1000.0, 1000.0, 4500.0, 4500.0};
    else
        b = {double(global.blattbreite), double(global.blatthoehe), double(global.blattx), double(global.blatty)};
    // Written as a negated comparison so that a size of zero or below is caught before it can make
    // the zoom zero.
    if (!(b.breite > 0.0) || !(b.hoehe > 0.0))
        b = {10000.0, 10000.0, 0.0, 0.0}; // no sheet yet: the whole area
    ursprungx = b.x;
    ursprungy = b.y;
    const double zx = b.breite / PaintBox1->width();
    const double zy = b.hoehe / PaintBox1->height();
    // The area fits the picture; the window takes the area's proportions
    // by giving up the room the area does not fill.
    // by giving up the room the area does not fill. A difference of one
    // pixel is rounding and leaves the window alone, so that repeated
    // repaints do not creep.
    QSize neu = size();
    // The larger ratio wins, since the smaller would cut the area off. With 5000 x 5000 in a
    // picture of 1013 x 525, zx is about 4.94 and zy about 9.52; zoom becomes 9.52 and the window
    // width 525 + 23 = 548. The next call finds both ratios equal and changes nothing.
    if (zx >= zy) {
        zoom = zx;
        neu.setHeight(int(runden(b.hoehe / zoom)) + panelhoehe + linealdicke);
    } else {
        zoom = zy;
        neu.setWidth(int(runden(b.breite / zoom)) + linealdicke);
    }
    if (std::abs(neu.width() - width()) > 1 || std::abs(neu.height() - height()) > 1) {
        resize(neu);
        // Done directly, so that PaintBox1 has its new size on return even if the resize event is
        // still to come.
        anordnen();
    }
}

// Renders the entries erster to letzter, both included, with the overview's origin and zoom,
// clipped to the picture. Callers set global.zoomfaktor to the same zoom first. The canvas is
// either the stored picture or PaintBox1 itself.
void TUebersicht::zeichnungrendern(Leinwand &leinwand, int32_t erster, int32_t letzter)
{
    const int32_t breite = PaintBox1->width();
    const int32_t hoehe = PaintBox1->height();
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, erster, letzter, int32_t(runden(ursprungx)),
                 int32_t(runden(ursprungy)), breite, hoehe, 0, 0, breite, hoehe, zoom, global.massstab);
}

void TUebersicht::PaintBox1Paint()
{
    // Laying out and fitting the window can change PaintBox1's size, and its size handler calls
    // this method again. The flag ends that inner call, which would otherwise render in the middle
    // of this one.
    if (neuzeichnenlaeuft_)
        return;
    neuzeichnenlaeuft_ = true;
    anordnen();
    try {
        {
            // The window's zoom comes back however the painting ends.
            const Leihgabe hauptfensterzoom(global.zoomfaktor);
            // Kept because the red frame below needs the main window's zoom after the global value
            // has been replaced.
            const double hauptzoom = hauptfensterzoom.vorher();
            bereichanpassen();
            global.zoomfaktor = zoom;

            // Read only after bereichanpassen(), which may have changed the size.
            const int32_t breite = PaintBox1->width();
            const int32_t hoehe = PaintBox1->height();
            // Holds the bare drawing without frames, which go onto PaintBox1 only.
            // PaintBox1MouseUp() relies on that when it copies the picture back to remove a drag
            // figure.
            uebersichtsbild = QImage(breite, hoehe, QImage::Format_RGB32);
            Leinwandbild bild(&uebersichtsbild);
            bild.stiftsetzen(Stift{0xFFFFFF, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
            bild.pinselstilsetzen(Pinselstil::voll);
            bild.pinselfarbesetzen(0xFFFFFF);
            bild.rechteck(0, 0, breite, hoehe);
            bild.stiftfarbesetzen(0x000000);
            kurvenmaler.vorschaumodus = 0;
            if (speicher.objektanzahl > 0)
                zeichnungrendern(bild, 1, speicher.objektanzahl);

            // This local canvas hides the global surface state of the same name for the rest of
            // the block; the other methods that declare it do likewise.
            Leinwand &flaeche = PaintBox1->leinwand();
            flaeche.bildzeichnen(0, 0, uebersichtsbild);
            flaeche.stiftsetzen(Stift{rot, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
            flaeche.pinselstilsetzen(Pinselstil::leer);
            const QSize haupt = flaechengroesse();
            // The main view's corner in overview pixels. The frame's size goes from main pixels to
            // drawing units and on to overview pixels: 1000 pixels at a main zoom of 0.5 are 500
            // units, which at an overview zoom of 5 make 100 pixels.
            const double links = (speicher.ursprungx - ursprungx) / zoom;
            const double oben = (speicher.ursprungy - ursprungy) / zoom;
            flaeche.rechteck(pixelrunden(links), pixelrunden(oben),
                             pixelrunden(haupt.width() * hauptzoom / zoom + links),
                             pixelrunden(haupt.height() * hauptzoom / zoom + oben));
            // The sheet table is used from entry 1, and blattmaximum bounds the walk should the
            // sheet count be larger. The current sheet is drawn blue, the others green.
            if (CheckBox1->isChecked())
                for (int32_t i = 1; i <= std::min(global.blattanzahl, blattmaximum); ++i) {
                    const tblattdaten &blatt = global.blatttabelle[i];
                    flaeche.stiftfarbesetzen(i == global.aktuellesblatt ? blau : gruen);
                    const double x = (blatt.x - ursprungx) / zoom;
                    const double y = (blatt.y - ursprungy) / zoom;
                    flaeche.rechteck(pixelrunden(x), pixelrunden(y), pixelrunden(x + blatt.breite / zoom),
                                     pixelrunden(y + blatt.hoehe / zoom));
                }
            PaintBox1->update();
        }
        // Outside the inner block, so global.zoomfaktor is the main window's again; the rulers use
        // the member zoom that bereichanpassen() has just set.
        linealzeichnen();
    } catch (const std::exception &) {
        // The rest of this repaint is skipped; the zoom is back already.
    }
    // Also reached after a caught exception; if the flag stayed set, the overview would never
    // repaint again.
    neuzeichnenlaeuft_ = false;
}

// Paints one object straight onto PaintBox1 over what is there, without a full repaint.
// uebersichtsbild does not receive it and catches up at the next PaintBox1Paint(). The borrowed
// zoom goes back when the method ends.
void TUebersicht::objektzeichnen(int32_t eintrag)
{
    const Leihgabe hauptfensterzoom(global.zoomfaktor, zoom);
    Leinwand &flaeche = PaintBox1->leinwand();
    flaeche.stiftfarbesetzen(0x000000);
    flaeche.pinselfarbesetzen(0xFFFFFF);
    flaeche.pinselstilsetzen(Pinselstil::voll);
    flaeche.stiftbreitesetzen(1);
    // In the blink's off phase the object is painted white here too.
    flaeche.stiftmodussetzen(bildaufbau.blinkphase == 1 ? Stiftmodus::weiss : Stiftmodus::kopieren);
    zeichnungrendern(flaeche, eintrag, eintrag);
    // The painting may have covered a pending rubber band.
    if (global.funktion < 101 || global.funktion > 106) {
        // The pair -1, -1 means that no crosshair point is remembered; the main redraw tests for
        // it before it puts a crosshair back. Tools 101 to 106 keep their point.
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    }
    flaeche.stiftmodussetzen(Stiftmodus::xoder);
    flaeche.pinselstilsetzen(Pinselstil::leer);
    flaeche.stiftbreitesetzen(1);
    PaintBox1->update();
}

// Paints both rulers from the current origin and zoom. It also runs from the rulers' own size
// handlers, so it cannot count on a repaint having come first.
void TUebersicht::linealzeichnen()
{
    try {
        const bool dezimal = massstatus.dezimalenglisch == 1;
        const Linealteilung teilung =
            linealteilungberechnen(zoom, global.massstab, global.einheit, global.einheitenfaktor, dezimal, 2.0);
        // Without a valid division the zoom may be unusable as a divisor, so 1.0 takes its place
        // in the positions below.
        const double z = teilung.gueltig() ? zoom : 1.0;
        // Top: ground right of the corner, the edge line along its bottom;
        // left: ground and edge line along its right side.
        Linealbild oben;
        oben.laenge = linealoben->width();
        oben.dicke = linealoben->height();
        // The top ruler begins at the window's edge, the picture 23 pixels further right, hence
        // the shift. With origin 2500 and zoom 5, drawing position 0 lies at 23 - 500 = -477. The
        // left ruler starts level with the picture and needs no shift.
        oben.nullposition = linealdicke - ursprungx / z;
        oben.nullpunkt = global.nullpunktx / z;
        oben.untergrenze = linealdicke;
        Linealbild links;
        links.links = true;
        links.laenge = lineallinks->height();
        links.dicke = lineallinks->width();
        links.nullposition = -ursprungy / z;
        links.nullpunkt = global.nullpunkty / z;
        for (Linealbild *bild : {&oben, &links}) {
            TBildflaeche *lineal = bild->links ? lineallinks : linealoben;
            Leinwand &leinwand = lineal->leinwand();
            const int32_t breite = lineal->width(), hoehe = lineal->height();
            linealgrundzeichnen(leinwand, bild->untergrenze, breite, hoehe, linealknopfflaeche);
            leinwand.bewegezu(bild->links ? breite - 1 : linealdicke, bild->links ? 0 : hoehe - 1);
            leinwand.liniezu(bild->links ? breite - 1 : breite, bild->links ? hoehe : hoehe - 1);
            bild->mindestenseinmal = true;
            bild->beschriftung = Linealbeschriftung::uebersicht;
            linealtickszeichnen(leinwand, *bild, teilung, global.einheit, dezimal);
            lineal->update();
        }
    } catch (const std::exception &) {
        // The rulers stay as far as they were painted.
    }
}

// --- Dragging ---------------------------------------------------------------

void TUebersicht::rahmenberechnen()
{
    const QSize haupt = flaechengroesse();
    rahmenlinks_ = (speicher.ursprungx - ursprungx) / zoom;
    rahmenoben_ = (speicher.ursprungy - ursprungy) / zoom;
    rahmenrechts_ = rahmenlinks_ + haupt.width() * global.zoomfaktor / zoom;
    rahmenunten_ = rahmenoben_ + haupt.height() * global.zoomfaktor / zoom;
}

// Draws the frame moved by the mouse's way since the press, or the rectangle from the press to
// bis. The pen inverts, so a second call with the same point and pen style erases the first;
// callers set the style.
void TUebersicht::ziehfigurzeichnen(QPoint bis)
{
    Leinwand &flaeche = PaintBox1->leinwand();
    if (ziehen_ == Ziehen::rahmen) {
        const QPoint d = bis - start_;
        flaeche.rechteck(pixelrunden(rahmenlinks_ + d.x()), pixelrunden(rahmenoben_ + d.y()),
                         pixelrunden(rahmenrechts_ + d.x()), pixelrunden(rahmenunten_ + d.y()));
    } else {
        flaeche.rechteck(start_.x(), start_.y(), bis.x(), bis.y());
    }
    PaintBox1->update();
}

void TUebersicht::PaintBox1MouseDown(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten, QPoint position)
{
    rahmenberechnen();
    // Strict comparisons: a press exactly on the frame's edge counts as outside and starts a zoom
    // rectangle.
    const bool innen = rahmenlinks_ < position.x() && position.x() < rahmenrechts_ && rahmenoben_ < position.y()
                       && position.y() < rahmenunten_;
    // Only the right button alone, without a modifier key, grabs the frame.
    const bool nurrechts = knoepfe == Qt::RightButton && tasten == Qt::NoModifier;
    ziehen_ = innen && nurrechts ? Ziehen::rahmen : Ziehen::zoomrechteck;
    start_ = position;
    // Marks that no drag figure is on the picture yet, so the first move has nothing to erase.
    letzter_ = QPoint(-1, -1);
    Leinwand &flaeche = PaintBox1->leinwand();
    flaeche.stiftsetzen(Stift{tuerkis, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
    flaeche.pinselstilsetzen(Pinselstil::leer);
    if (ziehen_ == Ziehen::rahmen)
        PaintBox1->setCursor(Qt::SizeAllCursor);
}

void TUebersicht::PaintBox1MouseMove(QPoint position)
{
    // Moves without a preceding press on the picture are ignored.
    if (ziehen_ == Ziehen::keins)
        return;
    meldewege().werkzeugstart->cursormodusbeenden();
    Leinwand &flaeche = PaintBox1->leinwand();
    flaeche.stiftstilsetzen(Stiftstil::punkt);
    // The old figure is erased before the new one is drawn, both dotted. In another style the
    // inversion would not cancel out and traces would stay.
    if (letzter_ != QPoint(-1, -1))
        ziehfigurzeichnen(letzter_);
    ziehfigurzeichnen(position);
    letzter_ = position;
    flaeche.stiftstilsetzen(Stiftstil::durchgezogen);
}

// Ends the drag. A moved frame sets the main window's scroll origin, a zoom rectangle goes to
// ausschnitteinpassen as drawing coordinates, and in both cases the overview is then rendered anew
// with the changed view.
void TUebersicht::PaintBox1MouseUp(QPoint position)
{
    if (ziehen_ == Ziehen::keins)
        return;
    PaintBox1->setCursor(Qt::ArrowCursor);
    meldewege().fortschritt->wartecursor(true);
    const bool gezogen = letzter_ != QPoint(-1, -1);
    if (ziehen_ == Ziehen::rahmen) {
        Leinwand &flaeche = PaintBox1->leinwand();
        flaeche.stiftstilsetzen(Stiftstil::punkt);
        if (gezogen)
            ziehfigurzeichnen(letzter_);
        flaeche.stiftstilsetzen(Stiftstil::durchgezogen);
        // The last drawn position counts, not the release point, so the view lands where the frame
        // was seen. A click without a move gives 0, 0 and leaves the origin where it was.
        const QPoint d = gezogen ? letzter_ - start_ : QPoint(0, 0);
        // Back from overview pixels to drawing units: at zoom 5, a frame dragged 20 pixels to the
        // right moves the origin by 100.
        speicher.ursprungx = pixelrunden((rahmenlinks_ + d.x()) * zoom + ursprungx);
        speicher.ursprungy = pixelrunden((rahmenoben_ + d.y()) * zoom + ursprungy);
        meldewege().zeichnung->rollbalkensetzen();
    }
    meldewege().fortschritt->wartecursor(false);
    if (ziehen_ == Ziehen::zoomrechteck) {
        // Cleared before the early return below, which would otherwise leave the drag running
        // after the button is up.
        ziehen_ = Ziehen::keins;
        // Less than 2 pixels in either direction counts as a click: 40 x 1 zooms nothing, 2 x 2
        // does.
        if (std::abs(position.x() - start_.x()) < 2 || std::abs(position.y() - start_.y()) < 2)
            return;
        meldewege().fortschritt->wartecursor(true);
        if (ausschnitteinpassen)
            ausschnitteinpassen(start_.x() * zoom + ursprungx, start_.y() * zoom + ursprungy,
                                position.x() * zoom + ursprungx, position.y() * zoom + ursprungy);
        meldewege().fortschritt->wartecursor(false);
    }
    ziehen_ = Ziehen::keins;
    // The picture removes the rubber band; the red rectangle stays while the
    // overview is rendered anew.
    Leinwand &flaeche = PaintBox1->leinwand();
    flaeche.bildzeichnen(0, 0, uebersichtsbild);
    flaeche.stiftsetzen(Stift{rot, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    flaeche.pinselstilsetzen(Pinselstil::leer);
    flaeche.rechteck(start_.x(), start_.y(), position.x(), position.y());
    PaintBox1->update();
    // Brings back the sheet frames and the main view's frame, which the copied picture does not
    // contain.
    PaintBox1Paint();
}

// --- Window events ----------------------------------------------------------

void TUebersicht::FormShow()
{
    flaeche.uebersichtoffen = 1;
    // showEvent() paints by itself, so the activation that comes with showing must not render a
    // second time. FormDeactivate() clears the flag, and later activations repaint.
    geradegezeigt_ = true;
}

void TUebersicht::FormActivate()
{
    meldewege().werkzeugstart->cursormodusbeenden();
    if (!geradegezeigt_)
        PaintBox1Paint();
}

void TUebersicht::FormDeactivate()
{
    // The click that activates the main window is no tool click there.
    flaeche.mausklickignorieren = 1;
    geradegezeigt_ = false;
}

void TUebersicht::FormClose()
{
    if (Zeichnungsansicht) {
        Zeichnungsansicht->fenster().komponentemarkieren(QStringLiteral("GesamterPlan1"), false);
        Zeichnungsansicht->fenster().komponentemarkieren(QStringLiteral("ToolButton143"), false);
    }
    flaeche.uebersichtoffen = 0;
    flaeche.mausklickignorieren = 0;
    // Holds back the main window's tool previews until Timer1 there next fires, which sets the
    // value to 0 again.
    global.mausstopp = 1;
}

void TUebersicht::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Remembered for the life of the object, so a window the user has moved is not centred again
    // after closing and reopening.
    if (!zentriert_) {
        // The first showing is centred on the screen; later ones keep the place.
        zentriert_ = true;
        if (const QScreen *schirm = screen())
            move(schirm->availableGeometry().center() - rect().center());
    }
    // Comes before the painting, so that the overview already counts as open when it renders.
    FormShow();
    PaintBox1Paint();
}

void TUebersicht::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TUebersicht::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event for gaining and for losing activation alike; only isActiveWindow() tells
    // which it was.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}

void TUebersicht::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    anordnen();
    global.mausstopp = 1;
}

void TUebersicht::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    global.mausstopp = 1;
}

bool TUebersicht::eventFilter(QObject *objekt, QEvent *event)
{
    if (objekt == PaintBox1) {
        // A function rather than a ready pointer, because the cast is valid only for the mouse
        // events in the cases below.
        const auto maus = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // On a press, buttons() already includes the button just pressed along with those
            // still held. Returning true keeps the event from PaintBox1 itself.
            PaintBox1MouseDown(maus()->buttons(), maus()->modifiers(), maus()->position().toPoint());
            return true;
        case QEvent::MouseMove: PaintBox1MouseMove(maus()->position().toPoint()); return true;
        case QEvent::MouseButtonRelease: PaintBox1MouseUp(maus()->position().toPoint()); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(objekt, event);
}

// --- The main window's side -------------------------------------------------

void uebersichtobjektzeichnen(int32_t eintrag)
{
    // Called for each single object the main window draws, so the plain flag is tested before the
    // search through the child windows. The visibility test also leaves out an overview that is
    // hidden but was not closed.
    if (flaeche.uebersichtoffen != 1)
        return;
    if (TUebersicht *uebersicht = uebersichtsuchen(); uebersicht && uebersicht->isVisible())
        uebersicht->objektzeichnen(eintrag);
}
