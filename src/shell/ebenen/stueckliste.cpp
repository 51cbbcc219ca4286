/*
 * A window that counts parts of the drawing and shows them in a grid. The choice in ComboBox1
 * gives the headers in kopf_, the count gives eintraege_, and gitterzeigen copies both into the
 * grid. Saving goes through tabelle, which reads these members and not the grid. Showing the
 * window, activating it, or changing the choice or the visibility box starts a new count, with
 * fuellt_ keeping out a second one while the first runs. The last choice outlives the window's
 * closing in stuecklistenzustand, which the menu functions at the end also use to preselect a
 * list.
 */
#include "shell/ebenen/stueckliste.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "files/plandatei.h"
#include "platform/dateiwahl.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "shell/fenster/formen.h"

namespace {

const QString statusfuellen = QStringLiteral("Stückliste erzeugen...");

} // namespace

// kopf_ starts with one empty string per column because FormResize indexes every column and can be
// reached by a resize event before ComboBox1Change has set real headers.
TStueckliste::TStueckliste(QWidget *besitzer)
    : QMainWindow(besitzer), StringGrid1(new QTableWidget(this)), ComboBox1(new QComboBox(this)),
      CheckBox2(new QCheckBox(QStringLiteral("nur sichtbare zählen"), this)), StatusBar1(new QStatusBar(this)),
      kopf_(stuecklistenspaltenanzahl, QString())
{
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Stückliste"));
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColumnCount(stuecklistenspaltenanzahl);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An always visible bar keeps the viewport width, and so the column widths derived from it,
    // independent of the number of rows.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    auto *datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QAction *speichern = datei->addAction(QStringLiteral("&Speichern..."));
    speichern->setObjectName(QStringLiteral("Speichern1"));
    QAction *beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("S1"));
    auto *hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    QAction *thema = hilfe->addAction(QStringLiteral("Zur &Stückliste..."));
    thema->setObjectName(QStringLiteral("Hilfethemen1"));
    QObject::connect(speichern, &QAction::triggered, this, [this] { Speichern1Click(); });
    QObject::connect(beenden, &QAction::triggered, this, [this] { close(); });
    QObject::connect(thema, &QAction::triggered, this, [] { hilfethemazeigen(540); });

    auto *mitte = new QWidget(this);
    auto *spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(StringGrid1, 1);
    auto *unten = new QWidget(mitte);
    unten->setObjectName(QStringLiteral("Panel1"));
    auto *zeile = new QHBoxLayout(unten);
    zeile->addWidget(ComboBox1, 1);
    zeile->addWidget(CheckBox2);
    spalte->addWidget(unten);
    setCentralWidget(mitte);
    resize(640, 400);

    // activated and clicked report only the user's actions. Code that calls setCurrentIndex must
    // therefore call ComboBox1Change itself, as FormShow and Stckliste11Click do.
    QObject::connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    QObject::connect(CheckBox2, &QCheckBox::clicked, this, [this] { stuecklistefuellen(); });
    // Shows the full text of a cell that may be cut off in its column. item returns null when
    // there is no current cell or the cell has no item.
    QObject::connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int z, int s) {
        if (QTableWidgetItem *item = StringGrid1->item(z, s))
            StatusBar1->showMessage(item->text());
    });
}

Stuecklistentabelle TStueckliste::tabelle() const
{
    Stuecklistentabelle t;
    t.push_back(kopf_);
    t.insert(t.end(), eintraege_.begin(), eintraege_.end());
    return t;
}

void TStueckliste::FormShow()
{
    ComboBox1->clear();
    ComboBox1->addItems(stuecklistenwahlen());
    const int wahl = stuecklistenzustand.stuecklistenwahl;
    // The remembered choice may no longer exist in the rebuilt list: choice 5 with only four
    // entries falls back to 0.
    ComboBox1->setCurrentIndex(wahl >= 0 && ComboBox1->count() > wahl ? wahl : 0);
    ComboBox1Change();
    stuecklistefuellen();
}

void TStueckliste::ComboBox1Change()
{
    kopf_ = stuecklistenkopf(ComboBox1->currentIndex(), ComboBox1->currentText());
    // Unused columns have an empty header, so the number of non-empty ones is the number of
    // columns in use. It must be known before FormResize divides the width.
    spalten_ = int(std::count_if(kopf_.cbegin(), kopf_.cend(), [](const QString &k) { return !k.isEmpty(); }));
    FormResize();
    stuecklistefuellen();
}

void TStueckliste::stuecklistefuellen()
{
    // A call that arrives during a count returns without effect. The flag is cleared only at the
    // end, so an early return added in between would block all later counts.
    if (fuellt_)
        return;
    fuellt_ = true;
    StatusBar1->showMessage(statusfuellen);
    const int wahl = ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentIndex();
    eintraege_ = stuecklistezaehlen(wahl, ComboBox1->currentText(), CheckBox2->isChecked());
    gitterzeigen();
    StatusBar1->clearMessage();
    fuellt_ = false;
}

void TStueckliste::gitterzeigen()
{
    // One row for the header and one empty row at the end: three entries give five rows, with the
    // entries in rows 1 to 3 and row 4 empty. Every entry must hold a string for each of the
    // stuecklistenspaltenanzahl columns.
    const int zeilen = int(eintraege_.size()) + 2;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(zeilen);
    auto setzen = [this](int z, int s, const QString &text) {
        // The table takes ownership in setItem and deletes the item when it is cleared or
        // replaced.
        auto *item = new QTableWidgetItem(text);
        if (z == 0)
            item->setBackground(QColor(192, 192, 192));
        StringGrid1->setItem(z, s, item);
    };
    for (int s = 0; s < stuecklistenspaltenanzahl; ++s) {
        setzen(0, s, kopf_[s]);
        for (int z = 0; z < int(eintraege_.size()); ++z)
            setzen(z + 1, s, eintraege_[z][s]);
        setzen(zeilen - 1, s, QString());
    }
    FormResize();
}

// Shares the viewport evenly among the used columns, counting at least two. A width of 600 with
// three columns gives 200 - 1 = 199 each. Column 0 stays visible even with an empty header, and no
// shown column becomes narrower than 1.
void TStueckliste::FormResize()
{
    const int n = std::max(spalten_, 2);
    const int w = int(runden(double(StringGrid1->viewport()->width()) / n)) - 1;
    for (int s = 0; s < stuecklistenspaltenanzahl; ++s) {
        const bool zeigen = s == 0 || !kopf_[s].isEmpty();
        StringGrid1->setColumnHidden(s, !zeigen);
        if (zeigen)
            StringGrid1->setColumnWidth(s, std::max(w, 1));
    }
}

// A failed write reports its error and gives false; a mere hint is shown as a warning and still
// counts as success. The writer gets the drawing's file name without its folder.
bool TStueckliste::stuecklisteschreibenals(const QString &datei, Stuecklistenformat format)
{
    const QString name = stuecklistendateiname(datei, format);
    const QString zeichnung = QFileInfo(plandatei.speicherdateiname).fileName();
    const Stuecklistenergebnis ergebnis = stuecklisteschreiben(name, format, tabelle(), zeichnung);
    if (!ergebnis.geschrieben) {
        meldungzeigen(ergebnis.fehler, Meldungsart::Fehler);
        return false;
    }
    if (!ergebnis.hinweis.isEmpty())
        meldungzeigen(ergebnis.hinweis, Meldungsart::Warnung);
    return true;
}

void TStueckliste::Speichern1Click()
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Stückliste Speichern");
    wahl.filter = QStringLiteral("HTML-Datei (*.htm)|*.htm|CSV-Datei (*.csv)|*csv");
    wahl.speichern = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(this, wahl);
    if (!ergebnis.gewaehlt)
        return;
    // The filter index counts from 1, so 2 is the CSV entry; every other value writes HTML.
    stuecklisteschreibenals(ergebnis.dateiname,
                            ergebnis.filterindex == 2 ? Stuecklistenformat::csv : Stuecklistenformat::html);
}

void TStueckliste::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    // A spontaneous event comes from the window system, for instance on restoring a minimised
    // window, and must not reset the list and the choice.
    if (!ereignis->spontaneous())
        FormShow();
}

void TStueckliste::closeEvent(QCloseEvent *ereignis)
{
    // No choice is index -1, stored as 0, so the next FormShow starts with the first list.
    stuecklistenzustand.stuecklistenwahl = std::max(ComboBox1->currentIndex(), 0);
    QMainWindow::closeEvent(ereignis);
}

void TStueckliste::resizeEvent(QResizeEvent *ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    FormResize();
}

void TStueckliste::changeEvent(QEvent *ereignis)
{
    QMainWindow::changeEvent(ereignis);
    // ActivationChange also arrives when the window loses the focus; only gaining it recounts,
    // which picks up changes made to the drawing meanwhile.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        stuecklistefuellen();
}

namespace {

// Null when no such form is found or it has another type; both callers test for it.
TStueckliste *stuecklistenfenster()
{
    return dynamic_cast<TStueckliste *>(formsuchen(QStringLiteral("Stueckliste")));
}

} // namespace

void Stckliste1Click()
{
    TStueckliste *liste = stuecklistenfenster();
    if (!liste)
        return;
    // Showing a hidden window leads through showEvent to FormShow. One already visible is not
    // filled here, but by changeEvent when it becomes active.
    if (liste->isHidden())
        liste->show();
    if (liste->isMinimized())
        liste->showNormal();
    liste->raise();
    liste->activateWindow();
}

void Stckliste11Click(int wahl)
{
    // Stored before showing, so that FormShow of a hidden window already picks this list. A window
    // that was open does not run FormShow, which is why the choice is set again below.
    stuecklistenzustand.stuecklistenwahl = wahl;
    Stckliste1Click();
    TStueckliste *liste = stuecklistenfenster();
    if (!liste)
        return;
    liste->ComboBox1->setCurrentIndex(wahl < liste->ComboBox1->count() ? wahl : 0);
    liste->ComboBox1Change();
}
