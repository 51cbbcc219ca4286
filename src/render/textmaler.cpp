#include "render/textmaler.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "geometrie/winkel.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/verlaufmaler.h"

TTextmaler textmaler;
static const Zustandsanmeldung textmaleranmeldung(textmaler);

namespace {

// The remark field of the drawing-information dialog: 297 pixels wide, 8-point
// "MS Sans Serif" (11 pixels at 96 dots per inch).
constexpr int32_t bemerkungsbreite = 297;
const Leinwandschrift &bemerkungsschrift()
{
    static const Leinwandschrift schrift{QStringLiteral("MS Sans Serif"), -11};
    return schrift;
}

// The value of a row for the text being drawn: its layer, sub-layer and anchor.
QString zeilenwert(int zeile)
{
    return meldewege().textvariablen->textvariablenwert(zeile, bildaufbau.textplanteil, bildaufbau.textfolie,
                                                        bildaufbau.textpositionx, bildaufbau.textpositiony);
}

// The style string lengthened by its own first character to 'laenge'
// characters ("0", plain, when it is empty).
void stilauffuellen(QString &stile, qsizetype laenge)
{
    if (stile.isEmpty())
        stile = QStringLiteral("0");
    if (stile.size() < laenge)
        stile += QString(laenge - stile.size(), stile[0]);
}

uint8_t stilan(const QString &stile, qsizetype i)
{
    return i < stile.size() ? stilzeichenlesen(QString(stile[i])) : 0;
}

// The font of a run: made from the font record with the style's bold,
// italic, underline and strike-out, and selected into the canvas.
void stilschriftsetzen(Leinwand &leinwand, int32_t hoehe, const QString &schriftname, uint8_t stil, int32_t neigung)
{
    schriftdatenfuellen(hoehe, 0, schriftname, (stil & stildurchgestrichen) ? 1 : 0, (stil & stilunterstrichen) ? 1 : 0,
                        (stil & stilkursiv) ? 1 : 0, (stil & stilfett) ? 1 : 0, neigung);
    leinwand.schriftsetzen(schriftausdaten(textmaler.schriftdaten));
}

// Colour channels for the relief ramp.
struct Kanaele
{
    double r, g, b;
};
Kanaele kanaele(uint32_t farbe)
{
    return {double(farbe & 0xFF), double((farbe >> 8) & 0xFF), double((farbe >> 16) & 0xFF)};
}
uint32_t kanalfarbe(const Kanaele &k)
{
    auto kanal = [](double w) { return uint32_t(std::clamp<int64_t>(runden(w), 0, 255)); };
    return kanal(k.r) | (kanal(k.g) << 8) | (kanal(k.b) << 16);
}

// Passes of a relief; more would only repeat a ramp no one sees.
constexpr int64_t reliefpassemaximum = 1000;

// Relief directions 1..8 in screen pixels (x right, y down).
constexpr std::array<QPoint, 9> reliefrichtungen = {QPoint(0, 0),  QPoint(1, 0),  QPoint(1, -1),
                                                     QPoint(0, -1), QPoint(-1, -1), QPoint(-1, 0),
                                                     QPoint(-1, 1), QPoint(0, 1),  QPoint(1, 1)};

// One call of the painter: the sizes, directions and colours all lines share.
struct Textlauf
{
    Leinwand &leinwand;
    QString schriftname;
    double hp;         // nominal font height, pixels
    int32_t fh;        // font pixel height
    int32_t neigung;   // escapement, tenths of a degree
    bool winzig;       // drawn as lines
    double ux, uy;     // along the baseline
    double vx, vy;     // downward
    double breite;     // box width
    uint8_t ausrichtung;
    uint32_t zweitfarbe;
    uint32_t passfarbe = 0;
    std::optional<uint8_t> laufstil; // style of the current run; unset until the first character
    QString lauf;                    // characters of the current run

    // Draws the current run at p and moves p behind it.
    void laufzeichnen(QPoint &p, bool hintergrundmalen, bool &hintergrundgemalt)
    {
        if (lauf.isEmpty())
            return;
        const uint8_t stil = laufstil.value_or(0);
        const double w = leinwand.textbreite(lauf);
        if (winzig) {
            const double l = w / fh * hp;
            const QPoint ziel(pixelrunden(p.x() + l * ux), pixelrunden(p.y() + l * uy));
            leinwand.bewegezu(p.x(), p.y());
            leinwand.liniezu(ziel.x(), ziel.y());
            p = ziel;
            lauf.clear();
            return;
        }
        if ((stil & stilhintergrund) && hintergrundmalen) {
            leinwand.hintergrundfarbesetzen(zweitfarbe);
            leinwand.hintergrundmodussetzen(Hintergrundmodus::deckend);
            hintergrundgemalt = true;
        } else {
            leinwand.hintergrundmodussetzen(Hintergrundmodus::transparent);
        }
        double versatz = 0.0;
        if (stil & stilhochgestellt)
            versatz = -0.2 * fh;
        else if (stil & stiltiefgestellt)
            versatz = 0.5 * fh;
        leinwand.textausgeben(pixelrunden(p.x() + versatz * vx), pixelrunden(p.y() + versatz * vy), lauf);
        p = QPoint(pixelrunden(p.x() + w * ux), pixelrunden(p.y() + w * uy));
        lauf.clear();
    }

    void schriftmachen(uint8_t stil)
    {
        const int32_t hoehe = (stil & (stilhochgestellt | stiltiefgestellt)) ? int32_t(runden(0.75 * fh)) : fh;
        stilschriftsetzen(leinwand, hoehe, schriftname, stil, neigung);
        leinwand.textfarbesetzen(passfarbe);
    }

    // All lines once from the anchor; true when a run painted its background.
    bool durchgang(uint8_t zeilenanzahl, double ankerx, double ankery, bool hintergrundmalen)
    {
        bool hintergrundgemalt = false;
        const double abstand = 1.1 * hp * textmaler.textzeilenabstand / 100.0;
        for (int32_t i = 1; i <= zeilenanzahl; ++i) {
            const QString &zeile = global.textzeilen[i];
            const QString &stile = global.textformate[i];
            const double d = (i - 1) * abstand;
            QPoint p(pixelrunden(ankerx + d * vx), pixelrunden(ankery + d * vy));
            if (ausrichtung == 1 || ausrichtung == 2) {
                double w = breite - double(textbreiteermitteln(leinwand, i, schriftname, fh, neigung)) / fh * hp;
                if (ausrichtung == 1)
                    w /= 2.0;
                p = QPoint(pixelrunden(p.x() + w * ux), pixelrunden(p.y() + w * uy));
            }
            for (qsizetype j = 0; j < zeile.size(); ++j) {
                const uint8_t stil = stilan(stile, j);
                if (!laufstil || *laufstil != stil) {
                    laufzeichnen(p, hintergrundmalen, hintergrundgemalt);
                    laufstil = stil;
                    schriftmachen(stil);
                }
                if (zeile[j] != QLatin1Char('\r'))
                    lauf += zeile[j];
            }
            laufzeichnen(p, hintergrundmalen, hintergrundgemalt);
        }
        return hintergrundgemalt;
    }
};

} // namespace

void schriftdatenfuellen(int32_t hoehe, int32_t breite, const QString &name, uint8_t durchgestrichen,
                         uint8_t unterstrichen, uint8_t kursiv, uint8_t fett, int32_t neigung)
{
    Tschriftdaten &d = textmaler.schriftdaten;
    d = Tschriftdaten();
    d.hoehe = hoehe == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -hoehe;
    d.breite = breite;
    d.neigung = neigung;
    d.ausrichtung = neigung;
    d.gewicht = fett == 1 ? 700 : 400;
    d.kursiv = kursiv == 1 ? 1 : 0;
    d.unterstrichen = unterstrichen == 1 ? 1 : 0;
    d.durchgestrichen = durchgestrichen == 1 ? 1 : 0;
    d.zeichensatz = 0;
    d.ausgabegenauigkeit = 0;
    d.clipgenauigkeit = 2;
    d.qualitaet = 2;
    d.abstandundfamilie = 2;
    d.name = name.left(schriftnamemaximum);
}

Leinwandschrift schriftausdaten(const Tschriftdaten &daten)
{
    Leinwandschrift s;
    s.name = daten.name;
    s.hoehe = daten.hoehe;
    s.breite = daten.breite;
    s.neigung = daten.neigung;
    s.ausrichtung = daten.ausrichtung;
    s.gewicht = daten.gewicht;
    s.kursiv = daten.kursiv != 0;
    s.unterstrichen = daten.unterstrichen != 0;
    s.durchgestrichen = daten.durchgestrichen != 0;
    return s;
}

int32_t textbreiteermitteln(Leinwand &leinwand, int32_t zeile, const QString &schriftname, int32_t pixelhoehe,
                            int32_t neigung)
{
    if (zeile < 1 || zeile > textzeilenmaximum)
        return 0;
    const QString &text = global.textzeilen[zeile];
    const QString &stile = global.textformate[zeile];
    if (text.isEmpty())
        return 0;
    const Leinwandschrift vorher = leinwand.schrift();
    const int32_t messhoehe = int32_t(std::clamp<int64_t>(int64_t(pixelhoehe) * 20, 1, schrifthoehemaximum * 20));
    std::optional<uint8_t> laufstil;
    QString lauf;
    double summe = 0.0;
    auto laufmessen = [&] {
        if (!lauf.isEmpty())
            summe += leinwand.textbreite(lauf);
        lauf.clear();
    };
    for (qsizetype j = 0; j < text.size(); ++j) {
        const uint8_t stil = stilan(stile, j) & (stilfett | stilkursiv | stilunterstrichen | stildurchgestrichen);
        if (!laufstil || *laufstil != stil) {
            laufmessen();
            laufstil = stil;
            stilschriftsetzen(leinwand, messhoehe, schriftname, stil, neigung);
        }
        if (text[j] != QLatin1Char('\r'))
            lauf += text[j];
    }
    laufmessen();
    leinwand.schriftsetzen(vorher);
    return int32_t(runden(summe / 20.0));
}

QStringList bemerkungszeilen(const QString &bemerkung)
{
    QStringList zeilen;
    if (bemerkung.isEmpty())
        return zeilen;
    QString text = bemerkung;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList absaetze = text.split(QLatin1Char('\n'));
    // A break at the very end starts no further line.
    if (absaetze.size() > 1 && absaetze.back().isEmpty())
        absaetze.removeLast();
    Schriftmass &mass = schriftmass();
    const Leinwandschrift &schrift = bemerkungsschrift();
    for (QString rest : absaetze) {
        if (rest.isEmpty()) {
            zeilen << QString();
        }
        while (!rest.isEmpty() && zeilen.size() < fliesstextzeilenmaximum) {
            if (mass.textbreite(schrift, rest) <= bemerkungsbreite) {
                zeilen << rest;
                break;
            }
            // The longest start that fits, at least one character ...
            qsizetype passt = 1;
            while (passt < rest.size() && mass.textbreite(schrift, rest.left(passt + 1)) <= bemerkungsbreite)
                ++passt;
            // ... broken after its last blank when it has one.
            const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), passt - 1);
            const qsizetype schnitt = blank >= 0 ? blank + 1 : passt;
            zeilen << rest.left(schnitt);
            rest.remove(0, schnitt);
        }
        if (zeilen.size() >= fliesstextzeilenmaximum)
            break;
    }
    // The line count of a text is a byte, and the line buffers hold 256.
    while (zeilen.size() > fliesstextzeilenmaximum)
        zeilen.removeLast();
    return zeilen;
}

void textvariablenaufloesen(uint8_t &zeilenanzahl, bool werte)
{
    if (zeilenanzahl < 1)
        return;
    auto &zeilen = global.textzeilen;
    auto &stile = global.textformate;
    const int letztezeile = werte ? projektdatenzeilen - 1 : projektdatengespeichert - 1;
    for (int r = 0; r <= letztezeile; ++r) {
        const QString name = projektdatentabelle.zelle(r, 0);
        if (name.isEmpty() || zeilen[1] != name)
            continue;
        if (!werte) {
            zeilen[1] = QLatin1Char('$') + projektdatentabelle.zelle(r, 2) + QLatin1Char('$');
        } else if (r == 8 || r == 18 || r == 27) {
            // Remarks: one line per line of the dialog's remark field, all in
            // the style of the name's first character.
            stilauffuellen(stile[1], 1);
            const QChar stil = stile[1][0];
            const QStringList teile = bemerkungszeilen(zeilenwert(r));
            zeilenanzahl = uint8_t(teile.size());
            for (qsizetype k = 0; k < teile.size(); ++k) {
                zeilen[int32_t(k + 1)] = teile[k];
                if (k > 0)
                    stile[int32_t(k + 1)] = QString(std::max<qsizetype>(teile[k].size(), 1), stil);
            }
            if (teile.isEmpty())
                zeilen[1].clear();
        } else if (r == 51) {
            QString wert = zeilenwert(r);
            wert.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const qsizetype bruch = wert.indexOf(QLatin1Char('\n'));
            zeilen[1] = bruch >= 0 ? wert.left(bruch) : wert;
            zeilen[2] = bruch >= 0 ? wert.mid(bruch + 1) : QString();
            zeilenanzahl = 2;
            stile[2] = stile[1];
            stilauffuellen(stile[2], zeilen[2].size());
        } else {
            zeilen[1] = zeilenwert(r);
        }
        stilauffuellen(stile[1], zeilen[1].size());
    }
}

void DrawTextObject(Leinwand &leinwand, uint8_t zeilenanzahl, double x, double y, double x1, double y1, double x2,
                    double y2, double x3, double y3, double x4, double y4, double breite, uint8_t ausrichtung,
                    const QString &schriftname, float hoehe, float winkel, uint32_t farbe, uint32_t zweitfarbe,
                    uint8_t verlaufmodus, Zeichenziel ziel)
{
    // Values that give no pixels draw nothing.
    const double hp = 1.38 * double(hoehe);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(hp) || hp < 0 || !std::isfinite(winkel) ||
        !std::isfinite(breite) || runden(hp) > schrifthoehemaximum)
        return;
    farbe = qrgbinfarbe(farbeinqrgb(farbe));
    zweitfarbe = qrgbinfarbe(farbeinqrgb(zweitfarbe));
    const Leinwandschrift vorherigeschrift = leinwand.schrift();

    // 1. Preparation.
    const bool verlauf = verlaufmodus > 0;
    Pixelrechteck clipvorher;
    const bool winzig = hp <= 6.0;
    const int32_t fh = winzig ? 20 : int32_t(runden(hp));
    // The escapement of a turn by whole circles is the same.
    const int32_t neigung = int32_t(runden(10.0 * std::fmod(double(winkel), 360.0)));
    if (verlauf) {
        clipvorher = leinwand.clipbox();
        leinwand.pfadbeginnen();
    }
    if (winzig) {
        if (leinwand.stift().farbe != farbe)
            leinwand.stiftfarbesetzen(farbe);
        if (leinwand.stift().breite != 1)
            leinwand.stiftbreitesetzen(1);
    }
    leinwand.pinselstilsetzen(Pinselstil::leer);

    // 2. Variables: values everywhere but on the back buffer with placeholders chosen.
    textvariablenaufloesen(zeilenanzahl, global.textvariablenersetzen == 1 || ziel != Zeichenziel::rueckpuffer);

    // 3. Relief: a ramp from the second colour to the colour, one pixel per pass.
    const uint8_t richtung = textmaler.text3deffekt;
    const bool relief = richtung >= 1 && richtung <= 8;
    int32_t passe = 1;
    uint32_t startfarbe = farbe, endfarbe = zweitfarbe;
    double ankerx = x, ankery = y;
    QPoint schritt;
    if (relief) {
        passe = int32_t(std::clamp<int64_t>(runden(double(hoehe) / 100.0 * textmaler.text3dtiefe), 2, reliefpassemaximum));
        startfarbe = zweitfarbe;
        endfarbe = farbe;
        schritt = reliefrichtungen[richtung];
        ankerx += passe * schritt.x();
        ankery += passe * schritt.y();
    }
    const Kanaele s = kanaele(startfarbe), e = kanaele(endfarbe);
    const Kanaele stufe{(e.r - s.r) / passe, (e.g - s.g) / passe, (e.b - s.b) / passe};

    // 4. The passes, each in one or two sweeps over all lines.
    const double a = winkel;
    Textlauf lauf{leinwand,
                  schriftname,
                  hp,
                  fh,
                  neigung,
                  winzig,
                  kosinusberechnen(a),
                  -sinusberechnen(a),
                  sinusberechnen(a),
                  kosinusberechnen(a),
                  breite,
                  ausrichtung,
                  zweitfarbe};
    try {
        for (int32_t k = 1; k <= passe; ++k) {
            lauf.passfarbe = relief ? kanalfarbe({s.r + (k - 1) * stufe.r, s.g + (k - 1) * stufe.g,
                                                  s.b + (k - 1) * stufe.b})
                                    : startfarbe;
            leinwand.textfarbesetzen(lauf.passfarbe);
            if (lauf.durchgang(zeilenanzahl, ankerx, ankery, true))
                lauf.durchgang(zeilenanzahl, ankerx, ankery, false);
            if (relief) {
                ankerx -= schritt.x();
                ankery -= schritt.y();
            }
        }

        // 6. Gradient through the glyphs: the path becomes the clip.
        if (verlauf) {
            leinwand.pfadbeenden();
            leinwand.pfadalsclip();
            // "HLS 2" (+100) runs the hue the other way round the colour circle.
            int g = verlaufmodus;
            verlaufmaler.verlaufhls = 0;
            verlaufmaler.verlaufgegenuhrzeigersinn = 0;
            if (g > 100) {
                verlaufmaler.verlaufhls = 1;
                verlaufmaler.verlaufgegenuhrzeigersinn = 1;
                g -= 100;
            } else if (g > 50) {
                verlaufmaler.verlaufhls = 1;
                g -= 50;
            }
            speicher.punktex[1] = x1;
            speicher.punktey[1] = y1;
            speicher.punktex[2] = g == 1 ? x2 : x4;
            speicher.punktey[2] = g == 1 ? y2 : y4;
            speicher.punktex[3] = x3;
            speicher.punktey[3] = y3;
            linearverlaufzeichnen(leinwand, 3, startfarbe, endfarbe);
            leinwand.clipregionsetzen(Leinwandregion::rechteck(clipvorher.links, clipvorher.oben,
                                                                clipvorher.rechts, clipvorher.unten));
        }
    } catch (...) {
        // The text stays as far as it got; the clean-up below still runs.
        if (leinwand.pfadoffen())
            leinwand.pfadverwerfen();
    }

    // 7. Clean-up.
    leinwand.schriftsetzen(vorherigeschrift);
    leinwand.pinselstilsetzen(Pinselstil::voll);
}
