// Memory running out in a command on the real main window, stood in for by
// the store's allocation limit: the duplicate of a large selection and the
// undo snapshot of an alignment are taken back with a German message, the
// drawing, its selection and its history stay as they were, and the program
// goes on; a handler without a frame of its own is caught by the application
// object the same way.
#include <QAction>
#include <QTest>
#include <QTimer>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/recordpool.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "startumgebung.h"

namespace speichermangel_test {

const QString mangel = QStringLiteral("Der Arbeitsspeicher reicht für diesen Befehl nicht aus.\r"
                                      "Der Befehl wurde rückgängig gemacht, die Zeichnung ist unverändert.");

// While it lives, the store may take no more than the given bytes.
class Zuteilungsgrenze
{
public:
    explicit Zuteilungsgrenze(int64_t bytes) { zuteilungsgrenze = bytes; }
    ~Zuteilungsgrenze() { zuteilungsgrenze = -1; }
    Zuteilungsgrenze(const Zuteilungsgrenze &) = delete;
    Zuteilungsgrenze &operator=(const Zuteilungsgrenze &) = delete;
};

// What the store holds beside the live drawing: every stored entry, the
// line records in use, the history and the selection.
struct Speicherbild
{
    std::vector<std::string> zeichnung;
    int32_t eintraggesamt;
    std::size_t linienrecords;
    int8_t undoschritt, undomaximum;
    uint8_t geaendert;
    std::vector<uint8_t> markiert;

    static Speicherbild nehmen()
    {
        Speicherbild b{Zeichnungsbau::zeichnung(), speicher.eintraggesamt, recordpool<tliniendaten>().belegt(),
                       speicher.undoschritt, speicher.undomaximum, speicher.geaendert, {}};
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            b.markiert.push_back(speicher.objektmarkiert[i]);
        return b;
    }
    bool operator==(const Speicherbild &) const = default;
};

class Speichermangel : public Gemeinsamesfenster
{
protected:
    static constexpr int anzahl = 20000;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        // Lines of different lengths and left ends, drawn in one step,
        // all selected; the drawing counts as saved.
        undoschrittanlegen();
        for (int i = 0; i < anzahl; ++i)
            Zeichnungsbau::linie({double(i % 97), double(i)}, {200.0 + i % 13, double(i)});
        speicher.geaendert = 0;
        allesauswaehlen();
        auswahlauswerten();
    }
};

TEST_F(Speichermangel, BefehlOhneSpeicherWirdZurueckgenommenUndDieZeichnungLebtWeiter)
{
    const struct
    {
        const char *fall;
        std::function<void(TFenster &)> befehl;
    } faelle[] = {
        {"Strg+D", [](TFenster &f) { QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier); }},
        {"Duplizieren im Menü", [](TFenster &f) { f.befehl(QStringLiteral("Duplizieren1"))->trigger(); }},
        {"Ausrichten links (Undokopie)", [](TFenster &f) { f.befehl(QStringLiteral("Links1"))->trigger(); }},
        // A handler without a frame of its own: the application object takes it.
        {"Zeitgeber",
         [](TFenster &) {
             QTimer::singleShot(0, [] {
                 undoschrittanlegen();
                 auswahlduplizieren();
             });
             QTest::qWait(20);
         }},
    };
    QApplication::setActiveWindow(fenster.get());
    fenster->Timer6Timer();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        for (const char *name : {"Duplizieren1", "Links1"})
            fenster->befehl(QString::fromLatin1(name))->setEnabled(true);
        const Speicherbild vorher = Speicherbild::nehmen();
        // Every new block of the record pool and every growth of the store
        // fails: at the latest when the line table is full, some thousand
        // copies into the command.
        ASSERT_GT(speicher.linienkapazitaet - speicher.eintraggesamt, 1000);
        ASSERT_LT(speicher.linienkapazitaet - speicher.eintraggesamt, anzahl);
        QStringList meldungen;
        {
            Meldungsskript skript;
            const Zuteilungsgrenze grenze(0);
            f.befehl(*fenster);
            meldungen = skript.texte();
        }
        EXPECT_EQ(meldungen, QStringList{mangel});
        EXPECT_TRUE(Speicherbild::nehmen() == vorher);
        EXPECT_TRUE(fenster->isVisible());
        EXPECT_EQ(speicher.notsicherungerfolgt, 0);
    }

    // With the memory back the same command works, and undo takes it back.
    Meldungsskript skript;
    fenster->befehl(QStringLiteral("Duplizieren1"))->trigger();
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 2u * anzahl);
    fenster->befehl(QStringLiteral("Undo1"))->setEnabled(true);
    fenster->befehl(QStringLiteral("Undo1"))->trigger();
    EXPECT_EQ(Zeichnungsbau::zeichnung().size(), std::size_t(anzahl));
    EXPECT_TRUE(skript.texte().isEmpty());
}

} // namespace speichermangel_test
