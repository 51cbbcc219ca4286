#include "kernel/bearbeitung/doppelteentfernen.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TDoppelteentfernen doppelteentfernen;
static const Zustandsanmeldung doppelteentfernenanmeldung(doppelteentfernen);

namespace {

enum class Suchart { linien, kreise, polygone, objekte };

// --- Hashing -----------------------------------------------------------------

uint64_t streuen(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

struct Streuwert
{
    uint64_t h = 0x2545f4914f6cdd1dULL;
    void dazu(uint64_t v) { h = streuen(h ^ v) + (h << 1); }
    // -0 and +0 compare equal, so they hash alike.
    void dazu(double v) { dazu(std::bit_cast<uint64_t>(v + 0.0)); }
    void dazu(float v) { dazu(uint64_t(std::bit_cast<uint32_t>(v + 0.0f))); }
    void dazu(const QString &s) { dazu(uint64_t(qHash(s))); }
};

template <class T> struct Schluesselstreuung
{
    size_t operator()(const T &s) const { return size_t(s.streuwert()); }
};

// --- Candidates ------------------------------------------------------------------

bool imsuchbereich(int32_t position)
{
    switch (doppelteentfernen.suchbereich) {
    case 1: return planteillesen(position) == global.aktiverplanteil;
    case 2: return planteillesen(position) == global.aktiverplanteil && folielesen(position) == global.aktivefolie;
    default: return true;
    }
}

// Walks the drawing order from its end down to position 1 and collects the
// positions that pass the test (in descending order), showing the progress
// the walk over the candidates i = objektanzahl .. 2 makes, whenever its
// rounded percentage changes.
template <class Test> std::vector<int32_t> kandidatensammeln(Test istkandidat)
{
    const int32_t n = speicher.objektanzahl;
    std::vector<int32_t> kandidaten;
    int64_t angezeigt = 0;
    for (int32_t i = n; i >= 1; --i) {
        if (i >= 2) {
            const int64_t prozent = runden(double(n - i) / double(n) * 100.0);
            if (prozent != angezeigt) {
                angezeigt = prozent;
                meldewege().fortschritt->fortschrittsetzen(int32_t(prozent));
                meldewege().fortschritt->nachrichtenverarbeiten();
            }
        }
        if (istkandidat(i))
            kandidaten.push_back(i);
    }
    return kandidaten;
}

// Stable bucketing of the candidates by group number: the positions of each
// group stay in descending order. beginn[g] .. beginn[g + 1] - 1 index the
// group's members in the result.
std::vector<int32_t> nachgruppenordnen(const std::vector<int32_t> &gruppe, int32_t gruppenanzahl,
                                       std::vector<int32_t> &beginn)
{
    beginn.assign(size_t(gruppenanzahl) + 1, 0);
    for (const int32_t g : gruppe)
        ++beginn[size_t(g) + 1];
    for (int32_t g = 0; g < gruppenanzahl; ++g)
        beginn[size_t(g) + 1] += beginn[size_t(g)];
    std::vector<int32_t> naechster(beginn.begin(), beginn.end() - 1);
    std::vector<int32_t> ordnung(gruppe.size());
    for (size_t k = 0; k < gruppe.size(); ++k)
        ordnung[size_t(naechster[size_t(gruppe[k])]++)] = int32_t(k);
    return ordnung;
}

// --- Lines ---------------------------------------------------------------------

// What two duplicate lines share: the end points as an unordered pair (the
// smaller point first) and the compared attributes.
struct Linienschluessel
{
    double ax = 0, ay = 0, bx = 0, by = 0;
    uint32_t farbe = 0;
    int16_t linienstil = 0;
    uint8_t stift = 0, folie = 0, planteil = 0;
    bool operator==(const Linienschluessel &) const = default;
    uint64_t streuwert() const
    {
        Streuwert s;
        s.dazu(ax), s.dazu(ay), s.dazu(bx), s.dazu(by);
        s.dazu(uint64_t(farbe) << 32 | uint64_t(uint16_t(linienstil)) << 16 | uint64_t(stift));
        s.dazu(uint64_t(folie) << 8 | planteil);
        return s.h;
    }
};

struct Linienglied
{
    int32_t position;
    uint8_t richtung; // 0: stored as the key's order, 1: reversed
    uint16_t marken;  // start and end mark
};

bool zahl(double v) { return v == v; }

int32_t linienduplikatesuchen()
{
    const bool identisch = doppelteentfernen.nuridentisch == 1;
    // The candidate mark: set for every candidate, cleared elsewhere.
    std::vector<int32_t> kandidaten = kandidatensammeln([](int32_t i) {
        const bool kandidat = speicher.objekttyp[i] == 1 && eintraglebt(i) &&
                              recordansehen<tliniendaten>(i) != nullptr && imsuchbereich(i);
        speicher.objektmerker[i] = kandidat ? 1 : 0;
        return kandidat;
    });

    // Group the candidates by key; a line with a coordinate that is not a
    // number equals nothing and stays alone.
    std::unordered_map<Linienschluessel, int32_t, Schluesselstreuung<Linienschluessel>> gruppen;
    gruppen.reserve(kandidaten.size());
    std::vector<int32_t> gruppe(kandidaten.size());
    std::vector<Linienglied> glieder(kandidaten.size());
    int32_t gruppenanzahl = 0;
    for (size_t k = 0; k < kandidaten.size(); ++k) {
        const int32_t p = kandidaten[k];
        const tliniendaten &l = *recordansehen<tliniendaten>(p);
        glieder[k] = {p, 0, uint16_t(l.pfeilanfang << 8 | l.pfeilende)};
        if (!zahl(l.x1) || !zahl(l.y1) || !zahl(l.x2) || !zahl(l.y2)) {
            gruppe[k] = gruppenanzahl++;
            continue;
        }
        Linienschluessel s;
        const bool umgekehrt = l.x2 < l.x1 || (l.x2 == l.x1 && l.y2 < l.y1);
        s.ax = (umgekehrt ? l.x2 : l.x1) + 0.0;
        s.ay = (umgekehrt ? l.y2 : l.y1) + 0.0;
        s.bx = (umgekehrt ? l.x1 : l.x2) + 0.0;
        s.by = (umgekehrt ? l.y1 : l.y2) + 0.0;
        s.linienstil = l.linienstil;
        if (identisch) {
            s.farbe = l.farbe;
            s.stift = l.stift;
            s.folie = l.folie;
            s.planteil = l.planteil;
            // Without the switch both orders match alike; with it the
            // reversed order also needs the same marks. A line whose two
            // end points coincide matches in both orders.
            glieder[k].richtung = umgekehrt ? 1 : 0;
        }
        const auto [platz, neu] = gruppen.try_emplace(s, gruppenanzahl);
        if (neu)
            ++gruppenanzahl;
        gruppe[k] = platz->second;
    }
    std::unordered_map<Linienschluessel, int32_t, Schluesselstreuung<Linienschluessel>>().swap(gruppen);

    std::vector<int32_t> beginn;
    const std::vector<int32_t> ordnung = nachgruppenordnen(gruppe, gruppenanzahl, beginn);

    // Within a group, a later line i that still carries its mark takes every
    // earlier marked line of its own direction, and of the other direction
    // those with the same marks: those lose their mark and are selected. The
    // walk goes down the group once; each direction and each (direction,
    // marks) bucket is swept from a cursor that only moves forward.
    int32_t anzahl = 0;
    std::vector<uint8_t> weg;
    std::vector<int32_t> richtungsliste[2];
    std::vector<int32_t> buckets; // members sorted by (direction, marks), positions descending
    for (int32_t g = 0; g < gruppenanzahl; ++g) {
        const int32_t von = beginn[size_t(g)], bis = beginn[size_t(g) + 1];
        const int32_t k = bis - von;
        if (k < 2)
            continue;
        auto glied = [&](int32_t m) -> const Linienglied & { return glieder[size_t(ordnung[size_t(von + m)])]; };
        weg.assign(size_t(k), 0);
        auto entfernen = [&](int32_t m) {
            if (weg[size_t(m)])
                return;
            weg[size_t(m)] = 1;
            const int32_t p = glied(m).position;
            auswahlsetzen(p, 1);
            speicher.objektmerker[p] = 0;
            ++anzahl;
        };
        richtungsliste[0].clear();
        richtungsliste[1].clear();
        buckets.resize(size_t(k));
        for (int32_t m = 0; m < k; ++m) {
            richtungsliste[glied(m).richtung].push_back(m);
            buckets[size_t(m)] = m;
        }
        auto bucketkleiner = [&](int32_t a, int32_t b) {
            const Linienglied &x = glied(a), &y = glied(b);
            return x.richtung != y.richtung ? x.richtung < y.richtung : x.marken < y.marken;
        };
        std::stable_sort(buckets.begin(), buckets.end(), bucketkleiner);
        size_t richtungszeiger[2] = {0, 0};
        // Cursor of each bucket, kept at the bucket's first element.
        std::unordered_map<uint32_t, size_t> bucketzeiger;
        for (int32_t m = 0; m < k; ++m) {
            if (weg[size_t(m)])
                continue;
            const Linienglied &i = glied(m);
            // Same direction: every earlier member.
            auto &liste = richtungsliste[i.richtung];
            size_t &z = richtungszeiger[i.richtung];
            while (z < liste.size() && liste[z] <= m)
                ++z;
            for (; z < liste.size(); ++z)
                entfernen(liste[z]);
            // Other direction, same marks.
            const uint8_t andere = uint8_t(1 - i.richtung);
            const uint32_t bucketschluessel = uint32_t(andere) << 16 | i.marken;
            auto gefunden = bucketzeiger.find(bucketschluessel);
            if (gefunden == bucketzeiger.end()) {
                Linienglied probe{0, andere, i.marken};
                auto anfang = std::lower_bound(buckets.begin(), buckets.end(), probe,
                                               [&](int32_t a, const Linienglied &y) {
                                                   const Linienglied &x = glied(a);
                                                   return x.richtung != y.richtung ? x.richtung < y.richtung
                                                                                   : x.marken < y.marken;
                                               });
                gefunden = bucketzeiger.emplace(bucketschluessel, size_t(anfang - buckets.begin())).first;
            }
            size_t &b = gefunden->second;
            auto imbucket = [&](size_t stelle) {
                if (stelle >= buckets.size())
                    return false;
                const Linienglied &x = glied(buckets[stelle]);
                return x.richtung == andere && x.marken == i.marken;
            };
            while (imbucket(b) && buckets[b] <= m)
                ++b;
            for (; imbucket(b); ++b)
                entfernen(buckets[b]);
        }
    }
    return anzahl;
}

// --- Circles and ellipses --------------------------------------------------------

constexpr double mittetoleranz = 0.0001;
constexpr double radiusytoleranz = 0.001;

// What must be equal exactly.
struct Kreisart
{
    float startwinkel = 0, endwinkel = 0, drehwinkel = 0;
    int16_t linienstil = 0;
    uint32_t farbe = 0;
    uint8_t stift = 0, folie = 0, planteil = 0;
    bool operator==(const Kreisart &) const = default;
    void streuen(Streuwert &s) const
    {
        s.dazu(startwinkel), s.dazu(endwinkel), s.dazu(drehwinkel);
        s.dazu(uint64_t(farbe) << 32 | uint64_t(uint16_t(linienstil)) << 16 | uint64_t(stift));
        s.dazu(uint64_t(folie) << 8 | planteil);
    }
};

// Centre x, centre y, radius x, radius y.
using Kreiswerte = std::array<double, 4>;
constexpr std::array<double, 4> kreistoleranz{mittetoleranz, mittetoleranz, mittetoleranz, radiusytoleranz};

// Arcs with exactly the same values: one bundle.
struct Kreisbuendel
{
    Kreisart art;
    Kreiswerte werte{};
    bool operator==(const Kreisbuendel &) const = default;
    uint64_t streuwert() const
    {
        Streuwert s;
        art.streuen(s);
        for (const double w : werte)
            s.dazu(w);
        return s.h;
    }
};

// A grid cell: cells twice the tolerance wide, so that two values within
// tolerance lie in the same or neighbouring cells despite rounding.
struct Kreiszelle
{
    Kreisart art;
    std::array<int64_t, 4> zelle{};
    bool operator==(const Kreiszelle &) const = default;
    uint64_t streuwert() const
    {
        Streuwert s;
        art.streuen(s);
        for (const int64_t z : zelle)
            s.dazu(uint64_t(z));
        return s.h;
    }
};

int64_t zellenummer(double wert, double toleranz)
{
    return int64_t(std::clamp(std::floor(wert / (2.0 * toleranz)), -1e15, 1e15));
}

bool kreisnah(const Kreiswerte &a, const Kreiswerte &b)
{
    for (size_t d = 0; d < 4; ++d)
        if (!(std::fabs(a[d] - b[d]) <= kreistoleranz[d]))
            return false;
    return true;
}

int32_t kreisduplikatesuchen()
{
    const bool identisch = doppelteentfernen.nuridentisch == 1;
    const std::vector<int32_t> kandidaten = kandidatensammeln([](int32_t i) {
        return speicher.objekttyp[i] == 2 && eintraglebt(i) && speicher.objektfixiert[i] == 0 &&
               recordansehen<tbogendaten>(i) != nullptr && imsuchbereich(i);
    });

    // Bundles of exactly equal arcs, made in descending order: the first
    // position of a bundle is its latest; every later one is a duplicate of it.
    struct Buendel
    {
        int32_t hoechste;
        Kreisart art;
        Kreiswerte werte;
    };
    std::vector<Buendel> buendel;
    int32_t anzahl = 0;
    {
        std::unordered_map<Kreisbuendel, int32_t, Schluesselstreuung<Kreisbuendel>> index;
        index.reserve(kandidaten.size());
        for (const int32_t p : kandidaten) {
            const tbogendaten &b = *recordansehen<tbogendaten>(p);
            Kreisbuendel k;
            k.art.startwinkel = b.startwinkel + 0.0f;
            k.art.endwinkel = b.endwinkel + 0.0f;
            k.art.drehwinkel = b.drehwinkel + 0.0f;
            k.art.linienstil = b.linienstil;
            if (identisch) {
                k.art.farbe = b.farbe;
                k.art.stift = b.stift;
                k.art.folie = b.folie;
                k.art.planteil = b.planteil;
            }
            k.werte = {b.mittex + 0.0, b.mittey + 0.0, b.radiusx + 0.0, b.radiusy + 0.0};
            // A value that is not finite, or an angle that is not a number,
            // is within tolerance of nothing.
            const bool vergleichbar = std::all_of(k.werte.begin(), k.werte.end(), [](double w) { return std::isfinite(w); }) &&
                                      zahl(k.art.startwinkel) && zahl(k.art.endwinkel) && zahl(k.art.drehwinkel);
            if (!vergleichbar)
                continue;
            const auto [platz, neu] = index.try_emplace(k, int32_t(buendel.size()));
            if (neu) {
                buendel.push_back({p, k.art, k.werte});
            } else {
                auswahlsetzen(p, 1);
                ++anzahl;
            }
        }
    }

    // Cells of the bundles; within a cell the bundles stay in descending
    // order of their latest position.
    std::unordered_map<Kreiszelle, int32_t, Schluesselstreuung<Kreiszelle>> zellen;
    zellen.reserve(buendel.size());
    std::vector<Kreiszelle> zellevon(buendel.size());
    std::vector<int32_t> zellennummer(buendel.size());
    int32_t zellenanzahl = 0;
    for (size_t b = 0; b < buendel.size(); ++b) {
        Kreiszelle &z = zellevon[b];
        z.art = buendel[b].art;
        for (size_t d = 0; d < 4; ++d)
            z.zelle[d] = zellenummer(buendel[b].werte[d], kreistoleranz[d]);
        const auto [platz, neu] = zellen.try_emplace(z, zellenanzahl);
        if (neu)
            ++zellenanzahl;
        zellennummer[b] = platz->second;
    }
    std::vector<int32_t> beginn;
    const std::vector<int32_t> ordnung = nachgruppenordnen(zellennummer, zellenanzahl, beginn);

    // Bundles per column of centre cells (radius cells 0): most arcs have no
    // other one near their centre, and nine look-ups tell so.
    auto spalte = [&](size_t b) {
        Kreiszelle z = zellevon[b];
        z.zelle[2] = z.zelle[3] = 0;
        return z;
    };
    std::unordered_map<Kreiszelle, int32_t, Schluesselstreuung<Kreiszelle>> spalten;
    spalten.reserve(buendel.size());
    for (size_t b = 0; b < buendel.size(); ++b)
        ++spalten[spalte(b)];
    auto allein = [&](size_t b) {
        Kreiszelle z = spalte(b);
        const int64_t x = z.zelle[0], y = z.zelle[1];
        int32_t nahe = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                z.zelle[0] = x + dx;
                z.zelle[1] = y + dy;
                const auto gefunden = spalten.find(z);
                if (gefunden != spalten.end() && (nahe += gefunden->second) > 1)
                    return false;
            }
        return true;
    };

    // The latest arc of a bundle is a duplicate when a later arc of another
    // bundle lies within tolerance: look through the 81 neighbouring cells,
    // in each only as far as bundles later than it go.
    for (size_t b = 0; b < buendel.size(); ++b) {
        const Buendel &eigenes = buendel[b];
        if (allein(b))
            continue;
        bool gefunden = false;
        Kreiszelle nachbar;
        nachbar.art = eigenes.art;
        for (int versatz = 0; versatz < 81 && !gefunden; ++versatz) {
            int rest = versatz;
            for (size_t d = 0; d < 4; ++d, rest /= 3)
                nachbar.zelle[d] = zellevon[b].zelle[d] + (rest % 3) - 1;
            const auto zelle = zellen.find(nachbar);
            if (zelle == zellen.end())
                continue;
            const int32_t nr = zelle->second;
            for (int32_t m = beginn[size_t(nr)]; m < beginn[size_t(nr) + 1]; ++m) {
                const Buendel &anderes = buendel[size_t(ordnung[size_t(m)])];
                if (anderes.hoechste <= eigenes.hoechste)
                    break;
                if (kreisnah(anderes.werte, eigenes.werte)) {
                    gefunden = true;
                    break;
                }
            }
        }
        if (gefunden) {
            auswahlsetzen(eigenes.hoechste, 1);
            ++anzahl;
        }
    }
    return anzahl;
}

// --- Polygons ------------------------------------------------------------------

// Whether the arrays of a polygon hold its punktzahl points.
bool punktelesbar(const Tpolygondaten &p)
{
    return p.xwerte.size() >= p.punktzahl && p.ywerte.size() >= p.punktzahl;
}

bool polygonvergleichbar(const Tpolygondaten &p, bool identisch)
{
    for (size_t k = 0; k < p.punktzahl; ++k)
        if (!zahl(p.xwerte[k]) || !zahl(p.ywerte[k]))
            return false;
    return !(identisch && p.texturnummer != 0 && !zahl(p.schraffurwinkel));
}

struct Polygonstreuung
{
    bool identisch;
    size_t operator()(int32_t position) const
    {
        const Tpolygondaten &p = *recordansehen<Tpolygondaten>(position);
        Streuwert s;
        s.dazu(uint64_t(p.punktzahl));
        for (size_t k = 0; k < p.punktzahl; ++k)
            s.dazu(p.xwerte[k]), s.dazu(p.ywerte[k]);
        if (identisch) {
            s.dazu(uint64_t(p.farbe) << 32 | p.zweitfarbe);
            s.dazu(uint64_t(p.stift) << 48 | uint64_t(uint16_t(p.linienstil)) << 32 |
                   uint64_t(p.transparenz) << 24 | uint64_t(p.mitrand) << 16 | p.texturnummer);
            s.dazu(uint64_t(p.folie) << 8 | p.planteil);
            if (p.texturnummer != 0) {
                s.dazu(uint64_t(p.texturparameter));
                s.dazu(p.schraffurname);
                s.dazu(p.schraffurwinkel);
            }
        }
        return size_t(s.h);
    }
};

struct Polygongleichheit
{
    bool identisch;
    bool operator()(int32_t a, int32_t b) const
    {
        const Tpolygondaten &p = *recordansehen<Tpolygondaten>(a);
        const Tpolygondaten &q = *recordansehen<Tpolygondaten>(b);
        if (p.punktzahl != q.punktzahl)
            return false;
        for (size_t k = 0; k < p.punktzahl; ++k)
            if (p.xwerte[k] != q.xwerte[k] || p.ywerte[k] != q.ywerte[k])
                return false;
        if (!identisch)
            return true;
        if (p.farbe != q.farbe || p.zweitfarbe != q.zweitfarbe || p.stift != q.stift ||
            p.linienstil != q.linienstil || p.transparenz != q.transparenz || p.mitrand != q.mitrand ||
            p.texturnummer != q.texturnummer || p.folie != q.folie || p.planteil != q.planteil)
            return false;
        return p.texturnummer == 0 || (p.texturparameter == q.texturparameter &&
                                       p.schraffurname == q.schraffurname && p.schraffurwinkel == q.schraffurwinkel);
    }
};

int32_t polygonduplikatesuchen()
{
    const bool identisch = doppelteentfernen.nuridentisch == 1;
    const std::vector<int32_t> kandidaten = kandidatensammeln([](int32_t i) {
        if (speicher.objekttyp[i] != 3 || !eintraglebt(i) || speicher.objektfixiert[i] != 0)
            return false;
        const Tpolygondaten *p = recordansehen<Tpolygondaten>(i);
        return p != nullptr && punktelesbar(*p) && imsuchbereich(i);
    });
    // Equal polygons form classes; the first one met (the latest) is kept.
    std::unordered_map<int32_t, int32_t, Polygonstreuung, Polygongleichheit> klassen(
        kandidaten.size(), Polygonstreuung{identisch}, Polygongleichheit{identisch});
    int32_t anzahl = 0;
    for (const int32_t p : kandidaten) {
        if (!polygonvergleichbar(*recordlesen<Tpolygondaten>(p), identisch))
            continue;
        if (!klassen.try_emplace(p, p).second) {
            auswahlsetzen(p, 1);
            ++anzahl;
        }
    }
    return anzahl;
}

// --- Entries sharing a line record ---------------------------------------------

int32_t objektduplikatesuchen()
{
    const std::vector<int32_t> kandidaten = kandidatensammeln([](int32_t i) {
        return speicher.objekttyp[i] == 1 && eintraglebt(i) && speicher.objektfixiert[i] == 0 &&
               recordansehen<tliniendaten>(i) != nullptr;
    });
    std::vector<uint8_t> gesehen(size_t(std::max<int64_t>(speicher.linienliste.obergrenze(), 0)) + 1, 0);
    int32_t anzahl = 0;
    for (const int32_t p : kandidaten) {
        uint8_t &schon = gesehen[size_t(speicher.objektindex[p])];
        if (schon) {
            auswahlsetzen(p, 1);
            ++anzahl;
        }
        schon = 1;
    }
    return anzahl;
}

// --- The common frame ------------------------------------------------------------

QString suchtitel(Suchart art)
{
    switch (art) {
    case Suchart::linien: return QStringLiteral("Doppelte Linien suchen...");
    case Suchart::kreise: return QStringLiteral("Doppelte Kreise und Ellipsen suchen...");
    case Suchart::polygone: return QStringLiteral("Doppelte Polygone suchen...");
    case Suchart::objekte: break;
    }
    return QStringLiteral("Doppelte Objekte suchen...");
}

void duplikateloeschen(Suchart art)
{
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    int32_t anzahl = 0;
    if (speicher.objektanzahl > 0) {
        meldewege().fortschritt->fortschrittzeigen(suchtitel(art));
        switch (art) {
        case Suchart::linien: anzahl = linienduplikatesuchen(); break;
        case Suchart::kreise: anzahl = kreisduplikatesuchen(); break;
        case Suchart::polygone: anzahl = polygonduplikatesuchen(); break;
        case Suchart::objekte: anzahl = objektduplikatesuchen(); break;
        }
    }
    meldewege().fortschritt->fortschrittverbergen();

    const bool linien = art == Suchart::linien;
    if (anzahl == 0) {
        meldungzeigen(linien ? QStringLiteral("Es wurden keine doppelte Linien gefunden")
                             : QStringLiteral("Es wurden keine doppelte Objekte gefunden"),
                      Meldungsart::Information, KnopfOk);
        return;
    }
    QString frage;
    if (anzahl == 1)
        frage = linien ? QStringLiteral("Es wurde eine doppelte Linie gefunden. Soll diese Linie gelöscht werden?")
                       : QStringLiteral("Es wurde ein doppeltes Objekt gefunden. Soll dieses Objekt gelöscht werden?");
    else if (linien)
        frage = QStringLiteral("Es wurden ") + QString::number(anzahl) +
                QStringLiteral(" doppelte Linien gefunden. Sollen diese Linien nun gelöscht werden?");
    else
        frage = QStringLiteral("Es wurden ") + QString::number(anzahl) +
                QStringLiteral(" doppelte Objekte gefunden. Sollen diese Objekte nun gelöscht werden?");
    if (meldungzeigen(frage, Meldungsart::Frage, KnopfJa | KnopfNein) != KnopfJa)
        return;
    speicher.auswahlvorhanden = 1;
    auswahlloeschen();
    auswahlleeren();
    meldewege().zeichnung->figurzeichnen();
    speicher.auswahlvorhanden = 0;
}

} // namespace

void doppellinienloeschen() { duplikateloeschen(Suchart::linien); }
void doppelkreiseloeschen() { duplikateloeschen(Suchart::kreise); }
void doppelpolygoneloeschen() { duplikateloeschen(Suchart::polygone); }
void doppelobjekteloeschen() { duplikateloeschen(Suchart::objekte); }
