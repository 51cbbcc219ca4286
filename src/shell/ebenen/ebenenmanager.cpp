/*
 * Shows the layers and sub-layers as a grid in a tool window and changes them by clicks on its
 * cells and buttons. The tables in global are the real state; the grid is a copy that lesedaten
 * rebuilds after a change, with the layer and sub-layer number of each row kept in key columns.
 * zelleklick reads these keys, alters the tables, informs the main window where it is concerned
 * and then refills the grid and, if the picture is affected, redraws the drawing. FormResize fits
 * columns and tool bar to the window width, and showing and hiding load and store placement and
 * mode.
 */
#include "shell/ebenen/ebenenmanager.h"
#include "shell/fenster/formen.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "files/einstellungsdatei.h"
#include "files/registrierung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "layers/ebenentausch.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/leihgabe.h"
#include "platform/zahlen.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/fenster/raumfenster.h"

namespace {

const QString sektion = QStringLiteral("Ebenenmanager");
// The main window owns the widget as its parent; the QPointer turns null when the widget is
// destroyed, so no dangling pointer is handed out.
QPointer<TEbenenmanager> manager;

// The glyph pictures: small drawn symbols, one per glyph number.
QPixmap glyphbild(TEbenenmanager::Glyphe g)
{
    // The size matches the icon size set for StringGrid1. The picture is painted anew on each
    // call, and for keine it stays fully transparent.
    QPixmap bild(14, 14);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    using G = TEbenenmanager;
    const auto auge = [&](QColor farbe, bool gestrichen) {
        p.setPen(QPen(farbe, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 4, 12, 6));
        p.setBrush(farbe);
        p.drawEllipse(QRectF(5, 5, 4, 4));
        if (gestrichen) {
            p.setPen(QPen(Qt::red, 1.5));
            p.drawLine(2, 12, 12, 2);
        }
    };
    const auto schloss = [&](QColor farbe, bool zu) {
        p.setPen(QPen(farbe, 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree. The closed shackle spans 0 to 180
        // degrees, the open one starts at 30 and spans 150, so its right side ends short of the
        // body.
        p.drawArc(QRectF(4, 1, 6, 8), zu ? 0 : 30 * 16, zu ? 180 * 16 : 150 * 16);
        p.setBrush(farbe);
        p.drawRect(QRectF(2.5, 6, 9, 7));
    };
    switch (g) {
    case G::gewaehltsichtbar: auge(QColor(0, 110, 0), false); break;
    case G::gewaehltverborgen: auge(QColor(0, 110, 0), true); break;
    case G::sichtbar: auge(Qt::black, false); break;
    case G::modusverborgen: auge(Qt::gray, true); break;
    case G::anzeige0: case G::anzeige1: case G::anzeige2:
        p.setPen(Qt::black);
        // The digit is the distance from anzeige0, so the three anzeige values must stay
        // consecutive in the enumeration.
        p.drawText(bild.rect(), Qt::AlignCenter, QString::number(g - G::anzeige0));
        break;
    case G::ungeschuetzt: schloss(Qt::gray, false); break;
    case G::geschuetzt: schloss(Qt::black, true); break;
    case G::ebenegeschuetzt: schloss(QColor(120, 120, 200), true); break;
    case G::aufgeklappt: case G::zugeklappt:
        p.setPen(Qt::black);
        p.drawRect(2, 2, 10, 10);
        p.drawLine(4, 7, 10, 7);
        // The upright stroke turns the minus of an expanded layer into the plus of a collapsed
        // one.
        if (g == G::zugeklappt)
            p.drawLine(7, 4, 7, 10);
        break;
    case G::keine: break;
    }
    return bild;
}

QToolButton *knopf(QWidget *eltern, const char *name, const QString &hinweis, bool umschalter)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setCheckable(umschalter);
    k->setAutoRaise(true);
    return k;
}

bool gueltig(int n) { return n >= 1 && n <= planteilmaximum; }

} // namespace

TEbenenmanager *ebenenmanager()
{
    // The start may not have come to the layer manager yet.
    if (!manager)
        formsuchen(QStringLiteral("Ebenenmanager"));
    // This can still be null after the search, so callers have to test the result.
    return manager.data();
}

void ebenenmanagermassstabzeigen()
{
    // Reads the pointer directly instead of going through ebenenmanager(), so a mere change of
    // scale does not start a search for the form. A hidden window misses nothing, as lesedaten
    // sets the label when it is shown.
    TEbenenmanager *m = manager.data();
    if (!m || !m->isVisible())
        return;
    const QString text = QStringLiteral("M 1:") + zahlzutext(global.massstab);
    if (m->Label3->text() != text)
        m->Label3->setText(text);
}

QWidget *ebenenmanagererzeugen()
{
    manager = new TEbenenmanager(raumfenster().hauptfenster());
    return manager.data();
}

TEbenenmanager::TEbenenmanager(QWidget *besitzer) : QWidget(besitzer, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Ebenenmanager"));
    auto *haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(2, 2, 2, 2);
    // The window may be narrower than the tool bar wants: the layout hides
    // and shortens the controls itself.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);
    auto *leiste = new QHBoxLayout;
    leiste->setSpacing(4);
    SpeedButton1 = knopf(this, "SpeedButton1", QStringLiteral("Nur aktive Ebene sichtbar"), true);
    SpeedButton2 = knopf(this, "SpeedButton2", QStringLiteral("Alle Ebenen sichtbar"), true);
    SpeedButton3 = knopf(this, "SpeedButton3", QStringLiteral("Ausgewählte Ebenen sichtbar"), true);
    SpeedButton4 = knopf(this, "SpeedButton4", QStringLiteral("Alle Ebenen und Unterebenen sichtbar"), true);
    SpeedButton5 = knopf(this, "SpeedButton5", QStringLiteral("Inaktive Ebenen grau darstellen"), true);
    SpeedButton6 = knopf(this, "SpeedButton6", QStringLiteral("Inaktive Unterebenen grau darstellen"), true);
    SpeedButton1->setText(QStringLiteral("1"));
    SpeedButton2->setText(QStringLiteral("A"));
    SpeedButton3->setText(QStringLiteral("W"));
    SpeedButton4->setIcon(glyphbild(sichtbar));
    SpeedButton5->setText(QStringLiteral("E"));
    SpeedButton6->setText(QStringLiteral("U"));
    Button1 = new QPushButton(QStringLiteral("Neue Ebene..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Neue Ebene"));
    QFont fett = Button1->font();
    fett.setBold(true);
    Button1->setFont(fett);
    Button2 = new QPushButton(QStringLiteral("Neue Unterebenen..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("Neue Unterebene"));
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("<"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setToolTip(QStringLiteral("Reduzierter Modus"));
    Button4->setFixedWidth(22);
    SpeedButton9 = knopf(this, "SpeedButton9", QStringLiteral("Alle Unterebenen ausklappen"), false);
    SpeedButton8 = knopf(this, "SpeedButton8", QStringLiteral("Alle Unterebenen einklappen"), false);
    SpeedButton9->setIcon(glyphbild(aufgeklappt));
    SpeedButton8->setIcon(glyphbild(zugeklappt));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setToolTip(QStringLiteral("Zeichnungsmaßstab"));
    SpeedButton10 = knopf(this, "SpeedButton10", QStringLiteral("Ebene nach oben "), false);
    SpeedButton11 = knopf(this, "SpeedButton11", QStringLiteral("Ebenen nach unten"), false);
    SpeedButton12 = knopf(this, "SpeedButton12", QStringLiteral("Unterebene nach oben"), false);
    SpeedButton13 = knopf(this, "SpeedButton13", QStringLiteral("Unterebene nach unten"), false);
    SpeedButton10->setArrowType(Qt::UpArrow);
    SpeedButton11->setArrowType(Qt::DownArrow);
    SpeedButton12->setArrowType(Qt::UpArrow);
    SpeedButton13->setArrowType(Qt::DownArrow);
    // The order of this list is the order of the controls from left to right.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                       SpeedButton5, SpeedButton6, Button1, Button2, Button3,
                                                       Button4, SpeedButton9, SpeedButton8, Label3, SpeedButton10,
                                                       SpeedButton11, SpeedButton12, SpeedButton13})
        leiste->addWidget(w);
    leiste->addStretch();
    haupt->addLayout(leiste);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(spaltenanzahl);
    // Qt's own headers are hidden because row 0 of the grid serves as the heading; layers start at
    // row 1. FormResize can then change the captions like ordinary cell texts.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the viewport width independent of the number of rows, and
    // FormResize derives its limits from that width.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setIconSize(QSize(14, 14));
    haupt->addWidget(StringGrid1);

    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int z, int s) { zelleklick(z, s); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [] { hilfethemazeigen(10306); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    resize(450, 600);
}

QRect TEbenenmanager::vorgabeplatzierung(int bildschirmbreite, int bildschirmhoehe)
{
    // Centres a window of 450 by 600: a screen of 1920 by 1080 gives 960 - 225 = 735 and 540 - 300
    // = 240.
    return {static_cast<int>(std::lround(bildschirmbreite / 2.0 - 225)),
            static_cast<int>(std::lround(bildschirmhoehe / 2.0 - 300)), 450, 600};
}

void TEbenenmanager::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag pairs this handler with hideEvent: FormShow runs only if a close was recorded
    // before, so a further show event without a hide does not load the stored placement over the
    // current one.
    if (geschlossengespeichert_) {
        geschlossengespeichert_ = false;
        gezeigt_ = true;
        FormShow();
    }
}

void TEbenenmanager::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // FormClose runs once per showing; a second hide event finds the flag set and does not store
    // again.
    if (!geschlossengespeichert_) {
        geschlossengespeichert_ = true;
        FormClose();
    }
}

void TEbenenmanager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TEbenenmanager::FormShow()
{
    // Starts from the centred default, replaces it with stored values if there is a settings path,
    // then corrects what would not be usable. Without a primary screen a size of 1024 by 768 is
    // assumed.
    const QScreen *schirm = QGuiApplication::primaryScreen();
    const QRect flaeche = schirm ? schirm->geometry() : QRect(0, 0, 1024, 768);
    const QRect vorgabe = vorgabeplatzierung(flaeche.width(), flaeche.height());
    QString modus = QStringLiteral("<");
    TFensterplatzierung p{vorgabe.x(), vorgabe.y(), vorgabe.width(), vorgabe.height(), false, false};
    const QString pfad = registrierungspfad();
    if (!pfad.isEmpty()) {
        // A stored value that is no whole number counts as not stored.
        p = managerplatzierunglesen(sektion, p);
        const IniDatei ini(pfad);
        modus = ini.textlesen(registrierungssektion(sektion), QStringLiteral("Modus"), modus);
        // Everything but ">" counts as normal mode, since reduziert() compares the caption of
        // Button4 with exactly this text.
        if (modus != QLatin1String(">"))
            modus = QStringLiteral("<");
    }
    if (p.breite <= 0 || p.hoehe <= 0) {
        p.breite = vorgabe.width();
        p.hoehe = vorgabe.height();
    }
    // Corrected on a single screen only, because with several screens a negative or large left
    // edge can be a valid place. On a width of 1920 a left edge of 1800 exceeds 1720, so a window
    // 450 wide moves to 735.
    if (QGuiApplication::screens().size() == 1 && (p.links < 0 || p.links > flaeche.width() - 200)) {
        p.links = (flaeche.width() - p.breite) / 2;
        p.oben = (flaeche.height() - p.hoehe) / 2;
    }
    // The caption has to be set before the geometry: the resize leads to FormResize, which takes
    // the mode from it.
    Button4->setText(modus);
    setGeometry(p.links, p.oben, p.breite, p.hoehe);
    lesedaten();
}

void TEbenenmanager::FormClose()
{
    // The mark is removed before the path is tested, so it also goes when there is nowhere to
    // store the placement.
    raumfenster().komponentemarkieren(QStringLiteral("Ebenenmanager1"), false);
    const QString pfad = registrierungspfad();
    if (pfad.isEmpty())
        return;
    IniDatei ini(pfad);
    const QString s = registrierungssektion(sektion);
    // geometry() leaves out the window frame just as setGeometry in FormShow does, so the window
    // does not creep by the frame's size from one showing to the next.
    const QRect g = geometry();
    ini.textschreiben(s, QStringLiteral("Left"), QString::number(g.x()));
    ini.textschreiben(s, QStringLiteral("Top"), QString::number(g.y()));
    ini.textschreiben(s, QStringLiteral("Width"), QString::number(g.width()));
    ini.textschreiben(s, QStringLiteral("Height"), QString::number(g.height()));
    ini.textschreiben(s, QStringLiteral("Modus"), Button4->text());
    einstellungenspeichern(ini);
}

QString TEbenenmanager::text(int zeile, int spalte) const
{
    // A missing cell reads as empty text, which becomes 0 where a key is converted to a number;
    // gueltig then rejects it as a layer.
    const QTableWidgetItem *z = StringGrid1->item(zeile, spalte);
    return z ? z->text() : QString();
}

TEbenenmanager::Glyphe TEbenenmanager::glyphe(int zeile, int spalte) const
{
    const QTableWidgetItem *z = StringGrid1->item(zeile, spalte);
    return z ? static_cast<Glyphe>(z->data(Qt::UserRole).toInt()) : keine;
}

void TEbenenmanager::glyphesetzen(int zeile, int spalte, Glyphe g)
{
    QTableWidgetItem *z = StringGrid1->item(zeile, spalte);
    // The number is kept beside the picture so that glyphe can read back what a cell shows. The
    // cell must already exist, which zeilefuellen ensures by creating the whole row before it is
    // formatted.
    z->setData(Qt::UserRole, static_cast<int>(g));
    z->setData(Qt::DecorationRole, g == keine ? QVariant() : QVariant(glyphbild(g)));
    z->setTextAlignment(Qt::AlignCenter);
}

void TEbenenmanager::zeilefuellen(int zeile, int p, int s)
{
    const auto &g = global;
    QString t[spaltenanzahl];
    // s is 0 for the row of the layer itself and otherwise the sub-layer number; the same
    // convention is used when the keys are read back.
    if (s == 0) {
        t[nummer] = QString::number(p);
        t[aktiv] = p == g.aktiverplanteil ? QStringLiteral("X") : QString();
        t[klappe] = g.planteilzugeklappt[p] ? QStringLiteral("X") : QString();
        t[bezeichnung] = g.planteilnamen[p];
        if (g.planteilmassstab[p] != 0.0)
            t[massstab] = QStringLiteral("M 1:") + zahlzutext(g.planteilmassstab[p]);
    } else {
        t[unterebene] = QString::number(s);
        // The mark also appears in layers that are not active: there it shows the sub-layer that
        // becomes active along with the layer.
        if (s == g.planteilfolie[p] || (p == g.aktiverplanteil && s == g.aktivefolie))
            t[unteraktiv] = QStringLiteral("X");
        t[bezeichnung] = g.folienamen[folienindex(p, s)];
    }
    // The keys must be in the cells before zeileformatieren runs, as it gets only the row and
    // reads the numbers from there.
    t[planteilschluessel] = QString::number(p);
    t[folieschluessel] = QString::number(s);
    t[dialog] = QStringLiteral("...");
    // setItem takes ownership of the new item and deletes one that was in the cell before.
    for (int sp = 0; sp < spaltenanzahl; ++sp)
        StringGrid1->setItem(zeile, sp, new QTableWidgetItem(t[sp]));
    zeileformatieren(zeile);
}

// Colours, fonts and glyphs of a row, and the key of column 11 that says
// whether a click on the visibility cell flips a flag.
void TEbenenmanager::zeileformatieren(int zeile)
{
    auto &g = global;
    const int p = text(zeile, planteilschluessel).toInt();
    const int s = text(zeile, folieschluessel).toInt();
    QColor grund;
    // These two marks sit in columns of width 0; they are not seen themselves but decide the row's
    // background. The active layer wins over a marked sub-layer.
    if (text(zeile, aktiv) == QLatin1String("X"))
        grund = QColor(159, 191, 223);
    else if (text(zeile, unteraktiv) == QLatin1String("X"))
        grund = QColor(223, 239, 255);
    QFont schrift = StringGrid1->font();
    schrift.setPixelSize(11);
    // Only layer rows have a text in column nummer, so they are the bold ones.
    schrift.setBold(!text(zeile, nummer).isEmpty());
    for (int sp = 0; sp < spaltenanzahl; ++sp) {
        QTableWidgetItem *z = StringGrid1->item(zeile, sp);
        if (grund.isValid())
            z->setBackground(grund);
        z->setFont(schrift);
    }
    if (!gueltig(p))
        return;
    const bool ebene = s == 0;
    // Values above 2 are treated as 2, in keeping with lesedaten, which presses SpeedButton3 for
    // every mode above 1.
    const int modus = std::min<int>(g.planteilmodus, 2);
    const bool aktivebene = p == g.aktiverplanteil;
    // A layer with no second sub-layer lists no sub-layer rows, so it gets no fold glyph. The test
    // must agree with the one in lesedaten.
    if (ebene && !g.folienamen[folienindex(p, 2)].isEmpty())
        glyphesetzen(zeile, klappe, text(zeile, klappe).isEmpty() ? aufgeklappt : zugeklappt);
    // The clamp keeps the sum within anzeige0 to anzeige2; a stored 5 is shown as 2.
    if (ebene)
        glyphesetzen(zeile, unterebene, static_cast<Glyphe>(anzeige0 + std::min<int>(g.planteilanzeige[p], 2)));

    // Visibility: the first matching case.
    QString schluessel;
    Glyphe sicht = modusverborgen;
    // Tells whether the layer is shown at all: it is active, the mode shows all layers, or the
    // mode goes by flags and this layer's flag is set.
    const bool zaehlt = aktivebene || modus == 1 || (modus == 2 && g.planteilsichtbar[p]);
    // The order of the cases matters. The override comes first, then the active layer and its
    // active sub-layer, which show as visible whatever their flags say; in these cases the key
    // stays empty and a click on the cell has no effect.
    if (g.allessichtbar) {
        sicht = sichtbar;
    } else if (ebene && aktivebene) {
        sicht = sichtbar;
    } else if (!ebene && aktivebene && s == g.aktivefolie) {
        sicht = sichtbar;
    } else if (ebene) {
        if (modus == 0)
            sicht = modusverborgen;
        else if (modus == 1)
            sicht = sichtbar;
        else {
            // Only in mode 2 does the layer's flag decide, so only here does the cell get a key
            // and become clickable.
            sicht = g.planteilsichtbar[p] ? gewaehltsichtbar : gewaehltverborgen;
            schluessel = g.planteilsichtbar[p] ? QStringLiteral("X") : QStringLiteral("-");
        }
    } else if (modus == 0 && !aktivebene) {
        sicht = modusverborgen;
    } else if (text(zeile, unteraktiv) == QLatin1String("X") && (modus == 1 || (modus == 2 && g.planteilsichtbar[p]))) {
        sicht = sichtbar;
    } else if (zaehlt) {
        // Within a shown layer its own display mode applies in the same way: 0 hides the other
        // sub-layers, 1 shows them, 2 goes by their flags. Example: an inactive layer in mode 2
        // with its flag set and planteilanzeige 2 has an unmarked sub-layer with foliesichtbar 0;
        // it gets gewaehltverborgen and the key "-", and a click turns the flag on.
        const int anzeige = std::min<int>(g.planteilanzeige[p], 2);
        if (anzeige == 0)
            sicht = modusverborgen;
        else if (anzeige == 1)
            sicht = sichtbar;
        else {
            const bool an = g.foliesichtbar[folienindex(p, s)] != 0;
            sicht = an ? gewaehltsichtbar : gewaehltverborgen;
            schluessel = an ? QStringLiteral("X") : QStringLiteral("-");
        }
    } else {
        sicht = modusverborgen;
    }
    // zelleklick asks only whether this text is empty; "X" and "-" both allow the click.
    StringGrid1->item(zeile, auswahlschluessel)->setText(schluessel);
    glyphesetzen(zeile, sichtbarkeit, sicht);

    // Protection: stored flags are 0 or 1.
    if (g.planteilgeschuetzt[p])
        g.planteilgeschuetzt[p] = 1;
    if (ebene) {
        glyphesetzen(zeile, schutz, g.planteilgeschuetzt[p] ? geschuetzt : ungeschuetzt);
        return;
    }
    // A reference, so that setting the value to 1 reaches the table and not just a copy.
    uint8_t &folie = g.foliegeschuetzt[folienindex(p, s)];
    if (folie)
        folie = 1;
    // The layer's protection covers the sub-layer's own, whose flag is kept and shows again once
    // the layer is released.
    glyphesetzen(zeile, schutz, g.planteilgeschuetzt[p] ? ebenegeschuetzt : folie ? geschuetzt : ungeschuetzt);
}

void TEbenenmanager::lesedaten()
{
    const auto &g = global;
    SpeedButton4->setChecked(g.allessichtbar != 0);
    SpeedButton5->setChecked(objektfarben.grauplanteile != 0);
    SpeedButton6->setChecked(objektfarben.graufolien != 0);
    // Taken before the rows are thrown away and restored at the end; otherwise each click would
    // jump the list back to the top.
    const int ersterzeile = StringGrid1->verticalScrollBar()->value();
    Label3->setText(QStringLiteral("M 1:") + zahlzutext(g.massstab));
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    SpeedButton1->setChecked(g.planteilmodus == 0);
    SpeedButton2->setChecked(g.planteilmodus == 1);
    SpeedButton3->setChecked(g.planteilmodus > 1);
    // The entries follow the column numbers, as do the widths in FormResize; a new column has to
    // be added in both places and in spaltenanzahl.
    const char *kopf[spaltenanzahl] = {"Eb.", "aktiv", "", "Ue.", "aktiv", "Bezeichnung", "sichtbar",
                                       "geschützt", "Maßstab", "", "", "", ""};
    QFont fett = StringGrid1->font();
    fett.setPixelSize(11);
    fett.setBold(true);
    for (int sp = 0; sp < spaltenanzahl; ++sp) {
        auto *z = new QTableWidgetItem(QString::fromUtf8(kopf[sp]));
        z->setFont(fett);
        StringGrid1->setItem(0, sp, z);
    }
    try {
        for (int p = 1; p <= planteilmaximum; ++p) {
            // Unnamed numbers are skipped, so a grid row is not the layer number; that is why the
            // number is stored in the row.
            if (g.planteilnamen[p].isEmpty())
                continue;
            int zeile = StringGrid1->rowCount();
            StringGrid1->setRowCount(zeile + 1);
            zeilefuellen(zeile, p, 0);
            // A collapsed layer, or one without a second sub-layer, takes up a single row.
            if (g.planteilzugeklappt[p] || g.folienamen[folienindex(p, 2)].isEmpty())
                continue;
            for (int s = 1; s <= folienmaximum; ++s) {
                if (g.folienamen[folienindex(p, s)].isEmpty())
                    continue;
                zeile = StringGrid1->rowCount();
                StringGrid1->setRowCount(zeile + 1);
                zeilefuellen(zeile, p, s);
            }
        }
    } catch (const std::exception &) {
        // the grid keeps the rows filled so far
    }
    // Has to follow the filling: the heading cells were just created with the long captions and
    // may need the short ones for this width.
    FormResize();
    StringGrid1->verticalScrollBar()->setValue(ersterzeile);
}

bool TEbenenmanager::reduziert() const { return Button4->text() == QLatin1String(">"); }

void TEbenenmanager::FormResize()
{
    if (!StringGrid1 || !Button4)
        return;
    const int w = width();
    const int gbreite = StringGrid1->viewport()->width();
    // The part of the window width beyond the grid's viewport and a fixed 14 pixels, at least 4. A
    // window of 450 with a viewport of 428 gives 8; the limits below shift by this amount.
    const int e = std::max(w - gbreite - 14, 4);
    // Pulling the window wider than this ends the reduced mode: with e = 8 that happens from 278
    // on. While Button4Click is at work the caption is left alone, as it has just set it.
    if (w > e + 269 && reduziert() && !layoutdurchknopf_) {
        Button4->setText(QStringLiteral("<"));
        Button4->setToolTip(QStringLiteral("Eingeschränkter Modus"));
    }
    int breite[spaltenanzahl] = {30, 0, 16, 30, 0, 200, 56, 56, 80, 0, 0, 0, 30};
    QString kopf6 = QStringLiteral("sichtbar"), kopf7 = QString::fromUtf8("geschützt");
    // Three stages of widths and captions. With e = 8, a window up to 358 gets the shortest ones,
    // up to 428 the middle ones, and a wider one keeps the defaults above.
    if (w <= e + 350) {
        breite[nummer] = breite[unterebene] = 22;
        breite[sichtbarkeit] = breite[schutz] = 26;
        breite[dialog] = 18;
        kopf6 = QStringLiteral("si.");
        kopf7 = QStringLiteral("ge.");
    } else if (w <= e + 420) {
        breite[nummer] = breite[unterebene] = 24;
        breite[sichtbarkeit] = breite[schutz] = 46;
        breite[dialog] = 18;
        kopf6 = QStringLiteral("sichtb.");
        kopf7 = QStringLiteral("gesch.");
    }
    // With e = 8 the scale column is 64 below 428, 80 below 528, then grows with the window, for
    // example to 90 at 530, and is 120 from 548 on.
    breite[massstab] = w < e + 420 ? 64 : w < e + 520 ? 80 : w < e + 540 ? w - 440 : 120;
    const bool red = reduziert();
    // Width 0 hides both columns, so the reduced mode offers no cell for opening a properties
    // dialog.
    if (red)
        breite[massstab] = breite[dialog] = 0;
    Button3->setVisible(!red);
    Label3->setVisible(!red);
    SpeedButton8->setVisible(!red);
    SpeedButton9->setVisible(!red);
    SpeedButton10->setVisible(w > 616);
    SpeedButton11->setVisible(w > 616);
    SpeedButton12->setVisible(w > 663);
    SpeedButton13->setVisible(w > 663);
    int summe = 0;
    for (int sp = 0; sp < spaltenanzahl; ++sp)
        if (sp != bezeichnung)
            summe += breite[sp];
    // The name column takes what the others leave. For a window of 450 with a viewport of 428 in
    // normal mode the others add up to 298, which leaves 130; below 40 it does not shrink further.
    breite[bezeichnung] = std::max(gbreite - summe, 40);
    for (int sp = 0; sp < spaltenanzahl; ++sp)
        StringGrid1->setColumnWidth(sp, breite[sp]);
    if (StringGrid1->rowCount() > 0) {
        if (auto *z = StringGrid1->item(0, sichtbarkeit))
            z->setText(kopf6);
        if (auto *z = StringGrid1->item(0, schutz))
            z->setText(kopf7);
    }
    // Tool bar: narrower buttons and short captions in a narrow window.
    const bool schmal = w < 370;
    for (QToolButton *k : {SpeedButton1, SpeedButton2, SpeedButton3})
        k->setFixedWidth(schmal ? 15 : 22);
    for (QToolButton *k : {SpeedButton4, SpeedButton5, SpeedButton6})
        k->setFixedWidth(schmal ? 21 : 24);
    struct Knopfzeile
    {
        int ab, b1, b2, b3;
        const char *t1, *t2, *t3; // null: caption kept
    };
    // Sorted by falling minimum viewport width; the first row that fits is applied and ends the
    // loop. The last row starts at 0 and catches the remaining widths, so it has to stay last.
    static const Knopfzeile knopftabelle[] = {
        {582, 105, 121, 66, "Neue Ebene...", "Neu Unterebene...", "&Hilfe"},
        {558, 97, 121, 50, "Neue Ebene...", "Neu Unterebene...", "&Hilfe"},
        {534, 97, 113, 50, "Neue Ebene...", "Neu Unterebene...", "&Hilfe"},
        {528, 89, 113, 42, nullptr, nullptr, nullptr},
        {420, 60, 60, 22, "Neu Eb.", "Neue Un.", "?"},
        {0, 22, 22, 22, "E+", "U+", "?"},
    };
    for (const Knopfzeile &k : knopftabelle) {
        if (gbreite < k.ab)
            continue;
        Button1->setFixedWidth(k.b1);
        Button2->setFixedWidth(k.b2);
        Button3->setFixedWidth(k.b3);
        if (k.t1) {
            Button1->setText(QString::fromUtf8(k.t1));
            Button2->setText(QString::fromUtf8(k.t2));
            Button3->setText(QString::fromUtf8(k.t3));
        }
        break;
    }
    layout()->setSpacing(w <= 310 ? 2 : 4);

    // The window keeps a useful size: at least six rows high, wide enough
    // for the fixed columns in normal mode, never much wider than them.
    if (groessenanpassung_)
        return;
    int neubreite = w;
    // With the fixed columns at 298 and e = 8, the normal mode asks for at least 298 + 114 + 8 =
    // 420. In reduced mode anything under 198 is set to 218. Button4Click chooses its own width,
    // so the lower limits are left out during its run.
    if (!layoutdurchknopf_) {
        if (!red && neubreite < summe + 114 + e)
            neubreite = summe + 114 + e;
        else if (red && neubreite < e + 190)
            neubreite = e + 210;
    }
    neubreite = std::min(neubreite, summe + 360);
    // Six rows of 20 pixels and 43 for the rest make a least height of 163.
    const int neuhoehe = std::max(height(), 6 * StringGrid1->verticalHeader()->defaultSectionSize() + 43);
    if (neubreite != w || neuhoehe != height()) {
        groessenanpassung_ = true;
        resize(neubreite, neuhoehe);
        groessenanpassung_ = false;
        // Lays out once more for the new width, now with the guard off, since column widths and
        // thus the limits depend on it.
        FormResize();
    }
}

void TEbenenmanager::Button4Click()
{
    const int e = std::max(width() - StringGrid1->viewport()->width() - 14, 4);
    // Stays set over the resize and the closing FormResize. Without it the switch to normal mode
    // at e = 8 would not keep its 278 pixels: the narrow columns add up to 194, and the minimum of
    // 316 would widen the window at once.
    layoutdurchknopf_ = true;
    if (!reduziert()) {
        // The caption is the mode, so it is changed before the resize whose layout depends on it.
        Button4->setText(QStringLiteral(">"));
        resize(e + 190, height());
        Button4->setToolTip(QStringLiteral("Normaler Modus"));
    } else {
        Button4->setText(QStringLiteral("<"));
        resize(e + 270, height());
        Button4->setToolTip(QStringLiteral("Reduzierter Modus"));
    }
    FormResize();
    layoutdurchknopf_ = false;
}

void TEbenenmanager::zeichnungneu()
{
    // teilbild is set to 0 before the call, so figurzeichnen finds it cleared.
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void TEbenenmanager::zelleklick(int zeile, int spalte)
{
    // Row 0 is the heading and has no keys.
    if (zeile < 1 || zeile >= StringGrid1->rowCount())
        return;
    auto &g = global;
    // Both numbers are copied out first, because lesedaten replaces the cells they come from.
    const int p = text(zeile, planteilschluessel).toInt();
    const int s = text(zeile, folieschluessel).toInt();
    if (!gueltig(p))
        return;
    const bool ebene = s == 0;
    if (spalte == klappe && ebene) {
        // Folding changes only the list, so the drawing is not redrawn.
        g.planteilzugeklappt[p] = g.planteilzugeklappt[p] ? 0 : 1;
        lesedaten();
        return;
    }
    // With an empty key the click falls through, and as no later case handles this column, nothing
    // happens.
    if (spalte == sichtbarkeit && !text(zeile, auswahlschluessel).isEmpty()) {
        if (ebene)
            g.planteilsichtbar[p] = g.planteilsichtbar[p] ? 0 : 1;
        else
            g.foliesichtbar[folienindex(p, s)] = g.foliesichtbar[folienindex(p, s)] ? 0 : 1;
        lesedaten();
        zeichnungneu();
        return;
    }
    if (spalte == unterebene && ebene) {
        // Steps through 0, 1, 2 and back to 0; a stored value above 2 counts as 2 and goes on to
        // 0. The main window's mode buttons belong to the active layer, so they are told only if
        // that one was clicked.
        g.planteilanzeige[p] = static_cast<uint8_t>((std::min<int>(g.planteilanzeige[p], 2) + 1) % 3);
        if (p == g.aktiverplanteil)
            meldewege().ebenenmodus->foliemodusknopfsetzen(g.planteilanzeige[p]);
        lesedaten();
        zeichnungneu();
        return;
    }
    if ((spalte == nummer || spalte == bezeichnung) && ebene && p != g.aktiverplanteil) {
        g.aktiverplanteil = static_cast<uint8_t>(p);
        // A layer with no remembered sub-layer starts with sub-layer 1. Both active numbers are
        // already switched when planteilaktivierenklick is called.
        g.aktivefolie = g.planteilfolie[p] != 0 ? g.planteilfolie[p] : 1;
        meldewege().ebenenlisten->planteilaktivierenklick(static_cast<uint8_t>(p));
        meldewege().ebenenlisten->ebenenlistefuellen();
        meldewege().ebenenlisten->unterebenenlistefuellen();
        raumfenster().befehlsstandauffrischen();
        lesedaten();
        zeichnungneu();
        return;
    }
    if ((spalte == unterebene || spalte == bezeichnung) && !ebene && s != g.planteilfolie[p]) {
        // In a layer that is not active the click changes only the remembered sub-layer; it
        // becomes aktivefolie when that layer is activated.
        g.planteilfolie[p] = static_cast<uint8_t>(s);
        if (p == g.aktiverplanteil) {
            g.aktivefolie = static_cast<uint8_t>(s);
            meldewege().ebenenlisten->folieaktivierenklick(static_cast<uint8_t>(s));
            meldewege().ebenenlisten->unterebenenlistefuellen();
        }
        lesedaten();
        zeichnungneu();
        return;
    }
    if (spalte == schutz && ebene) {
        g.planteilgeschuetzt[p] = g.planteilgeschuetzt[p] ? 0 : 1;
        raumfenster().befehlsstandauffrischen();
        lesedaten();
        return;
    }
    // While the layer itself is protected the click is ignored, matching the ebenegeschuetzt glyph
    // shown there.
    if (spalte == schutz && !ebene && !g.planteilgeschuetzt[p]) {
        uint8_t &f = g.foliegeschuetzt[folienindex(p, s)];
        f = f ? 0 : 1;
        raumfenster().befehlsstandauffrischen();
        lesedaten();
        return;
    }
    if (spalte == dialog && raumfenster().hauptfenster()) {
        {
            // The dialog functions work on the active layer and sub-layer in global, so the
            // clicked row's numbers have to stand there while the dialog runs. The inner block
            // ends both Leihgabe objects before the pickers are refilled below.
            const Leihgabe altplanteil(g.aktiverplanteil, static_cast<uint8_t>(p));
            const Leihgabe altfolie(g.aktivefolie);
            if (ebene) {
                ebeneneigenschaftenbearbeiten();
            } else {
                g.aktivefolie = static_cast<uint8_t>(s);
                unterebeneneigenschaftenbearbeiten();
            }
        }
        raumfenster().befehlsstandauffrischen();
        meldewege().ebenenlisten->ebenenlistefuellen();
        meldewege().ebenenlisten->unterebenenlistefuellen();
        lesedaten();
    }
}

void TEbenenmanager::modussetzen(uint8_t modus)
{
    // The mode is stored before the main window's button is set and the grid is read, as lesedaten
    // presses SpeedButton1 to 3 according to the stored value.
    global.planteilmodus = modus;
    meldewege().ebenenmodus->planteilmodusknopfsetzen(modus);
    lesedaten();
    zeichnungneu();
}

void TEbenenmanager::SpeedButton4Click()
{
    // The button's pressed state is not touched here; lesedaten sets it from the flag.
    global.allessichtbar = global.allessichtbar ? 0 : 1;
    lesedaten();
    zeichnungneu();
}

void TEbenenmanager::SpeedButton5Click()
{
    objektfarben.grauplanteile = objektfarben.grauplanteile ? 0 : 1;
    // The grid shows nothing that depends on the grey flags, so setting the button and redrawing
    // is enough without lesedaten.
    SpeedButton5->setChecked(objektfarben.grauplanteile != 0);
    zeichnungneu();
}

void TEbenenmanager::SpeedButton6Click()
{
    objektfarben.graufolien = objektfarben.graufolien ? 0 : 1;
    SpeedButton6->setChecked(objektfarben.graufolien != 0);
    zeichnungneu();
}

void TEbenenmanager::alleklappen(uint8_t wert)
{
    // Names are not looked at, so unused numbers get the value too. A value of 0 expands, any
    // other collapses.
    for (int i = 1; i <= 255; ++i)
        global.planteilzugeklappt[i] = wert;
    lesedaten();
}

void TEbenenmanager::Button1Click()
{
    // Without a main window no dialog is opened and the grid is only read again.
    if (raumfenster().hauptfenster())
        neueebeneanlegen();
    lesedaten();
}

void TEbenenmanager::Button2Click()
{
    if (raumfenster().hauptfenster())
        neueunterebeneanlegen();
    lesedaten();
}

void TEbenenmanager::SpeedButton10Click()
{
    // Rows stand in ascending number, so moving up means swapping with the number one lower. Layer
    // 1 has none above it and stays.
    if (global.aktiverplanteil > 1 && gueltig(global.aktiverplanteil))
        ebenetauschen(global.aktiverplanteil, global.aktiverplanteil - 1);
    lesedaten();
}

void TEbenenmanager::SpeedButton11Click()
{
    const int a = global.aktiverplanteil;
    // The bound is tested before the name of a + 1 is read. With three layers and the third
    // active, number 4 has no name and nothing is swapped.
    if (gueltig(a) && a < planteilmaximum && !global.planteilnamen[a + 1].isEmpty())
        ebenetauschen(static_cast<uint8_t>(a), static_cast<uint8_t>(a + 1));
    lesedaten();
}

void TEbenenmanager::SpeedButton12Click()
{
    // The swap is passed sub-layer numbers only and concerns the active layer, whose number must
    // therefore be valid.
    if (gueltig(global.aktiverplanteil) && global.aktivefolie > 1)
        unterebenetauschen(global.aktivefolie, global.aktivefolie - 1);
    lesedaten();
}

void TEbenenmanager::SpeedButton13Click()
{
    const int l = global.aktiverplanteil, a = global.aktivefolie;
    // Needs an active sub-layer and a named one directly below; the bound on a again comes before
    // the table is read at a + 1.
    if (gueltig(l) && a >= 1 && a < folienmaximum && !global.folienamen[folienindex(l, a + 1)].isEmpty())
        unterebenetauschen(static_cast<uint8_t>(a), static_cast<uint8_t>(a + 1));
    lesedaten();
}
