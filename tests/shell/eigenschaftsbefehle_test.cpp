// The property and duplicate commands of the menu "&Bearbeiten" on the real
// main window: picking properties starts its tool, the duplicate searches
// run from their dialog in one undo step.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster.h"
#include "shell/zeichenflaeche.h"
#include "startumgebung.h"

namespace eigenschaftsbefehle_test {

// Pen, colour, transparency and line style of an entry.
struct Werte
{
    int stift;
    uint32_t farbe;
    int transparenz;
    int stil;
    bool operator==(const Werte &) const = default;
};

Werte werte(int32_t i)
{
    uint32_t farbe = 0;
    objektfarbelesen(i, farbe);
    return {stiftlesen(i), farbe, transparenzlesen(i), linienstillesen(i)};
}

class Eigenschaftsbefehle : public Fensterumgebung
{
protected:
    void SetUp() override
    {
        Fensterumgebung::SetUp();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
    }
    static void waehlen(std::initializer_list<int32_t> eintraege)
    {
        auswahlaufheben();
        for (int32_t e : eintraege)
            speicher.objektmarkiert[e] = 1;
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
    }
    void ausloesen(const char *name)
    {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        befehl->setEnabled(true);
        befehl->trigger();
    }
    template <class W> static W *feld(QDialog &form, const char *name)
    {
        W *w = form.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(Eigenschaftsbefehle, WerkzeugstartSchaltetAufDasWerkzeugOhneDieAuswahlZuVerlieren)
{
    const int32_t a = Zeichnungsbau::linie({10, 10}, {100, 10});
    const struct
    {
        const char *befehl;
        uint16_t werkzeug;
    } faelle[] = {{"Eigenschaftsuchen1", 131}, {"Farbesuchen1", 130}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        global.funktion = 100;
        waehlen({a});
        ausloesen(fall.befehl);
        EXPECT_EQ(global.funktion, fall.werkzeug);
        EXPECT_EQ(global.ersterpunkt, 1);
    }
    EXPECT_EQ(fenster->Zeichenflaeche->cursor().shape(), Qt::PointingHandCursor);
    // "Eigenschaften auswählen" is hidden: no menu shows it.
    QAction *versteckt = fenster->befehl(QStringLiteral("Eigenschaftsuchen1"));
    for (QMenu *menue : fenster->findChildren<QMenu *>())
        EXPECT_FALSE(menue->actions().contains(versteckt)) << menue->objectName().toStdString();
    fenster->funktionaus();
    EXPECT_EQ(global.funktion, 0);
}

TEST_F(Eigenschaftsbefehle, DoppelteLinienUndKreiseWerdenInEinemSchrittGeloescht)
{
    const struct
    {
        const char *befehl;
        const char *titel;
        const char *ueberschrift;
        std::function<int32_t(double)> bauen; // one object at an offset
    } faelle[] = {
        {"DoppeltenLinien1", "Doppelte Linien löschen", "Doppelte Linien suchen",
         [](double d) { return Zeichnungsbau::linie({10 + d, 10}, {100 + d, 50}); }},
        {"DoppeltenKreiseEllipsen1", "Doppelte Kreise und Ellipsen löschen", "Doppelte Kreise und Ellipsen suchen",
         [](double d) { return Zeichnungsbau::kreis({200 + d, 200}, 40); }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        neuezeichnunganlegen();
        undoschrittanlegen();
        fall.bauen(0);
        fall.bauen(0);
        fall.bauen(300);
        const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;

        // Cancel: nothing searched, nothing asked.
        {
            Meldungsskript meldungen;
            Formskript skript({Formskript::klicken(QStringLiteral("BitBtn2"))});
            ausloesen(fall.befehl);
            EXPECT_TRUE(meldungen.meldungen().empty());
        }
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);

        // OK with the scope "in der aktuellen Ebene", then Yes to the question.
        QString titel, ueberschrift;
        {
            Meldungsskript meldungen({KnopfJa});
            Formskript skript({[&](QDialog &form) {
                titel = form.windowTitle();
                ueberschrift = form.findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))->title();
                form.show();
                form.findChild<QRadioButton *>(QStringLiteral("ebene"))->setChecked(true);
                form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
                form.hide();
                return form.result();
            }});
            ausloesen(fall.befehl);
            EXPECT_EQ(meldungen.meldungen().size(), 1u);
        }
        EXPECT_EQ(titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(ueberschrift, QString::fromUtf8(fall.ueberschrift));
        EXPECT_EQ(doppelteentfernen.suchbereich, 1);
        EXPECT_EQ(doppelteentfernen.nuridentisch, 1);
        const std::vector<std::string> danach = Zeichnungsbau::zeichnung();
        EXPECT_EQ(danach, (std::vector<std::string>{vorher[1], vorher[2]}));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        doppelteentfernen = TDoppelteentfernen{};
    }
}

} // namespace eigenschaftsbefehle_test
