/*
 * Ties the sheets held in global to their controls, and the named views to the tab bar.
 * blaetteranlegen builds the controls; the other functions find most of them by object name. An
 * entry, an arrow or a typed number leads to blattaktivierenClick, which switches and redraws;
 * blattpanelauffrischen compares the controls with global and has blattpanelsetzen rewrite them
 * when they differ. Tabs are numbered over the named views alone, so ansichtsreiterfuellen and
 * ansichtencontrolChange must count alike. Code that writes the number field or the tabs blocks
 * their signals, which would otherwise act like user input.
 */
#include "shell/ebenen/blaetter.h"

#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "files/projektoptionen.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/werkzeugbilder.h"

namespace {

// blattbefehlesetzen switches these together, which is why blattpanelauffrischen can test the
// first one for all of them.
const char *const blattbefehle[] = {"AktuellesBlatt1", "AktuellesBlattlschen1", "AktuellesBlattbearbeiten1"};

// The status panel: name, two blanks, width, "*", height, " mm".
void blattstatussetzen()
{
    const int32_t blatt = global.aktuellesblatt;
    // A sheet number outside 1..blattmaximum gives an empty name instead of an access beyond the
    // names. A sheet "Blatt 1" of 420 by 297 reads "Blatt 1  420*297 mm".
    const QString name = blatt >= 1 && blatt <= blattmaximum ? global.blattnamen[blatt] : QString();
    if (QLabel *panel = raumfenster().ansicht().Panel24)
        panel->setText(name + QStringLiteral("  ") + QString::number(global.blattbreite) + QLatin1Char('*') +
                           QString::number(global.blatthoehe) + QStringLiteral(" mm"));
}

QLineEdit *blattfeld()
{
    return raumfenster().komponente<QLineEdit>(QStringLiteral("Edit2"));
}

// The drawing-options dialog for one sheet, its name field preset; true on OK.
bool blattdialog(const QString &name, QString &gewaehlt)
{
    if (!raumfenster().formbereitstellen(QStringLiteral("projektoptionen")))
        return false;
    auto *dialog = dynamic_cast<TProjektoptionen *>(raumfenster().bedarfsform());
    if (!dialog)
        return false;
    // blattmodus is 1 only while the dialog runs and goes back to 0 on OK and on cancel alike. The
    // early returns stand before it, so none of them can leave it at 1.
    global.blattmodus = 1;
    dialog->Edit4->setText(name);
    const bool ok = formausfuehren(*dialog) == 1;
    // The text is read after a cancel too, so callers must go by the return value. When the dialog
    // cannot be provided, gewaehlt stays as it was.
    gewaehlt = dialog->Edit4->text();
    global.blattmodus = 0;
    return ok;
}

// Back and forward are enabled only while there is a sheet that way.
void blaetterknoepfesetzen()
{
    // On sheet 1 of 3 only forward is enabled; with a single sheet neither is.
    raumfenster().komponenteaktivieren(QStringLiteral("SpeedButton63"), global.aktuellesblatt > 1);
    raumfenster().komponenteaktivieren(QStringLiteral("SpeedButton64"), global.aktuellesblatt < global.blattanzahl);
}

// The neighbour sheet, shown whole.
void nachbarblatt(int32_t blatt)
{
    blattaktivierenClick(blatt);
    // Comes after the switch, so that the view is fitted to the new sheet and not to the one just
    // left.
    raumfenster().ansicht().blatteinpassen();
}

// The glyph of "Bildauschnitt beibehalten": a free frame when up, a frame
// with a fixed view inside when down.
QIcon ausschnittbild(bool unten)
{
    return werkzeugbild(unten ? "r3,3,18,18 Fr7,7,10,10" : "r3,3,18,18 l7,12,17,12 l12,7,12,17");
}

void ausschnittknoepfesetzen(bool unten)
{
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("SpeedButton95")))
        k->setIcon(ausschnittbild(unten));
    // The view manager may not exist yet. Setting its button emits no clicked, so
    // SpeedButton8Click does not answer back.
    if (TProjektmanager *m = projektmanager()) {
        m->SpeedButton8->setChecked(unten);
        m->SpeedButton8->setIcon(ausschnittbild(unten));
    }
}

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Blattrand1", &Blattrand1Click},
    {"Ansichtmerken1", &Ansichtmerken1Click},
    {"AktuellesBlatt1", &AktuellesBlatt1Click},
    {"NeuesBlatt1", &NeuesBlatt1Click},
    {"AktuellesBlattlschen1", &AktuellesBlattlschen1Click},
    {"AktuellesBlattbearbeiten1", &AktuellesBlattbearbeiten1Click},
};

} // namespace

void blaetteranlegen()
{
    // The menus and entries are looked up in the main window, so it has to exist with its menu bar
    // before this step; without a window nothing is built.
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    // The submenu of the sheet entries has no row of its own in the table.
    if (auto *blaetter = fenster->menuBar()->findChild<QMenu *>(QStringLiteral("Bltter1")))
        if (auto *aktuell = fenster->menuBar()->findChild<QMenu *>(QStringLiteral("AktuellesBlatt1"));
            aktuell && !blaetter->actions().contains(aktuell->menuAction())) {
            // The submenu becomes the second entry. With fewer than two entries the null position
            // appends it, and the test above keeps it from being inserted twice.
            const QList<QAction *> eintraege = blaetter->actions();
            blaetter->insertAction(eintraege.size() > 1 ? eintraege[1] : nullptr, aktuell->menuAction());
        }
    // The 64 sheet entries activate their sheet.
    for (int blatt = 1; blatt <= blattmenuemaximum; ++blatt)
        if (QAction *eintrag = raumfenster().befehl(QStringLiteral("Blatt%1").arg(blatt)))
            QObject::connect(eintrag, &QAction::triggered, eintrag, [blatt] { blattaktivierenClick(blatt); });
    // The commands start disabled; blattpanelsetzen enables them once there is more than one
    // sheet.
    blattbefehlesetzen(false);

    // The sheet panel in the layer bar, before its closing stretch.
    auto *leiste = raumfenster().komponente<QWidget>(QStringLiteral("Panel3"));
    // Without the layer bar the main window becomes the parent, so the panel still has an owner.
    auto *panel = new QWidget(leiste ? leiste : static_cast<QWidget *>(fenster));
    panel->setObjectName(QStringLiteral("Blattpanel"));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(2, 0, 2, 0);
    reihe->setSpacing(2);
    auto *zurueck = new QToolButton(panel);
    zurueck->setObjectName(QStringLiteral("SpeedButton63"));
    zurueck->setToolTip(QStringLiteral("Blatt zurück"));
    zurueck->setText(QStringLiteral("\u25C0"));
    auto *feld = new QLineEdit(panel);
    feld->setObjectName(QStringLiteral("Edit2"));
    feld->setFixedWidth(28);
    auto *anzahl = new QLabel(panel);
    anzahl->setObjectName(QStringLiteral("Label74"));
    auto *vor = new QToolButton(panel);
    vor->setObjectName(QStringLiteral("SpeedButton64"));
    vor->setToolTip(QStringLiteral("Blatt vor"));
    vor->setText(QStringLiteral("\u25B6"));
    for (QWidget *w : {static_cast<QWidget *>(zurueck), static_cast<QWidget *>(feld),
                       static_cast<QWidget *>(anzahl), static_cast<QWidget *>(vor)})
        reihe->addWidget(w);
    QObject::connect(zurueck, &QToolButton::clicked, zurueck, [] { SpeedButton63Click(); });
    QObject::connect(vor, &QToolButton::clicked, vor, [] { SpeedButton64Click(); });
    // textChanged also fires when code calls setText, not only when the user types; writers of
    // this field therefore block its signals.
    QObject::connect(feld, &QLineEdit::textChanged, feld, [] { Edit2Change(); });
    QObject::connect(feld, &QLineEdit::editingFinished, feld, [] { Edit2Exit(); });
    // The last layout item stays behind the panel: with 5 items it goes in at index 4. An empty
    // layout would give -1, which is raised to 0.
    if (auto *zeile = leiste ? qobject_cast<QBoxLayout *>(leiste->layout()) : nullptr)
        zeile->insertWidget(std::max(0, zeile->count() - 1), panel);
    panel->hide();

    // "Bildauschnitt beibehalten" at the left end of the tab bar.
    TZeichnungsansicht &ansicht = raumfenster().ansicht();
    auto *behalten = new QToolButton(ansicht.Ansichtenpanel);
    behalten->setObjectName(QStringLiteral("SpeedButton95"));
    behalten->setToolTip(QStringLiteral("Bildauschnitt beibehalten"));
    behalten->setText(QStringLiteral("\u25A3"));
    behalten->setCheckable(true);
    behalten->setGeometry(0, 0, 22, 22);
    // toggled reports changes only, so the first glyph is set by hand. The button is looked up by
    // its object name, which must be set before this.
    ausschnittknoepfesetzen(behalten->isChecked());
    // A click or the view manager toggles the button; the glyphs follow,
    // and the view manager's button shows the same option.
    QObject::connect(behalten, &QToolButton::toggled, behalten, &ausschnittknoepfesetzen);
    // Also fires when code changes the current tab, which is why the two functions that do so
    // block the signals.
    QObject::connect(ansicht.ansichtencontrol, &QTabBar::currentChanged, ansicht.ansichtencontrol,
                     [](int reiter) { ansichtencontrolChange(reiter); });
}

void blattbefehlesetzen(bool an)
{
    for (const char *name : blattbefehle)
        raumfenster().komponenteaktivieren(QString::fromLatin1(name), an);
}

namespace {

// The sheet number the field was last given: a number being typed into it
// stays until the sheet itself changes.
const char *const gezeigtesblatt = "gezeigtesblatt";

QString blattanzahltext()
{
    return QStringLiteral("/ ") + QString::number(global.blattanzahl);
}

} // namespace

void blattpanelsetzen()
{
    QLineEdit *feld = blattfeld();
    if (!feld)
        return;
    {
        const QSignalBlocker sperre(feld);
        feld->setText(QString::number(global.aktuellesblatt));
        // Remembers which sheet the field was written for. The refresh compares this value, not
        // the text, with the current sheet.
        feld->setProperty(gezeigtesblatt, global.aktuellesblatt);
    }
    if (auto *anzahl = raumfenster().komponente<QLabel>(QStringLiteral("Label74")))
        anzahl->setText(blattanzahltext());
    const bool sichtbar = global.blattanzahl > 1;
    if (auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Blattpanel")))
        panel->setVisible(sichtbar);
    // The commands of the current sheet exist only with two sheets or more.
    blattbefehlesetzen(sichtbar);
    blaetterknoepfesetzen();
}

void blattpanelauffrischen()
{
    const QLineEdit *feld = blattfeld();
    if (!feld)
        return;
    const bool sichtbar = global.blattanzahl > 1;
    const auto *anzahl = raumfenster().komponente<QLabel>(QStringLiteral("Label74"));
    const auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Blattpanel"));
    // On sheet 3 of 5 a typed 9 leads nowhere and the property stays 3, so the refresh leaves the
    // 9 alone until the field is left. A missing label or panel counts as equal, or each refresh
    // would write everything again. isHidden gives the panel's own state even while its window is
    // not shown.
    const bool gleich = feld->property(gezeigtesblatt) == QVariant(global.aktuellesblatt) &&
                        (!anzahl || anzahl->text() == blattanzahltext()) &&
                        (!panel || panel->isHidden() != sichtbar) &&
                        raumfenster().komponenteaktiv(QString::fromLatin1(blattbefehle[0])) == sichtbar &&
                        raumfenster().komponenteaktiv(QStringLiteral("SpeedButton63")) ==
                            (global.aktuellesblatt > 1) &&
                        raumfenster().komponenteaktiv(QStringLiteral("SpeedButton64")) ==
                            (global.aktuellesblatt < global.blattanzahl);
    if (!gleich)
        blattpanelsetzen();
}

void blattaktivierenClick(int blatt)
{
    // The menu entries, the arrows and the typed number all come through here. The drawing is
    // renewed last, when the new sheet is already current.
    blattaktivieren(blatt);
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

void NeuesBlatt1Click()
{
    QString name;
    // With 3 sheets the suggested name is "Blatt 4".
    const bool ok = blattdialog(QStringLiteral("Blatt %1").arg(global.blattanzahl + 1), name);
    if (ok) {
        blatthinzufuegen(name);
        // Only OK adds a sheet and marks the drawing as changed; the status and the picture are
        // renewed after a cancel too.
        speicher.geaendert = 1;
    }
    blattstatussetzen();
    raumfenster().ansicht().Figurzeichnen();
}

void AktuellesBlatt1Click()
{
    // Its entries activate their sheets; the submenu itself does nothing.
}

void AktuellesBlattbearbeiten1Click()
{
    // The number is taken before the dialog opens and used after it, so the name goes to the sheet
    // the dialog was opened for.
    const int32_t blatt = global.aktuellesblatt;
    if (blatt < 1 || blatt > blattmaximum)
        return;
    QString name;
    if (!blattdialog(global.blattnamen[blatt], name))
        return;
    global.blattnamen[blatt] = name;
    setblatt();
    speicher.geaendert = 1;
    blattstatussetzen();
}

void AktuellesBlattlschen1Click()
{
    // The last remaining sheet cannot be deleted.
    if (global.blattanzahl <= 1)
        return;
    // The question comes only when a view uses the sheet; otherwise it is deleted without asking.
    // Any answer but yes keeps it.
    if (blattinansicht(global.aktuellesblatt) &&
        meldungzeigen(QStringLiteral("Das Blatt wird in einer Ansicht verwendet, trotzdem löschen?"),
                      Meldungsart::Frage, KnopfJa | KnopfNein) != KnopfJa)
        return;
    blattentfernen();
    blattstatussetzen();
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

void SpeedButton63Click()
{
    // The button's enabled state is only as fresh as the last refresh, so the limit is tested
    // again.
    if (global.aktuellesblatt > 1)
        nachbarblatt(global.aktuellesblatt - 1);
}

void SpeedButton64Click()
{
    if (global.aktuellesblatt < global.blattanzahl)
        nachbarblatt(global.aktuellesblatt + 1);
}

void Edit2Change()
{
    QLineEdit *feld = blattfeld();
    if (!feld)
        return;
    const QString text = feld->text();
    // An empty field or a single blank occurs in the middle of typing and leaves the sheet as it
    // is.
    if (!text.isEmpty() && text != QLatin1String(" ")) {
        bool zahl = false;
        const int wert = text.trimmed().toInt(&zahl);
        // Only the low byte counts: 258 gives 2, while 256 gives 0 and is passed over.
        const int32_t n = wert & 0xFF;
        // The current number is passed over as well, which saves a switch and a redraw. Text that
        // is no number, or a number above the sheet count, changes nothing.
        if (zahl && n != global.aktuellesblatt && n != 0 && n <= global.blattanzahl)
            nachbarblatt(n);
    }
    blaetterknoepfesetzen();
}

void Edit2Exit()
{
    if (QLineEdit *feld = blattfeld()) {
        const QSignalBlocker sperre(feld);
        // Enter or leaving the field replaces a number that led nowhere with that of the current
        // sheet.
        feld->setText(QString::number(global.aktuellesblatt));
    }
}

void Blattrand1Click()
{
    global.blattrandanzeigen = global.blattrandanzeigen ? 0 : 1;
    raumfenster().komponentemarkieren(QStringLiteral("Blattrand1"), global.blattrandanzeigen != 0);
    // The sheet goes back to the centre; no object moves.
    global.blattx = blattmittex(global.blattbreite);
    global.blatty = blattmittey(global.blatthoehe);
    // Has to follow the new blattx and blatty, which are worked out from the sheet's size.
    setblatt();
    // Outside the layout view the picture is not drawn again here.
    if (global.layoutansicht == 1)
        raumfenster().ansicht().Figurzeichnen();
}

void Ansichtmerken1Click()
{
    TProjektmanager *manager = projektmanager();
    if (!manager)
        return;
    if (manager->isVisible()) {
        manager->close();
        // The manager's closeEvent removes the mark only when the main window is its parent, so it
        // is removed here in any case.
        raumfenster().komponentemarkieren(QStringLiteral("Ansichtmerken1"), false);
    } else {
        // Showing runs FormShow, which restores the placement and reloads the rows.
        manager->show();
        raumfenster().komponentemarkieren(QStringLiteral("Ansichtmerken1"), true);
    }
}

void ansichtsreiterfuellen()
{
    TZeichnungsansicht &ansicht = raumfenster().ansicht();
    QTabBar *reiter = ansicht.ansichtencontrol;
    if (!reiter || !ansicht.Ansichtenpanel)
        return;
    // Removing and adding tabs changes the current one; unblocked, each change would show a view
    // or choose the free one. Afterwards "Freie Ansicht" is current, because the first tab added
    // to an empty bar becomes so.
    const QSignalBlocker sperre(reiter);
    while (reiter->count() > 0)
        reiter->removeTab(0);
    reiter->addTab(QStringLiteral("Freie Ansicht"));
    // The window is laid out again only when the bar comes or goes.
    const auto drucken = QStringLiteral("Ansichtendrucken1");
    // isHidden tells whether the bar itself was hidden, even while the main window is not yet on
    // the screen.
    const bool vorher = !ansicht.Ansichtenpanel->isHidden();
    bool benannt = false;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        if (ansichtstabelle.ansichtsnamen[n].isEmpty())
            continue;
        // Slots without a name leave no gap: names in slots 2 and 5 become tabs 1 and 2.
        reiter->addTab(ansichtstabelle.ansichtsnamen[n]);
        benannt = true;
    }
    // With no named view there is nothing but the free one, and the command is disabled.
    raumfenster().komponenteaktivieren(drucken, benannt);
    if (benannt != vorher) {
        ansicht.Ansichtenpanel->setVisible(benannt);
        ansicht.FormResize();
    }
    // The button stands left of the tabs.
    if (auto *behalten = ansicht.Ansichtenpanel->findChild<QToolButton *>(QStringLiteral("SpeedButton95"))) {
        // Done after FormResize, so that the panel's size is read after the new layout. With a
        // button 22 wide and a panel of 800 the tabs start at 22 and are 778 wide.
        reiter->setGeometry(behalten->width(), 0, ansicht.Ansichtenpanel->width() - behalten->width(),
                            ansicht.Ansichtenpanel->height());
        behalten->raise();
    }
}

void ansichtsreiterwaehlen(int reiter)
{
    QTabBar *leiste = raumfenster().ansicht().ansichtencontrol;
    if (!leiste || reiter < 0 || reiter >= leiste->count())
        return;
    // Only the mark moves; the view itself is not shown from here. An index outside the tabs has
    // been ignored above.
    const QSignalBlocker sperre(leiste);
    leiste->setCurrentIndex(reiter);
}

void ansichtencontrolChange(int reiter)
{
    // Tab 0 is "Freie Ansicht"; QTabBar reports -1 when no tab is left, which is treated the same
    // way.
    if (reiter <= 0) {
        if (TProjektmanager *m = projektmanager())
            m->freieansichtwaehlen();
        return;
    }
    int gezaehlt = 0;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        if (ansichtstabelle.ansichtsnamen[n].isEmpty())
            continue;
        // Skips the same empty names as the filling does: with names in slots 2 and 5, tab 2 is
        // reached at n = 5 and shows view 5. A tab number above the count of names shows nothing.
        if (++gezaehlt == reiter) {
            ansichtzeigen(static_cast<uint8_t>(n));
            return;
        }
    }
}
