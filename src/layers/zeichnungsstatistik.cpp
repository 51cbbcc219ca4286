/*
 * Counts the entries of the drawing order and shows the result in a modal table. Each time the
 * dialog is shown, it takes a fresh count, which sorts every entry twice: by kind code into a row,
 * and by creation stamp into the drawing or the undo/redo column. Only these two columns are
 * stored; the third column and the bottom row are summed on demand. The global store is only read
 * here.
 */
#include "layers/zeichnungsstatistik.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// Indexed by table row, so the order must match the numbers statistikzeile() returns; the two
// extra entries are the heading row and the sum row.
const char *const zeilentitel[statistikzeilen + 2] = {
    "",           "Bemaßungen", "Bézierkurven", "Bitmaps",     "Bögen",    "Füllungen",   "Gruppenobjekte",
    "Linien",     "Metafiles",  "Polygone",     "Splines",     "Textobjekte", "Verläufe", "Wandobjekte",
    "Gesamt"};
const char *const spaltentitel[4] = {"", "Zeichnung", "Undo-/Redospeicher", "Gesamt"};

} // namespace

// Column 2 has no storage, so it goes through summe(); indexing anzahl with 2 would run past the
// two-element row.
int32_t Zeichnungsstatistik::gesamt(int spalte) const
{
    int32_t s = 0;
    for (int z = 1; z <= statistikzeilen; ++z)
        s += spalte == 2 ? summe(z) : anzahl[z][spalte];
    return s;
}

int statistikzeile(uint8_t objekttyp)
{
    switch (objekttyp) {
    case 7: return 1;
    case 4: return 2;
    case 16: return 3;
    case 2: return 4;
    case 39: return 5;
    case 8:
    case 9: return 6;
    case 1: return 7;
    case 38: return 8;
    case 3: return 9;
    case 5: return 10;
    case 17: return 11;
    case 6: return 12;
    case 11:
    case 12: return 13;
    // Row 0 makes zeichnungzaehlen() skip the entry, so it is missing from the totals too.
    default: return 0;
    }
}

Zeichnungsstatistik zeichnungzaehlen()
{
    Zeichnungsstatistik s;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const int zeile = statistikzeile(objekttyplesen(i));
        if (zeile == 0)
            continue;
        const int8_t schritt = erstellschrittlesen(i);
        // With undoschritt 5, stamp 3 counts for the drawing, while 7, 0 and -3 count for the
        // history.
        const bool lebendig = schritt > 0 && schritt <= speicher.undoschritt;
        ++s.anzahl[zeile][lebendig ? 0 : 1];
    }
    return s;
}

TZeichnungsstatistik::TZeichnungsstatistik(QWidget *besitzer) : QDialog(besitzer), anzeige(new QTableWidget(15, 4, this))
{
    setObjectName(QStringLiteral("zeichnungsstatistik"));
    setWindowTitle(QStringLiteral("Zeichnungsstatistik"));
    setModal(true);
    anzeige->setObjectName(QStringLiteral("anzeige"));
    anzeige->setEditTriggers(QAbstractItemView::NoEditTriggers);
    anzeige->horizontalHeader()->hide();
    anzeige->verticalHeader()->hide();
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    anzeige->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    anzeige->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // FormShow() writes through item(), which returns null for a cell never filled, so every cell
    // gets its item here; the table owns them.
    for (int z = 0; z < 15; ++z)
        for (int s = 0; s < 4; ++s)
            anzeige->setItem(z, s, new QTableWidgetItem);

    auto *knoepfe = new QDialogButtonBox(this);
    QPushButton *ok = knoepfe->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(anzeige);
    spalte->addWidget(knoepfe);
}

void TZeichnungsstatistik::FormShow()
{
    for (int z = 0; z < 15; ++z)
        anzeige->item(z, 0)->setText(QString::fromUtf8(zeilentitel[z]));
    for (int s = 1; s < 4; ++s)
        anzeige->item(0, s)->setText(QString::fromUtf8(spaltentitel[s]));
    const Zeichnungsstatistik st = zeichnungzaehlen();
    for (int z = 1; z <= statistikzeilen; ++z) {
        anzeige->item(z, 1)->setText(QString::number(st.anzahl[z][0]));
        anzeige->item(z, 2)->setText(QString::number(st.anzahl[z][1]));
        anzeige->item(z, 3)->setText(QString::number(st.summe(z)));
    }
    // Sum s belongs in table column s + 1, because column 0 holds the row titles.
    for (int s = 0; s < 3; ++s)
        anzeige->item(14, s + 1)->setText(QString::number(st.gesamt(s)));
}

void TZeichnungsstatistik::showEvent(QShowEvent *ereignis)
{
    FormShow();
    QDialog::showEvent(ereignis);
}
