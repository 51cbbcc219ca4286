/*
 * Creates, connects and fills the boxes and track bars for pens, line styles, line ends, markers
 * and guide lines on the main window's tool panels. Controls are found by object name, and one
 * that does not exist is skipped. stiftwahlanlegen must run first, since it creates some of the
 * boxes; stiftwahlzeigen then brings the stored settings into them. After that the handlers carry
 * a user's choice into global, the pen settings or the tool options. ComboBox9 holds the master
 * pen list, from which stiftlistekopieren fills the other pen boxes.
 */
#include "shell/stile/stiftwahl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cstring>
#include <functional>

#include "files/einstellungsdatei.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienendengroesse.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/leinwand.h"
#include "platform/standarddialoge.h"
#include "render/stiftbilder.h"
#include "styles/linienstile.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/stiftbox.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/stile/linienstildialog.h"

namespace {

// Help topic of the construction panel's pen box in context-help mode.
constexpr int konstruktionshilfe = 1400;

// The pen boxes of the tool panels that show the current pen.
constexpr const char *stiftboxen[] = {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10"};
// The style boxes that follow each other while styles are offered.
constexpr const char *stilboxen[] = {"ComboBox7", "ComboBox11", "ComboBox20"};
// The boxes whose keys open the pen table while the right mouse button is held.
constexpr const char *stifttabellenboxen[] = {"ComboBox4", "ComboBox9", "ComboBox10", "ComboBox15", "ComboBox19",
                                              "ComboBox29"};

// Gives null when no such control of type T exists, so the callers test the result before they use
// it.
template <typename T = QWidget>
T *finden(const char *name)
{
    return raumfenster().komponente<T>(QString::fromLatin1(name));
}


// The hint of a size track bar: "<Anfang> 50%" ... "<Anfang> 200%". A hint
// on the screen shows the new text at once.
void groessenhinweis(QSlider &regler, const char *anfang)
{
    static constexpr const char *prozente[] = {"50%", "75%", "100%", "150%", "200%"};
    // The value -2..2 becomes the index 0..4: a value of 1 gives index 3, "150%". The clamp keeps
    // the index inside the array for a track bar with a wider range.
    regler.setToolTip(QString::fromUtf8(anfang) + QLatin1Char(' ') +
                      QLatin1String(prozente[std::clamp(regler.value(), -2, 2) + 2]));
    if (QToolTip::isVisible() && regler.underMouse())
        QToolTip::showText(QCursor::pos(), regler.toolTip(), &regler);
}

// The range matches the five percentages of groessenhinweis. A new slider stands at 0, which is
// 100%; its hint shows the percentage once groessenhinweis has run.
QSlider *groessenregler(QWidget *eltern, const char *name, const char *hinweis)
{
    auto *regler = new QSlider(Qt::Horizontal, eltern);
    regler->setObjectName(QString::fromLatin1(name));
    regler->setRange(-2, 2);
    regler->setPageStep(1);
    regler->setToolTip(QString::fromUtf8(hinweis));
    regler->resize(70, 24);
    return regler;
}

// A combo box of the tool panels with its hint.
QComboBox *auswahlbox(QWidget *eltern, const char *name, const char *hinweis, int breite)
{
    auto *box = new QComboBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(hinweis));
    box->resize(breite, 24);
    return box;
}

// The 20 end symbols as pictures, at the start (anfang) or at the end.
void endenlistefuellen(QComboBox &box, bool ende)
{
    // Clearing and filling change the current index. Without the block, a box already connected to
    // linienendenberechnen would recompute the line ends while it is being filled.
    const QSignalBlocker sperre(&box);
    box.clear();
    box.setIconSize(QSize(endenbildbreite, endenbildhoehe));
    box.setMaxVisibleItems(60);
    for (int i = 0; i < 20; ++i)
        box.addItem(QIcon(QPixmap::fromImage(linienendenbildzeichnen(uint8_t(i), ende))), QString(), i);
}

// The guide-line type list: its five types drawn in the guide-line colour,
// drawn anew whenever it paints after the colour changed (the colour column
// and the swatch set the colour and repaint the list).
class Hilfslinienliste : public QComboBox
{
public:
    explicit Hilfslinienliste(QWidget *eltern) : QComboBox(eltern)
    {
        setIconSize(QSize(hilfslinienbildbreite, hilfslinienbildhoehe));
        for (int typ = 1; typ <= 5; ++typ)
            addItem(QString(), typ);
        bilderauffrischen();
    }
    void showPopup() override
    {
        bilderauffrischen();
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent *ereignis) override
    {
        bilderauffrischen();
        QComboBox::paintEvent(ereignis);
    }

private:
    // Draws only for the first time or after a colour change. This test is needed because
    // setItemIcon on the current entry asks for another repaint: called from paintEvent without
    // it, the list would repaint without end. gezeichnet_ covers the first drawing, when the
    // wanted colour may equal the initial 0 of farbe_.
    void bilderauffrischen()
    {
        const uint32_t farbe = zeichenhilfeneinstellungen.hilfslinienfarbe;
        if (gezeichnet_ && farbe == farbe_)
            return;
        gezeichnet_ = true;
        farbe_ = farbe;
        for (int i = 0; i < count(); ++i)
            setItemIcon(i, QIcon(QPixmap::fromImage(hilfslinienbildzeichnen(i + 1, farbe))));
    }
    bool gezeichnet_ = false;
    uint32_t farbe_ = 0;
};

// The guide-line colour swatch: always the guide-line colour.
class Hilfslinienfarbfeld : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter maler(this);
        // The colour is read at painting time, so an update() is enough after the setting changed.
        maler.fillRect(rect(), farbeinqcolor(zeichenhilfeneinstellungen.hilfslinienfarbe));
        maler.setPen(QColor(128, 128, 128));
        // drawRect with a one-pixel pen reaches one pixel beyond the given width and height.
        // Reduced by 1, the grey frame of a 32 x 22 swatch ends on its last column and row instead
        // of being cut off.
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A press of any mouse button on a control runs a handler.
class Mausdruckfilter : public QObject
{
public:
    Mausdruckfilter(QObject *eltern, std::function<void()> tun) : QObject(eltern), tun_(std::move(tun)) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress) {
            tun_();
            // The press ends here and does not reach the control itself.
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    std::function<void()> tun_;
};

// A pen box: a key pressed while the right mouse button is held over it
// opens the pen table. The right button itself neither opens the list nor
// changes the choice.
class Stifttabellenfilter : public QObject
{
public:
    explicit Stifttabellenfilter(QObject *eltern) : QObject(eltern) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(ereignis)->button() == Qt::RightButton) {
                // True from press or double click until release. All three events of the right
                // button are swallowed, while those of the other buttons go on to the box.
                rechts_ = ereignis->type() != QEvent::MouseButtonRelease;
                return true;
            }
            break;
        case QEvent::FocusOut:
            // Once the focus is gone the release may reach another window; without this the flag
            // would stay set and a later plain key would open the table.
            rechts_ = false;
            break;
        case QEvent::KeyPress:
            // The global button state also covers a right button that went down outside this box,
            // which the flag cannot know.
            if (rechts_ || (QGuiApplication::mouseButtons() & Qt::RightButton)) {
                // Cleared before the table opens, since the release may then go to the table's
                // window and never arrive here.
                rechts_ = false;
                ComboBox9KeyDown();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool rechts_ = false;
};

// activated comes only from a choice of the user. The stiftzeigen calls in ComboBox9Click
// therefore do not start the handler again for the other boxes.
void stiftboxverbinden(const char *name)
{
    auto *box = finden<QComboBox>(name);
    if (!box)
        return;
    QObject::connect(box, &QComboBox::activated, box, [box] { ComboBox9Click(*box); });
}

} // namespace

// --- Pen lists ---

void stiftlisteeintragsetzen(int stift, const QString &text)
{
    QComboBox *liste = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox9"));
    if (!liste || stift < 0)
        return;
    stiftboxeinrichten(*liste);
    const QSignalBlocker sperre(liste);
    // Entries added for pens beyond the list stay behind the list's own.
    for (int i = liste->count() - 1; i >= 0; --i)
        if (liste->itemData(i, zusatzrolle).toBool())
            liste->removeItem(i);
    // With the extra entries gone, position and pen number agree. The list is padded up to the
    // wanted pen: with entries 0..2 and pen 5, the entries 3, 4 and 5 are added, and 3 and 4 stay
    // blank until their own call.
    while (liste->count() <= stift)
        liste->addItem(QString(), liste->count());
    liste->setItemText(stift, text);
    liste->setItemData(stift, stift, stiftrolle);
    liste->setItemData(stift, stiftbildzeichnen(stift), stiftbildrolle);
}

// Makes the other pen boxes copies of ComboBox9, text, pen number and picture alike, and then sets
// each on its pen. Clearing a box loses its choice, so stiftzeigen has to come after the filling.
void stiftlistekopieren()
{
    QComboBox *quelle = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox9"));
    if (!quelle)
        return;
    // Undoes the signed storage of ComboBox9Click: a stored -56 is pen 200 again.
    const auto stift = static_cast<uint8_t>(global.stift);
    stiftzeigen(*quelle, stift);
    for (const char *name :
         {"ComboBox3", "ComboBox4", "ComboBox10", "ComboBox12", "ComboBox15", "ComboBox19", "ComboBox29"}) {
        auto *ziel = finden<QComboBox>(name);
        if (!ziel)
            continue;
        stiftboxeinrichten(*ziel);
        {
            const QSignalBlocker sperre(ziel);
            ziel->clear();
            for (int i = 0; i < quelle->count(); ++i) {
                // Entries marked with zusatzrolle are extras of ComboBox9 for pens beyond the
                // list. They are left out, so the copies hold only the list's own pens.
                if (quelle->itemData(i, zusatzrolle).toBool())
                    continue;
                ziel->addItem(quelle->itemText(i), quelle->itemData(i, stiftrolle));
                ziel->setItemData(ziel->count() - 1, quelle->itemData(i, stiftbildrolle), stiftbildrolle);
            }
        }
        // The note leader has a pen of its own in the settings, so its box does not follow the
        // current pen.
        if (std::strcmp(name, "ComboBox29") == 0)
            stiftzeigen(*ziel, einstellungsdatei.stifteinstellungen.hinweisstift);
        else
            stiftzeigen(*ziel, stift);
    }
    // The architecture panel's boxes show the pens of the building elements
    // at the command-state refresh.
}

// ComboBox9 must be complete before the copy reads from it. The pen table calls this after OK, so
// that texts and pictures follow the new widths and colours.
void stiftlistenfuellen()
{
    for (int n = 0; n < stiftlisteneintraege; ++n)
        stiftlisteeintragsetzen(n, stiftlisteneintrag(n));
    stiftlistekopieren();
}

// --- Handlers ---

void ComboBox9Click(QComboBox &sender)
{
    // In context-help mode a choice in the construction panel's box asks for help: the topic
    // opens, the mode ends and global.stift keeps its value.
    if (sender.objectName() == QLatin1String("ComboBox4") && raumfenster().hilfemodusaktiv()) {
        raumfenster().hilfethemazeigen(konstruktionshilfe);
        raumfenster().hilfemodusbeenden();
        return;
    }
    const int stift = stifteintrag(sender, sender.currentIndex());
    if (stift < 0)
        return;
    // The pen number goes through a byte into a signed one: pens up to 127 keep their value, pen
    // 200 is stored as -56. Readers have to cast back to uint8_t, as stiftlistekopieren does.
    global.stift = static_cast<int8_t>(static_cast<uint8_t>(stift));
    // The sender is among these boxes too, so all that exist show the same pen afterwards.
    for (const char *name : stiftboxen)
        if (auto *box = finden<QComboBox>(name))
            stiftzeigen(*box, static_cast<uint8_t>(stift));
    resetstifte();
}

void ComboBox9KeyDown()
{
    raumfenster().formzeigen("stifte");
}

// A position means different things in the two cases. While styles are offered it counts within
// that offered list, and the style boxes move along with the sender; otherwise the general
// position rule turns it into a style and only global.linienstil is set here.
void ComboBox6Change(QComboBox &sender)
{
    const int position = sender.currentIndex();
    if (position < 0)
        return;
    if (!linienstile.angebotenelinienstile.isEmpty()) {
        global.linienstil = angebotenerlinienstil(position);
        if (auto *haupt = finden<QComboBox>("ComboBox6")) {
            // The boxes are set with their signals blocked, and the others take the index
            // ComboBox6 really accepted, so they cannot show something different from it.
            const QSignalBlocker sperre(haupt);
            haupt->setCurrentIndex(position);
            for (const char *name : stilboxen)
                if (auto *box = finden<QComboBox>(name)) {
                    const QSignalBlocker sperre2(box);
                    box->setCurrentIndex(haupt->currentIndex());
                }
        }
    } else {
        global.linienstil = listenpositionzulinienstil(position);
    }
    resetstifte();
}

// The way back from ComboBox6Change: finds the list position of global.linienstil and shows it in
// all four style boxes without changing the style.
void linienstilzeigen()
{
    const int16_t stil = global.linienstil;
    const QVector<int16_t> &angeboten = linienstile.angebotenelinienstile;
    int position = -1;
    if (!angeboten.isEmpty()) {
        // A style that is not among the offered ones gives -1.
        position = int(angeboten.indexOf(stil));
    } else {
        // The position rule maps some styles (the auxiliary lines 51..55)
        // onto the entries of others; only an entry of the style itself counts.
        const int p = linienstilzulistenposition(stil);
        if (p >= 0 && listenpositionzulinienstil(p) == stil)
            position = p;
    }
    for (const char *name : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"})
        if (auto *box = finden<QComboBox>(name)) {
            const QSignalBlocker sperre(box);
            // With -1 the box shows no choice. This happens for a style without an entry of its
            // own and for a position beyond the end of this box's list.
            box->setCurrentIndex(position < box->count() ? position : -1);
        }
}

// Packs symbol and size into one byte for each line end. The position in the list is the symbol
// number, 0..19, and the offset for the size is added to it; both ends share the one size of
// TrackBar5. A box without a choice counts as symbol 0. If one of the three controls is missing,
// both values stay as they are.
void linienendenberechnen()
{
    auto *anfang = finden<QComboBox>("ComboBox27");
    auto *ende = finden<QComboBox>("ComboBox28");
    auto *groesse = finden<QSlider>("TrackBar5");
    if (!anfang || !ende || !groesse)
        return;
    const uint8_t code = linienendenversatz(groesse->value());
    global.linienanfang = static_cast<uint8_t>(std::max(anfang->currentIndex(), 0) + code);
    global.linienende = static_cast<uint8_t>(std::max(ende->currentIndex(), 0) + code);
}

void TrackBar5Change()
{
    if (auto *regler = finden<QSlider>("TrackBar5"))
        groessenhinweis(*regler, "Größe der Linienenden");
    linienendenberechnen();
    resetstifte();
}

// Changes only the leader's pen in the settings; the current pen and the quick-access buttons are
// not touched.
void ComboBox29Click()
{
    auto *box = finden<QComboBox>("ComboBox29");
    if (!box)
        return;
    const int stift = stifteintrag(*box, box->currentIndex());
    if (stift >= 0)
        einstellungsdatei.stifteinstellungen.hinweisstift = static_cast<uint8_t>(stift);
}

void ComboBox30Change()
{
    auto *box = finden<QComboBox>("ComboBox30");
    if (!box || box->currentIndex() < 0)
        return;
    // The box's name is passed along because the style belonging to a position is looked up for
    // this particular box.
    einstellungsdatei.stifteinstellungen.hinweisstil = linienstilwahlstil(box->objectName(), box->currentIndex());
}

namespace {

// Same packing as in linienendenberechnen, but for the leader's single symbol and straight into
// the settings. Both the symbol box and its track bar come here, since either one changes the
// combined byte.
void hinweispfeilberechnen()
{
    auto *box = finden<QComboBox>("ComboBox31");
    auto *regler = finden<QSlider>("TrackBar6");
    if (!box || !regler)
        return;
    einstellungsdatei.stifteinstellungen.hinweispfeil =
        static_cast<uint8_t>(std::max(box->currentIndex(), 0) + linienendenversatz(regler->value()));
}

} // namespace

void ComboBox31Change()
{
    hinweispfeilberechnen();
}

void TrackBar6Change()
{
    if (auto *regler = finden<QSlider>("TrackBar6"))
        groessenhinweis(*regler, "Größe des Endsymbols");
    hinweispfeilberechnen();
}

namespace {

// A marker track bar moved: its hint, new markers of its tool and the
// settings take the size.
void markergroessesetzen(const char *name, const char *hinweis, int8_t &werkzeug, int8_t &einstellung)
{
    // Tool option and setting are written together, so the next marker and the stored value agree.
    // The references name the pair to write, which lets both marker track bars share this code.
    auto *regler = finden<QSlider>(name);
    if (!regler)
        return;
    groessenhinweis(*regler, hinweis);
    werkzeug = static_cast<int8_t>(regler->value());
    einstellung = werkzeug;
}

} // namespace

void TrackBar7Change()
{
    markergroessesetzen("TrackBar7", "Größe der Marker", werkzeugoptionen.markergroesse,
                        einstellungsdatei.stifteinstellungen.markergroesse);
}

void TrackBar8Change()
{
    markergroessesetzen("TrackBar8", "Größe der Hilfsmarker", werkzeugoptionen.hilfsmarkergroesse,
                        einstellungsdatei.stifteinstellungen.hilfsmarkergroesse);
}

void ComboBox2Change()
{
    auto *box = finden<QComboBox>("ComboBox2");
    // The list counts from 0, the guide-line styles from 1: the first entry is style 1, the fifth
    // style 5. stiftwahlzeigen subtracts the 1 again.
    if (box && box->currentIndex() >= 0)
        global.hilfslinienstil = static_cast<uint16_t>(box->currentIndex() + 1);
}

void hlfarbenpanelMouseDown()
{
    // A reference to the setting itself, so the assignment below takes effect at once. The repaint
    // that follows is what makes the type list notice the new colour and redraw its pictures.
    auto &farbe = zeichenhilfeneinstellungen.hilfslinienfarbe;
    if (const std::optional<uint32_t> neu = farbewaehlen(raumfenster().hauptfenster(), farbe))
        farbe = *neu;
    for (const char *name : {"hlfarbenpanel", "ComboBox2"})
        if (auto *w = finden(name))
            w->update();
    meldewege().stillisten->farbfelderzeigen();
}

void CheckBox10Click()
{
    const auto *schalter = finden<QCheckBox>("CheckBox10");
    darstellbarkeit.hilfslinienaufebenen = schalter && schalter->isChecked() ? 1 : 0;
    // Set to 0 before the call so that the whole drawing is redrawn; guide lines may appear or
    // vanish anywhere in it.
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

// --- Set-up ---

namespace {

// The construction panel: pen and style boxes right of its tool bar, the
// number fields right of them.
void konstruktionsboxenanlegen()
{
    QWidget *panel = finden("Konstruieren1panel");
    if (!panel)
        return;
    auto *stift = auswahlbox(panel, "ComboBox4", "Aktueller Zeichenstift", stiftboxbreite);
    auto *stil = auswahlbox(panel, "ComboBox7", "Aktueller Linienstil", 110);
    // The order matters: each control is placed beside one that already has its position.
    // ComboBox4 follows the tool bar, ComboBox7 follows ComboBox4, and the fields come last.
    rechtsdaneben("ComboBox4", "ToolBar8_konstruieren", 2);
    rechtsdaneben("ComboBox7", "ComboBox4", 2);
    for (const char *feld : {"Abstandpanel2", "Winkelpanel2", "Teilerpanel2"})
        rechtsdaneben(feld, "ComboBox7", 2);
    rechtsdaneben("Anzahlpanel2", "Teilerpanel2", 2);
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    stift->show();
    stil->show();
}

// The note leader's row on the text panel: pen and style above, the start
// symbol with its size below.
void hinweisboxenanlegen()
{
    QWidget *panel = finden("Panel25");
    if (!panel)
        return;
    auto *stift = auswahlbox(panel, "ComboBox29", "Aktueller Zeichenstift", stiftboxbreite);
    auto *stil = auswahlbox(panel, "ComboBox30", "Aktueller Linienstil", 120);
    auto *pfeil = auswahlbox(panel, "ComboBox31", "Aktueller Linienanfang", 76);
    auto *groesse = groessenregler(panel, "TrackBar6", "Größe der Linienenanfangsden");
    stift->move(0, 0);
    stil->move(stift->width() + 4, 0);
    pfeil->move(0, 24);
    groesse->move(pfeil->width() + 4, 24);
    endenlistefuellen(*pfeil, true);
    // Two rows of 24 pixels make the height of 48. The width ends 2 pixels right of the style box,
    // which is 120 + 4 + 2 pixels more than the pen box.
    panel->resize(stil->x() + stil->width() + 2, 48);
    rechtsdaneben("Panel25", "TexthoeheCL", 2);
    QObject::connect(stift, &QComboBox::activated, stift, [] { ComboBox29Click(); });
    QObject::connect(stil, &QComboBox::activated, stil, [] { ComboBox30Change(); });
    QObject::connect(pfeil, &QComboBox::activated, pfeil, [] { ComboBox31Change(); });
    QObject::connect(groesse, &QSlider::valueChanged, groesse, [] { TrackBar6Change(); });
}

// The guide-line panel: the two radio buttons one above the other, the type
// list, the colour swatch, then "verschiebbare Hilfslinien" above
// "Hilfslinien auf Ebenen"; the number panels right of them.
void hilfslinienboxenanlegen()
{
    QWidget *panel = finden("Hilfslinienpanel");
    if (!panel)
        return;
    rechtsdaneben("RadioButton1", "ToolBar6_Hilfslinien", 4);
    linksbuendig("RadioButton2", "RadioButton1");
    if (auto *geraden = finden("RadioButton2"))
        geraden->move(geraden->x(), 26);
    auto *typ = new Hilfslinienliste(panel);
    typ->setObjectName(QStringLiteral("ComboBox2"));
    typ->setToolTip(QStringLiteral("Hilfslinienstil"));
    typ->resize(hilfslinienbildbreite + 28, 24);
    const auto *strecken = finden("RadioButton1");
    const auto *geraden = finden("RadioButton2");
    const int breiter = std::max(strecken ? strecken->width() : 0, geraden ? geraden->width() : 0);
    // The list starts 8 pixels right of the wider radio button, so it covers neither of the two.
    // With the first at x = 100 and widths of 80 and 95 it goes to 203. A missing button counts as
    // width 0.
    typ->move((strecken ? strecken->x() : 0) + breiter + 8, 4);
    auto *farbe = new Hilfslinienfarbfeld(panel);
    farbe->setObjectName(QStringLiteral("hlfarbenpanel"));
    farbe->setToolTip(QStringLiteral("Farbe für Hilfslinien"));
    farbe->resize(32, 22);
    rechtsdaneben("hlfarbenpanel", "ComboBox2", 5);
    // A QFrame has no click signal, so an event filter catches the press. The swatch is the
    // filter's parent and deletes it along with itself.
    farbe->installEventFilter(new Mausdruckfilter(farbe, [] { hlfarbenpanelMouseDown(); }));
    rechtsdaneben("Hilfsliniencheckbox", "hlfarbenpanel", 2);
    auto *ebenen = new QCheckBox(QStringLiteral("Hilfslinien auf Ebenen"), panel);
    ebenen->setObjectName(QStringLiteral("CheckBox10"));
    // The size has to be final before the number panels are placed to the right of this box.
    ebenen->adjustSize();
    linksbuendig("CheckBox10", "Hilfsliniencheckbox");
    ebenen->move(ebenen->x(), 26);
    for (const char *feld : {"winkelpanel", "Teilerpanel", "Abstandpanel"})
        rechtsdaneben(feld, "CheckBox10", 2);
    rechtsdaneben("Anzahlpanel", "Teilerpanel", 2);
    for (QWidget *w : std::initializer_list<QWidget *>{typ, farbe, ebenen})
        w->show();
    QObject::connect(typ, &QComboBox::activated, typ, [] { ComboBox2Change(); });
    QObject::connect(ebenen, &QCheckBox::clicked, ebenen, [] { CheckBox10Click(); });
}

} // namespace

// Meant for a single call: a second one would create the boxes again and connect the handlers
// twice. The three panel functions come first because the loops below look up boxes they create,
// such as ComboBox4, ComboBox7 and ComboBox29, by name.
void stiftwahlanlegen()
{
    konstruktionsboxenanlegen();
    hinweisboxenanlegen();
    hilfslinienboxenanlegen();
    // Filled before the connections below exist. ComboBox28 gets the pictures for the end of a
    // line, ComboBox27 those for the start.
    for (const char *name : {"ComboBox27", "ComboBox28"})
        if (auto *ende = finden<QComboBox>(name))
            endenlistefuellen(*ende, std::strcmp(name, "ComboBox28") == 0);
    for (const char *name : stiftboxen)
        stiftboxverbinden(name);
    for (const char *name : stifttabellenboxen)
        if (auto *box = finden(name))
            box->installEventFilter(new Stifttabellenfilter(box));
    for (const char *name : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"})
        if (auto *box = finden<QComboBox>(name)) {
            box->setMaxVisibleItems(60);
            // Bound to activated, so when linienstilzeigen sets an index this handler does not
            // run.
            QObject::connect(box, &QComboBox::activated, box, [box] { ComboBox6Change(*box); });
        }
    for (const char *name : {"ComboBox27", "ComboBox28"})
        if (auto *ende = finden<QComboBox>(name)) {
            // A choice of the program (a pen combination) recomputes the
            // ends too; only the user's releases the quick-access buttons.
            QObject::connect(ende, &QComboBox::currentIndexChanged, ende, [] { linienendenberechnen(); });
            QObject::connect(ende, &QComboBox::activated, ende, [] { resetstifte(); });
        }
    if (auto *groesse = finden<QSlider>("TrackBar5"))
        QObject::connect(groesse, &QSlider::valueChanged, groesse, [] { TrackBar5Change(); });
    if (auto *marker = finden<QSlider>("TrackBar7"))
        QObject::connect(marker, &QSlider::valueChanged, marker, [] { TrackBar7Change(); });
    if (auto *hilfsmarker = finden<QSlider>("TrackBar8"))
        QObject::connect(hilfsmarker, &QSlider::valueChanged, hilfsmarker, [] { TrackBar8Change(); });
}

// Brings the stored settings into the controls. The signals of most controls are blocked
// meanwhile, because their handlers would otherwise write half-loaded values back: setting the
// leader's symbol must not store the old size of TrackBar6 with it.
void stiftwahlzeigen()
{
    auto &s = einstellungsdatei.stifteinstellungen;
    if (auto *stift = finden<QComboBox>("ComboBox29"))
        stiftzeigen(*stift, s.hinweisstift);
    // A stored leader style keeps its place in the list; none (0) is style 1.
    if (auto *stil = finden<QComboBox>("ComboBox30")) {
        int position = linienstilzulistenposition(s.hinweisstil);
        // A position outside the list also corrects the stored style, so that box and setting
        // agree on style 1.
        if (position < 0 || position >= stil->count()) {
            s.hinweisstil = 1;
            position = 0;
        }
        const QSignalBlocker sperre(stil);
        stil->setCurrentIndex(position);
    }
    if (auto *pfeil = finden<QComboBox>("ComboBox31")) {
        const QSignalBlocker sperre(pfeil);
        // The low five bits hold the symbol, enough for 0..19; the rest of the byte carries the
        // size, which linienendengroesse reads below. A number beyond the list shows the last
        // entry: 25 becomes 19 in a list of 20.
        pfeil->setCurrentIndex(std::min<int>(s.hinweispfeil & 0x1f, pfeil->count() - 1));
    }
    if (auto *groesse = finden<QSlider>("TrackBar6")) {
        const QSignalBlocker sperre(groesse);
        groesse->setValue(linienendengroesse(s.hinweispfeil));
        // The blocked signal kept TrackBar6Change from running, so the hint is set by hand.
        groessenhinweis(*groesse, "Größe des Endsymbols");
    }
    // The marker sizes come from the settings and go back into them.
    for (const auto &[name, wert] : {std::pair{"TrackBar7", s.markergroesse}, std::pair{"TrackBar8", s.hilfsmarkergroesse}})
        if (auto *regler = finden<QSlider>(name)) {
            const QSignalBlocker sperre(regler);
            regler->setValue(wert);
        }
    // Called directly because the signals were blocked above. The calls set the hints and give the
    // sizes to the tools. A stored size outside the track bar's range was limited by setValue, and
    // the limited value goes back into the settings.
    TrackBar7Change();
    TrackBar8Change();
    for (const char *name : {"hlfarbenpanel", "ComboBox2"})
        if (auto *w = finden(name))
            w->update();
    if (auto *typ = finden<QComboBox>("ComboBox2")) {
        const QSignalBlocker sperre(typ);
        // Styles 1..5 become positions 0..4. A value outside is limited for the display only: 0
        // shows the first entry, 7 the fifth, and global.hilfslinienstil keeps its value.
        typ->setCurrentIndex(std::clamp<int>(global.hilfslinienstil, 1, 5) - 1);
    }
    if (auto *ebenen = finden<QCheckBox>("CheckBox10"))
        ebenen->setChecked(darstellbarkeit.hilfslinienaufebenen != 0);
}
