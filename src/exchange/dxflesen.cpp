#include "exchange/dxflesen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string_view>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "platform/codepage.h"

namespace {

constexpr char binaerkennung[] = "AutoCAD Binary DXF\r\n\x1a";
constexpr int binaerkennunglaenge = 22; // with the closing zero byte

enum class Werttyp { Text, Zahl, Ganz16, Ganz32, Ganz64, Wahr, Binaer };

Werttyp werttyp(int code)
{
    if (code >= 0 && code <= 9)
        return Werttyp::Text;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return Werttyp::Zahl;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return Werttyp::Ganz16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) ||
        code == 1071)
        return Werttyp::Ganz32;
    if (code >= 160 && code <= 169)
        return Werttyp::Ganz64;
    if (code >= 290 && code <= 299)
        return Werttyp::Wahr;
    if ((code >= 310 && code <= 319) || code == 1004)
        return Werttyp::Binaer;
    return Werttyp::Text;
}

QString dxftext(const std::string &s, bool utf8)
{
    const QByteArray b = QByteArray::fromStdString(s);
    QString t = utf8 ? QString::fromUtf8(b) : cp1252zutext(b);
    // \U+XXXX escapes of non-ASCII characters.
    for (qsizetype p = t.indexOf(QLatin1String("\\U+")); p >= 0 && p + 7 <= t.size();
         p = t.indexOf(QLatin1String("\\U+"), p + 1)) {
        bool ok = false;
        const uint code = t.mid(p + 3, 4).toUInt(&ok, 16);
        if (ok && code > 0)
            t.replace(p, 7, QChar(char16_t(code)));
    }
    return t;
}

// The codes of a text that DXF writers put in for special characters.
QString textsteuerzeichen(QString t)
{
    t.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%c"), QStringLiteral("Ø"), Qt::CaseInsensitive);
    t.replace(QLatin1String("%%%"), QStringLiteral("%"));
    t.remove(QLatin1String("%%u"), Qt::CaseInsensitive);
    t.remove(QLatin1String("%%o"), Qt::CaseInsensitive);
    return t;
}

// The lines of a multi-line text with its formatting codes taken out.
QStringList mtextzeilen(const QString &roh)
{
    QString t;
    for (qsizetype k = 0; k < roh.size(); ++k) {
        const QChar c = roh[k];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c != QLatin1Char('\\') || k + 1 >= roh.size()) {
            t += c;
            continue;
        }
        const QChar n = roh[k + 1];
        if (n == QLatin1Char('P') || n == QLatin1Char('X')) {
            t += QLatin1Char('\n');
            ++k;
        } else if (n == QLatin1Char('\\') || n == QLatin1Char('{') || n == QLatin1Char('}')) {
            t += n;
            ++k;
        } else if (n == QLatin1Char('~')) {
            t += QLatin1Char(' ');
            ++k;
        } else if (QStringLiteral("LlOoKk").contains(n)) {
            ++k;
        } else if (n == QLatin1Char('S')) {
            // Stacked text a^b or a/b: written side by side.
            const qsizetype ende = roh.indexOf(QLatin1Char(';'), k);
            if (ende < 0)
                break;
            QString s = roh.mid(k + 2, ende - k - 2);
            s.replace(QLatin1Char('^'), QLatin1Char('/'));
            s.replace(QLatin1Char('#'), QLatin1Char('/'));
            t += s;
            k = ende;
        } else {
            // \f...; \H...; \C...; and the like run to the next ';'.
            const qsizetype ende = roh.indexOf(QLatin1Char(';'), k);
            if (ende < 0)
                break;
            k = ende;
        }
    }
    return t.split(QLatin1Char('\n'));
}

class Leser : public DL_CreationAdapter
{
public:
    CadZeichnung &z;
    bool utf8 = false;
    std::vector<CadEintrag> *ziel = nullptr; // the block being read, or null for ENTITIES
    int32_t blockindex = -1;
    CadEintrag *polylinie = nullptr;
    CadEintrag *spline = nullptr;
    CadEintrag *leader = nullptr;
    CadEintrag *einfuegung = nullptr;      // an insert whose attributes follow
    std::string mtext;
    bool mtextoffen = false;
    DL_MTextData mtextdaten{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", 0};
    DL_Attributes mtextattribute;
    std::string abschnitt, objektart, letzterdimensionsblock, vportname;
    double vportdrehung = 0.0;
    bool vportaktiv = false;
    int64_t anzahl = 0;

    explicit Leser(CadZeichnung &zeichnung) : z(zeichnung) {}

    QString txt(const std::string &s) const { return dxftext(s, utf8); }

    std::vector<CadEintrag> &liste(bool papier)
    {
        if (ziel)
            return *ziel;
        if (papier) {
            if (z.layouts.size() < 2)
                z.layouts.push_back(CadLayout{QStringLiteral("Layout1"), -1, {}});
            return z.layouts[1].eintraege;
        }
        return z.modell;
    }

    // The attributes of an entity as the group stream gives them.
    struct Merkmale
    {
        std::string ebene = "0";
        std::string linientyp = "BYLAYER";
        int farbe = 256, farbe24 = -1, staerke = -1;
        bool papier = false;
    };
    static Merkmale merkmalevon(const DL_Attributes &a)
    {
        return {a.getLayer(), a.getLinetype(), a.getColor(), a.getColor24(), a.getWidth(), a.isInPaperSpace()};
    }

    // Layer and line type names repeat from entity to entity: the last
    // ones are kept with their indexes.
    std::string letzteebene, letztertyp;
    int32_t letzteebenenindex = -1, letztertypindex = 0;

    CadEintrag &neu(CadArt art) { return neu(art, merkmalevon(getAttributes())); }
    CadEintrag &neu(CadArt art, const Merkmale &a)
    {
        mtextabschliessen();
        polylinie = spline = leader = nullptr;
        if (art != CadArt::Attrib)
            einfuegung = nullptr;
        std::vector<CadEintrag> &l = liste(a.papier);
        l.emplace_back();
        CadEintrag &e = l.back();
        e.art = art;
        e.folge = ziel ? 0 : folge;
        if (letzteebenenindex < 0 || a.ebene != letzteebene) {
            letzteebene = a.ebene;
            letzteebenenindex = z.ebene(txt(a.ebene));
        }
        e.ebene = letzteebenenindex;
        const int index = a.farbe;
        if (a.farbe24 >= 0) {
            const int c = a.farbe24;
            e.farbe = int64_t(((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16));
        } else if (index == 256)
            e.farbe = cadfarbevonebene;
        else if (index == 0)
            e.farbe = cadfarbevonblock;
        else
            e.farbe = int64_t(cadindexfarbe(std::abs(index)));
        if (a.linientyp != letztertyp || letztertyp.empty()) {
            letztertyp = a.linientyp;
            const QString typ = txt(a.linientyp);
            if (typ.isEmpty() || typ.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) == 0)
                letztertypindex = cadtypvonebene;
            else if (typ.compare(QLatin1String("BYBLOCK"), Qt::CaseInsensitive) == 0)
                letztertypindex = cadtypvonblock;
            else {
                letztertypindex = z.linientypsuchen(typ);
                if (letztertypindex < 0) {
                    z.linientypen.push_back(CadLinientyp{typ, {}});
                    letztertypindex = int32_t(z.linientypen.size() - 1);
                }
            }
        }
        e.linientyp = letztertypindex;
        const int w = a.staerke;
        e.staerke = w == -1 ? cadstaerkevonebene : w == -2 ? cadstaerkevonblock : w < 0 ? cadstaerkevorgabe : w / 100.0;
        ++anzahl;
        return e;
    }

    // The place in the ENTITIES section of the entity dxflib reports next
    // (a comment the prefilter put into it); the fast lines have theirs.
    int32_t folge = 0, mtextfolge = 0;
    void addComment(const std::string &kommentar) override
    {
        if (kommentar.rfind("ZERAVINFOLGE ", 0) == 0)
            folge = std::atoi(kommentar.c_str() + 13);
    }

    // Entities whose extrusion points down are mirrored in x (their object
    // coordinate system).
    bool gespiegelt()
    {
        DL_Extrusion *x = getExtrusion();
        return x && x->getDirection() && x->getDirection()[2] < 0.0;
    }

    void mtextabschliessen()
    {
        if (!mtextoffen)
            return;
        mtextoffen = false;
        const QStringList zeilen = mtextzeilen(txt(mtext));
        const DL_MTextData &d = mtextdaten;
        double winkel = d.angle * 180.0 / M_PI;
        if (d.dirx != 0.0 || d.diry != 0.0)
            winkel = std::atan2(d.diry, d.dirx) * 180.0 / M_PI;
        double c = std::cos(winkel * M_PI / 180.0), s = std::sin(winkel * M_PI / 180.0);
        const double abstand = d.height * 1.667 * (d.lineSpacingFactor > 0 ? d.lineSpacingFactor : 1.0);
        // The attachment point's row: top (1..3), middle (4..6), bottom (7..9).
        const int zeile = (d.attachmentPoint - 1) / 3;
        const double gesamthoehe = abstand * (zeilen.size() - 1) + d.height;
        double versatz = zeile == 0 ? -d.height : zeile == 1 ? gesamthoehe / 2 - d.height : gesamthoehe - d.height;
        const DL_Attributes gemerkt = getAttributes();
        const int32_t folgegemerkt = folge;
        folge = mtextfolge;
        setAttributes(mtextattribute);
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            if (zeilen[k].trimmed().isEmpty())
                continue;
            CadEintrag &e = neu(CadArt::Text);
            const double dy = versatz - k * abstand;
            e.punkte.push_back({d.ipx - s * dy, d.ipy + c * dy, d.ipz});
            e.z().hoehe = d.height;
            e.z().drehwinkel = winkel;
            e.z().text = zeilen[k];
            e.stil = z.textstil(txt(d.style));
        }
        setAttributes(gemerkt);
        folge = folgegemerkt;
    }

    void processCodeValuePair(unsigned int code, const std::string &wert) override
    {
        if (code == 0) {
            objektart = wert;
            if (vportaktiv && vportname == "*ACTIVE")
                z.ansichtsdrehung = vportdrehung;
            vportaktiv = wert == "VPORT";
            vportname.clear();
            vportdrehung = 0.0;
            if (wert == "DIMENSION")
                letzterdimensionsblock.clear();
        } else if (code == 2 && objektart == "SECTION") {
            abschnitt = wert;
        } else if (objektart == "DIMENSION" && code == 2) {
            letzterdimensionsblock = wert;
        } else if (objektart == "$ACADVER" || (code == 1 && wert.rfind("AC10", 0) == 0)) {
            if (wert >= std::string("AC1021"))
                utf8 = true;
        } else if (vportaktiv && code == 2) {
            vportname = wert;
        } else if (vportaktiv && code == 51) {
            vportdrehung = std::atof(wert.c_str());
        }
    }

    void setVariableString(const std::string &name, const std::string &wert, int) override
    {
        if (name == "$ACADVER" && wert >= std::string("AC1021"))
            utf8 = true;
    }

    void addLayer(const DL_LayerData &d) override
    {
        const int32_t i = z.ebene(txt(d.name));
        CadEbene &e = z.ebenen[size_t(i)];
        const DL_Attributes a = getAttributes();
        e.aus = a.getColor() < 0 || d.off;
        if (a.getColor24() >= 0) {
            const int c = a.getColor24();
            e.farbe = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
        } else
            e.farbe = cadindexfarbe(std::abs(a.getColor()));
        const QString typ = txt(a.getLinetype());
        e.linientyp = z.linientypsuchen(typ);
        if (e.linientyp < 0 && !typ.isEmpty()) {
            z.linientypen.push_back(CadLinientyp{typ, {}});
            e.linientyp = int32_t(z.linientypen.size() - 1);
        }
        const int w = a.getWidth();
        e.staerke = w >= 0 ? w / 100.0 : cadstaerkevorgabe;
    }

    void addLinetype(const DL_LinetypeData &d) override
    {
        const QString name = txt(d.name);
        int32_t i = z.linientypsuchen(name);
        if (i < 0) {
            z.linientypen.push_back(CadLinientyp{name, {}});
            i = int32_t(z.linientypen.size() - 1);
        }
        z.linientypen[size_t(i)].muster.clear();
        aktuellertyp = i;
    }
    void addLinetypeDash(double laenge) override
    {
        if (aktuellertyp >= 0 && z.linientypen[size_t(aktuellertyp)].muster.size() < 64)
            z.linientypen[size_t(aktuellertyp)].muster.push_back(laenge);
    }
    int32_t aktuellertyp = -1;

    void addTextStyle(const DL_StyleData &d) override
    {
        const int32_t i = z.textstil(txt(d.name));
        QString schrift = txt(d.primaryFontFile);
        const qsizetype punkt = schrift.lastIndexOf(QLatin1Char('.'));
        if (punkt > 0)
            schrift.truncate(punkt);
        z.textstile[size_t(i)].schrift = schrift;
    }

    void addBlock(const DL_BlockData &d) override
    {
        mtextabschliessen();
        const QString name = txt(d.name);
        CadBlock b;
        b.name = name;
        b.basis = {d.bpx, d.bpy, d.bpz};
        z.bloecke.push_back(b);
        blockindex = int32_t(z.bloecke.size() - 1);
        ziel = &z.bloecke.back().eintraege;
        if (name.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive)) {
            if (name.compare(QLatin1String("*Paper_Space"), Qt::CaseInsensitive) == 0) {
                if (z.layouts.size() < 2)
                    z.layouts.push_back(CadLayout{QStringLiteral("Layout1"), blockindex, {}});
                else
                    z.layouts[1].block = blockindex;
            } else
                z.layouts.push_back(
                    CadLayout{QStringLiteral("Layout%1").arg(z.layouts.size()), blockindex, {}});
        }
    }
    void endBlock() override
    {
        mtextabschliessen();
        polylinie = spline = leader = einfuegung = nullptr;
        ziel = nullptr;
        blockindex = -1;
    }
    void endSection() override { mtextabschliessen(); }

    void addPoint(const DL_PointData &d) override
    {
        CadEintrag &e = neu(CadArt::Punkt);
        e.punkte.push_back({d.x, d.y, d.z});
    }
    void addLine(const DL_LineData &d) override
    {
        CadEintrag &e = neu(CadArt::Linie);
        e.punkte = {{d.x1, d.y1, d.z1}, {d.x2, d.y2, d.z2}};
    }
    void addArc(const DL_ArcData &d) override
    {
        CadEintrag &e = neu(CadArt::Bogen);
        e.punkte.push_back({d.cx, d.cy, d.cz});
        e.z().radius = d.radius;
        e.z().winkel1 = d.angle1;
        e.z().winkel2 = d.angle2;
        if (gespiegelt()) {
            e.punkte[0].x = -d.cx;
            e.z().winkel1 = 180.0 - d.angle2;
            e.z().winkel2 = 180.0 - d.angle1;
        }
    }
    void addCircle(const DL_CircleData &d) override
    {
        CadEintrag &e = neu(CadArt::Kreis);
        e.punkte.push_back({gespiegelt() ? -d.cx : d.cx, d.cy, d.cz});
        e.z().radius = d.radius;
    }
    void addEllipse(const DL_EllipseData &d) override
    {
        CadEintrag &e = neu(CadArt::Ellipse);
        e.punkte.push_back({d.cx, d.cy, d.cz});
        e.z().achse = {d.mx, d.my, d.mz};
        e.z().verhaeltnis = d.ratio;
        e.z().winkel1 = d.angle1;
        e.z().winkel2 = d.angle2;
    }
    void addPolyline(const DL_PolylineData &d) override
    {
        CadEintrag &e = neu(CadArt::Polylinie);
        e.flags = uint32_t(d.flags);
        e.z().radius = d.elevation;
        polylinie = &e;
        polylinienspiegel = gespiegelt();
    }
    bool polylinienspiegel = false;
    void addVertex(const DL_VertexData &d) override
    {
        if (!polylinie)
            return;
        polylinie->punkte.push_back({polylinienspiegel ? -d.x : d.x, d.y, d.z == 0.0 ? polylinie->z().radius : d.z});
        polylinie->z().woelbungen.push_back(polylinienspiegel ? -d.bulge : d.bulge);
    }
    void addSpline(const DL_SplineData &d) override
    {
        CadEintrag &e = neu(CadArt::Spline);
        e.flags = uint32_t(d.flags);
        spline = &e;
    }
    void addControlPoint(const DL_ControlPointData &d) override
    {
        if (spline)
            spline->punkte.push_back({d.x, d.y, d.z});
    }
    void addFitPoint(const DL_FitPointData &d) override
    {
        if (spline)
            spline->z().passpunkte.push_back({d.x, d.y, d.z});
    }
    void addLeader(const DL_LeaderData &) override
    {
        CadEintrag &e = neu(CadArt::Leader);
        leader = &e;
    }
    void addLeaderVertex(const DL_LeaderVertexData &d) override
    {
        if (leader)
            leader->punkte.push_back({d.x, d.y, d.z});
    }
    void addSolid(const DL_SolidData &d) override { flaeche(CadArt::Flaeche, d); }
    void add3dFace(const DL_3dFaceData &d) override { flaeche(CadArt::Flaeche3d, d); }
    void addTrace(const DL_TraceData &d) override { flaeche(CadArt::Spur, d); }
    void flaeche(CadArt art, const DL_TraceData &d)
    {
        CadEintrag &e = neu(art);
        for (int k = 0; k < 4; ++k)
            e.punkte.push_back({d.x[k], d.y[k], d.z[k]});
    }
    void addText(const DL_TextData &d) override { text(CadArt::Text, d); }
    void addAttribute(const DL_AttributeData &d) override
    {
        CadEintrag *zu = einfuegung;
        text(CadArt::Attrib, d);
        einfuegung = zu;
    }
    void text(CadArt art, const DL_TextData &d)
    {
        CadEintrag &e = neu(art);
        // Aligned texts lie at their alignment point.
        const bool ausgerichtet = d.hJustification != 0 || d.vJustification != 0;
        e.punkte.push_back(ausgerichtet ? CadPunkt{d.apx, d.apy, d.apz} : CadPunkt{d.ipx, d.ipy, d.ipz});
        e.z().hoehe = d.height;
        e.z().drehwinkel = d.angle * 180.0 / M_PI;
        e.z().text = textsteuerzeichen(txt(d.text));
        e.stil = z.textstil(txt(d.style));
    }
    void addMText(const DL_MTextData &d) override
    {
        mtextabschliessen();
        polylinie = spline = leader = einfuegung = nullptr;
        mtextdaten = d;
        mtextfolge = folge;
        mtextattribute = getAttributes();
        mtext = mtextstuecke + d.text;
        mtextstuecke.clear();
        mtextoffen = true;
    }
    // The chunks of a long multi-line text arrive before the text itself.
    std::string mtextstuecke;
    void addMTextChunk(const std::string &stueck) override
    {
        if (mtextstuecke.size() < (1u << 20))
            mtextstuecke += stueck;
    }
    void addInsert(const DL_InsertData &d) override
    {
        const QString name = txt(d.name);
        const int32_t b = z.blocksuchen(name);
        const int spalten = std::clamp(d.cols, 1, 1000), zeilen = std::clamp(d.rows, 1, 1000);
        CadEintrag *erstes = nullptr;
        double c = std::cos(d.angle * M_PI / 180.0), s = std::sin(d.angle * M_PI / 180.0);
        for (int zz = 0; zz < zeilen; ++zz)
            for (int sp = 0; sp < spalten; ++sp) {
                CadEintrag &e = neu(CadArt::Einfuegung);
                const double dx = sp * d.colSp, dy = zz * d.rowSp;
                e.punkte.push_back({d.ipx + dx * c - dy * s, d.ipy + dx * s + dy * c, d.ipz});
                e.z().skalierung = {d.sx, d.sy, d.sz};
                e.z().drehwinkel = d.angle;
                e.block = b;
                e.z().text = name;
                if (!erstes)
                    erstes = &e;
            }
        einfuegung = erstes;
        if (b < 0)
            offeneeinfuegungen.push_back({ziel ? blockindex : -2, name});
    }
    // Inserts of blocks defined further down: resolved at the end.
    struct Offen
    {
        int32_t block;
        QString name;
    };
    std::vector<Offen> offeneeinfuegungen;

    void dimension(const DL_DimensionData &d)
    {
        (void)d;
        const QString name = txt(letzterdimensionsblock);
        CadEintrag &e = neu(CadArt::Bemassung);
        e.block = z.blocksuchen(name);
        e.z().text = name;
        e.punkte.push_back({0, 0, 0});
        if (e.block < 0 && !name.isEmpty())
            offeneeinfuegungen.push_back({ziel ? blockindex : -2, name});
    }
    void addDimAlign(const DL_DimensionData &d, const DL_DimAlignedData &) override { dimension(d); }
    void addDimLinear(const DL_DimensionData &d, const DL_DimLinearData &) override { dimension(d); }
    void addDimRadial(const DL_DimensionData &d, const DL_DimRadialData &) override { dimension(d); }
    void addDimDiametric(const DL_DimensionData &d, const DL_DimDiametricData &) override { dimension(d); }
    void addDimAngular(const DL_DimensionData &d, const DL_DimAngular2LData &) override { dimension(d); }
    void addDimAngular3P(const DL_DimensionData &d, const DL_DimAngular3PData &) override { dimension(d); }
    void addDimOrdinate(const DL_DimensionData &d, const DL_DimOrdinateData &) override { dimension(d); }
    void addHatch(const DL_HatchData &) override { neu(CadArt::Schraffur); }

    // Late-bound inserts and dimensions take their blocks now.
    void aufloesen()
    {
        mtextabschliessen();
        auto binden = [&](std::vector<CadEintrag> &l) {
            for (CadEintrag &e : l)
                if ((e.art == CadArt::Einfuegung || e.art == CadArt::Bemassung) && e.block < 0 && !e.z().text.isEmpty())
                    e.block = z.blocksuchen(e.z().text);
        };
        if (offeneeinfuegungen.empty())
            return;
        binden(z.modell);
        for (CadLayout &l : z.layouts)
            binden(l.eintraege);
        for (CadBlock &b : z.bloecke)
            binden(b.eintraege);
    }
};


// The group stream line by line, without copies: each group goes to dxflib,
// except the groups of a LINE, which are read here (dxflib turns every
// number through a string stream of its own, which a drawing of a million
// lines would wait for) and handed in when dxflib reports the line.
class Gruppen
{
public:
    explicit Gruppen(const QByteArray &d) : anfang_(d.constData()), ende_(d.constData() + d.size()), p_(anfang_) {}

    bool naechste(int &code, std::string_view &wert)
    {
        std::string_view c;
        if (!zeile(c) || !zeile(wert))
            return false;
        while (!c.empty() && (c.front() == ' ' || c.front() == '\t'))
            c.remove_prefix(1);
        const auto [rest, fehler] = std::from_chars(c.data(), c.data() + c.size(), code);
        (void)rest;
        return fehler == std::errc();
    }

private:
    const char *anfang_, *ende_, *p_;
    bool zeile(std::string_view &z)
    {
        if (p_ >= ende_)
            return false;
        const char *e = static_cast<const char *>(std::memchr(p_, '\n', size_t(ende_ - p_)));
        const char *bis = e ? e : ende_;
        const char *a = p_;
        p_ = e ? e + 1 : ende_;
        while (bis > a && (bis[-1] == '\r' || bis[-1] == ' ' || bis[-1] == '\t'))
            --bis;
        z = std::string_view(a, size_t(bis - a));
        return true;
    }
};

double zahlvon(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    double v = 0.0;
    std::string kopie;
    if (t.find(',') != std::string_view::npos) {
        kopie.assign(t);
        std::replace(kopie.begin(), kopie.end(), ',', '.');
        t = kopie;
    }
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}
int ganzvon(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '+'))
        t.remove_prefix(1);
    int v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// The prefilter: the lines of the ENTITIES section are read here, straight
// into the model (dxflib turns every number through a string stream of its
// own, which a drawing of a million lines would wait for); every other group
// goes on to dxflib, each other entity of the section with a comment naming
// its place, so that the model keeps the file's order.
bool vorfiltern(const QByteArray &ascii, Leser &leser, QByteArray &rest)
{
    Gruppen g(ascii);
    int code = 0;
    std::string_view wert;
    bool abschnittnamefolgt = false, inentities = false;
    int32_t folge = 0;
    bool hatgruppe = g.naechste(code, wert);
    if (!hatgruppe)
        return false;
    rest.reserve(std::min<qsizetype>(ascii.size(), qsizetype(1) << 24));
    auto schreiben = [&](int c, std::string_view w) {
        rest += QByteArray::number(c);
        rest += '\n';
        rest.append(w.data(), qsizetype(w.size()));
        rest += '\n';
    };
    bool versionfolgt = false;
    while (hatgruppe) {
        // The version decides how the names of the lines read here are decoded.
        if (code == 9)
            versionfolgt = wert == "$ACADVER";
        else if (code == 1 && versionfolgt) {
            leser.utf8 = wert >= std::string_view("AC1021");
            versionfolgt = false;
        }
        if (code == 0 && wert == "SECTION")
            abschnittnamefolgt = true;
        else if (code == 2 && abschnittnamefolgt) {
            inentities = wert == "ENTITIES";
            abschnittnamefolgt = false;
        } else if (code == 0 && wert == "ENDSEC")
            inentities = false;
        if (inentities && code == 0 && wert == "LINE") {
            Leser::Merkmale m;
            CadPunkt p[2];
            while ((hatgruppe = g.naechste(code, wert)) && code != 0) {
                switch (code) {
                case 8: m.ebene.assign(wert); break;
                case 6: m.linientyp.assign(wert); break;
                case 62: m.farbe = ganzvon(wert); break;
                case 420: m.farbe24 = ganzvon(wert); break;
                case 370: m.staerke = ganzvon(wert); break;
                case 67: m.papier = ganzvon(wert) != 0; break;
                case 10: p[0].x = zahlvon(wert); break;
                case 20: p[0].y = zahlvon(wert); break;
                case 30: p[0].z = zahlvon(wert); break;
                case 11: p[1].x = zahlvon(wert); break;
                case 21: p[1].y = zahlvon(wert); break;
                case 31: p[1].z = zahlvon(wert); break;
                default: break;
                }
            }
            CadEintrag &e = leser.neu(CadArt::Linie, m);
            e.folge = ++folge;
            e.punkte.assign(p, p + 2);
            continue; // the group 0 that ended the line is the next one's
        }
        schreiben(code, wert);
        if (inentities && code == 0 && wert != "ENDSEC")
            schreiben(999, "ZERAVINFOLGE " + std::to_string(++folge));
        hatgruppe = g.naechste(code, wert);
    }
    return true;
}

bool lesen(const QByteArray &daten, qsizetype &pos, int n)
{
    return pos + n <= daten.size();
}

} // namespace

bool dxfbinaeralsascii(const QByteArray &daten, QByteArray &ascii)
{
    if (daten.size() < binaerkennunglaenge || std::memcmp(daten.constData(), binaerkennung, 21) != 0) {
        ascii = daten;
        return true;
    }
    qsizetype pos = binaerkennunglaenge;
    // Since R13 the group codes take two bytes; R12 writes one (255 escapes to two).
    const bool zweibytes = daten.size() >= pos + 9 && daten[pos] == 0 && daten[pos + 1] == 0 &&
                           std::memcmp(daten.constData() + pos + 2, "SECTION", 7) == 0;
    ascii.clear();
    ascii.reserve(daten.size() * 2);
    auto u8 = [&](qsizetype p) { return uint8_t(daten[p]); };
    while (pos < daten.size()) {
        int code = 0;
        if (zweibytes) {
            if (!lesen(daten, pos, 2))
                return false;
            code = int(int16_t(u8(pos) | u8(pos + 1) << 8));
            pos += 2;
        } else {
            code = u8(pos++);
            if (code == 255) {
                if (!lesen(daten, pos, 2))
                    return false;
                code = int(int16_t(u8(pos) | u8(pos + 1) << 8));
                pos += 2;
            }
        }
        if (code < 0)
            return false;
        ascii += QByteArray::number(code);
        ascii += '\n';
        switch (werttyp(code)) {
        case Werttyp::Text: {
            const qsizetype ende = daten.indexOf('\0', pos);
            if (ende < 0)
                return false;
            QByteArray t = daten.mid(pos, ende - pos);
            t.replace('\n', ' ');
            t.replace('\r', ' ');
            ascii += t;
            pos = ende + 1;
            break;
        }
        case Werttyp::Zahl: {
            if (!lesen(daten, pos, 8))
                return false;
            double d;
            std::memcpy(&d, daten.constData() + pos, 8);
            pos += 8;
            ascii += std::isfinite(d) ? QByteArray::number(d, 'g', 17) : QByteArray("0");
            break;
        }
        case Werttyp::Ganz16: {
            if (!lesen(daten, pos, 2))
                return false;
            ascii += QByteArray::number(int16_t(u8(pos) | u8(pos + 1) << 8));
            pos += 2;
            break;
        }
        case Werttyp::Ganz32: {
            if (!lesen(daten, pos, 4))
                return false;
            ascii += QByteArray::number(
                int32_t(uint32_t(u8(pos)) | uint32_t(u8(pos + 1)) << 8 | uint32_t(u8(pos + 2)) << 16 |
                        uint32_t(u8(pos + 3)) << 24));
            pos += 4;
            break;
        }
        case Werttyp::Ganz64: {
            if (!lesen(daten, pos, 8))
                return false;
            int64_t v;
            std::memcpy(&v, daten.constData() + pos, 8);
            ascii += QByteArray::number(qlonglong(v));
            pos += 8;
            break;
        }
        case Werttyp::Wahr:
            if (!lesen(daten, pos, 1))
                return false;
            ascii += QByteArray::number(u8(pos++));
            break;
        case Werttyp::Binaer: {
            if (!lesen(daten, pos, 1))
                return false;
            const int n = u8(pos++);
            if (!lesen(daten, pos, n))
                return false;
            ascii += daten.mid(pos, n).toHex().toUpper();
            pos += n;
            break;
        }
        }
        ascii += '\n';
    }
    return true;
}

bool dxflesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    const QString defekt = QStringLiteral("Die DXF-Datei ist defekt oder keine DXF-Zeichnung.");
    QByteArray ascii;
    if (!dxfbinaeralsascii(daten, ascii)) {
        fehler = defekt;
        return false;
    }
    // A DXF file opens with a group 0 SECTION (comments 999 before it allowed).
    {
        const QByteArray kopf = ascii.left(4096);
        if (!kopf.contains("SECTION")) {
            fehler = defekt;
            return false;
        }
    }
    zeichnung = CadZeichnung{};
    Leser leser(zeichnung);
    DL_Dxf dxf;
    try {
        QByteArray rest;
        if (!vorfiltern(ascii, leser, rest)) {
            fehler = defekt;
            return false;
        }
        ascii = QByteArray();
        // A NUL byte inside a value would end dxflib's lines early.
        if (rest.contains('\0'))
            rest.replace('\0', ' ');
        std::istringstream strom(rest.toStdString());
        rest = QByteArray();
        if (!dxf.in(strom, &leser)) {
            fehler = defekt;
            return false;
        }
    } catch (...) {
        fehler = defekt;
        return false;
    }
    // The fast lines and dxflib's entities in the file's order.
    auto ordnen = [](std::vector<CadEintrag> &l) {
        auto frueher = [](const CadEintrag &a, const CadEintrag &b) { return a.folge < b.folge; };
        if (!std::is_sorted(l.begin(), l.end(), frueher))
            std::stable_sort(l.begin(), l.end(), frueher);
    };
    ordnen(zeichnung.modell);
    for (CadLayout &l : zeichnung.layouts)
        ordnen(l.eintraege);
    leser.aufloesen();
    // Sheets without entities (writers add an empty paper space) are no choice.
    for (size_t k = zeichnung.layouts.size(); k-- > 1;) {
        const CadLayout &l = zeichnung.layouts[k];
        const bool blockleer = l.block < 0 || zeichnung.bloecke[size_t(l.block)].eintraege.empty();
        if (l.eintraege.empty() && blockleer)
            zeichnung.layouts.erase(zeichnung.layouts.begin() + qsizetype(k));
    }
    if (leser.anzahl == 0 && zeichnung.bloecke.empty()) {
        fehler = QStringLiteral("Die DXF-Datei enthält keine Zeichnungsobjekte.");
        return false;
    }
    return true;
}
