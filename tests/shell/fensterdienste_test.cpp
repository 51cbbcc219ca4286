// What the layers below the shell reach through the registry of notification
// interfaces, driven on the real main window: each call here goes through a
// slot the window fills at start-up, so a slot left at its do-nothing
// default shows as a failure.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QFileInfo>
#include <QRectF>
#include <QTest>
#include <gtest/gtest.h>

#include "files/formhilfen.h"
#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/schraffurfehler.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/stile/farbspalte.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace fensterdienste_test {

class Fensterdienste : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
    }
    // The four length panels show centimetres, the fillet radius this value.
    void panelsincm(double radius) const
    {
        for (const char *name : {"Label26", "Label28", "Label36", "Label38"}) {
            auto *einheit = fenster->findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_NE(einheit, nullptr) << name;
            EXPECT_EQ(einheit->text(), QStringLiteral("cm")) << name;
        }
        auto *feld = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit9"));
        ASSERT_NE(feld, nullptr);
        EXPECT_NEAR(feld->Value(), radius, 1e-6);
    }
    // The whole sheet lies on the surface and fills most of it.
    void blattgezeigt() const
    {
        const auto pixel = [](double x, double y) {
            return QPointF((x - speicher.ursprungx) / global.zoomfaktor, (y - speicher.ursprungy) / global.zoomfaktor);
        };
        const QRectF blatt(pixel(global.blattx, global.blatty), pixel(double(global.blattx) + global.blattbreite,
                                                                      double(global.blatty) + global.blatthoehe));
        const QRectF flaeche(fenster->ansicht().Zeichenflaeche->rect());
        EXPECT_TRUE(flaeche.contains(blatt));
        EXPECT_GT(std::max(blatt.width() / flaeche.width(), blatt.height() / flaeche.height()), 0.5);
    }
};

// The drawing options' OK shows the whole sheet: the sheet fits the surface.
// A pass that reads the drawing lets the window repaint (posted events run)
// without taking user input.
TEST_F(Fensterdienste, AnzeigeauffrischenLaesstGepostetesLaufen)
{
    struct Zaehler : QObject
    {
        int ereignisse = 0;
        bool event(QEvent *e) override
        {
            ereignisse += e->type() == QEvent::User;
            return QObject::event(e);
        }
    } zaehler;
    QApplication::postEvent(&zaehler, new QEvent(QEvent::User));
    meldewege().fortschritt->anzeigeauffrischen();
    EXPECT_EQ(zaehler.ereignisse, 1);
}

TEST_F(Fensterdienste, VollbildPasstDasBlattEin)
{
    global.zoomfaktor = 0.05; // far in, the sheet mostly outside
    speicher.ursprungx = speicher.ursprungy = 0.0;
    meldewege().zeichnung->vollbild();
    blattgezeigt();
}

// A new unit reaches the length fields of the tool panels: the fillet
// radius shows in centimetres with the unit's name beside it.
TEST_F(Fensterdienste, WerkzeugpanelsZeigenDieNeueEinheit)
{
    global.massstab = 1.0;
    global.planteilmassstab[global.aktiverplanteil] = 0.0;
    global.einheitenname = QStringLiteral("cm");
    global.einheitenfaktor = 0.1;
    abrunden.abrundungsradius = 50.0;
    meldewege().eingabepanel->werkzeugpanelsauffrischen();
    panelsincm(5.0);
}

// "Zeichnungsoptionen..." confirmed with centimetres and 1:50: the fillet,
// chamfer and distance panels show the unit, the fillet radius keeps its
// real length (1 m on 1:100 is 100 cm on 1:50), and the whole sheet is shown.
TEST_F(Fensterdienste, ZeichnungsoptionenFrischenPanelsAufUndZeigenDasBlatt)
{
    global.massstab = 100.0;
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.planteilmassstab[global.aktiverplanteil] = 0.0;
    abrunden.abrundungsradius = 10.0;
    global.zoomfaktor = 0.05; // far in: the sheet mostly outside the surface
    speicher.ursprungx = speicher.ursprungy = 0.0;
    Formskript formen{[](QDialog &form) {
        form.setResult(QDialog::Rejected);
        form.show();
        auto *einheiten = form.findChild<Radiogruppe *>(QStringLiteral("RadioGroup1"));
        auto *massstab50 = form.findChild<QRadioButton *>(QStringLiteral("RadioButton2"));
        auto *ok = form.findChild<QPushButton *>(QStringLiteral("Button1"));
        EXPECT_TRUE(einheiten && massstab50 && ok);
        if (einheiten && massstab50 && ok) {
            einheiten->knopf(1)->click(); // "cm"
            massstab50->click();
            ok->click();
        }
        form.hide();
        return form.result();
    }};
    ausloesen("Projektoptionen1");
    ASSERT_EQ(global.massstab, 50.0);
    panelsincm(100.0);

    blattgezeigt();
}

// The arrow tool's picking tools: the property transfer button shows the
// full and the empty pipette, the zoom button is released at the zoom's end.
TEST_F(Fensterdienste, PipetteUndZoomknopf)
{
    auto *pipette = fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton45"));
    ASSERT_NE(pipette, nullptr);
    meldewege().werkzeugknoepfe->pipettezeigen(true);
    EXPECT_TRUE(pipette->property("pipettevoll").toBool());
    meldewege().werkzeugknoepfe->pipettezeigen(false);
    EXPECT_FALSE(pipette->property("pipettevoll").toBool());

    auto *zoom = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton7"));
    ASSERT_NE(zoom, nullptr);
    zoom->setChecked(true);
    meldewege().werkzeugknoepfe->zoomknopfloesen();
    EXPECT_FALSE(zoom->isChecked());
}

// The common tool start clears the rubber band of the tool the arrow tool
// returns to; the size of the surface is the widget's.
TEST_F(Fensterdienste, WerkzeugstartUndFlaechengroesse)
{
    global.funktion = 1;
    global.ersterpunkt = 0;
    global.gummibandx = 12.0;
    meldewege().werkzeugstart->startparameter();
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(meldewege().zeichnung->flaechengroesse(), fenster->ansicht().Zeichenflaeche->size());
    EXPECT_FALSE(meldewege().zeichnung->flaechengroesse().isEmpty());
}

// The window's own commands that the logic runs: the layer activation by a
// click, the layout view, the arrow tool.
TEST_F(Fensterdienste, FensterbefehleDerLogik)
{
    Meldungsskript meldungen;
    global.planteilnamen[2] = QStringLiteral("Ebene 2");
    meldewege().ebenenlisten->planteilaktivierenklick(2);
    EXPECT_EQ(global.aktiverplanteil, 2);

    const auto layout = global.layoutansicht;
    meldewege().ansichtsknoepfe->layoutansichtumschalten();
    EXPECT_NE(global.layoutansicht, layout);
    meldewege().ansichtsknoepfe->layoutansichtumschalten();
    EXPECT_EQ(global.layoutansicht, layout);

    global.funktion = 1;
    meldewege().werkzeugstart->pfeilaktiv();
    EXPECT_EQ(global.funktion, 100);
}

// The property pick of a text makes its font and height those of new texts,
// and the text tool bar shows them.
// A long raster operation locks the file and drawing tool bars and the
// eight main menus, and its end unlocks them.
TEST_F(Fensterdienste, HauptbefehleGesperrtUndFrei)
{
    const char *const namen[] = {"ToolBar1", "ToolBar3_Linien", "Datei1", "Bearbeiten1", "Anzeige1",
                                 "Planteile1", "Ebenen1", "Symbole1", "Bitmap1", "Optionen1"};
    meldewege().fortschritt->hauptbefehlesperren(true);
    for (const char *name : namen)
        EXPECT_FALSE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
    meldewege().fortschritt->hauptbefehlesperren(false);
    for (const char *name : namen)
        EXPECT_TRUE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
}

// What a room asks of the window through Raumfenster: the 100 ms refresh at
// once and the context-help mode.
TEST_F(Fensterdienste, RaumfensterFrischtAufUndKenntDenHilfemodus)
{
    // Two different counts, both panels cleared first: the refresh wrote each.
    speicher.undomaximum = 5;
    speicher.undoschritt = 2;
    fenster->Panel_undoanzeige->clear();
    fenster->Panel_redoanzeige->clear();
    raumfenster().oberflaecheauffrischen();
    EXPECT_EQ(fenster->Panel_undoanzeige->text(), QStringLiteral("1"));
    EXPECT_EQ(fenster->Panel_redoanzeige->text(), QStringLiteral("3"));

    fenster->ToolButton50->setChecked(true);
    EXPECT_TRUE(raumfenster().hilfemodusaktiv());
    raumfenster().hilfemodusbeenden();
    EXPECT_FALSE(fenster->ToolButton50->isChecked());
    EXPECT_FALSE(raumfenster().hilfemodusaktiv());
}

TEST_F(Fensterdienste, TextschriftWirdVorgabe)
{
    meldewege().textleiste->textschriftzeigen(QStringLiteral("Liberation Serif"), 2.456);
    EXPECT_EQ(werkzeugeinstellungen.deffontname, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(werkzeugeinstellungen.deftextheigth, QStringLiteral("2,46"));
    auto *hoehen = fenster->findChild<QComboBox *>(QStringLiteral("TexthoeheCL"));
    ASSERT_NE(hoehen, nullptr);
    EXPECT_EQ(hoehen->currentText(), QStringLiteral("2,46"));
}

// The value box of the construction and measuring tools: the typed
// expression within the bounds for OK, nothing for "Abbrechen".
TEST_F(Fensterdienste, WerteabfrageUeberDieAbstandsbox)
{
    Werteabfrage frage;
    frage.titel = QStringLiteral("Eingabe der Öffnungshöhe");
    frage.beschriftung = QStringLiteral("Geben Sie bitte die Öffnungshöhe ein.");
    frage.einheit = QStringLiteral("cm");
    frage.minimum = -50.0;
    frage.maximum = 50.0;
    frage.vorschlag = 10.0;
    const auto tippen = [](const QString &text) {
        return [text](QDialog &box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Eingabe der Öffnungshöhe"));
            auto *feld = box.findChild<TFSpinEdit *>(QStringLiteral("Eingabefeld"));
            EXPECT_NE(feld, nullptr);
            if (feld)
                feld->setText(text);
            return int(QDialog::Accepted);
        };
    };
    Formskript skript{tippen(QStringLiteral("2*12")), tippen(QStringLiteral("80")), Formskript::ergebnis(QDialog::Rejected)};
    double wert = 0.0;
    EXPECT_TRUE(meldewege().fragen->werteabfragen(frage, wert));
    EXPECT_DOUBLE_EQ(wert, 24.0);
    EXPECT_TRUE(meldewege().fragen->werteabfragen(frage, wert));
    EXPECT_DOUBLE_EQ(wert, 50.0);
    EXPECT_FALSE(meldewege().fragen->werteabfragen(frage, wert));
    EXPECT_EQ(skript.formen(), (QStringList{"Eingabefenster", "Eingabefenster", "Eingabefenster"}));
}

// The sheet question of a CAD import is the form "DWG2007Dialog": it lists
// the sheets with the first one chosen and gives the index the user picks.
TEST_F(Fensterdienste, BlattfrageDesCadimports)
{
    const QStringList namen{QStringLiteral("Model"), QStringLiteral("Layout1"), QStringLiteral("Layout2")};
    Formskript skript{[&](QDialog &box) {
        auto *liste = box.findChild<QComboBox *>(QStringLiteral("cbLayouts"));
        EXPECT_NE(liste, nullptr);
        if (liste) {
            QStringList gezeigt;
            for (int i = 0; i < liste->count(); ++i)
                gezeigt << liste->itemText(i);
            EXPECT_EQ(gezeigt, namen);
            EXPECT_EQ(liste->currentIndex(), 0);
            liste->setCurrentIndex(2);
        }
        return int(QDialog::Accepted);
    }};
    EXPECT_EQ(meldewege().importfragen->blattwaehlen(namen), 2);
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("DWG2007Dialog")});
}

// Texts show the rows of the drawing information that the files layer works
// out: the drawing's file name and the text's own layer.
TEST_F(Fensterdienste, TextvariablenKommenAusDerDateischicht)
{
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("Plan.ZEZ"));
    global.planteilnamen[3] = QStringLiteral("Dach");
    Textvariablen &t = *meldewege().textvariablen;
    EXPECT_EQ(t.textvariablenwert(28, 1, 1, 0, 0), QStringLiteral("Plan.ZEZ"));
    EXPECT_EQ(t.textvariablenwert(55, 3, 1, 0, 0), QStringLiteral("Dach"));
}

// A tool chosen after the check's interval runs the integrity check: a group
// start without its end makes the corner between the scroll bars red with
// the defect as its hint (the drawing goes to the emergency file and the
// window closes); the next check of a sound drawing takes the hint away and
// gives the corner its colour back.
TEST_F(Fensterdienste, EckpanelZeigtDenDefektDerGruppenstruktur)
{
    QWidget *eck = fenster->ansicht().Eckpanel;
    ASSERT_NE(eck, nullptr);
    const QColor vorher = eck->palette().color(QPalette::Window);
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("Plan.ZEZ"));
    Zeichnungsbau::gruppenanfang(QStringLiteral("offen"));
    Zeichnungsbau::linie({10, 10}, {50, 10});
    auto *linienknopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton119"));
    ASSERT_NE(linienknopf, nullptr);
    const auto werkzeugwaehlen = [&] {
        global.letztedatenpruefung = laufzeitms() - 20000;
        QTest::mouseClick(linienknopf, Qt::LeftButton);
    };
    {
        Meldungsskript meldungen{KnopfOk};
        werkzeugwaehlen();
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_TRUE(meldungen.texte()[0].startsWith(QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt!")));
    }
    EXPECT_EQ(eck->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(eck->toolTip(), QStringLiteral("Störung: Gruppenstruktur defekt"));
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("Notsicherung.zez"))));
    EXPECT_FALSE(fenster->isVisible());

    Zeichnungsbau::gruppenende();
    fenster->show();
    Meldungsskript keine;
    werkzeugwaehlen();
    EXPECT_TRUE(keine.texte().isEmpty());
    EXPECT_TRUE(eck->toolTip().isEmpty());
    EXPECT_EQ(eck->palette().color(QPalette::Window), vorher);
}

// The window's start state takes back the colours and heights that commands
// gave its controls: the red corner of a defect and the folded tool bars.
TEST_F(Fensterdienste, StartzustandGibtFarbenUndHoehenZurueck)
{
    QWidget *eck = fenster->ansicht().Eckpanel;
    ASSERT_NE(eck, nullptr);
    std::vector<std::pair<QToolBar *, int>> leisten;
    for (QToolBar *leiste : fenster->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        leisten.emplace_back(leiste, leiste->maximumHeight());
    ASSERT_FALSE(leisten.empty());
    const QColor farbe = eck->palette().color(QPalette::Window);
    const bool eigenefarben = eck->testAttribute(Qt::WA_SetPalette);

    meldewege().zeichnung->eckpanelsetzen(true, QStringLiteral("Störung"));
    QAction *symbolleiste = fenster->befehl(QStringLiteral("Symbolleiste1"));
    ASSERT_NE(symbolleiste, nullptr);
    symbolleiste->trigger(); // folds the row of tool bars
    ASSERT_EQ(eck->palette().color(QPalette::Window), QColor(255, 0, 0));
    ASSERT_TRUE(std::any_of(leisten.begin(), leisten.end(),
                            [](const auto &l) { return l.first->maximumHeight() == 1; }));

    ASSERT_EQ(formenzuruecksetzen(), fenster.get());
    EXPECT_EQ(eck->palette().color(QPalette::Window), farbe);
    EXPECT_EQ(eck->testAttribute(Qt::WA_SetPalette), eigenefarben);
    EXPECT_TRUE(eck->toolTip().isEmpty());
    for (const auto &[leiste, hoehe] : leisten)
        EXPECT_EQ(leiste->maximumHeight(), hoehe) << leiste->objectName().toStdString();
    EXPECT_TRUE(symbolleiste->isChecked());
}

// A missing hatch that was replaced leaves the missing-hatch form, and the
// hatch lists of the window and of the hatch dialog drop every entry that
// names it, with or without an installation's code.
TEST_F(Fensterdienste, ErsetzteFehlendeSchraffurVerlaesstAlleListen)
{
    auto *form = qobject_cast<Tschraffurfehler *>(formsuchen(QStringLiteral("schraffurfehler")));
    Tschraffur_dlg *editor = schraffurdialog();
    auto *liste = fenster->findChild<QListWidget *>(QStringLiteral("schraffurlistbox"));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(liste, nullptr);
    const QStringList eintraege = {QStringLiteral("Beton"), QStringLiteral("Beton()12345678"),
                                   QStringLiteral("Betonstein"), QStringLiteral("Ziegel")};
    musterlisten.fehlendeschraffuren = {QStringLiteral("Beton"), QStringLiteral("Kies")};
    form->fuellen(QStringLiteral("Fehlend:"), musterlisten.fehlendeschraffuren);
    editor->bezeichnung_combo->clear();
    editor->bezeichnung_combo->addItems(eintraege);
    liste->clear();
    liste->addItems(eintraege);

    ASSERT_TRUE(fehlendeschraffurentfernen(QStringLiteral("Beton")));
    const QStringList rest = {QStringLiteral("Betonstein"), QStringLiteral("Ziegel")};
    QStringList imeditor, imfenster, imformular;
    for (int i = 0; i < editor->bezeichnung_combo->count(); ++i)
        imeditor << editor->bezeichnung_combo->itemText(i);
    for (int i = 0; i < liste->count(); ++i)
        imfenster << liste->item(i)->text();
    for (int i = 0; i < form->ListBox1->count(); ++i)
        imformular << form->ListBox1->item(i)->text();
    EXPECT_EQ(imeditor, rest);
    EXPECT_EQ(imfenster, rest);
    EXPECT_EQ(imformular, QStringList{QStringLiteral("Kies")});
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Fehlend:"));
}

// The colour column follows the kernel's notifications: the palette is
// drawn anew when the plan reader brought one, and the colour fields show
// the current colours when the pipette picked them.
TEST_F(Fensterdienste, PaletteUndFarbfelderFolgenDenMeldungen)
{
    QWidget *spalte = fenster->findChild<QWidget *>(QStringLiteral("Farbspalte"));
    ASSERT_NE(spalte, nullptr);
    auto *palette = spalte->findChild<TPalettenfeld *>(QStringLiteral("PaintBox2"));
    auto *primaer = spalte->findChild<TFarbfeld *>(QStringLiteral("Primaerfarbe"));
    auto *sekundaer = spalte->findChild<TFarbfeld *>(QStringLiteral("Sekundaerfarbe"));
    ASSERT_TRUE(palette && primaer && sekundaer);
    fenster->Timer6Timer(); // the arrow tool's group: both columns take colours
    ASSERT_TRUE(primaer->isEnabled() && sekundaer->isEnabled());

    global.farbpalette[3] = 0x00FF00;  // green
    global.farbpalette[40] = 0xFF0000; // blue
    meldewege().stillisten->palettezeichnen();
    EXPECT_EQ(QColor(palette->bild().pixel(10, 13 * 3 - 8)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(palette->bild().pixel(45, 13 * 40 - 8)), QColor(0, 0, 255));

    global.farbe = 0x0000FF;
    global.zweitfarbe = 0x00FFFF;
    meldewege().stillisten->farbfelderzeigen();
    EXPECT_EQ(primaer->farbe(), 0x0000FFu);
    EXPECT_EQ(sekundaer->farbe(), 0x00FFFFu);
    EXPECT_EQ(primaer->grab().toImage().pixelColor(primaer->width() / 2, primaer->height() / 2), QColor(255, 0, 0));
}

// A library texture that joins the drawing: the window puts the picture its
// texture list holds into the drawing as an opaque bitmap (a PNG's
// transparent pixels white), whichever way the kernel read the file.
TEST_F(Fensterdienste, AngemeldeteTexturKommtAlsBitmapInDieZeichnung)
{
    QTemporaryDir texturen;
    ASSERT_TRUE(texturen.isValid());
    QImage bild(16, 8, QImage::Format_ARGB32);
    bild.fill(QColor(0, 0, 255, 0));
    bild.setPixelColor(3, 2, QColor(0, 128, 0));
    ASSERT_TRUE(bild.save(texturen.filePath(QStringLiteral("Gras.png"))));
    pfadeinstellungen.texturpfad = texturen.path();
    refreshtexturen();
    ASSERT_EQ(musterlisten.texturbibliothek.size(), 1);

    ASSERT_EQ(zeichnungstexturanmelden(0), 0);
    ASSERT_EQ(global.texturbilder.size(), 1);
    const QImage &textur = global.texturbilder[0];
    EXPECT_EQ(textur.format(), QImage::Format_RGB32);
    EXPECT_EQ(textur.size(), QSize(16, 8));
    EXPECT_EQ(textur.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(textur.pixelColor(3, 2), QColor(0, 128, 0));
}

} // namespace fensterdienste_test
