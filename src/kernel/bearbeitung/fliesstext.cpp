#include "kernel/bearbeitung/fliesstext.h"

#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"
#include "platform/zustandsanmeldung.h"

TFliesstext fliesstext;
static const Zustandsanmeldung fliesstextanmeldung(fliesstext);

namespace {

constexpr QChar wagenruecklauf(13);
constexpr QChar leerzeichen(32);

// The measuring font of a style value.
Leinwandschrift messschrift(const QString &name, uint8_t stil)
{
    Leinwandschrift schrift;
    schrift.name = name;
    schrift.hoehe = -int32_t(fliesstext.textschrifthoehe); // character height
    schrift.breite = 0;
    schrift.neigung = fliesstext.textschriftwinkel;
    schrift.ausrichtung = fliesstext.textschriftwinkel;
    schrift.gewicht = (stil & stilfett) ? 700 : 400;
    schrift.kursiv = (stil & stilkursiv) != 0;
    schrift.unterstrichen = (stil & stilunterstrichen) != 0;
    schrift.durchgestrichen = (stil & stildurchgestrichen) != 0;
    return schrift;
}

// Runs of equal style over the first n characters, summed and widened by 2 %.
int32_t laufbreite(const QString &zeile, const QString &stile, int32_t n, const QString &name)
{
    const int32_t ende = std::min<int32_t>(n, int32_t(zeile.size()));
    if (ende <= 0)
        return 0;
    Schriftmass &mass = schriftmass();
    double summe = 0;
    QString lauf;
    Leinwandschrift schrift;
    int32_t vorigerstil = 255; // no style character yields it
    for (int32_t i = 0; i < ende; ++i) {
        const uint8_t s = i < stile.size() ? stilzeichenlesen(QString(stile[i])) : 0;
        if (s != vorigerstil) {
            if (!lauf.isEmpty()) {
                summe += mass.textbreite(schrift, lauf);
                lauf.clear();
            }
            schrift = messschrift(name, s);
            vorigerstil = s;
        }
        if (zeile[i] != wagenruecklauf)
            lauf += zeile[i];
    }
    if (!lauf.isEmpty())
        summe += mass.textbreite(schrift, lauf);
    return int32_t(runden(summe * 1.02));
}

// The style characters for the characters at 0..n-1; a style string shorter
// than its text gives "0" (plain) for the rest, so that styles appended behind
// it stay at their own characters.
QString stilteil(const QString &stile, int32_t n)
{
    QString teil = stile.left(n);
    if (teil.size() < n)
        teil.append(QString(n - teil.size(), QLatin1Char('0')));
    return teil;
}

} // namespace

void stilzeichenbilden(uint8_t wert, QString &zeichen)
{
    if (wert <= 9)
        zeichen = QString(QChar(u'0' + wert));
    else
        zeichen = QString(QChar(char16_t((wert + 55) & 0xFF)));
}

uint8_t stilzeichenlesen(const QString &zeichen)
{
    if (zeichen.isEmpty())
        return 0;
    const char16_t code = zeichen[0].unicode();
    if (zeichen.size() == 1 && code >= u'0' && code <= u'9')
        return uint8_t(code - u'0');
    // Style strings hold byte codes; a character beyond them reads as plain.
    if (code > 255)
        return 0;
    const int wert = (int(code) - 55 + 256) % 256;
    return (wert >= 10 && wert <= 128) ? uint8_t(wert) : 0;
}

int32_t textbreitemessen(const QString &zeile, const QString &stile)
{
    return laufbreite(zeile, stile, int32_t(zeile.size()), fliesstext.textschriftname);
}

int32_t zeilenbreitemessen(int32_t k, int32_t n)
{
    if (n <= 0)
        return 0;
    return laufbreite(global.textzeilen[k], global.textformate[k], n, fliesstext.umbruchschriftname);
}

void fliesstextumbrechen(uint16_t schrifthoehe, const QString &schriftname)
{
    // 1. Join the lines and empty the sources.
    QString text;
    QString stile;
    for (int32_t i = 1; i <= fliesstext.textzeilenanzahl; ++i) {
        const QString &zeile = global.textzeilen[i];
        text += zeile;
        stile += stilteil(global.textformate[i], int32_t(zeile.size()));
        global.textzeilen[i].clear();
        global.textformate[i].clear();
    }
    fliesstext.textschrifthoehe = schrifthoehe;
    fliesstext.umbruchschriftname = schriftname; // whole: a cut name is another face

    int32_t k = 1;
    fliesstext.textzeilenanzahl = 1;

    // Appends a word to line k, or starts a new line with it when the line
    // would reach the width. Past the last line a record holds, words are only
    // appended, so that nothing of the text is lost.
    auto wortsetzen = [&k](const QString &wort, const QString &wortstile) {
        QString &zeile = global.textzeilen[k];
        QString &format = global.textformate[k];
        const QString altezeile = zeile;
        const QString altesformat = format;
        zeile += wort;
        format += wortstile;
        if (k >= fliesstextzeilenmaximum)
            return;
        if (zeilenbreitemessen(k, int32_t(zeile.size())) >= fliesstext.textbreite) {
            zeile = altezeile;
            format = altesformat;
            if (!altezeile.isEmpty()) {
                ++k;
                ++fliesstext.textzeilenanzahl;
            }
            global.textzeilen[k] = wort;
            global.textformate[k] = wortstile;
        }
    };

    // 2.-4. Paragraphs end after a carriage return; each starts on a new line.
    qsizetype anfang = 0;
    const qsizetype laenge = text.size();
    bool erster = true;
    bool neuezeile = true; // line k holds nothing of an earlier paragraph
    while (erster || anfang < laenge) {
        erster = false;
        const qsizetype cr = text.indexOf(wagenruecklauf, anfang);
        const qsizetype ende = cr < 0 ? laenge : cr + 1;
        const bool letzter = ende >= laenge;
        if (ende > anfang) {
            if (neuezeile) {
                global.textzeilen[k].clear();
                global.textformate[k].clear();
            }
            qsizetype wortanfang = anfang;
            for (;;) {
                const qsizetype blank = text.indexOf(leerzeichen, wortanfang);
                if (blank < 0 || blank >= ende)
                    break;
                const qsizetype n = blank + 1 - wortanfang;
                wortsetzen(text.mid(wortanfang, n), stile.mid(wortanfang, n));
                wortanfang = blank + 1;
            }
            // The rest after the last blank is one more word, also when empty.
            wortsetzen(text.mid(wortanfang, ende - wortanfang), stile.mid(wortanfang, ende - wortanfang));
        }
        anfang = ende;
        neuezeile = !letzter && k < fliesstextzeilenmaximum;
        if (neuezeile) {
            ++k;
            ++fliesstext.textzeilenanzahl;
        }
    }
}
