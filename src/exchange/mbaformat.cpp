/*
 * Converts between values and the text lines of an MBA file, in both directions. Writing goes
 * through mbazeile, which appends to the buffer in mbaschreiber and drops everything until
 * mbaoeffnen has opened a pass; the state records are left out when the caches say the value is
 * already in force. Reading goes through Mbazeilen, which indexes the lines once and hands them
 * out in order, and mbakopflesen relies on that order to pick the header apart. A line that does
 * not convert, or a missing one, surfaces as Mbafehler.
 */
#include "exchange/mbaformat.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/codepage.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TMbaschreiber mbaschreiber;
// Defined after mbaschreiber on purpose of order: within one unit, objects are initialised from
// top to bottom.
static const Zustandsanmeldung mbaschreiberanmeldung(mbaschreiber);

namespace {

// Digits after an optional sign from position i on; false without a digit
// or when the number leaves the 64-bit range.
bool ziffernlesen(const QString &text, qsizetype &i, int64_t &wert)
{
    bool negativ = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negativ = text[i] == QLatin1Char('-');
        ++i;
    }
    const qsizetype anfang = i;
    uint64_t betrag = 0;
    // 2^63, the magnitude of the smallest int64_t and one more than the largest positive value.
    constexpr uint64_t grenze = uint64_t(std::numeric_limits<int64_t>::max()) + 1;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        const uint64_t ziffer = uint64_t(text[i].unicode() - '0');
        // Tests before multiplying, so the magnitude cannot pass 2^63: after 922337203685477580 a
        // digit 8 still fits, a 9 does not.
        if (betrag > (grenze - ziffer) / 10)
            return false;
        betrag = betrag * 10 + ziffer;
        ++i;
    }
    // 2^63 itself is valid only behind a minus sign.
    if (i == anfang || (!negativ && betrag == grenze))
        return false;
    // Negated while unsigned, because the magnitude 2^63 has no positive int64_t to negate.
    wert = negativ ? static_cast<int64_t>(0 - betrag) : static_cast<int64_t>(betrag);
    return true;
}

qsizetype blankeueberspringen(const QString &text, qsizetype i)
{
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

double gerundet(double wert, double faktor)
{
    // With factor 10000, 1.23456789 becomes 12345.6789, then 12346, then 1.2346. Infinities and
    // NaN are returned unchanged, so mbareal still sees and flags them.
    const double skaliert = wert * faktor;
    // Beyond 2^62 the value has no fraction left to round.
    if (!std::isfinite(skaliert) || std::fabs(skaliert) >= 4.0e18)
        return wert;
    // + 0.0 turns a negative zero into the zero that is written "0".
    return static_cast<double>(runden(skaliert)) / faktor + 0.0;
}

// Indexed by the number of decimals, which is why the callers refuse d outside 0 .. 3 first.
constexpr int64_t zehnhoch[] = {1, 10, 100, 1000};

} // namespace

double gleitkommalesen(const QString &text)
{
    QString angepasst = text;
    const QChar eigener = dezimaltrenner();
    const QChar anderer = eigener == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype stelle = angepasst.indexOf(anderer);
    // Just the first foreign separator is replaced: "3.5" becomes "3,5" where the comma is the
    // program's own.
    if (stelle >= 0)
        angepasst[stelle] = eigener;
    double wert = 0.0;
    if (!textzuzahlversuchen(angepasst, wert) || !std::isfinite(wert))
        throw Mbafehler("Zahl erwartet");
    return wert;
}

int64_t ganzzahllesen(const QString &text)
{
    qsizetype i = blankeueberspringen(text, 0);
    int64_t wert = 0;
    // After the digits nothing but blanks may follow: "12 " gives 12, "12a" throws.
    if (!ziffernlesen(text, i, wert) || blankeueberspringen(text, i) != text.size())
        throw Mbafehler("Ganzzahl erwartet");
    return wert;
}

int64_t ersteganzzahllesen(const QString &text)
{
    qsizetype i = blankeueberspringen(text, 0);
    int64_t wert = 0;
    // The position i is not checked afterwards, so "12 abc" gives 12.
    if (!ziffernlesen(text, i, wert))
        throw Mbafehler("Ganzzahl erwartet");
    return wert;
}

bool booltextlesen(const QString &text)
{
    return ganzzahllesen(text) != 0;
}

double mbarunden6(double wert)
{
    return gerundet(wert, 1000000.0);
}

double mbarunden4(double wert)
{
    return gerundet(wert, 10000.0);
}

QString mbarealtext(double wert)
{
    return zahlzutext(wert);
}

QString mbafesttext(int64_t v, int d)
{
    if (d < 0 || d > 3)
        return {};
    // The fixed-point form of the ten-thousandths, cut to d decimals with
    // halves to even, as the platform's formatting of the value does it.
    const int64_t teiler = 10000 / zehnhoch[d];
    // With v = 12345 and d = 2 the divisor is 100: 123.45 becomes 123 and the text "1.23".
    const int64_t gerundet = runden(static_cast<double>(v) / static_cast<double>(teiler));
    const bool negativ = gerundet < 0;
    const uint64_t betrag = negativ ? 0 - static_cast<uint64_t>(gerundet) : static_cast<uint64_t>(gerundet);
    const uint64_t ganz = betrag / static_cast<uint64_t>(zehnhoch[d]);
    const uint64_t rest = betrag % static_cast<uint64_t>(zehnhoch[d]);
    // The sign comes from the rounded value, so -1 with two decimals gives "0.00" and not "-0.00".
    QString text = negativ ? QStringLiteral("-") : QString();
    text += QString::number(ganz);
    // The remainder is padded on the left: 10050 with three decimals leaves 5, which must read
    // "1.005".
    if (d > 0)
        text += QLatin1Char('.') + QString::number(rest).rightJustified(d, QLatin1Char('0'));
    return text;
}

QString mbakurztext(int64_t v)
{
    return mbarealtext(static_cast<double>(v) / 10000.0);
}

int64_t mbaabschneiden(int64_t v, int d)
{
    if (d < 0 || d > 3)
        return v;
    const double p = static_cast<double>(zehnhoch[d]);
    // 12345 with d = 2 goes through 123.45 and 123 to 12300. The outer rounding removes the binary
    // error of dividing by p and scaling back.
    return runden(static_cast<double>(runden(static_cast<double>(v) * p / 10000.0)) / p * 10000.0);
}

QString mbatrennerangleichen(QString text)
{
    // Formatting a number with a fraction shows which separator is in force; if it is neither
    // sign, the text stays as it is.
    const QString probe = mbarealtext(9.9);
    if (probe.contains(QLatin1Char('.'))) {
        const qsizetype i = text.indexOf(QLatin1Char(','));
        if (i >= 0)
            text[i] = QLatin1Char('.');
    } else if (probe.contains(QLatin1Char(','))) {
        const qsizetype i = text.indexOf(QLatin1Char('.'));
        if (i >= 0)
            text[i] = QLatin1Char(',');
    }
    return text;
}

void mbaoeffnen()
{
    // The sheet corner, the object fields and nichtendlich keep their values. dxfanker and fuerdxf
    // are switched on, so a pass that wants them off has to do so after this call.
    TMbaschreiber &s = mbaschreiber;
    s.inhalt.clear();
    s.offen = true;
    mbastatusruecksetzen();
    s.letzteschraffurdrehung = 0.0f;
    s.schraffurdrehung = 0.0f;
    s.aktuellereintrag = 0;
    s.dxfanker = true;
    s.fuerdxf = true;
}

void mbastatusruecksetzen()
{
    // Writes no record itself; it only forgets which colour, pen and style are in force.
    mbaschreiber.letztefarbe = mbafarbestart;
    mbaschreiber.letzterstift = mbastiftstart;
    mbaschreiber.letzterlinienstil = mbalinienstilstart;
}

void mbazeile(const QString &text)
{
    // Callers need no check of their own, but their caches still move while nothing is written;
    // mbaoeffnen resets these.
    if (!mbaschreiber.offen)
        return;
    mbaschreiber.inhalt += textzucp1252(text);
    mbaschreiber.inhalt += "\r\n";
}

void mbaganzzahl(int64_t wert)
{
    mbazeile(QString::number(wert));
}

void mbareal(double wert)
{
    if (!std::isfinite(wert)) {
        // The bits add up over several values, 3 meaning both kinds occurred. A 0 is written in
        // place of the value so that the record keeps its number of lines.
        mbaschreiber.nichtendlich |= std::isnan(wert) ? 2 : 1;
        wert = 0.0;
    }
    mbazeile(mbarealtext(wert));
}

void mbakoordinate6(double wert)
{
    mbareal(mbarunden6(wert));
}

void mbakoordinate4(double wert)
{
    mbareal(mbarunden4(wert));
}

void mbastiftundstil(uint8_t stift, int8_t linienstil)
{
    TMbaschreiber &s = mbaschreiber;
    // The cache is signed, so both sides are compared as int8_t: pen 200 is cached as -56 yet
    // written as 200. Compared unsigned, it would never match and "P" would repeat.
    if (static_cast<int8_t>(stift) != s.letzterstift) {
        mbazeile(QStringLiteral("P"));
        mbaganzzahl(stift);
        s.letzterstift = static_cast<int8_t>(stift);
    }
    if (linienstil != s.letzterlinienstil) {
        mbazeile(QStringLiteral("S"));
        mbaganzzahl(linienstil);
        s.letzterlinienstil = linienstil;
    }
}

void mbafarbe(uint32_t farbe, bool immer)
{
    if (immer || static_cast<int32_t>(farbe) != mbaschreiber.letztefarbe) {
        mbazeile(QStringLiteral("C"));
        mbaganzzahl(static_cast<int32_t>(farbe));
        mbaschreiber.letztefarbe = static_cast<int32_t>(farbe);
    }
}

void WriteMbaLine(int8_t linienstil, uint8_t stift, double x1, double y1, double x2, double y2)
{
    mbastiftundstil(stift, linienstil);
    mbazeile(QStringLiteral("L"));
    mbakoordinate4(x1);
    mbakoordinate4(y1);
    mbakoordinate4(x2);
    mbakoordinate4(y2);
}

void schraffurlinieschreiben(uint8_t stift, uint8_t linienstil, double x1, double y1, double x2, double y2,
                             uint32_t farbe)
{
    TMbaschreiber &s = mbaschreiber;
    const auto p = static_cast<int8_t>(stift);
    const auto l = static_cast<int8_t>(linienstil);
    // Shares the caches with mbastiftundstil in the same signed form, but writes the signed value:
    // pen 200 appears as -56.
    if (p != s.letzterstift) {
        mbazeile(QStringLiteral("P"));
        mbaganzzahl(p);
        s.letzterstift = p;
    }
    if (l != s.letzterlinienstil) {
        mbazeile(QStringLiteral("S"));
        mbaganzzahl(l);
        s.letzterlinienstil = l;
    }
    mbafarbe(farbe);
    streckeschreiben(x1, y1, x2, y2);
}

void streckeschreiben(double x1, double y1, double x2, double y2)
{
    mbazeile(QStringLiteral("L"));
    mbakoordinate6(x1);
    mbakoordinate6(y1);
    mbakoordinate6(x2);
    mbakoordinate6(y2);
}

Mbazeilen::Mbazeilen(const QByteArray &daten) : daten_(daten)
{
    // The lines are found once and read where they stand. The line after
    // the last LF is a line only when it holds something.
    const char *text = daten_.constData();
    // "A\r\nB" gives the lines (0, 1) and (3, 1); a file ending in LF gets no extra empty line,
    // while an empty line in between is kept.
    const qsizetype n = daten_.size();
    for (qsizetype anfang = 0; anfang < n;) {
        const void *lf = std::memchr(text + anfang, '\n', size_t(n - anfang));
        const qsizetype ende = lf ? static_cast<const char *>(lf) - text : n;
        qsizetype laenge = ende - anfang;
        if (laenge > 0 && text[anfang + laenge - 1] == '\r')
            --laenge;
        zeilen_.push_back({anfang, laenge});
        anfang = ende + 1;
    }
}

QString Mbazeilen::zeile()
{
    if (amende())
        throw Mbafehler("Dateiende");
    // The position moves on only after a successful check, so a read past the end leaves it in
    // place.
    return zeilean(naechste_++);
}

QString Mbazeilen::zeilean(qsizetype i) const
{
    if (i < 0 || i >= anzahl())
        return QString();
    const Zeile &z = zeilen_[size_t(i)];
    // fromRawData copies nothing and leans on the bytes of daten_, which the object keeps for as
    // long as the offsets are used.
    return cp1252zutext(QByteArray::fromRawData(daten_.constData() + z.anfang, z.laenge));
}

namespace {

// Sub-layer entries: a name, then its visibility unless the line is the next name.
void folienlesen(Mbazeilen &z, QList<Mbafolie> &liste, int hoechstens)
{
    // Holds a line that was read as a visibility but turned out to be the next name. For the lines
    // A, 1, B, C, 0 and an empty one, A is visible, B keeps the default true, and C is hidden.
    QString gehaltenername;
    bool gehalten = false;
    for (int m = 1; m <= hoechstens; ++m) {
        const QString name = gehalten ? gehaltenername : z.zeile();
        gehalten = false;
        if (name.isEmpty())
            return;
        Mbafolie f;
        f.name = name;
        const QString sichtbar = z.zeile();
        if (sichtbar == QLatin1String("0") || sichtbar == QLatin1String("1") || sichtbar == QLatin1String("-1")) {
            f.sichtbar = sichtbar != QLatin1String("0");
        } else {
            // An empty line can be held back too; the next turn then finds an empty name and ends
            // the list.
            gehaltenername = sichtbar;
            gehalten = true;
        }
        liste.push_back(f);
        // A full list is closed by one more line, unless that line was
        // already taken as a held-back name.
        if (m == hoechstens && !gehalten)
            z.zeile();
    }
}

} // namespace

Mbakopf mbakopflesen(Mbazeilen &z, int hoechstensebenen, int hoechstensfolien)
{
    // The fields stand in a fixed order and the label lines are skipped without being compared, so
    // each read below has to keep its place.
    Mbakopf k;
    k.version = z.zeile();
    z.zeile(); // "Blattformat"
    k.blattbreite = z.ganzzahl();
    k.blatthoehe = z.ganzzahl();
    z.zeile(); // "Stifte"
    // The mask keeps the count within 0 .. 255, which also bounds the loop.
    const int stifte = static_cast<int>(z.ersteganzzahl() & 0xFF);
    for (int p = 0; p < stifte; ++p) {
        // The reader skips the widths; a width that does not convert counts 0.
        double breite = 0;
        // The end of the file is caught here as well and counts as width 0; the next read after
        // the loop then throws.
        try {
            breite = gleitkommalesen(z.zeile());
        } catch (const Mbafehler &) {
            breite = 0;
        }
        k.stiftbreiten.push_back(breite);
    }
    z.zeile(); // "Planteile"
    k.sichtmodus = z.ganzzahl();
    for (int n = 1; n <= hoechstensebenen; ++n) {
        Mbaebene e;
        e.name = z.zeile();
        if (e.name.isEmpty())
            break;
        e.sichtbar = z.schalter();
        e.massstab = z.real();
        e.anzeige = z.byte();
        e.folie = z.byte();
        folienlesen(z, e.folien, hoechstensfolien);
        k.ebenen.push_back(e);
        // A full list never reaches the empty name that ends a shorter one, so its closing line is
        // consumed here.
        if (n == hoechstensebenen)
            z.zeile();
    }
    z.zeile(); // active layer
    k.aktivefolie = z.byte();
    z.zeile(); // "Bemassung"
    k.einheit = z.byte();
    k.einheitenfaktor = z.real();
    // The nine switches are split in the file: three stand before the scale and six after it.
    for (int i = 0; i < 3; ++i)
        k.schalter[i] = z.schalter();
    k.massstab = z.real();
    for (int i = 3; i < 9; ++i)
        k.schalter[i] = z.schalter();
    // Leaves z at the first line of the data, where the caller reads on.
    z.zeile(); // "***Daten***"
    return k;
}
