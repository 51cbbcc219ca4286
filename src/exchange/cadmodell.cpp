#include "exchange/cadmodell.h"

#include <algorithm>
#include <cmath>

#include "geometrie/winkel.h"
#include "platform/runden.h"

namespace {

constexpr double bogenmass = 3.14159265358979323846 / 180.0;

} // namespace

CadPunkt CadMatrix::anwenden(const CadPunkt &p) const
{
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

CadMatrix CadMatrix::nach(const CadMatrix &innen) const
{
    CadMatrix r;
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            double s = zeile == 3 ? m[3][spalte] : 0.0;
            for (int k = 0; k < 3; ++k)
                s += innen.m[zeile][k] * m[k][spalte];
            r.m[zeile][spalte] = s;
        }
    return r;
}

double CadMatrix::skalierung() const
{
    const double laenge = std::hypot(m[0][0], m[0][1], m[0][2]);
    // Mirrored when the x and y images turn clockwise in the plane.
    const double kreuz = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return kreuz < 0.0 ? -laenge : laenge;
}

double CadMatrix::drehung() const
{
    if (m[0][0] == 0.0 && m[0][1] == 0.0)
        return 0.0;
    return std::atan2(m[0][1], m[0][0]) / bogenmass;
}

CadMatrix CadMatrix::einfuegung(const CadPunkt &basis, const CadPunkt &position, double sx, double sy, double sz,
                                double drehwinkel)
{
    double c = 1.0, s = 0.0;
    kosinussinus(drehwinkel, c, s);
    CadMatrix r;
    r.m[0][0] = sx * c;
    r.m[0][1] = sx * s;
    r.m[0][2] = 0.0;
    r.m[1][0] = -sy * s;
    r.m[1][1] = sy * c;
    r.m[1][2] = 0.0;
    r.m[2][0] = 0.0;
    r.m[2][1] = 0.0;
    r.m[2][2] = sz;
    // The base point goes to the origin first.
    const CadPunkt b = r.anwenden({basis.x, basis.y, basis.z});
    r.m[3][0] = position.x - b.x;
    r.m[3][1] = position.y - b.y;
    r.m[3][2] = position.z - b.z;
    return r;
}

CadZeichnung::CadZeichnung()
{
    ebene(QStringLiteral("0"));
    layouts.push_back(CadLayout{QStringLiteral("Model"), -1, {}});
}

int32_t CadZeichnung::ebene(const QString &name)
{
    const auto gefunden = ebenenindex_.constFind(name);
    if (gefunden != ebenenindex_.constEnd())
        return gefunden.value();
    const int32_t index = int32_t(ebenen.size());
    CadEbene e;
    e.name = name;
    ebenen.push_back(e);
    ebenenindex_.insert(name, index);
    return index;
}

int32_t CadZeichnung::linientypsuchen(const QString &name) const
{
    for (size_t k = 0; k < linientypen.size(); ++k)
        if (linientypen[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(k);
    return -1;
}

int32_t CadZeichnung::blocksuchen(const QString &name) const
{
    for (size_t k = 0; k < bloecke.size(); ++k)
        if (bloecke[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(k);
    return -1;
}

int32_t CadZeichnung::textstil(const QString &name)
{
    for (size_t k = 0; k < textstile.size(); ++k)
        if (textstile[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(k);
    textstile.push_back(CadTextstil{name, QString()});
    return int32_t(textstile.size() - 1);
}

size_t CadZeichnung::eintragsanzahl() const
{
    size_t n = modell.size();
    for (const CadBlock &b : bloecke)
        n += b.eintraege.size();
    for (const CadLayout &l : layouts)
        n += l.eintraege.size();
    return n;
}

namespace {

struct Walk
{
    const CadZeichnung &z;
    const std::function<bool(const CadBesuch &)> &besuch;
    std::vector<int32_t> offeneblocke;
    int64_t besucht = 0;
    bool beendet = false;

    // What an insert passes on to the entities of its block for ByBlock.
    struct Erbe
    {
        int32_t ebene = 0;
        uint32_t farbe = 0;
        int32_t linientyp = -3;
        double staerke = 0.25;
    };

    QString typname(int32_t t) const
    {
        if (t >= 0 && size_t(t) < z.linientypen.size())
            return z.linientypen[size_t(t)].name;
        return QString();
    }
    CadStiftstil typstil(int32_t t) const
    {
        if (t >= 0 && size_t(t) < z.linientypen.size())
            return cadstiftstil(z.linientypen[size_t(t)].name, z.linientypen[size_t(t)].muster);
        return CadStiftstil::Durchgezogen;
    }

    void eintraege(const std::vector<CadEintrag> &liste, const CadMatrix &matrix, const Erbe &erbe, bool imblock)
    {
        for (const CadEintrag &e : liste) {
            if (beendet)
                return;
            if (++besucht > cadbesuchsgrenze)
                throw Cadfehler{QStringLiteral("Die Zeichnung enthält zu viele Objekte.")};
            // Layer "0" inside a block takes the layer of the insert.
            int32_t ebene = e.ebene;
            if (ebene < 0 || size_t(ebene) >= z.ebenen.size())
                ebene = 0;
            if (imblock && ebene == 0)
                ebene = erbe.ebene;
            const CadEbene &eb = z.ebenen[size_t(ebene)];
            Erbe eigen;
            eigen.ebene = ebene;
            if (e.farbe == cadfarbevonblock)
                eigen.farbe = erbe.farbe;
            else if (e.farbe < 0)
                eigen.farbe = uint32_t(eb.farbe);
            else
                eigen.farbe = uint32_t(e.farbe);
            if (e.linientyp == cadtypvonblock)
                eigen.linientyp = erbe.linientyp;
            else if (e.linientyp == cadtypvonebene)
                eigen.linientyp = eb.linientyp;
            else
                eigen.linientyp = e.linientyp;
            double staerke = e.staerke;
            if (staerke == cadstaerkevonblock)
                staerke = erbe.staerke;
            else if (staerke == cadstaerkevonebene)
                staerke = eb.staerke;
            if (staerke < 0.0)
                staerke = 0.25;
            eigen.staerke = staerke;

            if (e.art == CadArt::Einfuegung || (e.art == CadArt::Bemassung && e.block >= 0)) {
                if (e.block < 0 || size_t(e.block) >= z.bloecke.size())
                    continue;
                if (std::find(offeneblocke.begin(), offeneblocke.end(), e.block) != offeneblocke.end())
                    continue; // a block that inserts itself
                if (int(offeneblocke.size()) >= cadschachtelungsgrenze)
                    throw Cadfehler{QStringLiteral("Die Blöcke der Zeichnung sind zu tief verschachtelt.")};
                const CadBlock &b = z.bloecke[size_t(e.block)];
                const CadPunkt ort = e.punkte.empty() ? CadPunkt{} : e.punkte.front();
                const CadMatrix innen = e.art == CadArt::Bemassung ? CadMatrix{}
                                        : e.z().mitmatrix                ? e.z().einfuegematrix
                                                    : CadMatrix::einfuegung(b.basis, ort, e.z().skalierung.x,
                                                                            e.z().skalierung.y, e.z().skalierung.z,
                                                                            e.z().drehwinkel);
                offeneblocke.push_back(e.block);
                eintraege(b.eintraege, matrix.nach(innen), eigen, true);
                offeneblocke.pop_back();
                continue;
            }
            CadBesuch b;
            b.eintrag = &e;
            b.matrix = matrix;
            b.ebene = ebene;
            b.farbe = eigen.farbe;
            b.linientypname = typname(eigen.linientyp);
            b.stiftstil = typstil(eigen.linientyp);
            b.staerke = eigen.staerke;
            if (!besuch(b)) {
                beendet = true;
                return;
            }
        }
    }
};

} // namespace

void cadbegehen(const CadZeichnung &zeichnung, int32_t layout, int32_t block,
                const std::function<bool(const CadBesuch &)> &besuch)
{
    Walk w{zeichnung, besuch, {}, 0, false};
    Walk::Erbe erbe;
    if (!zeichnung.ebenen.empty()) {
        erbe.farbe = uint32_t(zeichnung.ebenen[0].farbe);
        erbe.linientyp = zeichnung.ebenen[0].linientyp;
    }
    const CadMatrix eins;
    if (block >= 0) {
        if (size_t(block) >= zeichnung.bloecke.size())
            return;
        w.offeneblocke.push_back(block);
        w.eintraege(zeichnung.bloecke[size_t(block)].eintraege, eins, erbe, false);
        return;
    }
    if (layout < 0 || size_t(layout) >= zeichnung.layouts.size())
        return;
    const CadLayout &l = zeichnung.layouts[size_t(layout)];
    if (l.block < 0 && layout == 0)
        w.eintraege(zeichnung.modell, eins, erbe, false);
    w.eintraege(l.eintraege, eins, erbe, false);
    if (l.block >= 0 && size_t(l.block) < zeichnung.bloecke.size()) {
        w.offeneblocke.push_back(l.block);
        w.eintraege(zeichnung.bloecke[size_t(l.block)].eintraege, eins, erbe, false);
    }
}

bool cadgrenzen(const CadZeichnung &zeichnung, int32_t layout, double &links, double &unten, double &rechts,
                double &oben)
{
    bool gefunden = false;
    links = unten = 0.0;
    rechts = oben = 0.0;
    auto nehmen = [&](const CadPunkt &p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        if (!gefunden) {
            links = rechts = p.x;
            unten = oben = p.y;
            gefunden = true;
            return;
        }
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        unten = std::min(unten, p.y);
        oben = std::max(oben, p.y);
    };
    cadbegehen(zeichnung, layout, -1, [&](const CadBesuch &b) {
        const CadEintrag &e = *b.eintrag;
        const double s = std::fabs(b.matrix.skalierung());
        switch (e.art) {
        case CadArt::Kreis:
        case CadArt::Bogen:
        case CadArt::Ellipse: {
            if (e.punkte.empty())
                break;
            const CadPunkt m = b.matrix.anwenden(e.punkte.front());
            double r = e.z().radius * s;
            if (e.art == CadArt::Ellipse)
                r = std::hypot(e.z().achse.x, e.z().achse.y) * s;
            nehmen({m.x - r, m.y - r, 0});
            nehmen({m.x + r, m.y + r, 0});
            break;
        }
        case CadArt::Flachpolylinie:
            for (const auto &teil : e.z().teile)
                for (const CadPunkt &p : teil)
                    nehmen(b.matrix.anwenden(p));
            break;
        default:
            for (const CadPunkt &p : e.punkte)
                nehmen(b.matrix.anwenden(p));
            for (const CadPunkt &p : e.z().passpunkte)
                nehmen(b.matrix.anwenden(p));
        }
        return true;
    });
    return gefunden;
}

uint32_t cadindexfarbe(int index)
{
    auto rgb = [](int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; };
    switch (index) {
    case 1: return rgb(255, 0, 0);
    case 2: return rgb(255, 255, 0);
    case 3: return rgb(0, 255, 0);
    case 4: return rgb(0, 255, 255);
    case 5: return rgb(0, 0, 255);
    case 6: return rgb(255, 0, 255);
    case 7: return rgb(0, 0, 0);
    case 8: return rgb(128, 128, 128);
    case 9: return rgb(192, 192, 192);
    default: break;
    }
    if (index >= 250 && index <= 255) {
        static const int grau[6] = {51, 80, 105, 130, 190, 255};
        const int g = grau[index - 250];
        return rgb(g, g, g);
    }
    if (index < 10 || index > 249)
        return 0;
    // 24 hues of 15 degrees, each in five brightness steps, full and half
    // saturation alternating.
    const int k = index - 10;
    const double farbton = double(k / 10) * 15.0;
    static const double hell[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double v = hell[(k % 10) / 2];
    const double s = (k % 2) == 0 ? 1.0 : 0.5;
    const double h = farbton / 60.0;
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    auto kanal = [](double w) { return int(runden(w * 255.0)); };
    return rgb(kanal(r), kanal(g), kanal(b));
}

CadStiftstil cadstiftstil(const QString &name, const std::vector<double> &muster)
{
    const QString n = name.toLower();
    if (n.isEmpty() || n == QLatin1String("continuous") || n == QLatin1String("bylayer") ||
        n == QLatin1String("byblock"))
        return CadStiftstil::Durchgezogen;
    bool strich = false, punkt = false;
    int striche = 0;
    for (double d : muster) {
        if (d > 0.0) {
            strich = true;
            ++striche;
        } else if (d == 0.0)
            punkt = true;
    }
    if (muster.empty())
        return CadStiftstil::Durchgezogen;
    if (strich && punkt)
        return CadStiftstil::Strichpunkt;
    if (punkt)
        return CadStiftstil::Punkt;
    if (strich && striche == 1)
        return CadStiftstil::Strich;
    return CadStiftstil::Anderer;
}
