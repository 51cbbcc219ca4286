/*
 * Shows the girder values in a dialog and starts their import and drawing. The constructor builds
 * the controls from the tables below, and datenzeigen fills them from the global binderdaten,
 * which is the only source of what is shown. binderdatenlesen lets the user choose a file, parses
 * it into a separate set of values, and on success replaces binderdaten and refreshes the dialog.
 * The two buttons run import and drawing separately, while binderimportieren runs them one after
 * the other.
 */
#include "building/binderform.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "building/binderdaten.h"
#include "building/binderzeichnung.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"

namespace {

// One labelled value field. nummer is both the index into Edit and the number in the object name,
// and it must match the position of the value in datenzeigen; rechts picks the column.
struct Feldzeile
{
    int nummer;
    const char *beschriftung;
    bool rechts;
};

// The order here is the order on screen, not that of the numbers. Entries 15 and 13 also mark
// where the constructor inserts the girder types and the check boxes, so moving either one moves
// that group as well.
constexpr Feldzeile feldzeilen[] = {
    {1, "Stützweite L ", false},     {2, "Kragarmlänge links", false},
    {3, "Kragarmlänge rechts", false}, {4, "Binderabstand e", false},
    {15, "Auflager links", false},   {16, "Auflager rechts", false},
    {5, "Binderbreite b", true},     {6, "Höhe ha", true},
    {7, "Höhe hap", true},           {8, "alpha,o", true},
    {9, "alpha,u", true},            {10, "Radius R", true},
    {11, "l,wa", true},              {12, "Lamellendicke t", true},
    {13, "Höhe hKr Kragarmende links", true}, {14, "Höhe h,Kr Kragarmende rechts", true},
};

// Entry i - 1 belongs to girder type i, the value of binderart.
constexpr const char *binderarten[] = {"Parallelbinder gerade",     "Parallelbinder gekrümmt",
                                       "Satteldachbinder gerade",   "Satteldachbinder gekrümmt",
                                       "Pultdachbinder",            "Fischbauchbinder"};

// The order must match CheckBox 1 to 4 as datenzeigen sets them.
constexpr const char *schalter[] = {"Höhe Binder an Kragarmende vorgeben",
                                    "Kragarme vom Auflagerrand waagerecht abschneide",
                                    "bei gekrümmten Sateldachbindern Firstkeil lose aufgelegt",
                                    "bei gekrümmten Satteldachbindern Ersatzsystem am First ausrunden"};

} // namespace

TBSimport::TBSimport(QWidget *besitzer) : QDialog(besitzer)
{
    setObjectName(QStringLiteral("BSimport"));
    setWindowTitle(QStringLiteral("Import von Brettschichtholzbindern"));
    auto *spalten = new QHBoxLayout;
    auto *links = new QGridLayout;
    auto *rechts = new QGridLayout;
    int zeilelinks = 0, zeilerechts = 0;
    // Places label and field in one row of the given grid. The fields are read-only because the
    // values come only from the file.
    auto feld = [&](const Feldzeile &z, int zeile, QGridLayout *raster) {
        auto *l = new QLabel(QString::fromUtf8(z.beschriftung), this);
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(z.nummer));
        e->setReadOnly(true);
        raster->addWidget(l, zeile, 0);
        raster->addWidget(e, zeile, 1);
        Edit[std::size_t(z.nummer)] = e;
    };
    for (const Feldzeile &z : feldzeilen) {
        if (z.nummer == 15) {
            // The girder types between spacing and supports.
            auto *arten = new QGroupBox(QStringLiteral("Binderart"), this);
            auto *knoepfe = new QVBoxLayout(arten);
            for (int i = 1; i <= 6; ++i) {
                auto *k = new QRadioButton(QString::fromUtf8(binderarten[i - 1]), arten);
                k->setObjectName(QStringLiteral("RadioButton%1").arg(i));
                // Disabled for the user only; datenzeigen can still check it. As the buttons share
                // one parent they exclude each other, so checking the new type unchecks the
                // previous one.
                k->setEnabled(false);
                knoepfe->addWidget(k);
                RadioButton[std::size_t(i)] = k;
            }
            // The box spans label and field column. Fields 1 to 4 fill rows 0 to 3, so it lands in
            // row 4 and the supports follow in rows 5 and 6.
            links->addWidget(arten, zeilelinks++, 0, 1, 2);
        }
        if (z.nummer == 13) {
            for (int i = 1; i <= 4; ++i) {
                auto *k = new QCheckBox(QString::fromUtf8(schalter[i - 1]), this);
                k->setObjectName(QStringLiteral("CheckBox%1").arg(i));
                k->setEnabled(false);
                rechts->addWidget(k, zeilerechts++, 0, 1, 2);
                CheckBox[std::size_t(i)] = k;
            }
        }
        if (z.rechts)
            feld(z, zeilerechts++, rechts);
        else
            feld(z, zeilelinks++, links);
    }
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    links->addWidget(Label5, zeilelinks++, 0, 1, 2);
    // The empty row after the last one takes the spare height, which keeps the rows of both
    // columns together at the top.
    links->setRowStretch(zeilelinks, 1);
    rechts->setRowStretch(zeilerechts, 1);
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    Button1 = new QPushButton(QStringLiteral("Importieren"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Zeichnung erzeugen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(Button1);
    knopfzeile->addWidget(Button2);
    auto *ganz = new QVBoxLayout(this);
    ganz->addLayout(spalten);
    ganz->addLayout(knopfzeile);
    // Imports without drawing; the result can be dropped because binderdatenlesen reports its
    // errors itself.
    connect(Button1, &QPushButton::clicked, this, [this] { binderdatenlesen(*this); });
    connect(Button2, &QPushButton::clicked, this, [] { binderzeichnen(); });
    // Shows the values of an earlier import as soon as the dialog is created.
    datenzeigen();
}

void TBSimport::datenzeigen()
{
    const tbinderdaten &d = binderdaten;
    // The leading 0 fills index 0, so that the index equals the field number: werte[15] is the
    // left support and goes to Edit15. A new value needs its place here, a row in feldzeilen and a
    // higher loop limit.
    const double werte[] = {0,
                            d.stuetzweite,
                            d.kragarmlinks,
                            d.kragarmrechts,
                            d.binderabstand,
                            d.binderbreite,
                            d.hoeheha,
                            d.hoehehap,
                            d.alphao,
                            d.alphau,
                            d.radius,
                            d.laengewa,
                            d.lamellendicke,
                            d.hoehekrlinks,
                            d.hoehekrrechts,
                            d.auflagerlinks,
                            d.auflagerrechts};
    for (int i = 1; i <= 16; ++i)
        Edit[std::size_t(i)]->setText(zahlzutext(werte[i]));
    // A type outside 1..6 checks no button (the others stay as they are).
    if (d.binderart >= 1 && d.binderart <= 6)
        RadioButton[std::size_t(d.binderart)]->setChecked(true);
    CheckBox[1]->setChecked(d.kragarmhoehevorgeben != 0);
    CheckBox[2]->setChecked(d.kragarmwaagerecht != 0);
    CheckBox[3]->setChecked(d.firstkeillose != 0);
    CheckBox[4]->setChecked(d.firstausrunden != 0);
    Label5->setText(d.kragarmtext);
}

// Returns abgebrochen without a message when nothing was chosen or the name is not a file, and
// fehler after showing a message. In both cases binderdaten and the dialog keep their values.
Binderimport binderdatenlesen(TBSimport &form)
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Binderdatei öffnen");
    wahl.filter = QStringLiteral("Dateien von Brettschichtholzbinder (*.d15)|*.d15");
    const Dateiwahlergebnis ergebnis = dateiwaehlen(&form, wahl);
    if (!ergebnis.gewaehlt || !QFileInfo(ergebnis.dateiname).isFile())
        return Binderimport::abgebrochen;
    QFile datei(ergebnis.dateiname);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldungzeigen(QStringLiteral("Die Binderdatei \"%1\" kann nicht gelesen werden.")
                          .arg(QFileInfo(ergebnis.dateiname).fileName()),
                      Meldungsart::Fehler);
        return Binderimport::fehler;
    }
    // A girder file has a few hundred lines; more than this is no girder file.
    const QByteArray inhalt = datei.read(int64_t(16) << 20);
    // Parsing can stop halfway with some values already set, so it works on this local set and not
    // on binderdaten.
    tbinderdaten neu;
    Binderlesefehler fehler;
    if (!binderdatenparsen(binderzeilen(inhalt), neu, fehler)) {
        meldungzeigen(binderlesefehlertext(ergebnis.dateiname, fehler), Meldungsart::Fehler);
        return Binderimport::fehler;
    }
    // Must come before datenzeigen, which reads the global and not neu.
    binderdaten = neu;
    form.datenzeigen();
    return Binderimport::gelesen;
}

// Only an error stops the drawing. After a cancelled file choice it still runs, with binderdaten
// as it was before.
void binderimportieren(TBSimport &form)
{
    if (binderdatenlesen(form) == Binderimport::fehler)
        return;
    binderzeichnen();
}
