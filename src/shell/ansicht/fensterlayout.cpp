// The layout of the main window's drawing area: the ruler panels, the two
// scroll bars in their panels, the corner panel, the view tab bar and the
// surface Zeichenflaeche, placed by the resize handler's arithmetic in the
// central container. Menu bar, tool bars and status line are the main
// window's own; the container is the area between them.
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <functional>
#include <utility>
#include <vector>

#include "platform/steuerelemente/rollbalken.h"
#include "shell/ansicht/fensterkomponenten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/leinwandbild.h"
#include "styles/linienstile.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/lineale.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"

namespace {

// Left edge of the canvas area: room for the tool-family column.
constexpr int werkzeugspaltenbreite = 60;
constexpr int ansichtenpanelhoehe = 22;
// Thickness of the two ruler panels.
constexpr int linealdicke = 27;
// Windows lower than this hide the spacers of the tool-family column.
constexpr int niedrigesfenster = 800;

// A panel that reports its size changes.
class Groessenpanel : public QWidget
{
public:
    Groessenpanel(const char *name, QWidget *eltern) : QWidget(eltern)
    {
        setObjectName(QString::fromLatin1(name));
    }
    std::function<void()> groessegeaendert;

protected:
    void resizeEvent(QResizeEvent *ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        if (groessegeaendert)
            groessegeaendert();
    }
};

// Width of a control of the drawing area that is shown (0 when it is hidden
// or does not exist).
int sichtbarebreite(const QWidget *bereich, const char *name)
{
    const auto *w = bereich->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return w && !w->isHidden() ? w->width() : 0;
}

// The registered side panels, from the right edge leftwards.
std::vector<std::pair<int, Seitenleiste *>> &seitenleisten()
{
    static std::vector<std::pair<int, Seitenleiste *>> leisten;
    return leisten;
}

// A ruler built elsewhere goes into its panel and fills it.
void linealeinsetzen(QWidget *fenster, QWidget *panel, const char *name)
{
    auto *lineal = fenster->findChild<QWidget *>(QString::fromLatin1(name));
    if (!lineal)
        return;
    if (lineal->parentWidget() != panel) {
        lineal->setParent(panel);
        lineal->show();
    }
    lineal->setGeometry(panel->rect());
}

} // namespace

void seitenleisteanmelden(int rang, Seitenleiste &leiste)
{
    auto &leisten = seitenleisten();
    auto stelle = leisten.begin();
    while (stelle != leisten.end() && stelle->first <= rang)
        ++stelle;
    leisten.insert(stelle, {rang, &leiste});
}

TZeichnungsansicht::TZeichnungsansicht(Fensterkomponenten &fenster)
    : QObject(fenster.hauptfenster()), fenster_(fenster)
{
    Zeichnungsansicht = this;
    flaechenaufbauen();
    linealeanlegen(*this, *fenster.hauptfenster());
}

void TZeichnungsansicht::flaechenaufbauen()
{
    QMainWindow &fenster = *fenster_.hauptfenster();
    auto *bereich = new Groessenpanel("Zeichenbereich", &fenster);
    fenster.setCentralWidget(bereich);
    Zeichenflaeche = new TZeichenflaeche(bereich);

    linealobenpanel = new QWidget(bereich);
    linealobenpanel->setObjectName(QStringLiteral("linealobenpanel"));
    linealobenpanel->resize(100, linealdicke);
    linealobenpanel->hide();
    lineallinkspanel = new QWidget(bereich);
    lineallinkspanel->setObjectName(QStringLiteral("lineallinkspanel"));
    lineallinkspanel->resize(linealdicke, 100);
    lineallinkspanel->hide();

    const int dicke = fenster.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto *vpanel = new Groessenpanel("vscrollpanel", bereich);
    vscrollpanel = vpanel;
    vscrollbar = new TRollbalken(Qt::Vertical, vpanel);
    vscrollbar->setObjectName(QStringLiteral("vscrollbar"));
    vscrollbar->resize(dicke, 100);
    vpanel->resize(dicke, 100);
    vpanel->groessegeaendert = [this] { vscrollpanelResize(); };
    auto *hpanel = new Groessenpanel("hscrollpanel", bereich);
    hscrollpanel = hpanel;
    hscrollbar = new TRollbalken(Qt::Horizontal, hpanel);
    hscrollbar->setObjectName(QStringLiteral("hscrollbar"));
    hscrollbar->resize(100, dicke);
    hpanel->resize(100, dicke);
    hpanel->groessegeaendert = [this] { hscrollpanelResize(); };
    for (TRollbalken *balken : {hscrollbar, vscrollbar}) {
        balken->parametersetzen(0, 10000, 1, 1, 1);
        // The bars never take the focus from the hidden focus field.
        balken->setFocusPolicy(Qt::NoFocus);
    }
    connect(hscrollbar, &QScrollBar::valueChanged, this, [this] { hScrollBarChange(); });
    connect(vscrollbar, &QScrollBar::valueChanged, this, [this] { vScrollBarChange(); });

    Eckpanel = new QWidget(bereich);
    Eckpanel->setObjectName(QStringLiteral("Eckpanel"));
    Eckpanel->setAutoFillBackground(true);

    Ansichtenpanel = new QWidget(bereich);
    Ansichtenpanel->setObjectName(QStringLiteral("Ansichtenpanel"));
    Ansichtenpanel->resize(100, ansichtenpanelhoehe);
    ansichtencontrol = new QTabBar(Ansichtenpanel);
    ansichtencontrol->setObjectName(QStringLiteral("ansichtencontrol"));
    ansichtencontrol->setToolTip(QStringLiteral("Benutzerdefinierte Ansichten"));
    ansichtencontrol->addTab(QStringLiteral("Freie Ansicht"));
    ansichtencontrol->setGeometry(0, 0, 100, ansichtenpanelhoehe);
    Ansichtenpanel->hide();

    QWidget **abstandhalter[] = {&Panel2, &Panel14, &Panel4};
    const char *namen[] = {"Panel2", "Panel14", "Panel4"};
    for (int i = 0; i < 3; ++i) {
        *abstandhalter[i] = new QWidget(bereich);
        (*abstandhalter[i])->setObjectName(QString::fromLatin1(namen[i]));
        (*abstandhalter[i])->setGeometry(0, i * 8, werkzeugspaltenbreite, 8);
    }

    // The screen as the cursor area until the cursor mode begins.
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen())
        flaeche.cursorbereich = {0, 0, bildschirm->geometry().width(), bildschirm->geometry().height()};

    Zeichenbereich = bereich;
    bereich->groessegeaendert = [this] { FormResize(); };
}

void TZeichnungsansicht::hscrollpanelResize()
{
    hscrollbar->setGeometry(hscrollpanel->rect());
}

void TZeichnungsansicht::vscrollpanelResize()
{
    vscrollbar->setGeometry(vscrollpanel->rect());
}

void TZeichnungsansicht::FormResize()
{
    if (!Zeichenbereich)
        return;
    QWidget *bereich = Zeichenbereich;
    const int breite = bereich->width();
    const int hoehe = bereich->height();
    // The tool bar row and the option bars sit above the container.
    const int oben = 0;
    const bool lineale = !linealobenpanel->isHidden();

    // The coordinate entry is docked at the bottom, right of the tool-family column.
    auto *eingabe = bereich->findChild<QWidget *>(QStringLiteral("Koordinateneingabe"), Qt::FindDirectChildrenOnly);
    const bool eingabesichtbar = eingabe && !eingabe->isHidden();
    if (eingabesichtbar)
        eingabe->setGeometry(werkzeugspaltenbreite, hoehe - eingabe->height(), breite - werkzeugspaltenbreite,
                             eingabe->height());

    if (lineale) {
        linealobenpanel->setGeometry(werkzeugspaltenbreite, oben, breite - 58, linealobenpanel->height());
        lineallinkspanel->setGeometry(werkzeugspaltenbreite, oben + linealobenpanel->height(),
                                      lineallinkspanel->width(),
                                      Zeichenflaeche->height() - 1 + hscrollbar->height());
    }

    // Vertical bar: left of the right-hand side panels.
    const auto &leisten = seitenleisten();
    int seitenbreite = 0;
    for (const auto &leiste : leisten)
        seitenbreite += leiste.second->breite(*bereich);
    QRect v(0, oben + (lineale ? linealobenpanel->height() : 0), vscrollbar->width(), 0);
    v.moveLeft(breite - sichtbarebreite(bereich, "ToolBar2") - v.width() - seitenbreite);
    // Horizontal bar: above the coordinate entry or the status line.
    QRect h(werkzeugspaltenbreite + (lineale ? lineallinkspanel->width() : 0), 0, 0, hscrollbar->height());
    h.moveTop((eingabesichtbar ? eingabe->y() : hoehe) - h.height());
    v.setHeight(h.top() - v.top());
    h.setWidth(v.left() - h.left());

    if (!Ansichtenpanel->isHidden()) {
        h.translate(0, -ansichtenpanelhoehe);
        QRect reiter(h.left(), h.bottom() + 1, h.width() + v.width(), ansichtenpanelhoehe);
        if (lineale)
            reiter.adjust(-lineallinkspanel->width(), 0, 0, 0);
        Ansichtenpanel->setGeometry(reiter);
        // "Bildauschnitt beibehalten" stands left of the tabs.
        QRect reiterflaeche = Ansichtenpanel->rect();
        if (auto *behalten = Ansichtenpanel->findChild<QWidget *>(QStringLiteral("SpeedButton95")))
            reiterflaeche.setLeft(behalten->width());
        ansichtencontrol->setGeometry(reiterflaeche);
        v.setHeight(v.height() - ansichtenpanelhoehe);
    }
    vscrollpanel->setGeometry(v);
    // The side panels stand right of the vertical bar, the leftmost placed
    // first, each left of the panels further right.
    for (size_t i = leisten.size(); i-- > 0;) {
        int rechts = breite - sichtbarebreite(bereich, "ToolBar2");
        for (size_t j = 0; j < i; ++j)
            rechts -= leisten[j].second->breite(*bereich);
        leisten[i].second->setzen(*bereich, rechts, v.top(), h.top() - v.top());
    }
    hscrollpanel->setGeometry(h);

    Zeichenflaeche->setGeometry(h.left(), v.top(), h.width(), v.height());

    if (lineale) {
        linealobenpanel->resize(Zeichenflaeche->width() + v.width() + lineallinkspanel->width(),
                                linealobenpanel->height());
        lineallinkspanel->resize(lineallinkspanel->width(), Zeichenflaeche->height() + h.height());
        linealeinsetzen(fenster_.hauptfenster(), linealobenpanel, "Linealoben");
        linealeinsetzen(fenster_.hauptfenster(), lineallinkspanel, "Lineallinks");
    }

    Eckpanel->setGeometry(v.left(), h.top(), v.width(), h.height());
    Zeichenflaeche->update();

    const bool niedrig = fenster_.hauptfenster()->height() < niedrigesfenster;
    for (QWidget *abstand : {Panel2, Panel14, Panel4})
        abstand->setVisible(!niedrig);
}

QLabel *TZeichnungsansicht::massstabpanel() const
{
    // Looked up inside the layer bar: dialogs have panels of that name too.
    auto *leiste = fenster_.komponente<QWidget>(QStringLiteral("Panel3"));
    return leiste ? leiste->findChild<QLabel *>(QStringLiteral("Panel1")) : nullptr;
}

void TZeichnungsansicht::zeichenflaechezeigen()
{
    for (const char *name : {"ToolBar1", "Panel3", "hscrollpanel", "vscrollpanel", "Eckpanel"})
        fenster_.komponentesichtbar(QString::fromLatin1(name), true);
    Zeichenflaeche->show();
    fenster_.komponentesichtbar(QStringLiteral("linealobenpanel"), global.linealsichtbar != 0);
    fenster_.komponentesichtbar(QStringLiteral("lineallinkspanel"), global.linealsichtbar != 0);
    linienmusterinitialisieren();
    // The scale panel appears with the first drawing area of the run.
    if (flaeche.massstabpanelgezeigt == 0) {
        flaeche.massstabpanelgezeigt = 1;
        if (QLabel *massstab = massstabpanel())
            massstab->show();
    }
    meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
    FormResize();
}
