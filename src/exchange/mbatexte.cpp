// The record step of texts: one "D" record with the text's lines and their
// style strings, its text variables replaced as the renderer replaces them,
// its anchor moved for the DXF converter, and the styles the converters do
// not take removed.
#include "exchange/mbaschreiben.h"

#include <tuple>

#include "exchange/mbaformat.h"
#include "exchange/mbamasse.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "render/bildaufbau.h"
#include "render/textmaler.h"

namespace {

// Struck out, background, raised and lowered: the styles the converters do not take.
constexpr uint8_t entfernendestile = 8 | 16 | 32 | 64;

QString stilebereinigen(const QString &format)
{
    QString neu;
    neu.reserve(format.size());
    for (QChar zeichen : format) {
        const uint8_t wert = stilzeichenlesen(QString(zeichen)) & static_cast<uint8_t>(~entfernendestile);
        QString ersatz;
        stilzeichenbilden(wert, ersatz);
        neu += ersatz;
    }
    return neu;
}

} // namespace

void mbatextschreiben(int32_t eintrag)
{
    QString schrift;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t ausrichtung = 0, option = 0, schattenrichtung = 0, schattenabstand = 0, zeilenabstand = 0;
    textattributelesen(eintrag, schrift, hoehe, breite, winkel, ausrichtung, option, schattenrichtung,
                       schattenabstand, zeilenabstand);
    double x = 0, y = 0;
    uint8_t anzahl = 0;
    textzeilenlesen(eintrag, x, y, anzahl);
    auto &zeilen = global.textzeilen;
    auto &formate = global.textformate;
    if (anzahl < 1 || (anzahl <= 1 && zeilen[1].isEmpty()))
        return;

    // Text variables: the renderer's replacement for the text's layer,
    // sub-layer and place in the drawing.
    TBildaufbau &b = bildaufbau;
    const auto vorher = std::tuple{b.textplanteil, b.textfolie, b.textpositionx, b.textpositiony};
    b.textplanteil = planteillesen(eintrag);
    b.textfolie = folielesen(eintrag);
    b.textpositionx = x;
    b.textpositiony = y;
    textvariablenaufloesen(anzahl, true);
    std::tie(b.textplanteil, b.textfolie, b.textpositionx, b.textpositiony) = vorher;

    double ax = x - mbaschreiber.versatzx, ay = y - mbaschreiber.versatzy;
    double a = winkel;
    if (exportschalter.dwgexportziel == 0 && mbaschreiber.dxfanker)
        dxfankerkorrigieren(ax, ay, hoehe, a);

    mbazeile(QStringLiteral("D"));
    mbakoordinate6(ax);
    mbakoordinate6(ay);
    mbakoordinate6(hoehe);
    mbakoordinate6(breite);
    mbakoordinate6(a);
    mbazeile(schrift);
    mbaganzzahl(ausrichtung);
    mbaganzzahl(anzahl);
    for (int32_t k = 1; k <= anzahl; ++k) {
        QString zeile = zeilen[k];
        QString format = stilebereinigen(formate[k]);
        if (zeile == QLatin1String("G")) {
            zeile += QLatin1Char(' ');
            format += QLatin1Char('0');
        }
        const qsizetype cr = zeile.indexOf(QLatin1Char('\r'));
        if (cr >= 0 && cr == zeile.size() - 1) {
            zeile.chop(1);
            format.chop(1);
        } else if (cr >= 0) {
            zeile.remove(cr, 1);
            if (cr < format.size())
                format.remove(cr, 1);
        }
        mbazeile(zeile);
        mbazeile(format);
    }
}
