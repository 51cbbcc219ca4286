/*
 * Runs the tool window over the 60 view slots: a handler takes the selected row k, passes it as
 * slot number to the view functions and then reloads what the rows show from ansichtstabelle. Slot
 * k has index k in that table but k - 1 in zeilen and beschreibungen. A row choice runs from the
 * radio button's toggled signal to RadioButtonClick, which decides which fields are enabled.
 * refresh reloads the names, marks the stored slots and, unless zeilebehalten is 1, selects the
 * first row without a name.
 */
#include "shell/ebenen/ansichtenmanager.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

#include "files/registrierung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/meldewege.h"
#include "layers/ansichten.h"
#include "platform/hilfe.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"

namespace {

// The 60 rows take 900 pixels from 36 on, so "Freie Ansicht" lies at 940 to 958, still inside the
// group box with its height of 984 - 8 = 976.
constexpr int zeilenhoehe = 15;
constexpr int zeilenoben = 36;   // first row inside the group box
constexpr int knopfgroesse = 25;

QToolButton *knopf(QWidget *eltern, const char *name, const QString &hinweis, const QString &text)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setText(text);
    k->setAutoRaise(true);
    k->resize(knopfgroesse, knopfgroesse);
    return k;
}

} // namespace

// The form is looked up by name at each call. The cast gives null when there is no such form and
// also when it has another class, so callers must test the result.
TProjektmanager *projektmanager()
{
    return qobject_cast<TProjektmanager *>(formsuchen(QStringLiteral("Projektmanager")));
}

TProjektmanager::TProjektmanager(QWidget *eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Ansichtenmanager"));
    // One exclusive group holds the rows and "Freie Ansicht", so choosing one unchecks the others
    // and checkedId alone tells the selection.
    gruppe_ = new QButtonGroup(this);
    gruppe_->setExclusive(true);

    GroupBox1 = new QGroupBox(QStringLiteral("Ansichten"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *nr = new QLabel(QStringLiteral("Nr."), GroupBox1);
    nr->move(8, 18);
    auto *beschreibung = new QLabel(QStringLiteral("Beschreibung"), GroupBox1);
    beschreibung->setObjectName(QStringLiteral("Beschreibunglabel"));
    beschreibung->move(50, 18);

    // The fields lie on a dark panel that shows as lines between them.
    Panel1 = new QWidget(GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette dunkel = Panel1->palette();
    dunkel.setColor(QPalette::Window, Qt::darkGray);
    Panel1->setPalette(dunkel);

    for (int i = 0; i < zeilenzahl; ++i) {
        const int zeile = i + 1;
        auto *radio = new QRadioButton(QString::number(zeile), GroupBox1);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(zeile));
        radio->setGeometry(6, zeilenoben + i * zeilenhoehe - 1, 42, zeilenhoehe);
        // The row number is the button's id, which lets gewaehltezeile hand on checkedId without
        // converting it.
        gruppe_->addButton(radio, zeile);
        // toggled also fires for the row that loses the choice, so only the checked one is
        // handled. It comes from setChecked as well as from a click.
        connect(radio, &QRadioButton::toggled, this, [this, zeile](bool an) {
            if (an)
                RadioButtonClick(zeile);
        });
        zeilen[i] = radio;

        auto *feld = new QLineEdit(Panel1);
        feld->setObjectName(QStringLiteral("Edit%1").arg(zeile));
        feld->setFrame(false);
        // Fields 14 high at a pitch of 15 leave one pixel of the panel between them. The width of
        // 100 is provisional; FormResize stretches the fields to the panel.
        feld->setGeometry(1, 1 + i * zeilenhoehe, 100, zeilenhoehe - 1);
        beschreibungen[i] = feld;
    }
    RadioButton61 = new QRadioButton(QStringLiteral("Freie Ansicht"), GroupBox1);
    RadioButton61->setObjectName(QStringLiteral("RadioButton61"));
    RadioButton61->setEnabled(false);
    RadioButton61->setGeometry(6, zeilenoben + zeilenzahl * zeilenhoehe + 4, 120, 18);
    // Id 0 lies outside the rows 1..60. This button has no toggled handler, and being disabled
    // only keeps the user from clicking it; freieansichtwaehlen can still check it.
    gruppe_->addButton(RadioButton61, 0);

    SpeedButton1 = knopf(this, "SpeedButton1", QStringLiteral("Ansicht definieren"), QStringLiteral("+"));
    SpeedButton2 = knopf(this, "SpeedButton2", QStringLiteral("Ansicht zeigen"), QStringLiteral("\u25B6"));
    SpeedButton3 = knopf(this, "SpeedButton3", QStringLiteral("Ansicht umbennen"), QStringLiteral("A"));
    SpeedButton4 = knopf(this, "SpeedButton4", QStringLiteral("Ansicht löschen"), QStringLiteral("\u2715"));
    SpeedButton9 = knopf(this, "SpeedButton9", QStringLiteral("Ansicht zehn Zeilen oben verschieben"),
                         QStringLiteral("\u21C8"));
    SpeedButton5 = knopf(this, "SpeedButton5", QStringLiteral("Ansicht eine Zeile nach oben verschieben"),
                         QStringLiteral("\u2191"));
    SpeedButton6 = knopf(this, "SpeedButton6", QStringLiteral("Ansicht eine Zeile nach unten verschieben"),
                         QStringLiteral("\u2193"));
    SpeedButton10 = knopf(this, "SpeedButton10", QStringLiteral("Ansicht 10 Zeilen nach unten verschieben"),
                          QStringLiteral("\u21CA"));
    SpeedButton7 = knopf(this, "SpeedButton7", QStringLiteral("Hilfe"), QStringLiteral("?"));
    SpeedButton8 = knopf(this, "SpeedButton8", QStringLiteral("Bildausschnit beibehalten"), QStringLiteral("\u25A3"));
    SpeedButton8->setCheckable(true);

    connect(SpeedButton1, &QToolButton::clicked, this, &TProjektmanager::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TProjektmanager::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TProjektmanager::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TProjektmanager::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TProjektmanager::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TProjektmanager::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TProjektmanager::SpeedButton7Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TProjektmanager::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TProjektmanager::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TProjektmanager::SpeedButton10Click);
    // QToolButton emits clicked only for the left button, so the right button has to be caught in
    // eventFilter.
    SpeedButton4->installEventFilter(this);

    // This runs RadioButtonClick at once, which goes over all description fields, so it must come
    // after the loop that creates them.
    zeilen[0]->setChecked(true);
    resize(260, clienthoehe);
    FormResize();
}

// Null also when the manager was made without the main window as parent; the callers then leave
// out everything that couples it to that window.
QMainWindow *TProjektmanager::hauptfenster() const
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    return fenster && parentWidget() == fenster ? fenster : nullptr;
}

int TProjektmanager::gewaehltezeile() const
{
    // checkedId is -1 when nothing is checked and 0 for "Freie Ansicht"; both become 0 here.
    const int id = gruppe_->checkedId();
    return id >= 1 && id <= zeilenzahl ? id : 0;
}

void TProjektmanager::zeilewaehlen(int zeile)
{
    if (zeile < 1 || zeile > zeilenzahl)
        return;
    // setChecked on a row that is already checked emits no signal, so the handler is called
    // directly. In the other case toggled calls it, so it runs once either way.
    if (zeilen[zeile - 1]->isChecked())
        RadioButtonClick(zeile);
    else
        zeilen[zeile - 1]->setChecked(true);
}

void TProjektmanager::freieansichtwaehlen()
{
    RadioButton61->setChecked(true);
    // The row that loses its check only sends toggled(false), which is ignored, so the fields are
    // updated here.
    setzeeditstatus();
}

void TProjektmanager::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QWidget::showEvent(ereignis);
}

void TProjektmanager::FormShow()
{
    // Each showing starts without a kept row, so the refresh below goes to the first row without a
    // name.
    zeilebehalten = 0;
    // A stored value that is no whole number keeps the current one.
    const TFensterplatzierung jetzt{x(), y(), width(), height(), false, false};
    const TFensterplatzierung p = managerplatzierunglesen(QStringLiteral("projektmanager"), jetzt);
    move(p.links, p.oben);
    resize(p.breite, p.hoehe);
    // Needed when the stored size equals the present one, because then no resize event comes to do
    // the layout.
    FormResize();
    // "Bildausschnit beibehalten" shows the main window's option and glyph.
    if (QMainWindow *f = hauptfenster())
        if (auto *k = f->findChild<QToolButton *>(QStringLiteral("SpeedButton95"))) {
            SpeedButton8->setChecked(k->isChecked());
            SpeedButton8->setIcon(k->icon());
        }
    ansichtstabelle.ansichtenmanagergezeigt = 1;
    refresh();
}

void TProjektmanager::closeEvent(QCloseEvent *ereignis)
{
    // The window's own close button does not pass through Ansichtmerken1Click, so the menu entry
    // loses its mark here.
    if (hauptfenster())
        raumfenster().komponentemarkieren(QStringLiteral("Ansichtmerken1"), false);
    QWidget::closeEvent(ereignis);
}

void TProjektmanager::resizeEvent(QResizeEvent *ereignis)
{
    QWidget::resizeEvent(ereignis);
    FormResize();
}

void TProjektmanager::FormResize()
{
    // The resize below can lead back here through resizeEvent; the flag ends that inner call and
    // the outer one finishes the layout.
    if (groessesetzen_)
        return;
    groessesetzen_ = true;
    // At least 160 wide; always 984 high.
    const int breite = std::max(width(), mindestbreite);
    if (breite != width() || height() != clienthoehe)
        resize(breite, clienthoehe);
    // With a width of 260 the group box gets 216, the panel 159 and the fields 157; the buttons
    // stand at x = 8 + 216 + 8 = 232 and end at 257.
    GroupBox1->setGeometry(8, 4, breite - 44, clienthoehe - 8);
    Panel1->setGeometry(49, zeilenoben - 1, GroupBox1->width() - 57, zeilenzahl * zeilenhoehe + 1);
    for (QLineEdit *feld : beschreibungen)
        feld->resize(Panel1->width() - 2, feld->height());
    const int links = GroupBox1->x() + GroupBox1->width() + 8;
    // The order is that on the screen, not that of the numbers: the two moves up stand next to
    // each other, then the two down. Steps of 28 put the tops at 12, 40 and so on to 264.
    QToolButton *const knoepfe[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,  SpeedButton9,
                                    SpeedButton5, SpeedButton6, SpeedButton10, SpeedButton7, SpeedButton8};
    int oben = 12;
    for (QToolButton *k : knoepfe) {
        k->move(links, oben);
        oben += knopfgroesse + 3;
    }
    groessesetzen_ = false;
}

void TProjektmanager::refresh()
{
    for (int i = 0; i < zeilenzahl; ++i) {
        beschreibungen[i]->setText(ansichtstabelle.ansichtsnamen[i + 1]);
        if (beschreibungen[i]->text().isEmpty())
            beschreibungen[i]->setEnabled(false);
    }
    ansichtenstatus();
    // Names in rows 1, 2 and 4 give row 3. When all 60 rows have names, the start value 1 stays
    // and row 1 is chosen.
    int ersteleere = 1;
    for (int i = 1; i <= zeilenzahl; ++i)
        if (ansichtstabelle.ansichtsnamen[i].isEmpty()) {
            ersteleere = i;
            break;
        }
    if (zeilebehalten != 1)
        zeilewaehlen(ersteleere);
    // Keeping the row holds for one refresh only; otherwise later ones would no longer go to the
    // first free row.
    zeilebehalten = 0;
    // With a kept row zeilewaehlen has not run, so the fields still have to be brought up to date.
    setzeeditstatus();
    // The focus cannot be set while the window is hidden; that is ignored.
    if (isVisible())
        beschreibungen[ersteleere - 1]->setFocus();
}

void TProjektmanager::setzeeditstatus()
{
    const int gewaehlt = gewaehltezeile();
    for (int i = 0; i < zeilenzahl; ++i) {
        QLineEdit *feld = beschreibungen[i];
        // The name in the table counts, not the text in the field: text typed into a row without a
        // stored name is disabled again once another row is chosen.
        const bool an = i + 1 == gewaehlt || !ansichtstabelle.ansichtsnamen[i + 1].isEmpty();
        feld->setEnabled(an);
        QPalette farben = feld->palette();
        farben.setColor(QPalette::Text, an ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Text));
        feld->setPalette(farben);
    }
}

void TProjektmanager::ansichtenstatus()
{
    for (int i = 0; i < zeilenzahl; ++i) {
        QFont schrift = zeilen[i]->font();
        // A zoom factor of 0.0 stands for an empty slot. Bold therefore depends on the view itself
        // and not on whether the row has a name.
        schrift.setBold(std::as_const(ansichtstabelle.ansichten)[i + 1].zoomfaktor != 0.0);
        zeilen[i]->setFont(schrift);
    }
}

void TProjektmanager::RadioButtonClick(int zeile)
{
    // Must come before the focus is set, since a disabled field takes none.
    setzeeditstatus();
    if (zeile >= 1 && zeile <= zeilenzahl && isVisible())
        beschreibungen[zeile - 1]->setFocus();
}

void TProjektmanager::SpeedButton1Click()
{
    const int k = gewaehltezeile();
    QString beschreibung;
    if (k >= 1) {
        // The field gets the returned name and ansichtdefinieren the same text, so the row shows
        // what was passed on. With "Freie Ansicht" selected this is skipped, and slot 0 goes on
        // with an empty description.
        beschreibung = ansichtsname(static_cast<uint8_t>(k), beschreibungen[k - 1]->text());
        beschreibungen[k - 1]->setText(beschreibung);
    }
    ansichtdefinieren(static_cast<uint8_t>(k), beschreibung);
    ansichtenstatus();
}

void TProjektmanager::SpeedButton2Click()
{
    if (const int k = gewaehltezeile())
        ansichtzeigen(static_cast<uint8_t>(k));
}

void TProjektmanager::SpeedButton3Click()
{
    const int k = gewaehltezeile();
    if (k < 1)
        return;
    beschreibungen[k - 1]->setText(ansichtumbenennen(static_cast<uint8_t>(k), beschreibungen[k - 1]->text()));
    // Without this the refresh would jump from the renamed row to the first one without a name.
    zeilebehalten = 1;
    refresh();
}

void TProjektmanager::SpeedButton4Click()
{
    const int k = gewaehltezeile();
    if (k < 1)
        return;
    ansichtloeschen(static_cast<uint8_t>(k));
    ansichtenstatus();
    // The tabs are rebuilt from the stored names, so this has to follow the deletion.
    meldewege().ebenenlisten->ansichtsreiterfuellen();
    // zeilebehalten is not set here, so the selection moves to the first row without a name.
    refresh();
}

void TProjektmanager::SpeedButton4MouseDown(Qt::MouseButton knopf)
{
    const int k = gewaehltezeile();
    if (knopf != Qt::RightButton || k < 1)
        return;
    ansichtloeschenaufruecken(static_cast<uint8_t>(k));
    // Closing the gap shifts the slots behind k, so each field from k to 60 is read again, not
    // just the deleted one.
    for (int i = k; i <= zeilenzahl; ++i)
        beschreibungen[i - 1]->setText(ansichtstabelle.ansichtsnamen[i]);
    ansichtenstatus();
    // The selection stays at k, so a second right click acts on the view that has moved up into
    // this row.
    zeilebehalten = 1;
    refresh();
    zeilebehalten = 0;
}

bool TProjektmanager::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == SpeedButton4 && ereignis->type() == QEvent::MouseButtonPress) {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (maus->button() == Qt::RightButton) {
            SpeedButton4MouseDown(Qt::RightButton);
            // The right press is used up here. Other presses go on to the button, where a left
            // click becomes clicked and runs SpeedButton4Click.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TProjektmanager::verschieben(int schritt)
{
    const int k = gewaehltezeile();
    // The result is the slot the view now has, or 0 when nothing was moved. A result other than 0
    // must also mean that k is a row, since k - 1 is used as an index.
    const uint8_t ziel = ansichtverschieben(static_cast<uint8_t>(k), static_cast<Ansichtsschritt>(schritt));
    if (ziel != 0) {
        beschreibungen[k - 1]->setText(ansichtstabelle.ansichtsnamen[k]);
        beschreibungen[ziel - 1]->setText(ansichtstabelle.ansichtsnamen[ziel]);
        // The selection follows the view, so pressing the arrow again moves the same view further.
        zeilewaehlen(ziel);
    }
    ansichtenstatus();
}

void TProjektmanager::SpeedButton5Click() { verschieben(static_cast<int>(Ansichtsschritt::hoch)); }
void TProjektmanager::SpeedButton6Click() { verschieben(static_cast<int>(Ansichtsschritt::runter)); }
void TProjektmanager::SpeedButton9Click() { verschieben(static_cast<int>(Ansichtsschritt::zehnhoch)); }
void TProjektmanager::SpeedButton10Click() { verschieben(static_cast<int>(Ansichtsschritt::zehnrunter)); }

void TProjektmanager::SpeedButton7Click()
{
    hilfethemazeigen(525);
}

void TProjektmanager::SpeedButton8Click()
{
    // A changed state makes the main window's button emit toggled, whose handler sets glyph and
    // state on both buttons. That does not come back here, because setChecked emits no clicked.
    if (QMainWindow *f = hauptfenster())
        if (auto *k = f->findChild<QToolButton *>(QStringLiteral("SpeedButton95")))
            k->setChecked(SpeedButton8->isChecked());
}
