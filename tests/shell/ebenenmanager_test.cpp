// The layer manager and the layer and sub-layer dialogs on the real main
// window: creating by dialog (typing and OK), cancel and refused names, the
// grid's visibility and protection clicks with the canvas following, moving a
// layer, and the stored placement of the manager.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "files/einstellungsdatei.h"
#include "files/registrierung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/ebenen/folieneu.h"
#include "shell/ebenen/planteilneu.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace ebenenmanager_test {

using Eingabe = std::function<void(QDialog &)>;

// Shows the dialog, acts as a user would and clicks the button; a refused
// OK leaves it open, then "A&bbrechen" closes it.
Formskript::Antwort bedienen(Eingabe eingabe, const char *knopf = "Button1")
{
    // The returned answer runs only when a dialog opens, after this function has returned, so both
    // captures are copies. The button name is copied as a pointer and must outlive the script; the
    // callers pass string literals.
    return [eingabe, knopf](QDialog &form) {
        // The result starts as Rejected, so a dialog that is merely hidden at the end, without
        // having been accepted, counts as cancelled.
        form.setResult(QDialog::Rejected);
        form.show();
        eingabe(form);
        // The click runs the dialog's own check. If the form is still visible afterwards, the
        // entry was refused, and Button2 has to end it so that the calling code gets an answer
        // instead of a form left open.
        form.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
        if (form.isVisible())
            form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        form.hide();
        return form.result();
    };
}

// Replaces the content of a line edit by real key events, so the field's own key handling takes
// part. An empty text just clears the field, which is how the tests enter a missing name.
void tippen(QDialog &form, const char *feld, const QString &text)
{
    // The search goes by object name. A wrong name fails the test here, but the assertion leaves
    // only this helper; the calling lambda runs on.
    auto *edit = form.findChild<QLineEdit *>(QString::fromLatin1(feld));
    ASSERT_NE(edit, nullptr) << feld;
    // The fields can open with a proposed or stored name. Without selecting and deleting it first,
    // the typed text would be added to that name.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void klicken(QDialog &form, const char *name)
{
    auto *k = form.findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    // The click lands 4 pixels from the left edge at half height, where the indicator of a check
    // box or radio button sits. The centre of a wide button can lie beyond its label, outside the
    // area that reacts to the mouse.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(4, k->height() / 2));
}

// Fixture for the tests below. They work on the program's global tables, so each starts from a
// fresh empty drawing, and the helpers reach the manager through the main window's action and the
// grid through mouse clicks.
class Ebenenmanager : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        // These values come after the drawing has been set up, so they are what the test body
        // finds. The scale of 50 is what the 1:50 expectations rest on, and the cleared change
        // flag lets a later 1 be put down to the step under test.
        speicher.undoschritt = 1;
        global.massstab = 50.0;
        speicher.geaendert = 0;
    }
    TEbenenmanager &manager()
    {
        TEbenenmanager *m = ebenenmanager();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Opens the manager through its action, but only when it is hidden, so a test may call this
    // again after closing the window to go through the opening path once more.
    TEbenenmanager &zeigen()
    {
        TEbenenmanager &m = manager();
        if (!m.isVisible())
            ausloesen("Ebenenmanager1");
        EXPECT_TRUE(m.isVisible());
        return m;
    }
    // The grid row of layer p (s = 0) or of its sub-layer s; -1 when none.
    static int zeile(TEbenenmanager &m, int p, int s)
    {
        // Row 0 holds the column headings. Each other row carries its layer and sub-layer number
        // as text in two key columns, and a layer's own row has sub-layer 0. Row numbers shift
        // when rows are folded away or added, so the tests look a row up again after a click
        // rather than keep its number.
        for (int z = 1; z < m.StringGrid1->rowCount(); ++z)
            if (m.StringGrid1->item(z, TEbenenmanager::planteilschluessel)->text().toInt() == p &&
                m.StringGrid1->item(z, TEbenenmanager::folieschluessel)->text().toInt() == s)
                return z;
        return -1;
    }
    static void zelleklicken(TEbenenmanager &m, int z, int spalte)
    {
        // Stops both the -1 that zeile gives for a missing row and the heading row, before any
        // item is looked up.
        ASSERT_GE(z, 1);
        QTableWidget *g = m.StringGrid1;
        // The rectangle below is in viewport coordinates, so a cell scrolled out of view would put
        // the click outside the visible grid. Scrolling has to come first.
        g->scrollToItem(g->item(z, spalte));
        const QRect r = g->visualRect(g->model()->index(z, spalte));
        // A column of width 0, as the scale column has in reduced mode, offers nothing to click;
        // the test fails here instead of hitting a neighbouring cell.
        ASSERT_GT(r.width(), 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A second layer "OG" with two sub-layers and a horizontal line on it.
    static int32_t zweiteebene()
    {
        // Writes the tables directly, without the dialogs and without telling the manager. Call it
        // before zeigen, or call lesedaten afterwards, so that the grid picks the layer up.
        global.planteilnamen[2] = QStringLiteral("OG");
        global.folienamen[folienindex(2, 1)] = QStringLiteral("OG-1");
        global.folienamen[folienindex(2, 2)] = QStringLiteral("OG-2");
        // Each layer remembers its own active sub-layer. Activating layer 2 later takes sub-layer
        // 1 from this entry.
        global.planteilfolie[2] = 1;
        global.aktiverplanteil = 2;
        global.aktivefolie = 1;
        // The line goes to whichever layer is active at this moment, so layer 2 is made active
        // just for this call and layer 1 is restored afterwards. The tests rely on starting with
        // layer 1 active.
        const int32_t linie = Zeichnungsbau::linie({20, 40}, {200, 40});
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        return linie;
    }
};

TEST_F(Ebenenmanager, NeueEbeneUndUnterebenePerDialog)
{
    TEbenenmanager &m = zeigen();
    {
        // The script must exist before the click that opens the dialog. The enclosing block ends
        // its life before the second script is set up further down.
        Formskript formen{bedienen([](QDialog &d) {
            tippen(d, "Edit1", QStringLiteral("Keller"));
            // The tick has to go before the radio button is clicked: while the drawing's scale is
            // in use the scale buttons are disabled, and a disabled button ignores the mouse.
            klicken(d, "CheckBox1");      // off "Zeichnungsmaßstab"
            klicken(d, "RadioButton8");   // "Maßstab 1:200"
            klicken(d, "CheckBox10");     // off "Zeichnungseinheit"
            auto &p = dynamic_cast<Tplanteilneu &>(d);
            p.einheiten->button(2)->click();           // m
            p.nachkommastellen->button(2)->click();    // two decimals
            klicken(d, "CheckBox11");     // "Einheit anzeigen"
            klicken(d, "CheckBox2");      // sub-layer 2
            klicken(d, "CheckBox3");      // sub-layer 3
            // Edit4 holds the name of sub-layer 2 and Edit5 that of sub-layer 3. The emptied field
            // falls back to the numbered default "Unterebene 3", while the typed "Leitungen" is
            // kept.
            tippen(d, "Edit4", QStringLiteral("Leitungen"));
            tippen(d, "Edit5", QString());
        })};
        m.Button1->click();
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("planteilneu")});
    }
    auto &g = global;
    EXPECT_EQ(g.planteilnamen[2], QStringLiteral("Keller"));
    EXPECT_EQ(g.aktiverplanteil, 2);
    EXPECT_EQ(g.aktivefolie, 1);
    EXPECT_EQ(g.planteilmassstab[2], 200.0);
    // The choices made above, metres with two decimals and the unit shown, come out as the one
    // stored value 163. The properties test further down starts from the same value and expects
    // the same buttons to be set.
    EXPECT_EQ(g.planteileinheit[2], 3 + 32 + 128);
    EXPECT_EQ(g.folienamen[folienindex(2, 1)], QStringLiteral("Unterebene 1"));
    EXPECT_EQ(g.folienamen[folienindex(2, 2)], QStringLiteral("Leitungen"));
    EXPECT_EQ(g.folienamen[folienindex(2, 3)], QStringLiteral("Unterebene 3"));
    // An empty name marks a free slot. Sub-layer 4 was not ticked, so it stays free and becomes
    // the slot the next dialog fills.
    EXPECT_TRUE(g.folienamen[folienindex(2, 4)].isEmpty());
    EXPECT_EQ(speicher.geaendert, 1);
    // The grid shows the new layer as active with its sub-layers.
    const int z = zeile(m, 2, 0);
    ASSERT_GE(z, 1);
    EXPECT_EQ(m.StringGrid1->item(z, TEbenenmanager::aktiv)->text(), QStringLiteral("X"));
    EXPECT_EQ(m.StringGrid1->item(z, TEbenenmanager::massstab)->text(), QStringLiteral("M 1:200"));
    EXPECT_GE(zeile(m, 2, 3), 1);

    // A new sub-layer in the active layer, typed name.
    {
        // The first dialog has already set the flag; it is cleared so that the 1 expected below
        // can only come from adding the sub-layer.
        speicher.geaendert = 0;
        Formskript formen{bedienen([](QDialog &d) { tippen(d, "Edit1", QStringLiteral("Einbauten")); })};
        m.Button2->click();
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("folieneu")});
    }
    EXPECT_EQ(g.folienamen[folienindex(2, 4)], QStringLiteral("Einbauten"));
    EXPECT_EQ(g.aktivefolie, 4);
    // The new sub-layer must be active both globally and in its layer's own memory; otherwise
    // switching layers and back would return to another one.
    EXPECT_EQ(g.planteilfolie[2], 4);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_GE(zeile(m, 2, 4), 1);
}

TEST_F(Ebenenmanager, ZeichnungsmassstabUndLeererNameGebenVorgaben)
{
    // The expectations inside the lambda run while the dialog is open, before OK, and so check
    // what it offers by itself.
    Formskript formen{bedienen([](QDialog &d) {
        auto &p = dynamic_cast<Tplanteilneu &>(d);
        // At 1:50 the dialog shows "Maßstab 1:50" chosen and disabled.
        EXPECT_TRUE(p.massstabknoepfe[4]->isChecked());
        EXPECT_FALSE(p.massstabknoepfe[4]->isEnabled());
        EXPECT_TRUE(p.CheckBox1->isChecked());
        EXPECT_EQ(p.Edit1->text(), QStringLiteral("Ebene 2"));
        // Clearing the proposed name and pressing OK is not refused; the layer gets the proposal
        // "Ebene 2" after all.
        tippen(d, "Edit1", QString());
    })};
    EXPECT_TRUE(neueebeneanlegen());
    EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Ebene 2"));
    // A layer that uses the drawing's scale stores 0.0, not a copy of the current 50. The unit is
    // treated alike, with 0.
    EXPECT_EQ(global.planteilmassstab[2], 0.0);
    EXPECT_EQ(global.planteileinheit[2], 0);
}

TEST_F(Ebenenmanager, AbbrechenUndAbgewieseneNamenLegenNichtsAn)
{
    // Gives the last case a name to collide with. It also occupies slot 2, so the first free
    // sub-layer slot, checked below, is 3.
    global.folienamen[folienindex(1, 2)] = QStringLiteral("Schnitt");
    const QString ebene1 = global.planteilnamen[1];
    // The taken names are entered in another case, "schnitt" against "Schnitt" and the layer's
    // name in capitals, because the comparison has to ignore case.
    const struct
    {
        const char *fall;
        bool unterebene;
        QString name;
        const char *knopf;
        const char *meldung; // part of the message; null: none
    } faelle[] = {
        {"Abbrechen Ebene", false, QStringLiteral("Neu"), "Button2", nullptr},
        {"Name der Ebene vergeben", false, ebene1.toUpper(), "Button1", "bereits eine Ebene"},
        {"Abbrechen Unterebene", true, QStringLiteral("Neu"), "Button2", nullptr},
        {"Name der Unterebene vergeben", true, QStringLiteral("schnitt"), "Button1", "bereits eine Unterebene"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // Created anew for each case, so the message count belongs to that case alone.
        Meldungsskript meldungen;
        const QString name = f.name;
        // In the refused cases Button1 leaves the dialog open and bedienen then cancels it, so
        // both kinds of case end with false and unchanged tables. Only the message tells them
        // apart.
        Formskript formen{bedienen([name](QDialog &d) { tippen(d, "Edit1", name); }, f.knopf)};
        const bool angelegt = f.unterebene ? neueunterebeneanlegen() : neueebeneanlegen();
        EXPECT_FALSE(angelegt);
        EXPECT_EQ(formen.formen().size(), 1);
        EXPECT_TRUE(global.planteilnamen[2].isEmpty());
        EXPECT_TRUE(global.folienamen[folienindex(1, 3)].isEmpty());
        EXPECT_EQ(global.aktiverplanteil, 1);
        EXPECT_EQ(global.aktivefolie, 1);
        if (!f.meldung) {
            EXPECT_TRUE(meldungen.meldungen().empty());
            continue;
        }
        // The fatal check protects the access to the first message below.
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QString::fromUtf8(f.meldung)))
            << meldungen.meldungen()[0].text.toStdString();
    }
}

TEST_F(Ebenenmanager, EigenschaftenZeigenDieGespeichertenEinstellungen)
{
    global.planteileinheit[1] = 3 + 32 + 128;
    global.planteilmassstab[1] = 100.0;
    Formskript formen{bedienen([](QDialog &d) {
        auto &p = dynamic_cast<Tplanteilneu &>(d);
        EXPECT_FALSE(p.CheckBox10->isChecked());
        EXPECT_EQ(p.einheiten->checkedId(), 2);
        EXPECT_EQ(p.nachkommastellen->checkedId(), 2);
        EXPECT_TRUE(p.CheckBox11->isChecked());
        // The scale buttons are held by index: 6 is 1:100 here, and 4 was 1:50 in the test of the
        // defaults.
        EXPECT_TRUE(p.massstabknoepfe[6]->isChecked()); // 1:100
        // isVisibleTo asks whether the box itself was hidden within the dialog, independently of
        // whether the dialog is on screen.
        EXPECT_FALSE(p.GroupBox3->isVisibleTo(&d));
        klicken(d, "CheckBox8"); // protect
    })};
    EXPECT_TRUE(ebeneneigenschaftenbearbeiten());
    // Protecting the layer must leave the other settings as they were: 163 and 100.0 pass through
    // the dialog unchanged.
    EXPECT_EQ(global.planteileinheit[1], 163);
    EXPECT_EQ(global.planteilmassstab[1], 100.0);
    EXPECT_EQ(global.planteilgeschuetzt[1], 1);
}

TEST_F(Ebenenmanager, MassstabwechselSkaliertDieObjekteDerEbene)
{
    // With the origin at zero the expected coordinates are plain multiples of the old ones.
    global.nullpunktx = global.nullpunkty = 0.0;
    global.planteilmassstab[1] = 100.0;
    const int32_t linie = Zeichnungsbau::linie({10, 20}, {30, 20});
    // The layer has a scale of its own, 100, so the scale buttons are already enabled and no check
    // box needs clearing first. Going from 1:100 to 1:50 doubles the drawn size, 100 / 50 = 2: x
    // runs from 20 to 60 instead of 10 to 30, and y moves from 20 to 40.
    Formskript formen{bedienen([](QDialog &d) { klicken(d, "RadioButton2"); })}; // 1:50
    EXPECT_TRUE(ebeneneigenschaftenbearbeiten());
    EXPECT_EQ(global.planteilmassstab[1], 50.0);
    const Strecke s = Zeichnungsbau::strecke(linie);
    EXPECT_DOUBLE_EQ(s.a.x, 20.0);
    EXPECT_DOUBLE_EQ(s.b.x, 60.0);
    EXPECT_DOUBLE_EQ(s.a.y, 40.0);
}

TEST_F(Ebenenmanager, SichtbarkeitsklickAendertTabelleUndBild)
{
    // Zoom 1 and origin 0 make drawing coordinates equal to pixels, so the line from (20, 40) to
    // (200, 40) covers the probed pixel (100, 40).
    global.zoomfaktor = 1.0;
    speicher.ursprungx = speicher.ursprungy = 0;
    ohnezeichenhilfen();
    zweiteebene();
    // In mode 2 a layer that is not active is shown or hidden by its own flag; the mode-0 part at
    // the end shows the contrast.
    global.planteilmodus = 2;
    global.planteilsichtbar[2] = 1;
    TEbenenmanager &m = zeigen();
    fenster->ansicht().Figurzeichnen();
    // The lambda reads the picture afresh at each call. Only the first drawing is requested
    // explicitly; after that the clicks themselves have to bring the canvas up to date.
    const auto pixel = [&] { return QColor(fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(100, 40)); };
    EXPECT_NE(pixel(), QColor(Qt::white));

    const int z = zeile(m, 2, 0);
    EXPECT_EQ(m.glyphe(z, TEbenenmanager::sichtbarkeit), TEbenenmanager::gewaehltsichtbar);
    zelleklicken(m, z, TEbenenmanager::sichtbarkeit);
    EXPECT_EQ(global.planteilsichtbar[2], 0);
    EXPECT_EQ(m.glyphe(zeile(m, 2, 0), TEbenenmanager::sichtbarkeit), TEbenenmanager::gewaehltverborgen);
    EXPECT_EQ(pixel(), QColor(Qt::white));
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::sichtbarkeit);
    EXPECT_EQ(global.planteilsichtbar[2], 1);
    EXPECT_NE(pixel(), QColor(Qt::white));

    // In mode 0 a click on a layer that is not active does nothing.
    m.SpeedButton1->click();
    EXPECT_EQ(global.planteilmodus, 0);
    // The line disappears although the layer's flag is still 1: in mode 0 the mode hides an
    // inactive layer. The click below must leave that flag alone, and the cell shows a glyph of
    // its own for this state.
    EXPECT_EQ(pixel(), QColor(Qt::white));
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::sichtbarkeit);
    EXPECT_EQ(global.planteilsichtbar[2], 1);
    EXPECT_EQ(m.glyphe(zeile(m, 2, 0), TEbenenmanager::sichtbarkeit), TEbenenmanager::modusverborgen);
}

TEST_F(Ebenenmanager, SchutzklickUndUnterebenenEinerGeschuetztenEbene)
{
    zweiteebene();
    TEbenenmanager &m = zeigen();
    // Sub-layer 2 is protected by its own flag first, then the whole layer. Sub-layer 1, whose
    // flag stays 0, thereby shows the inherited state, a different glyph from its own protection.
    zelleklicken(m, zeile(m, 2, 2), TEbenenmanager::schutz);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(2, 2)], 1);
    EXPECT_EQ(m.glyphe(zeile(m, 2, 2), TEbenenmanager::schutz), TEbenenmanager::geschuetzt);
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::schutz);
    EXPECT_EQ(global.planteilgeschuetzt[2], 1);
    EXPECT_EQ(m.glyphe(zeile(m, 2, 1), TEbenenmanager::schutz), TEbenenmanager::ebenegeschuetzt);
    // A sub-layer of a protected layer keeps its flag.
    zelleklicken(m, zeile(m, 2, 1), TEbenenmanager::schutz);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(2, 1)], 0);
    // Layer 1 has one sub-layer only: no sub-layer rows, no expand glyph.
    global.folienamen[folienindex(1, 2)].clear();
    // The name was cleared directly in the table, so the manager has to read its data again before
    // the grid can be checked.
    m.lesedaten();
    EXPECT_EQ(zeile(m, 1, 1), -1);
    EXPECT_EQ(m.glyphe(zeile(m, 1, 0), TEbenenmanager::klappe), TEbenenmanager::keine);
    // Collapsing hides the sub-layer rows and is kept in the table.
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::klappe);
    EXPECT_EQ(global.planteilzugeklappt[2], 1);
    EXPECT_EQ(zeile(m, 2, 1), -1);
}

TEST_F(Ebenenmanager, EbeneNachUntenTauschtUndMarkiertGeaendert)
{
    const int32_t linie = zweiteebene();
    TEbenenmanager &m = zeigen();
    // Moving down exchanges slots 1 and 2. "OG" arrives in slot 1, the active layer is followed to
    // slot 2, and the objects are renumbered with their layers: the line drawn on layer 2 now
    // reports layer 1.
    m.SpeedButton11->click();
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("OG"));
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(planteillesen(linie), 1);
    EXPECT_EQ(m.StringGrid1->item(zeile(m, 2, 0), TEbenenmanager::aktiv)->text(), QStringLiteral("X"));
    // The last layer cannot move further down.
    speicher.geaendert = 0;
    // Layer 2 is now the last one in use, so the same button must neither move anything nor mark
    // the drawing as changed.
    m.SpeedButton11->click();
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(global.aktiverplanteil, 2);
}

TEST_F(Ebenenmanager, OeffnetAnGespeicherterPlatzierung)
{
    TEbenenmanager &m = zeigen();
    m.setGeometry(120, 90, 520, 410);
    m.Button4Click(); // reduced mode
    EXPECT_TRUE(m.reduziert());
    // Taken after the switch to reduced mode, since that may change the size; this is the geometry
    // that closing has to store.
    const QRect gespeichert = m.geometry();
    m.close();
    EXPECT_FALSE(m.isVisible());
    // The hidden window is given another caption and geometry, so the checks below can only hold
    // if opening restores the stored placement.
    m.Button4->setText(QStringLiteral("<"));
    m.setGeometry(0, 0, 300, 300);
    zeigen();
    EXPECT_EQ(m.geometry(), gespeichert);
    EXPECT_TRUE(m.reduziert());
}

TEST_F(Ebenenmanager, UnbrauchbarePlatzierungGibtDieVorgabe)
{
    const QString sektion = registrierungssektion(QStringLiteral("Ebenenmanager"));
    // The entries must be written before the manager is shown, because showing reads them. None of
    // the texts is a whole number, "1,5" included, so each must give way to its default.
    eintragen(registrierungspfad(), sektion, QStringLiteral("Left"), QStringLiteral("abc"));
    eintragen(registrierungspfad(), sektion, QStringLiteral("Top"), QStringLiteral("1,5"));
    eintragen(registrierungspfad(), sektion, QStringLiteral("Width"), QStringLiteral("x"));
    eintragen(registrierungspfad(), sektion, QStringLiteral("Modus"), QStringLiteral("??"));
    TEbenenmanager &m = zeigen();
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    const QRect vorgabe = TEbenenmanager::vorgabeplatzierung(schirm.width(), schirm.height());
    EXPECT_EQ(m.geometry().x(), vorgabe.x());
    EXPECT_EQ(m.geometry().y(), vorgabe.y());
    EXPECT_EQ(m.geometry().width(), 450);
    EXPECT_FALSE(m.reduziert());
    // Bad placement entries must not keep the grid from being filled.
    EXPECT_GE(zeile(m, 1, 0), 1);
}

TEST_F(Ebenenmanager, UnterebenenmodusUndAllesSichtbar)
{
    zweiteebene();
    TEbenenmanager &m = zeigen();
    // Column 3 of a layer row runs through the sub-layer modes and back.
    const uint8_t vorher = global.planteilanzeige[2];
    for (int i = 0; i < 3; ++i)
        zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::unterebene);
    EXPECT_EQ(global.planteilanzeige[2], vorher);
    EXPECT_EQ(m.glyphe(zeile(m, 2, 0), TEbenenmanager::unterebene), TEbenenmanager::anzeige0 + vorher);

    // With everything shown every visibility cell shows "shown" and a click
    // changes nothing.
    m.SpeedButton3->click();
    m.SpeedButton4->click();
    EXPECT_EQ(global.allessichtbar, 1);
    for (int z = 1; z < m.StringGrid1->rowCount(); ++z)
        EXPECT_EQ(m.glyphe(z, TEbenenmanager::sichtbarkeit), TEbenenmanager::sichtbar) << z;
    // Showing everything overrides the layer's own flag without overwriting it, so the stored
    // value is compared before and after the click.
    const uint8_t sichtbar = global.planteilsichtbar[2];
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::sichtbarkeit);
    EXPECT_EQ(global.planteilsichtbar[2], sichtbar);
}

TEST_F(Ebenenmanager, AktivierenUndUnterebeneVerschiebenAmEnde)
{
    zweiteebene();
    TEbenenmanager &m = zeigen();
    // A click on the name of another layer activates it.
    zelleklicken(m, zeile(m, 2, 0), TEbenenmanager::bezeichnung);
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(global.aktivefolie, 1);
    // A click on a sub-layer name makes it the layer's active sub-layer.
    zelleklicken(m, zeile(m, 2, 2), TEbenenmanager::bezeichnung);
    EXPECT_EQ(global.aktivefolie, 2);
    EXPECT_EQ(global.planteilfolie[2], 2);
    // The last sub-layer cannot move further down; moving it up exchanges.
    speicher.geaendert = 0;
    // Slot 3 has no name, so sub-layer 2 is the last one and the move down must leave names and
    // change flag untouched.
    m.SpeedButton13->click();
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(global.folienamen[folienindex(2, 2)], QStringLiteral("OG-2"));
    // Moving up exchanges slots 2 and 1, and the active sub-layer goes along: "OG-2" is now number
    // 1 and still active.
    m.SpeedButton12->click();
    EXPECT_EQ(global.folienamen[folienindex(2, 1)], QStringLiteral("OG-2"));
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(speicher.geaendert, 1);
}

TEST_F(Ebenenmanager, SchmalesFensterKuerztDieKoepfe)
{
    TEbenenmanager &m = zeigen();
    // The headings depend on the window's width, so a known width is set before the full texts are
    // checked.
    m.resize(600, 400);
    EXPECT_EQ(m.StringGrid1->item(0, TEbenenmanager::sichtbarkeit)->text(), QStringLiteral("sichtbar"));
    EXPECT_EQ(m.StringGrid1->columnWidth(TEbenenmanager::sichtbarkeit), 56);
    m.Button4Click(); // reduced: narrow
    EXPECT_TRUE(m.reduziert());
    EXPECT_EQ(m.StringGrid1->item(0, TEbenenmanager::sichtbarkeit)->text(), QStringLiteral("si."));
    EXPECT_EQ(m.StringGrid1->columnWidth(TEbenenmanager::massstab), 0);
    m.Button4Click();
    EXPECT_FALSE(m.reduziert());
    // Leaving reduced mode is followed by an explicit resize, so the full heading is checked at
    // the same width as at the start.
    m.resize(600, 400);
    EXPECT_EQ(m.StringGrid1->item(0, TEbenenmanager::schutz)->text(), QString::fromUtf8("geschützt"));
}

TEST_F(Ebenenmanager, ProgrammendeSchreibtDiePlatzierungDesGezeigtenManagers)
{
    const QString sektion = registrierungssektion(QStringLiteral("Ebenenmanager"));
    // Never shown: the stored placement stays.
    eintragen(registrierungspfad(), sektion, QStringLiteral("Left"), QStringLiteral("77"));
    // Calls the main window's close handler directly, which stands for the program's end without
    // ending the test run.
    fenster->FormClose();
    {
        // A new reader is opened on the file, so the check sees what is really stored.
        const IniDatei ini(registrierungspfad());
        EXPECT_EQ(ini.textlesen(sektion, QStringLiteral("Left"), QString()), QStringLiteral("77"));
    }
    TEbenenmanager &m = zeigen();
    // The window is moved while it stays open. Its placement must therefore be written by the main
    // window's close handler, not by closing the manager.
    m.move(130, 60);
    const QRect g = m.geometry();
    fenster->FormClose();
    const TFensterplatzierung p = managerplatzierunglesen(QStringLiteral("Ebenenmanager"), {});
    EXPECT_EQ(p.links, g.x());
    EXPECT_EQ(p.oben, g.y());
    EXPECT_EQ(p.breite, g.width());
    EXPECT_TRUE(p.sichtbar);
}

TEST_F(Ebenenmanager, MassstabOhneZahlLegtNichtsAn)
{
    Meldungsskript meldungen;
    Formskript formen{bedienen([](QDialog &d) {
        auto &p = dynamic_cast<Tplanteilneu &>(d);
        // Both clicks are needed before the free field can be used: the first releases the scale
        // buttons, the second picks the free scale.
        klicken(d, "CheckBox1");    // off "Zeichnungsmaßstab"
        klicken(d, "RadioButton4"); // "beliebiger Maßstab"
        EXPECT_TRUE(p.edit2->isEnabled());
        // Sets the text directly, without key events, so letters reach the field whatever it does
        // with typed keys. OK must then refuse them with one message, and bedienen cancels the
        // dialog.
        p.edit2->setText(QStringLiteral("abc"));
    })};
    EXPECT_FALSE(neueebeneanlegen());
    EXPECT_TRUE(global.planteilnamen[2].isEmpty());
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
}

TEST_F(Ebenenmanager, UnterebeneBearbeitenLeererNameUndSchutz)
{
    const int32_t linie = Zeichnungsbau::linie({10, 20}, {30, 20});
    // The line lies on the sub-layer that is about to be protected. It is selected so that the
    // loss of the selection can be seen at the end.
    waehlen({linie});
    const QString alt = global.folienamen[folienindex(1, 1)];
    Formskript formen{bedienen([alt](QDialog &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), alt);
        tippen(d, "Edit1", QString());
        klicken(d, "CheckBox1"); // protect
    })};
    EXPECT_TRUE(unterebeneneigenschaftenbearbeiten());
    // Editing opens a form with the name "folieneu1", whereas creating a sub-layer opened
    // "folieneu".
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("folieneu1")});
    // When an existing sub-layer is edited, an empty name keeps the old one instead of giving a
    // numbered default.
    EXPECT_EQ(global.folienamen[folienindex(1, 1)], alt);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(1, 1)], 1);
    // Protecting drops the selection.
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(speicher.geaendert, 1);
}

// The label follows the drawing's scale at the main window's command-state
// refresh, whoever changed the scale (the drawing options, a loaded plan).
TEST_F(Ebenenmanager, ZeichnungsmassstabImEtikett)
{
    TEbenenmanager &m = zeigen();
    EXPECT_EQ(m.Label3->text(), QStringLiteral("M 1:50"));
    global.massstab = 100.0;
    // The refresh handler is called directly, so the test need not wait for the timer.
    fenster->Timer6Timer();
    EXPECT_EQ(m.Label3->text(), QStringLiteral("M 1:100"));
    // A fractional scale is written with a decimal comma, while whole scales such as 50 and 100
    // appear without decimals.
    global.massstab = 12.5;
    fenster->Timer6Timer();
    EXPECT_EQ(m.Label3->text(), QStringLiteral("M 1:12,5"));
    // A hidden manager is left alone until it is shown, which reads it anew.
    m.hide();
    global.massstab = 200.0;
    fenster->Timer6Timer();
    EXPECT_EQ(m.Label3->text(), QStringLiteral("M 1:12,5"));
}

} // namespace ebenenmanager_test
