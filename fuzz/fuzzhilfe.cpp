#include "fuzzhilfe.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>
#include <utility>

#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "render/schraffurraster.h"

namespace {

// Never destroyed: the run ends with exit() from libFuzzer, and Qt's
// application object must not be torn down by the exit handlers.
QApplication *anwendung = nullptr;
int qtargc = 1;
char qtname[] = "zeravin-fuzz";
char *qtargv[] = {qtname, nullptr};
std::unique_ptr<QTemporaryDir> temporaer;
// Messages are recorded, never shown; questions take their first button.
std::unique_ptr<Meldungsskript> skript;

// The store's per-entry arrays and record tables at their first capacity, as
// systemkerninitialisieren() leaves them. Freeing them and growing them again
// (some two million elements, each written under the fuzzer's coverage) cost
// most of an input; they are kept from one input to the next and brought back
// to that state instead: the record slots emptied, the arrays given the
// contents of a model store set up in full once, everything else of the
// store reset as before. A store that grew beyond its first capacity is set
// up in full again.
class Speichervorrat
{
public:
    // After systemkerninitialisieren(): that store becomes the model, and
    // the store is set up once more for the input.
    void merken()
    {
        muster_ = std::make_unique<TObjektspeicher>();
        std::swap(*muster_, speicher);
        systemkerninitialisieren();
        halter_ = std::make_unique<TObjektspeicher>();
    }

    bool gemerkt() const { return bool(muster_); }

    // Whether the store can be brought back without a full set-up.
    bool nutzbar() const { return muster_ && kapazitaeten(speicher) == kapazitaeten(*muster_); }

    // Takes the arrays and tables out of the store (which is then reset
    // without them), the records left in them freed.
    void herausnehmen()
    {
        slotsleeren(speicher.linienliste);
        slotsleeren(speicher.bogenliste);
        slotsleeren(speicher.bezierliste);
        slotsleeren(speicher.polygonliste);
        slotsleeren(speicher.messliste);
        slotsleeren(speicher.gruppenliste);
        slotsleeren(speicher.bildliste);
        slotsleeren(speicher.textliste);
        slotsleeren(speicher.metafileliste);
        tauschen(speicher, *halter_);
    }

    // Puts them back into the reset store with the model's contents and
    // capacities, and does the rest of systemkerninitialisieren().
    void zuruecklegen()
    {
        raumindexverwerfen();
        tauschen(speicher, *halter_);
        TObjektspeicher &s = speicher;
        const TObjektspeicher &m = *muster_;
        // Copied over the kept memory (same sizes): no allocation.
        inhaltkopieren(s.objekttyp.schreiben(), m.objekttyp.data(), m.objekttyp.obergrenze());
        inhaltkopieren(s.objektindex.schreiben(), m.objektindex.data(), m.objektindex.obergrenze());
        inhaltkopieren(s.objektmarkiert.schreiben(), m.objektmarkiert.data(), m.objektmarkiert.obergrenze());
        inhaltkopieren(s.objektschritt.schreiben(), m.objektschritt.data(), m.objektschritt.obergrenze());
        inhaltkopieren(s.objektaltschritt, m.objektaltschritt.data(), m.objektaltschritt.obergrenze());
        inhaltkopieren(s.objektfixiert, m.objektfixiert.data(), m.objektfixiert.obergrenze());
        inhaltkopieren(s.objektmerker, m.objektmerker.data(), m.objektmerker.obergrenze());
        inhaltkopieren(s.objektmarke, m.objektmarke.data(), m.objektmarke.obergrenze());
        inhaltkopieren(s.objektgezeichnet, m.objektgezeichnet.data(), m.objektgezeichnet.obergrenze());
        inhaltkopieren(s.objektfangkandidat, m.objektfangkandidat.data(), m.objektfangkandidat.obergrenze());
        inhaltkopieren(s.objektfangfenster, m.objektfangfenster.data(), m.objektfangfenster.obergrenze());
        inhaltkopieren(s.objektsicherung, m.objektsicherung.data(), m.objektsicherung.obergrenze());
        s.eintragkapazitaet = m.eintragkapazitaet;
        for (int art = 0; art < recordartanzahl; ++art)
            recordkapazitaet(Recordart(art)) = kapazitaeten(m)[std::size_t(art) + 1];
        // The counters are those of the fresh store, and pens 101..199 those
        // of the fresh program state (width 0).
        ansichtenloeschen();
    }

    // The store brought back equals the model in every member.
    bool wiedermuster() const { return !muster_ || speicher == *muster_; }

private:
    static_assert(recordartanzahl == 9, "every record table is kept below");
    using Kapazitaeten = std::array<int32_t, recordartanzahl + 1>;

    static Kapazitaeten kapazitaeten(const TObjektspeicher &s)
    {
        return {s.eintragkapazitaet, s.linienkapazitaet,  s.bogenkapazitaet, s.bezierkapazitaet,
                s.polygonkapazitaet, s.messkapazitaet,    s.gruppenkapazitaet, s.bildkapazitaet,
                s.textkapazitaet,    s.metafilekapazitaet};
    }
    static void tauschen(TObjektspeicher &a, TObjektspeicher &b)
    {
        using std::swap;
        swap(a.objekttyp, b.objekttyp);
        swap(a.objektindex, b.objektindex);
        swap(a.objektmarkiert, b.objektmarkiert);
        swap(a.objektschritt, b.objektschritt);
        swap(a.objektaltschritt, b.objektaltschritt);
        swap(a.objektfixiert, b.objektfixiert);
        swap(a.objektmerker, b.objektmerker);
        swap(a.objektmarke, b.objektmarke);
        swap(a.objektgezeichnet, b.objektgezeichnet);
        swap(a.objektfangkandidat, b.objektfangkandidat);
        swap(a.objektfangfenster, b.objektfangfenster);
        swap(a.objektsicherung, b.objektsicherung);
        swap(a.linienliste, b.linienliste);
        swap(a.bogenliste, b.bogenliste);
        swap(a.bezierliste, b.bezierliste);
        swap(a.polygonliste, b.polygonliste);
        swap(a.messliste, b.messliste);
        swap(a.gruppenliste, b.gruppenliste);
        swap(a.bildliste, b.bildliste);
        swap(a.textliste, b.textliste);
        swap(a.metafileliste, b.metafileliste);
    }
    // The walks below go over every slot of the frame's own memory, not of
    // the program: outside the fuzzer's coverage and the address checks,
    // which would cost more than the walks.
    // The model's contents over an array of the same size.
    // Copied in pieces of a fixed size, which become loads and stores: one
    // call of the library copy would go through its checks of the range.
    template <class T>
    __attribute__((no_sanitize("coverage", "address"), no_builtin("memcpy", "memmove"))) static void
    inhaltkopieren(Feldliste<T> &ziel, const T *muster, long long musterobergrenze)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (ziel.obergrenze() != musterobergrenze)
            fuzzhilfe::fehler("Feld des Speichers mit anderer Größe als im Muster");
        auto *nach = reinterpret_cast<unsigned char *>(ziel.data());
        const auto *von = reinterpret_cast<const unsigned char *>(muster);
        const std::size_t laenge = sizeof(T) * std::size_t(musterobergrenze + 1);
        constexpr std::size_t stueck = 64;
        std::size_t i = 0;
        for (; i + stueck <= laenge; i += stueck)
            __builtin_memcpy(nach + i, von + i, stueck);
        for (; i < laenge; ++i)
            nach[i] = von[i];
    }
    // Frees every record left in a table. The slots are looked at as the
    // pointers they hold: a call into the checked code per slot (which a
    // function outside the checks does not inline) would cost most of it.
    template <class R>
    __attribute__((no_sanitize("coverage", "address"))) static void slotsleeren(Feldliste<std::unique_ptr<R>> &liste)
    {
        static_assert(sizeof(std::unique_ptr<R>) == sizeof(uintptr_t));
        std::unique_ptr<R> *slot = liste.data();
        const long long n = liste.obergrenze() + 1;
        // Eight slots at a time: most are empty.
        constexpr long long block = 8;
        for (long long anfang = 0; anfang < n; anfang += block) {
            const long long ende = std::min(n, anfang + block);
            // Copies of a fixed size become loads (a call would go through
            // the checked library copy).
            uintptr_t wort[block] = {};
            if (ende - anfang == block)
                std::memcpy(wort, static_cast<const void *>(slot + anfang), sizeof wort);
            else
                for (long long i = anfang; i < ende; ++i)
                    std::memcpy(&wort[i - anfang], static_cast<const void *>(slot + i), sizeof(uintptr_t));
            uintptr_t belegt = 0;
            for (const uintptr_t w : wort)
                belegt |= w;
            if (belegt == 0)
                continue;
            for (long long i = anfang; i < ende; ++i)
                if (wort[i - anfang] != 0)
                    belegtenslotleeren(slot[i]);
        }
    }
    template <class R> static void belegtenslotleeren(std::unique_ptr<R> &slot) { slot.reset(); }

    std::unique_ptr<TObjektspeicher> muster_; // the store as set up in full
    std::unique_ptr<TObjektspeicher> halter_; // holds the arrays while the store is reset
};

Speichervorrat *vorrat = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    anwendung = new QApplication(qtargc, qtargv);
    // In memory where the system offers it: the savers sync their files to
    // disk, which would otherwise cost most of a run.
    const QString speicherordner = QStringLiteral("/dev/shm");
    if (QFileInfo(speicherordner).isDir() && QFileInfo(speicherordner).isWritable())
        temporaer = std::make_unique<QTemporaryDir>(speicherordner + QStringLiteral("/zeravin-fuzz-XXXXXX"));
    else
        temporaer = std::make_unique<QTemporaryDir>();
    if (!temporaer->isValid())
        fuzzhilfe::fehler("kein temporärer Ordner");
    skript = std::make_unique<Meldungsskript>();
    // A hatched figure of a few bytes can spell out hundreds of thousands of
    // lines in an exchange writer, legitimately but at seconds per input; a
    // lower bound keeps every path (the bound's own included) and the speed.
    schraffurstueckgrenze = 2000;
    // The emergency save of a failed integrity check writes nothing here: the
    // registry's default writer stays.
    std::atexit([] {
        skript.reset();
        temporaer.reset();
    });
    return 0;
}

namespace fuzzhilfe {

QString ordner()
{
    return temporaer->path();
}

QString dateischreiben(const QString &name, const uint8_t *daten, size_t groesse)
{
    const QString pfad = QDir(ordner()).filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fehler("Eingabedatei nicht schreibbar");
    datei.write(reinterpret_cast<const char *>(daten), qint64(groesse));
    return pfad;
}

void zustandleeren()
{
    programmzustandzuruecksetzen();
    plaeintragschreibtest = nullptr;
}

void neuezeichnung()
{
    if (!vorrat)
        vorrat = new Speichervorrat; // lives to the end of the run, as the store does
    const bool behalten = vorrat->nutzbar();
    if (behalten)
        vorrat->herausnehmen();
    zustandleeren();
    // The start-up's values (as the main window sets them without settings),
    // then layer 1 with sub-layer 1 as the place for what is read.
    projektdatentabelle.init();
    hauptfensterstartwerte();
    if (behalten) {
        vorrat->zuruecklegen();
        // The replay of the tests proves with every input that the store came
        // back as the full set-up leaves it; under the fuzzer every 1024th
        // input does.
        static uint64_t eingaben = 0;
#ifdef ZERAVIN_FUZZLAUF
        const bool pruefen = ++eingaben % 1024 == 0;
#else
        const bool pruefen = true;
        ++eingaben;
#endif
        if (pruefen && !vorrat->wiedermuster())
            fehler("Speicher nach dem Zurücksetzen anders als nach dem Einrichten");
    } else {
        // A store that grew is set up in full once more; its capacities then
        // match the model again, which is kept.
        systemkerninitialisieren();
        if (!vorrat->gemerkt())
            vorrat->merken();
    }
    zeichnungsvorgabenpruefen();
    undoschrittanlegen();
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    // Embedded hatch and symbol-information files land in a sub-folder of the
    // private folder, emptied before each input so that names do not pile up.
    QDir eingebettet(QDir(ordner()).filePath(QStringLiteral("eingebettet")));
    if (eingebettet.exists() && !eingebettet.isEmpty())
        eingebettet.removeRecursively();
    eingebettet.mkpath(QStringLiteral("."));
    const QString mitstrich = eingebettet.absolutePath() + QLatin1Char('/');
    global.schraffurstandardpfad = mitstrich;
    global.schraffurzeichnungspfad = mitstrich;
    global.symbolinfopfad = mitstrich;
}

QByteArray zustandsabdruck()
{
    QByteArray a;
    QDataStream d(&a, QIODevice::WriteOnly);
    const TObjektspeicher &s = speicher;
    d << s.objektanzahl << s.eintraggesamt << s.undoschritt << s.undomaximum << s.auswahlvorhanden;
    for (int32_t p = 1; p <= s.eintraggesamt && p <= s.eintragkapazitaet; ++p)
        d << s.objekttyp[p] << s.objektschritt[p] << s.objektmarkiert[p];
    const TGlobal &g = global;
    d << g.blattx << g.blatty << g.blattbreite << g.blatthoehe << g.massstab << g.einheit << g.einheitenfaktor
      << g.farbe << g.linienstil << g.stift << g.aktiverplanteil << g.aktivefolie;
    for (int k = 1; k <= 24; ++k)
        d << g.stiftbreiten[k];
    for (int l = 1; l <= planteilmaximum; ++l)
        d << g.planteilnamen[l] << std::as_const(g.folienamen)[folienindex(l, 1)];
    d << massvorgaben.masslinienstift << massvorgaben.hilfslinienstift << massvorgaben.bemassungtexthoehe
      << massvorgaben.bemassungtoleranzhoehe;
    return QCryptographicHash::hash(a, QCryptographicHash::Sha1);
}

void fehler(const char *was)
{
    std::fprintf(stderr, "Fuzz-Prüfung fehlgeschlagen: %s\n", was);
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzzhilfe
