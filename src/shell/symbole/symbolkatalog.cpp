/*
 * Builds and runs the symbol catalogue, a panel at the right of the drawing area that lists the
 * symbol files and metafiles of one folder with previews. symbolkataloganlegen creates the hidden
 * panel, its timer and its controls, and must run before symbolkatalogwiederherstellen or a menu
 * command can show anything. The folder in pfadeinstellungen.symbolkatalogpfad is the source of
 * the list: the folder and library buttons change it and then call refreshkatalog, which fills the
 * list anew. Handlers hold no pointers to controls but look them up by object name at each call,
 * so a renamed control silently stops reacting. The chosen entry's path passes to other commands
 * through symbolkatalog.aktsymbol and global.symbolinfodatei.
 */
#include "platform/steuerelemente/seitenlisteneintrag.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/symbole/symbolkatalog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

#include "files/info.h"
#include "files/pfadeinstellungen.h"
#include "files/symboldatei.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "platform/zustandsanmeldung.h"
#include "render/metafilespieler.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/listeneintrag.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/symbole/katalogablage.h"
#include "kernel/bearbeitung/auswahltransform.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "styles/symbolinformation.h"

TSymbolkatalog symbolkatalog;
// Stands after symbolkatalog because objects of one source file are constructed in the order of
// their definition; the registration needs the object it refers to.
static const Zustandsanmeldung symbolkataloganmeldung(symbolkatalog);

namespace {

// Least width of the panel in pixels; the layout's own minimum wins when it is larger.
constexpr int panelbreite = 113;
// Role under which an entry keeps its preview picture; the entry's text holds the full path.
constexpr int bildrolle = Qt::UserRole + 1;
constexpr int knopfseite = 18;
constexpr uint16_t pfeilwerkzeug = 100;

// The library buttons in the order of their folders 1 to 5, with their hints.
constexpr const char *bibliotheksknoepfe[5] = {"SpeedButton33", "SpeedButton34", "SpeedButton35", "SpeedButton65",
                                               "SpeedButton66"};
constexpr const char *bibliothekshinweise[5] = {"Erste Symbolbibliothek", "Zweite Symbolbibliothek",
                                                "Dritte Symbolbibliothek", "Vierte Symbolbibliothek",
                                                "Fünfte Symbolbibliothek"};

// The drawing area of the main window (null without a window).
QWidget *zeichenbereich()
{
    TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    return ansicht ? ansicht->Zeichenbereich : nullptr;
}

// Searches direct children only, so a widget of the same name deeper in the drawing area is not
// found. Null without a window and before symbolkataloganlegen has run, which is why callers test
// the result.
QWidget *katalogpanel()
{
    QWidget *bereich = zeichenbereich();
    return bereich ? bereich->findChild<QWidget *>(QStringLiteral("Detailpanel"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

// The panel's timer Timer3, made with it.
QTimer *katalogzeitgeber()
{
    // The timer is a child of the main window and not of the panel, so element() would not find
    // it.
    QMainWindow *fenster = raumfenster().hauptfenster();
    return fenster ? fenster->findChild<QTimer *>(QStringLiteral("Timer3")) : nullptr;
}

// A control of the panel by its name (the main window's dialogs reuse names
// such as "Button1", so the search stays inside the panel).
template <typename T = QWidget>
T *element(const char *name)
{
    QWidget *panel = katalogpanel();
    return panel ? panel->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

QListWidget *symbolliste()
{
    return element<QListWidget>("Symbollistbox");
}

// The full path of the current entry, since refreshkatalog stores the path as the entry's text and
// only the drawing shortens it. Empty without a panel or without a current entry; callers take
// that as "nothing chosen".
QString gewaehltespfad()
{
    const QListWidget *liste = symbolliste();
    const QListWidgetItem *eintrag = liste ? liste->currentItem() : nullptr;
    return eintrag ? eintrag->text() : QString();
}

void statuszeigen(const QString &text)
{
    meldewege().fortschritt->statustextsetzen(text);
}

// The 90-pixel entries: the chosen one in the active-caption colour, the
// others in the button colour, a blue line above every entry but the first,
// the preview and the file name less its extension.
class Symboldarstellung : public Seitenlisteneintrag
{
public:
    using Seitenlisteneintrag::Seitenlisteneintrag;

    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool gewaehlt = hintergrundzeichnen(*maler, option);
        // The line separates an entry from the one above it, so row 0 gets none.
        if (index.row() > 0) {
            maler->setPen(Qt::blue);
            maler->drawLine(0, r.top(), r.right(), r.top());
        }
        const QString pfad = index.data(Qt::DisplayRole).toString();
        if (pfad.isEmpty())
            return;
        // The picture was made once by refreshkatalog; painting reads no file, which keeps
        // scrolling independent of the disk.
        const QImage bild = index.data(bildrolle).value<QImage>();
        if (!bild.isNull())
            maler->drawImage(QPoint(r.left() + 6, r.top() + 6), bild);
        const QString datei = QFileInfo(pfad).fileName();
        QFont schrift = maler->font();
        schrift.setPixelSize(10);
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        // Cuts the dot and three letters of the extension: "Ventil.ZES" becomes "Ventil". The
        // minimum keeps a name shorter than four characters from being cut by more than its
        // length, which chopped does not allow.
        const QString name = listeneintragkurz(datei.chopped(std::min<qsizetype>(4, datei.size())));
        // The 64-pixel preview fills rows 6 to 69 of the entry, so the name starts at row 72. In a
        // 90-pixel entry r.bottom() is r.top() + 89, which gives a height of 89 - 71 = 18, rows 72
        // to 89.
        maler->drawText(QRect(r.left(), r.top() + 72, r.width(), r.bottom() - r.top() - 71),
                        Qt::AlignLeft | Qt::AlignTop, name);
    }
};

// A button of the panel with its hint and pictogram (or text).
QToolButton *knopf(QWidget *eltern, const char *name, const char *hinweis, const char *bild, bool umschalter = false)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(QString::fromUtf8(hinweis));
    // Without a pictogram string the button stays without an icon.
    if (bild)
        k->setIcon(werkzeugbild(bild));
    k->setCheckable(umschalter);
    k->setAutoRaise(true);
    k->setFixedSize(knopfseite, knopfseite);
    // One pixel of margin on each side: an 18-pixel button shows a 16-pixel icon.
    k->setIconSize(QSize(knopfseite - 2, knopfseite - 2));
    return k;
}

// A library button tells of a press of its right mouse button.
class Bibliotheksknopf : public QToolButton
{
public:
    using QToolButton::QToolButton;
    // Called on a right press; while it is empty, the press goes the usual way of a QToolButton.
    std::function<void()> rechtsgedrueckt;

protected:
    void mousePressEvent(QMouseEvent *ereignis) override
    {
        // Handled here in full: the base class acts on the left button only and would ignore the
        // event, which would then go on to the panel. The right press therefore neither checks the
        // button nor emits clicked.
        if (ereignis->button() == Qt::RightButton && rechtsgedrueckt) {
            rechtsgedrueckt();
            ereignis->accept();
            return;
        }
        QToolButton::mousePressEvent(ereignis);
    }
};

// The pointer over the panel's free space acts as over the status line:
// the move goes on to the status field, whose handler shows the notice.
class Panelbewegung : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        // The type test comes before the cast below, which is valid only for a mouse event. Moves
        // reach this filter without a held button only because the panel has mouse tracking
        // switched on.
        if (ereignis->type() == QEvent::MouseMove)
            if (auto *status = raumfenster().komponente<QLabel>(QStringLiteral("statusanzeige"))) {
                const auto *bewegung = static_cast<QMouseEvent *>(ereignis);
                const QPointF global = bewegung->globalPosition();
                // The position is converted through screen coordinates into those of the status
                // field, so it usually lies outside that field's rectangle; its handler must not
                // rely on the point being inside.
                QMouseEvent weiter(QEvent::MouseMove, status->mapFromGlobal(global), global, Qt::NoButton,
                                   bewegung->buttons(), bewegung->modifiers());
                // sendEvent delivers at once, so the event may live on the stack.
                QCoreApplication::sendEvent(status, &weiter);
            }
        // The base class returns false, so the panel still gets the move itself.
        return QObject::eventFilter(ziel, ereignis);
    }
};

// A library's hint: its folder once one is stored, else its name.
void bibliothekshinweisesetzen()
{
    // The folders are numbered 1 to 5 like the buttons' captions, while the name and hint tables
    // start at 0, hence k - 1 there.
    for (int k = 1; k <= 5; ++k)
        if (auto *b = element<QToolButton>(bibliotheksknoepfe[k - 1])) {
            const QString ordner = pfadeinstellungen.bibliotheksordner[k];
            b->setToolTip(ordner.isEmpty() ? QString::fromUtf8(bibliothekshinweise[k - 1]) : ordner);
        }
}

// The preview of a metafile entry: the metafile stretched into (2, 2)-(62, 62)
// of a white 64 x 64 picture.
QImage metafilevorschau(const QByteArray &metafile)
{
    QImage bild(symbolvorschaugroesse, symbolvorschaugroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    metafileabspielen(leinwand, metafile, Pixelrechteck{2, 2, 62, 62});
    return bild;
}

// A damaged file is named once while it stays as it is.
bool neugemeldet(const QFileInfo &info)
{
    // The key joins path, size and time of change, so a file that is rewritten counts as new and
    // is named again if it is still damaged.
    const QString schluessel = info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size()) +
                               QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (symbolkatalog.gemeldet.contains(schluessel))
        return false;
    // The question also records the answer: a second call for the same unchanged file returns
    // false, so ask once per file and use the result.
    symbolkatalog.gemeldet.insert(schluessel);
    return true;
}

// Names all damaged files in a single message, so that a folder with many of them does not open
// one box after another. An empty list shows nothing.
void beschaedigtemelden(const QStringList &namen)
{
    if (namen.isEmpty())
        return;
    if (namen.size() == 1) {
        meldungzeigen(QStringLiteral("Die Symboldatei ") + namen.first() +
                          QStringLiteral(" ist beschädigt und wird im Symbolkatalog nicht angezeigt."),
                      Meldungsart::Warnung);
        return;
    }
    meldungzeigen(QStringLiteral("Diese Symboldateien sind beschädigt und werden im Symbolkatalog nicht "
                                 "angezeigt:\n") +
                      namen.join(QLatin1Char('\n')),
                  Meldungsart::Warnung);
}

// Rotates or mirrors the selection as one undo step; the arrow tool's number
// afterwards.
void auswahlumformen(const std::function<void(double, double)> &umformen)
{
    // Without a selection nothing happens, and the current tool stays as it is.
    if (speicher.auswahlvorhanden == 0)
        return;
    // Brings the selection's extent in global up to date first; the centre below and the mirror
    // axis in spiegeln are read from it.
    auswahlauswerten();
    const double cx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
    const double cy = (global.auswahlymin + global.auswahlymax) / 2.0;
    // The centre is worked out before the step starts and handed on by value: an extent from 10 to
    // 30 gives 20. The lambda refers to locals of this function, so it has to run before this
    // function returns.
    transformausfuehren(false, false, [&] { umformen(cx, cy); });
    global.funktion = pfeilwerkzeug;
}

// Mirrors across the middle of the selection. For an extent of x 10 to 30 and y 0 to 20,
// horizontal gives the upright axis (20, 0)-(20, 20), which swaps left and right; otherwise the
// level axis (10, 10)-(30, 10) swaps top and bottom.
void spiegeln(bool horizontal)
{
    auswahlumformen([horizontal](double cx, double cy) {
        const double x1 = horizontal ? cx : global.auswahlxmin, y1 = horizontal ? global.auswahlymin : cy;
        const double x2 = horizontal ? cx : global.auswahlxmax, y2 = horizontal ? global.auswahlymax : cy;
        // The axis is also left in global, in addition to being passed to auswahlspiegeln.
        global.spiegelachsex1 = x1;
        global.spiegelachsey1 = y1;
        global.spiegelachsex2 = x2;
        global.spiegelachsey2 = y2;
        auswahlspiegeln(x1, y1, x2, y2);
    });
}

} // namespace

// ---------------------------------------------------------------- list

TSymbolliste::TSymbolliste(QWidget *eltern) : QListWidget(eltern)
{
    // symbolliste() and Timer3Timer find the list by this name.
    setObjectName(QStringLiteral("Symbollistbox"));
    setItemDelegate(new Symboldarstellung(this));
    // Lets the view measure one entry and use its size for the rest, so the entries must all be
    // equally high.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Offers the catalogue's own type alone, the one katalogablage.h defines for its drop test.
QStringList TSymbolliste::mimeTypes() const
{
    return {QString::fromLatin1(katalogmimetyp)};
}

// Single selection means that at most one entry is dragged, so only the first is looked at. With
// null the view starts no drag; otherwise the drag takes over the returned object.
QMimeData *TSymbolliste::mimeData(const QList<QListWidgetItem *> &eintraege) const
{
    if (eintraege.isEmpty() || eintraege.first()->text().isEmpty())
        return nullptr;
    return katalogmimedatenerzeugen(eintraege.first()->text());
}

void TSymbolliste::startDrag(Qt::DropActions)
{
    // Must come before the base call, which returns only when the drag has ended: the drop would
    // otherwise still see the previous aktsymbol.
    SymbollistboxStartDrag();
    // Only copying is offered, whatever the view asks for. After a move the view would remove the
    // dragged row from the list although the file is still in the folder.
    QListWidget::startDrag(Qt::CopyAction);
}

// ---------------------------------------------------------------- panel

void Timer3Timer()
{
    // Looked up in the panel: the dialogs reuse the names.
    QWidget *bereich = zeichenbereich();
    const auto *panel = bereich ? bereich->findChild<QWidget *>(QStringLiteral("Detailpanel")) : nullptr;
    const auto *liste = panel ? panel->findChild<QListWidget *>(QStringLiteral("Symbollistbox")) : nullptr;
    if (!liste)
        return;
    // The row is -1 when nothing is current, as after refreshkatalog has cleared the list. The
    // buttons follow by polling, so they can lag by up to a second; their handlers therefore check
    // the path themselves.
    const bool gewaehlt = liste->currentRow() >= 0;
    for (const char *name : {"Button1", "SpeedButton60"})
        if (auto *knopf = panel->findChild<QWidget *>(QString::fromLatin1(name)))
            knopf->setEnabled(gewaehlt);
}

// Builds the panel hidden and leaves the timer stopped; Symbolmanager1Click shows the one and
// starts the other. Meant for a single call, since a second would add another panel and timer
// under the same names.
void symbolkataloganlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    auto *zeitgeber = new QTimer(fenster);
    zeitgeber->setObjectName(QStringLiteral("Timer3"));
    zeitgeber->setInterval(1000);
    QObject::connect(zeitgeber, &QTimer::timeout, fenster, [] { Timer3Timer(); });
    // A direct child of the drawing area, as katalogpanel() and Katalogseitenleiste search no
    // deeper.
    auto *panel = new QWidget(raumfenster().ansicht().Zeichenbereich);
    panel->setObjectName(QStringLiteral("Detailpanel"));
    panel->setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a mouse button is held, and Panelbewegung
    // would have nothing to pass on over the free space.
    panel->setMouseTracking(true);
    // The filter belongs to the panel and is destroyed with it.
    panel->installEventFilter(new Panelbewegung(panel));
    auto *spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(1, 1, 1, 1);
    spalte->setSpacing(2);

    auto *titel = new QLabel(QStringLiteral(" Symbole"), panel);
    spalte->addWidget(titel);

    auto *ordnerzeile = new QHBoxLayout;
    ordnerzeile->setSpacing(1);
    QToolButton *ordner = knopf(panel, "SpeedButton32", "Symbolverzeichnis wählen", "Fg2,7,9,7,11,9,22,9,22,20,2,20");
    QObject::connect(ordner, &QToolButton::clicked, fenster, [] { SpeedButton32Click(); });
    ordnerzeile->addWidget(ordner);
    auto *bibliotheken = new QButtonGroup(panel);
    bibliotheken->setExclusive(true);
    for (int k = 1; k <= 5; ++k) {
        auto *b = new Bibliotheksknopf(panel);
        b->setObjectName(QString::fromLatin1(bibliotheksknoepfe[k - 1]));
        b->setToolTip(QString::fromUtf8(bibliothekshinweise[k - 1]));
        b->setText(QString::number(k));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(knopfseite, knopfseite);
        bibliotheken->addButton(b);
        // k is captured by value, as the loop variable is gone when the button is pressed. A left
        // click opens the library, a right press stores the current folder as that library.
        b->rechtsgedrueckt = [k] { bibliothekmerken(k); };
        QObject::connect(b, &QToolButton::clicked, fenster, [k] { bibliothekklick(k); });
        ordnerzeile->addWidget(b);
    }
    ordnerzeile->addStretch();
    spalte->addLayout(ordnerzeile);

    auto *liste = new TSymbolliste(panel);
    // The main window is the context object of the connections, so they end when it is destroyed.
    QObject::connect(liste, &QListWidget::itemClicked, fenster, [] { SymbollistboxClick(); });
    // The stretch of 1 gives the list the height that the rows above and below leave over.
    spalte->addWidget(liste, 1);

    // The rotate and mirror buttons show while something is selected, the
    // insertion points otherwise (the command-state refresh switches them).
    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->setSpacing(1);
    const struct
    {
        const char *name, *hinweis, *bild;
        void (*befehl)();
    } umformknoepfe[] = {
        {"SpeedButton40", "Drehen um 90 Grad", "a12,12,7,0,270 l19,12,22,9 l19,12,16,9", &SpeedButton40Click},
        {"SpeedButton41", "Drehen um -90 Grad", "a12,12,7,270,-270 l5,12,2,9 l5,12,8,9", &SpeedButton41Click},
        {"SpeedButton42", "Horizontal Spiegeln", "l12,2,12,22 Fg3,7,9,12,3,17 g21,7,15,12,21,17", &SpeedButton42Click},
        {"SpeedButton43", "Vertikal Spiegeln", "l2,12,22,12 Fg7,3,12,9,17,3 g7,21,12,15,17,21", &SpeedButton43Click},
    };
    for (const auto &u : umformknoepfe) {
        QToolButton *k = knopf(panel, u.name, u.hinweis, u.bild);
        k->hide();
        QObject::connect(k, &QToolButton::clicked, fenster, u.befehl);
        knopfzeile->addWidget(k);
    }
    auto *einfuegepunkte = new QButtonGroup(panel);
    einfuegepunkte->setExclusive(true);
    // The order follows the numbers 1 to 5 that katalogablage.h lists for einfuegepunkt(): centre,
    // then clockwise from the top left.
    const struct
    {
        const char *name, *hinweis, *bild;
    } punktknoepfe[] = {
        {"SpeedButton52", "Einfügepunkt Mitte", "r4,4,16,16 Fc12,12,3"},
        {"SpeedButton53", "Einfügepunkt Oben Links", "r4,4,16,16 Fc4,4,3"},
        {"SpeedButton54", "Einfügepunkt Oben Rechts", "r4,4,16,16 Fc20,4,3"},
        {"SpeedButton55", "Einfügepunkt Unten Rechts", "r4,4,16,16 Fc20,20,3"},
        {"SpeedButton56", "Einfügepunkt Unten Links", "r4,4,16,16 Fc4,20,3"},
    };
    for (const auto &p : punktknoepfe) {
        QToolButton *k = knopf(panel, p.name, p.hinweis, p.bild, true);
        einfuegepunkte->addButton(k);
        knopfzeile->addWidget(k);
    }
    // In an exclusive group one button stays checked once one has been; this makes the centre the
    // start, so there is an insertion point from the beginning.
    einfuegepunkte->buttons().first()->setChecked(true);
    knopfzeile->addStretch();
    spalte->addLayout(knopfzeile);

    auto *anpassen = new QCheckBox(QStringLiteral("Anpassen"), panel);
    anpassen->setObjectName(QStringLiteral("CheckBox2"));
    anpassen->setToolTip(QStringLiteral("Symbol an den aktuellen Maßstab anpassen"));
    // Set before the connection below, so this first tick does not write
    // symbolkatalog.symbolanpassen; the field's own start value has to agree with it.
    anpassen->setChecked(true);
    QObject::connect(anpassen, &QCheckBox::toggled, fenster,
                     [](bool an) { symbolkatalog.symbolanpassen = an ? 1 : 0; });
    spalte->addWidget(anpassen);

    auto *infozeile = new QHBoxLayout;
    infozeile->setSpacing(1);
    auto *informationen = new QPushButton(QStringLiteral("Informationen"), panel);
    informationen->setObjectName(QStringLiteral("Button1"));
    informationen->setEnabled(false);
    QObject::connect(informationen, &QPushButton::clicked, fenster, [] { Button1Click(); });
    infozeile->addWidget(informationen, 1);
    QToolButton *loeschen = knopf(panel, "SpeedButton60", "Aktuelles Symbol aus dem Katalog löschen",
                                  "l6,6,18,18 l18,6,6,18");
    loeschen->setEnabled(false);
    QObject::connect(loeschen, &QToolButton::clicked, fenster, [] { SpeedButton60Click(); });
    infozeile->addWidget(loeschen);
    spalte->addLayout(infozeile);

    // Takes 113 pixels or the layout's minimum, whichever is larger. The height of 400 is
    // provisional, as Katalogseitenleiste::setzen later sets the real one.
    panel->resize(std::max(panelbreite, spalte->minimumSize().width()), 400);
    panel->hide();
    katalogablageanschliessen();
}

// Brings the panel to its stored state through the menu command, so that the menu mark, the timer
// and the list are set by the same path as on a click. A stored 1 hides the panel first and the
// command shows it; a stored 0 does the reverse. Without a panel nothing happens.
void symbolkatalogwiederherstellen()
{
    QWidget *panel = katalogpanel();
    if (!panel)
        return;
    // The command toggles: the panel first takes the opposite state.
    panel->setVisible(werkzeugeinstellungen.symbolkatalogzeigen == 0);
    Symbolmanager1Click();
}

namespace {

// The catalogue stands at the right edge of the drawing area, right of the
// hatch and texture lists.
class Katalogseitenleiste : public Seitenleiste
{
public:
    // A hidden panel claims no width, which leaves its strip to the drawing.
    int breite(const QWidget &bereich) const override
    {
        const QWidget *panel = panelim(bereich);
        return panel && !panel->isHidden() ? panel->width() : 0;
    }
    void setzen(QWidget &bereich, int rechts, int oben, int hoehe) override
    {
        QWidget *panel = panelim(bereich);
        if (!panel || panel->isHidden())
            return;
        // rechts is the right edge of the strip, so the left edge is found by subtraction: 800
        // less a width of 113 puts the panel at 687. A negative height from a very small window
        // becomes 0.
        panel->setGeometry(rechts - panel->width(), oben, panel->width(), std::max(hoehe, 0));
    }

private:
    // Searches the area it is given and not the global main window, so both methods work on the
    // area being laid out.
    static QWidget *panelim(const QWidget &bereich)
    {
        return bereich.findChild<QWidget *>(QStringLiteral("Detailpanel"), Qt::FindDirectChildrenOnly);
    }
};

Katalogseitenleiste katalogseitenleiste;
// The comma expression registers the bar during start-up and yields true only to have something to
// initialise. It must follow the object it registers.
const bool katalogseitenleisteangemeldet = (seitenleisteanmelden(10, katalogseitenleiste), true);

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Symbolmanager1", &Symbolmanager1Click},
    {"Laden1", &Laden1Click},
    {"Definieren1", &Definieren1Click},
};

} // namespace

// ---------------------------------------------------------------- handlers

void refreshkatalog()
{
    QListWidget *liste = symbolliste();
    if (!liste)
        return;
    // Clearing also drops the current entry, so gewaehltespfad() is empty after each refresh. With
    // no folder set, the list stays empty.
    liste->clear();
    const QString ordner = pfadeinstellungen.symbolkatalogpfad;
    if (ordner.isEmpty())
        return;
    // QDir compares the patterns without regard to case, so "a.zes" is found as well. The order is
    // by name, also ignoring case.
    const QFileInfoList dateien =
        QDir(ordner).entryInfoList({QStringLiteral("*.ZES"), QStringLiteral("*.WMF"), QStringLiteral("*.DET"),
                                    QStringLiteral("*.SY1")},
                                   QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList beschaedigt;
    for (const QFileInfo &info : dateien) {
        const QString pfad = info.absoluteFilePath();
        QImage bild;
        bool lesbar = true;
        if (katalogart(pfad) == Katalogart::metafile) {
            const std::optional<QByteArray> metafile = katalogmetafilelesen(pfad);
            // A metafile is listed only if it could be read and its size could be found; the
            // preview is drawn after both have succeeded.
            lesbar = metafile && metafilemillimeter(*metafile);
            if (lesbar)
                bild = metafilevorschau(*metafile);
        } else {
            const Symbolvorschau vorschau = symbolvorschaudateilesen(pfad);
            // Three outcomes: a file that is no symbol is passed over without a word, a damaged
            // one is left out and reported, any other is listed with its picture.
            if (vorschau.art == Symbolvorschauart::keinsymbol)
                continue;
            lesbar = vorschau.art != Symbolvorschauart::beschaedigt;
            bild = vorschau.bild;
        }
        if (!lesbar) {
            if (neugemeldet(info))
                beschaedigt << info.fileName();
            continue;
        }
        // Giving the list as parent appends the entry and hands over its ownership. The text must
        // remain the full path, because dragging, deleting and the information form read it back
        // from there.
        auto *eintrag = new QListWidgetItem(pfad, liste);
        eintrag->setData(bildrolle, bild);
    }
    liste->viewport()->update();
    // Comes last, so the list is already complete behind the message.
    beschaedigtemelden(beschaedigt);
}

// Makes the clicked entry the current symbol, shows its information in the status line and drops
// any selection in the drawing.
void SymbollistboxClick()
{
    const QString pfad = gewaehltespfad();
    if (pfad.isEmpty())
        return;
    // Also entered when only the frame is visible; the drawing is repainted just when there was
    // something to remove.
    if (speicher.auswahlvorhanden != 0 || global.rahmensichtbar != 0) {
        meldewege().zeichnung->rahmenloeschen();
        auswahlaufheben();
        meldewege().zeichnung->figurzeichnen();
    }
    symbolkatalog.aktsymbol = pfad;
    // Scaling to the active layer applies to symbol and detail files; a metafile keeps its own
    // size, so the box is switched off for it.
    if (auto *anpassen = element<QCheckBox>("CheckBox2"))
        anpassen->setEnabled(katalogart(pfad) == Katalogart::symbol);
    global.symbolinfodatei = pfad;
    // The designation and description of the symbol information, else the path.
    QString maske;
    // Element 1 is the designation and element 2 the description: "Ventil" and "DN 50" show as "
    // Ventil  DN 50". An empty designation shows the path, even if there is a description.
    const Symbolinfotexte werte = symbolinfowertelesen(symbolinfoname(pfad), maske);
    statuszeigen(werte[1].isEmpty() ? QStringLiteral(" ") + pfad
                                       : QStringLiteral(" ") + werte[1] + QStringLiteral("  ") + werte[2]);
    if (QListWidget *liste = symbolliste())
        liste->viewport()->update();
}

// Keeps the previous aktsymbol when no entry is current.
void SymbollistboxStartDrag()
{
    const QString pfad = gewaehltespfad();
    if (!pfad.isEmpty())
        symbolkatalog.aktsymbol = pfad;
}

void Symbolmanager1Click()
{
    QWidget *panel = katalogpanel();
    if (!panel)
        return;
    // isHidden reads the panel's own flag and not whether it is on the screen, so the toggle is
    // also right while the main window is not yet shown.
    const bool zeigen = panel->isHidden();
    if (zeigen) {
        panel->resize(std::max(panelbreite, panel->minimumSizeHint().width()), panel->height());
        panel->show();
        panel->raise();
        bibliothekshinweisesetzen();
        // The timer runs only while the panel is open, as it serves nothing but the panel's
        // buttons.
        if (auto *t = katalogzeitgeber())
            t->start();
    } else {
        panel->hide();
        if (auto *t = katalogzeitgeber())
            t->stop();
    }
    raumfenster().komponentemarkieren(QStringLiteral("Symbolmanager1"), zeigen);
    werkzeugeinstellungen.symbolkatalogzeigen = zeigen ? 1 : 0;
    // Must follow show or hide, because Katalogseitenleiste::breite reads the new state.
    raumfenster().ansicht().FormResize();
    if (zeigen && !pfadeinstellungen.symbolkatalogpfad.isEmpty()) {
        // If reading the folder throws, the panel stays open with the entries added so far.
        try {
            refreshkatalog();
        } catch (const std::exception &) {
        }
    }
}

// Loads a symbol chosen in the file dialog and places it, without needing the panel to be open.
void Laden1Click()
{
    speicher.beschaeftigt = 1;
    const QString name = gemeinsamendateidialogzeigen(raumfenster().hauptfenster(), QStringLiteral("OpenDialog2"),
                                                      pfadeinstellungen.symbolkatalogpfad);
    if (!name.isEmpty()) {
        symbolkatalog.aktsymbol = name;
        try {
            // With false, metafiles are not accepted here, unlike in a drop on the canvas. A
            // refused file gives false, and nothing is then moved.
            if (katalogeintrageinsetzen(name, false)) {
                // To the last clicked point, or to the sheet's corner before any click.
                const bool geklickt = global.cursorx != 0.0 && global.cursory != 0.0;
                const double z = global.zoomfaktor;
                // The 2 places the symbol by its top left corner, whatever insertion point the
                // panel shows. The clicked point is multiplied by the zoom factor: 50 at a factor
                // of 2 gives 100.
                symbolhinsetzen(2, geklickt ? global.cursorx * z : global.blattx,
                                geklickt ? global.cursory * z : global.blatty);
            }
        } catch (const std::exception &) {
            // The insertion ends where it failed; the check below looks at the store.
        }
    }
    speicher.beschaeftigt = 0;
    // Runs after a cancelled dialog and a failed insertion too, once the busy mark is cleared.
    datenstrukturpruefen();
}

// Saves the selection as a new symbol file; without a selection not even the dialog opens.
void Definieren1Click()
{
    if (speicher.auswahlvorhanden == 0)
        return;
    speicher.beschaeftigt = 1;
    const QString name = gemeinsamendateidialogzeigen(raumfenster().hauptfenster(), QStringLiteral("SaveDialog2"),
                                                      pfadeinstellungen.symbolkatalogpfad);
    if (!name.isEmpty()) {
        symbolkatalog.aktsymbol = name;
        // The extension decides, in either case: "ventil.zes" is written, while "ventil" or
        // "ventil.wmf" only brings the warning and leaves the selection alone.
        if (QFileInfo(name).suffix().compare(QLatin1String("ZES"), Qt::CaseInsensitive) == 0) {
            meldewege().fortschritt->wartecursor(true);
            // symboldateischreiben takes no argument and gets its target from here, so this must
            // be set first.
            symboldatei.speicherdateiname = name;
            // Stays false when writing throws, so neither the status line nor the list then
            // suggests a new file.
            bool geschrieben = false;
            try {
                geschrieben = symboldateischreiben();
            } catch (const std::exception &) {
                meldungzeigen(QStringLiteral("Das Erstellen der Datei ") + name +
                                  QStringLiteral(" ist fehlgeschlagen!"),
                              Meldungsart::Fehler);
            }
            // The selection is dropped whether or not the file was written.
            auswahlaufheben();
            meldewege().zeichnung->rahmenloeschen();
            meldewege().zeichnung->figurzeichnen();
            meldewege().fortschritt->wartecursor(false);
            if (geschrieben) {
                statuszeigen(QStringLiteral(" ") + name);
                // A hidden catalogue needs no refresh, as Symbolmanager1Click reads the folder
                // again on opening.
                if (QWidget *panel = katalogpanel(); panel && !panel->isHidden())
                    refreshkatalog();
            }
        } else {
            statuszeigen(QStringLiteral(" ") + name);
            meldungzeigen(QStringLiteral("Die Datei ") + name +
                              QStringLiteral(" wurde nicht geschrieben: Symbole werden in Dateien mit der Endung "
                                             ".ZES gespeichert."),
                          Meldungsart::Warnung);
        }
    }
    speicher.beschaeftigt = 0;
}

void SpeedButton32Click()
{
    const QString ordner = ordnerwaehlen(raumfenster().hauptfenster(),
                                         QStringLiteral("Verzeichnis für Symbolkatalog wählen"),
                                         pfadeinstellungen.symbolkatalogpfad);
    if (ordner.isEmpty())
        return;
    // cleanPath removes a trailing slash, and one is then added: "D:/Symbole" and "D:/Symbole/"
    // both give "D:/Symbole/".
    pfadeinstellungen.symbolkatalogpfad = QDir::cleanPath(ordner) + QLatin1Char('/');
    refreshkatalog();
}

void bibliothekklick(int k)
{
    // k indexes an array whose entries 1 to 5 are used, so other numbers are turned away before
    // the access.
    if (k < 1 || k > 5)
        return;
    // An unassigned library leaves the current folder and list as they are and explains how to
    // assign one.
    if (pfadeinstellungen.bibliotheksordner[k].isEmpty()) {
        statuszeigen(QStringLiteral(" Die %1. Symbolbibliothek ist leer: ein Rechtsklick auf den Knopf legt den "
                                       "Ordner des Katalogs als Bibliothek fest.")
                            .arg(k));
        return;
    }
    pfadeinstellungen.symbolkatalogpfad = pfadeinstellungen.bibliotheksordner[k];
    refreshkatalog();
}

// Stores the catalogue's present folder under library k. If no folder is set, the library becomes
// empty again and its hint returns to the plain name.
void bibliothekmerken(int k)
{
    if (k < 1 || k > 5)
        return;
    pfadeinstellungen.bibliotheksordner[k] = pfadeinstellungen.symbolkatalogpfad;
    bibliothekshinweisesetzen();
}

void SpeedButton40Click()
{
    auswahlumformen([](double cx, double cy) { auswahldrehen(true, cx, cy, 90.0); });
}

// Same centre and opposite angle to SpeedButton40Click, so one undoes the turn of the other.
void SpeedButton41Click()
{
    auswahlumformen([](double cx, double cy) { auswahldrehen(true, cx, cy, -90.0); });
}

void SpeedButton42Click()
{
    spiegeln(true);
}

void SpeedButton43Click()
{
    spiegeln(false);
}

// Deletes the file itself from the disk and not just the entry, hence the question first;
// QFile::remove does not use a recycle bin.
void SpeedButton60Click()
{
    const QString pfad = gewaehltespfad();
    if (pfad.isEmpty())
        return;
    if (meldungzeigen(QStringLiteral("Soll das gewählte Symbol wirklich aus dem Katalog gelöscht werden?"),
                      Meldungsart::Frage, KnopfJa | KnopfNein) != KnopfJa)
        return;
    if (!QFile::remove(pfad))
        meldungzeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelöscht werden."),
                      Meldungsart::Fehler);
    // Reads the folder again even after a failed deletion, so the list shows what is really there.
    refreshkatalog();
}

void Button1Click()
{
    const QString pfad = gewaehltespfad();
    auto *symbolinfo = qobject_cast<QDialog *>(formsuchen(QStringLiteral("Symbolinfo")));
    // Does nothing without a chosen entry, or when no form named "Symbolinfo" is found or it is
    // not a dialog.
    if (pfad.isEmpty() || !symbolinfo)
        return;
    // formausfuehren gets only the form, so the path has to be in global before the form runs.
    global.symbolinfodatei = pfad;
    formausfuehren(*symbolinfo);
}
