// The menu "Auswahl" on the real main window: select all, none and the
// inverse; the four kind families (select, delete, deselect, keep only) on a
// drawing with lines, circles, texts and named groups, giving the exact set;
// the search by a typed property through the value box (angle, length,
// diameter, font size, font) with its comparisons, its remembered values and
// its refusal of a text that is no number; and the group picker.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/eingabefenster.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "shell/bearbeiten/auswahlbefehle.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"

namespace auswahlbefehle_test {

using Positionen = std::vector<int32_t>;

class Auswahlbefehle : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.planteilfolie[1] = 1;
        global.auswahlaktivefolie = 1;
        global.bemassungensichtbar = global.bitmapssichtbar = global.flaechensichtbar = 1;
        global.hilfsliniensichtbar = global.liniensichtbar = global.markerpunktesichtbar = 1;
        global.schraffurensichtbar = global.symbolesichtbar = global.textesichtbar = 1;
        global.verlaeufesichtbar = global.kommentaresichtbar = 1;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("mm");
        zeichnen();
    }

    // 1-3 lines of length 100 (0°), 50 (90°) and 50 (270°); 4, 5 circles of
    // diameter 20 and 50; 6, 7 texts of height 3.5 and 5; three groups each
    // holding one short line: 8-10 and 14-16 walls, 11-13 "Fenster".
    static void zeichnen()
    {
        linie({0, 0}, {100, 0});
        linie({0, 0}, {0, -50});
        linie({0, 0}, {0, 50});
        kreisneu(200, 10);
        kreisneu(300, 25);
        textneu(3.5f, QStringLiteral("Arial"));
        textneu(5.0f, QStringLiteral("Arial"));
        gruppe("Mauerlinien");
        gruppe("Fenster");
        gruppe("Mauerlinien");
    }
    static void kreisneu(double x, double r)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = x, b.mittey = 100, b.radiusx = b.radiusy = r, b.linienstil = 1;
    }
    static Tfliestextdaten &textneu(float hoehe, const QString &schrift)
    {
        Tfliestextdaten &t = eintrag<Tfliestextdaten>(17);
        t.x = 10, t.y = 200, t.breite = 20, t.hoehe = hoehe, t.schriftart = schrift;
        t.zeilen[1] = QStringLiteral("Text");
        t.formate[1] = QStringLiteral("0000");
        t.zeilenanzahl = 1;
        return t;
    }
    static void gruppe(const char *name)
    {
        gruppenanfang(QString::fromUtf8(name));
        tliniendaten &l = eintrag<tliniendaten>(1);
        l.linienstil = 1, l.x1 = 400, l.y1 = 10, l.x2 = 410, l.y2 = 10;
        gruppenende();
    }

    void ausfuehren(const char *name)
    {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        // The 100 ms refresh has run since the last change, as before a user's click.
        fenster->Timer6Timer();
        ASSERT_TRUE(befehl->isEnabled()) << name;
        befehl->trigger();
    }
    static Positionen ausgewaehlt()
    {
        Positionen p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objektmarkiert[i] != 0)
                p.push_back(i);
        return p;
    }
    static void waehlen(const Positionen &positionen)
    {
        auswahlleeren();
        for (int32_t p : positionen)
            speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
    }
    static Positionen alle(int32_t bis)
    {
        Positionen p;
        for (int32_t i = 1; i <= bis; ++i)
            p.push_back(i);
        return p;
    }

    // An answer of the value box: the text typed into the value field, the
    // comparison chosen, then the button of that name clicked.
    static Formskript::Antwort eintippen(const QString &text, const char *vergleich = "RadioButton2",
                                         const char *knopf = "Button1")
    {
        return [=](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(text);
            if (auto *r = form.findChild<QRadioButton *>(QString::fromLatin1(vergleich)); r && r->isVisible())
                r->setChecked(true);
            form.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
            form.hide();
            return form.result();
        };
    }
    // An answer that only looks at the shown form, then cancels it.
    static Formskript::Antwort ansehen(std::function<void(QDialog &)> pruefen)
    {
        return [pruefen](QDialog &form) {
            form.show();
            pruefen(form);
            form.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
            form.hide();
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(Auswahlbefehle, AllesKeineUndUmkehren)
{
    ausfuehren("Alles1");
    EXPECT_EQ(ausgewaehlt(), alle(16));
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(global.auswahlxmin, 0.0);
    EXPECT_EQ(global.rahmenx2, global.auswahlxmax);

    ausfuehren("Auswahlaufheben1");
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    // With nothing selected (the menu item is disabled then, but its
    // shortcut's handler may run) it still leaves the arrow tool.
    global.funktion = 1;
    Auswahlaufheben1Click();
    EXPECT_EQ(global.funktion, 100);

    // A group turns as a whole.
    waehlen({1, 8, 9, 10});
    ausfuehren("Auswahlumkehren1");
    EXPECT_EQ(ausgewaehlt(), (Positionen{2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16}));
    ohnerest();
}

TEST_F(Auswahlbefehle, AktiveEbeneUndUnterebene)
{
    // Position 2 on sub-layer 2 of layer 1, position 3 on layer 2. The
    // sub-layer commands are there while the active layer has a second
    // sub-layer.
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.planteilnamen[2] = QStringLiteral("Ebene 2");
    global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
    global.folienamen[folienindex(1, 2)] = QStringLiteral("Unterebene 2");
    meldewege().ebenenlisten->unterebenenlistefuellen();
    recordlesen<tliniendaten>(2)->folie = 2;
    recordlesen<tliniendaten>(3)->planteil = 2;
    ausfuehren("AktiveEbene2");
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    auswahlleeren();
    ausfuehren("AktiverPlanteil1");
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

// Each family's entry, by its component, from a given selection.
TEST_F(Auswahlbefehle, ArtenfamilienGebenGenauDieMenge)
{
    const Positionen wandgruppen = {8, 9, 10, 14, 15, 16};
    struct Fall
    {
        const char *komponente;
        Positionen vorher;
        Positionen nachher;
    };
    const Fall faelle[] = {
        {"Linien2", {4}, {1, 2, 3, 9, 12, 15}},
        {"KreiseEllipsen2", {1}, {4, 5}},
        {"Beschriftungen2", {}, {6, 7}},
        // Deselect: the walls leave the selection, the rest stays.
        {"Wnde3", alle(16), {1, 2, 3, 4, 5, 6, 7, 11, 12, 13}},
        {"Texte1", {1, 6, 7}, {1}},
        // Keep only.
        {"KreiseundEllipsen1", alle(16), {4, 5}},
        {"Wnde4", alle(16), wandgruppen},
        {"Linien5", {1, 4, 6}, {1}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.komponente);
        waehlen(fall.vorher);
        global.funktion = 1;
        ausfuehren(fall.komponente);
        EXPECT_EQ(ausgewaehlt(), fall.nachher);
        EXPECT_EQ(global.funktion, 100) << "the arrow tool follows";
    }
    // A kind the drawing lacks (its entry is disabled then): the routine
    // still deselects first, so nothing stays selected.
    waehlen({1, 2});
    auswahlartausfuehren(Auswahlfamilie::auswaehlen, QStringLiteral("Bitmaps"));
    EXPECT_TRUE(ausgewaehlt().empty());
    EXPECT_TRUE(meldungen.meldungen().empty());
}

TEST_F(Auswahlbefehle, KindEntriesSitInTheirMenusWithTheirCaptions)
{
    struct Fall
    {
        const char *menue;
        const char *komponente;
        const char *beschriftung;
    };
    const Fall faelle[] = {
        {"Auswahlaller1", "Linien2", "&Linien"},
        {"Lschenallersichtbaren1", "Wnde2", "&Wände"},
        {"Auswahlaller1", "Wnde1", "&Wände"},
        {"Auswahlaller1", "Dmmungen1", "D&ämmungen"},
        {"Auswahlaufhebenfralle1", "SplinesBezerkurven2", "S&plines && Bezíerkurven"},
        {"Auswahlaufhebenauerfralle1", "Schaffuren1", "&Schaffuren"},
        {"Auswahlaufhebenauerfralle1", "SplinesBzierkurven1", "S&plines && Bézierkurven"},
    };
    for (const Fall &fall : faelle) {
        auto *menue = fenster->findChild<QMenu *>(QString::fromLatin1(fall.menue));
        ASSERT_NE(menue, nullptr) << fall.menue;
        QAction *eintrag = fenster->befehl(QString::fromLatin1(fall.komponente));
        ASSERT_NE(eintrag, nullptr) << fall.komponente;
        EXPECT_TRUE(menue->actions().contains(eintrag)) << fall.komponente;
        EXPECT_EQ(eintrag->text(), QString::fromUtf8(fall.beschriftung));
    }
    // Hidden: the height marks everywhere, symbols in the deselect family.
    for (const char *name : {"Hhenkoten1", "Hhenkoten3"}) {
        QAction *eintrag = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(eintrag, nullptr) << name;
        for (QMenu *menue : fenster->findChildren<QMenu *>())
            EXPECT_FALSE(menue->actions().contains(eintrag)) << name;
    }
    QAction *hilfslinien = fenster->befehl(QStringLiteral("Hilfslinien4"));
    EXPECT_EQ(hilfslinien->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // The window holds the entry, so that its shortcut acts with the menu closed.
    EXPECT_TRUE(fenster->actions().contains(hilfslinien));
}

TEST_F(Auswahlbefehle, LoeschenAllerSichtbarenLoeschtNurDieArtInEinemSchritt)
{
    const std::vector<std::string> vorher = zeichnung();
    const int8_t schritt = speicher.undoschritt;
    waehlen({1, 2});
    ausfuehren("Beschriftungen3");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_FALSE(eintraglebt(6));
    EXPECT_FALSE(eintraglebt(7));
    for (int32_t p : {1, 2, 3, 4, 5})
        EXPECT_TRUE(eintraglebt(p)) << p;
    EXPECT_TRUE(ausgewaehlt().empty());
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);

    // Walls: the groups go whole, the window group stays.
    const int8_t schritt2 = speicher.undoschritt;
    ausfuehren("Wnde2");
    EXPECT_EQ(speicher.undoschritt, schritt2 + 1);
    for (int32_t p : {8, 9, 10, 14, 15, 16})
        EXPECT_FALSE(eintraglebt(p)) << p;
    EXPECT_TRUE(eintraglebt(12));
    undoausfuehren();

    // Nothing of the kind: no undo step, nothing changes.
    const int8_t schritt3 = speicher.undoschritt;
    auswahlartausfuehren(Auswahlfamilie::loeschen, QStringLiteral("Bitmaps"));
    EXPECT_EQ(speicher.undoschritt, schritt3);
    EXPECT_EQ(zeichnung(), vorher);
}

TEST_F(Auswahlbefehle, WertsucheMitVergleich)
{
    struct Fall
    {
        const char *befehl;
        const char *eingabe;
        const char *vergleich;
        Positionen gefunden;
    };
    const Fall faelle[] = {
        // -90 searches 270 and finds the 90° line too.
        {"Winkel1", "-90", "RadioButton2", {2, 3}},
        {"Winkel1", "0", "RadioButton2", {}}, // 0 is the cancel answer: nothing happens
        {"Lnge1", "60", "RadioButton3", {1}},
        {"Lnge1", "50", "RadioButton2", {2, 3}},
        {"Lnge1", "20", "RadioButton1", {9, 12, 15}},
        {"Lnge1", "25*2", "RadioButton2", {2, 3}},
        {"Durchmesser1", "20", "RadioButton2", {4}},
        {"Durchmesser1", "30", "RadioButton3", {5}},
        {"Schriftgre1", "5", "RadioButton2", {7}},
        {"Schriftgre1", "4", "RadioButton1", {6}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.befehl) + " " + fall.eingabe);
        waehlen({});
        Formskript skript{eintippen(QString::fromLatin1(fall.eingabe), fall.vergleich)};
        ausfuehren(fall.befehl);
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Eingabefenster")});
        EXPECT_EQ(ausgewaehlt(), fall.gefunden);
    }
    EXPECT_EQ(auswahlnachart.auswahlwinkel, 270.0);
    EXPECT_TRUE(meldungen.meldungen().empty());
}

TEST_F(Auswahlbefehle, WertsucheOhneWertLaesstDieAuswahl)
{
    const Positionen vorher = {4, 6};
    // 0 and "A&bbrechen" select nothing new; a text that is no number is
    // refused with a German message and the box stays open.
    for (Formskript::Antwort antwort : {eintippen(QStringLiteral("0")), eintippen(QStringLiteral("12"), "RadioButton2", "BitBtn2"),
                                        eintippen(QStringLiteral("zwölf"))}) {
        waehlen(vorher);
        Formskript skript{antwort};
        ausfuehren("Lnge1");
        EXPECT_EQ(ausgewaehlt(), vorher);
    }
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.texte().first().contains(QStringLiteral("keine gültige Zahl")));
    EXPECT_EQ(auswahlnachart.auswahllaenge, 0.0);
}

TEST_F(Auswahlbefehle, WertsucheZeigtDenLetztenWert)
{
    QString gezeigt;
    bool vergleichsichtbar = false;
    auto merken = [&](QDialog &form) {
        gezeigt = form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
        vergleichsichtbar = form.findChild<QRadioButton *>(QStringLiteral("RadioButton1"))->isVisible();
    };
    // The start values: length 0, font size 3.5, diameter 1.
    const std::pair<const char *, double> start[] = {{"Lnge1", 0.0}, {"Schriftgre1", 3.5}, {"Durchmesser1", 1.0}};
    for (const auto &[befehl, wert] : start) {
        Formskript skript{ansehen(merken)};
        ausfuehren(befehl);
        EXPECT_EQ(gezeigt, zahlzutext(wert)) << befehl;
        EXPECT_TRUE(vergleichsichtbar) << befehl;
    }
    // A search keeps its value; a cancel afterwards keeps it too.
    {
        Formskript skript{eintippen(QStringLiteral("50")), ansehen(merken), ansehen(merken)};
        ausfuehren("Lnge1");
        ausfuehren("Lnge1");
        EXPECT_EQ(gezeigt, zahlzutext(50.0));
        // The comparison buttons shown for the length are hidden for the angle.
        ausfuehren("Winkel1");
        EXPECT_FALSE(vergleichsichtbar);
    }
}

TEST_F(Auswahlbefehle, SchriftartsucheAusDerListe)
{
    const QStringList schriften = QFontDatabase::families();
    ASSERT_FALSE(schriften.isEmpty());
    recordlesen<Tfliestextdaten>(7)->schriftart = schriften.first();
    recordlesen<Tfliestextdaten>(6)->schriftart = QStringLiteral("keine solche Schrift");
    int anfangsindex = 99;
    bool wertfeldsichtbar = true;
    auto waehlen_ = [&](QDialog &form) {
        form.show();
        auto *liste = form.findChild<QComboBox *>(QStringLiteral("Fontliste"));
        anfangsindex = liste->currentIndex();
        wertfeldsichtbar = form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->isVisible();
        liste->setCurrentIndex(liste->findText(schriften.first()));
        // "A&bbrechen" with a font chosen still searches it.
        form.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        form.hide();
        return int(QDialog::Rejected);
    };
    bool listesichtbar = true;
    QLabel *einheit = nullptr;
    {
        Formskript skript{waehlen_, ansehen([&](QDialog &form) {
                              listesichtbar = form.findChild<QComboBox *>(QStringLiteral("Fontliste"))->isVisible();
                              wertfeldsichtbar = form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->isVisible();
                              einheit = form.findChild<QLabel *>(QStringLiteral("Label2"));
                              EXPECT_TRUE(einheit->isVisible());
                          })};
        ausfuehren("Schriftart1");
        EXPECT_EQ(anfangsindex, -1) << "the first opening has no entry chosen";
        EXPECT_FALSE(wertfeldsichtbar);
        EXPECT_EQ(ausgewaehlt(), (Positionen{7}));
        EXPECT_EQ(auswahlnachart.auswahlschriftart, schriften.first());
        // The next value search finds the box in its usual form.
        ausfuehren("Lnge1");
        EXPECT_FALSE(listesichtbar);
        EXPECT_TRUE(wertfeldsichtbar);
    }
}

TEST_F(Auswahlbefehle, GruppenauswahlNachName)
{
    // A nested group and a locked one are not listed.
    gruppenanfang(QStringLiteral("Aussen"));
    gruppe("Innen");
    gruppenende();
    gruppe("Gesperrt");
    fixierungsetzen(speicher.objektanzahl - 2, 1);
    QStringList liste;
    auto waehle = [&](const QString &name, bool einzeln, const char *knopf) {
        return [&liste, name, einzeln, knopf](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Gruppe auswählen"));
            auto *l = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
            liste.clear();
            for (int i = 0; i < l->count(); ++i)
                liste << l->item(i)->text();
            if (const auto treffer = l->findItems(name, Qt::MatchExactly); !treffer.isEmpty())
                l->setCurrentItem(treffer.first());
            form.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(einzeln);
            form.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
            form.hide();
            return form.result();
        };
    };
    struct Fall
    {
        QString name;
        bool einzeln;
        const char *knopf;
        Positionen gefunden;
    };
    const Fall faelle[] = {
        {QStringLiteral("Wand"), false, "Button2", {8, 9, 10, 14, 15, 16}},
        {QStringLiteral("Wand"), true, "Button2", {8, 9, 10}},
        {QStringLiteral("Fenster"), false, "Button2", {11, 12, 13}},
        {QStringLiteral("Aussen"), false, "Button2", {17, 18, 19, 20, 21}},
        // Cancel, and OK without a chosen item, select no group.
        {QStringLiteral("Wand"), false, "Button3", {1}},
        {QStringLiteral("keine"), false, "Button2", {1}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString() + " " + fall.knopf);
        waehlen({1});
        Formskript skript{waehle(fall.name, fall.einzeln, fall.knopf)};
        ausfuehren("Gruppe1");
        EXPECT_EQ(liste, (QStringList{QStringLiteral("Wand"), QStringLiteral("Fenster"), QStringLiteral("Aussen")}));
        EXPECT_EQ(ausgewaehlt(), fall.gefunden);
        EXPECT_EQ(auswahlzustand.gruppenwahleinzeln, 0) << "the switch is cleared after each use";
    }
}

// Symbols are taken as whole groups; the last entry alone by its command.
TEST_F(Auswahlbefehle, SymboleUndLetztesElement)
{
    gruppenanfang(QStringLiteral("Tisch.SYM"));
    linie({500, 0}, {510, 0});
    gruppenende();
    ausfuehren("Symbole2");
    EXPECT_EQ(ausgewaehlt(), (Positionen{17, 18, 19}));
    linie({600, 0}, {610, 0});
    LetztesElement2Click();
    EXPECT_EQ(ausgewaehlt(), (Positionen{20}));
    EXPECT_EQ(global.funktion, 100);
}

// In context-help mode a delete entry shows its topic and deletes nothing.
TEST_F(Auswahlbefehle, LoeschenImHilfemodusZeigtNurDasThema)
{
    QList<int> themen;
    fenster->dienste.hilfethemazeigen = [&themen](int thema) { themen << thema; };
    const std::vector<std::string> vorher = zeichnung();
    const int8_t schritt = speicher.undoschritt;
    fenster->ToolButton50->click();
    ASSERT_TRUE(hilfemoduspruefen());
    ausfuehren("Beschriftungen3");
    EXPECT_EQ(themen, QList<int>{1});
    EXPECT_FALSE(hilfemoduspruefen());
    EXPECT_EQ(zeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// The scope buttons copy their Down state into the selectability test: with
// the active sub-layer's button up, the line there cannot be selected.
TEST_F(Auswahlbefehle, BereichsknoepfeSchaltenDieWaehlbarkeit)
{
    struct Knopf
    {
        const char *name;
        const char *hinweis;
        uint8_t TGlobal::*schalter;
    };
    const Knopf knoepfe[] = {
        {"SpeedButton82", "Auswahl auf der aktiven Unterebene der aktiven Ebene", &TGlobal::auswahlaktivefolie},
        {"SpeedButton83", "Auswahl auf sichtbaren inaktiven Unterebenen der aktiven Ebene",
         &TGlobal::auswahlsichtbarefolien},
        {"SpeedButton84", "Auswahl auf allen sichtbaren inaktiven Ebenen", &TGlobal::auswahlsichtbareplanteile},
    };
    for (const Knopf &k : knoepfe) {
        auto *knopf = fenster->findChild<QToolButton *>(QString::fromLatin1(k.name));
        ASSERT_NE(knopf, nullptr) << k.name;
        EXPECT_EQ(knopf->toolTip(), QString::fromUtf8(k.hinweis));
        global.*k.schalter = 0;
        knopf->setChecked(false);
        knopf->click();
        EXPECT_EQ(global.*k.schalter, 1) << k.name;
        knopf->click();
        EXPECT_EQ(global.*k.schalter, 0) << k.name;
    }
    global.auswahlsichtbarefolien = 0;
    ausfuehren("Linien2");
    EXPECT_TRUE(ausgewaehlt().empty());
    fenster->findChild<QToolButton *>(QStringLiteral("SpeedButton82"))->click();
    ausfuehren("Linien2");
    EXPECT_EQ(ausgewaehlt(), (Positionen{1, 2, 3, 9, 12, 15}));
}

} // namespace auswahlbefehle_test
