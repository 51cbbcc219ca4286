// Helpers of the attribute tests on top of the selection fixture: the live
// entries in drawing order (an undo snapshot moves positions), a fingerprint
// of every attribute the edits change, and the check that an edit is exactly
// one undo step that one undo takes back and one redo puts again.
#pragma once

#include <functional>
#include <string>

#include "auswahlzeichnung.h"
#include "kernel/speicher/undo.h"

namespace zuweisungspruefung {

// Position of the k-th live entry (1-based) of the drawing order; 0 when none.
inline int32_t lebend(int32_t k)
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && --k == 0)
            return i;
    return 0;
}

template <class R> R &record(int32_t k)
{
    const int32_t p = lebend(k);
    EXPECT_GT(p, 0);
    return *recordlesen<R>(p);
}

inline std::string zahl(double w) { return std::to_string(w) + ","; }

template <class R> void figurfelder(std::string &s, const R &r)
{
    s += zahl(r.farbe) + zahl(r.zweitfarbe) + zahl(r.stift) + zahl(r.linienstil) + zahl(r.folie) + zahl(r.planteil)
         + r.schraffurname.toStdString() + "," + zahl(r.mitrand) + zahl(r.texturnummer) + zahl(r.texturparameter)
         + zahl(r.transparenz) + zahl(r.zweifarbig);
}

// Every attribute of the live entries, in drawing order.
inline std::string zustand()
{
    std::string s;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        s += "[" + std::to_string(speicher.objekttyp[i]) + ":";
        switch (speicher.objekttyp[i]) {
        case 1: case 11: case 12: {
            const auto &r = *recordlesen<tliniendaten>(i);
            s += zahl(r.farbe) + zahl(r.zweitfarbe) + zahl(r.stift) + zahl(r.linienstil) + zahl(r.folie)
                 + zahl(r.planteil) + zahl(r.zweifarbig);
            break;
        }
        case 2: figurfelder(s, *recordlesen<tbogendaten>(i)); break;
        case 4: figurfelder(s, *recordlesen<Tbezierdaten>(i)); break;
        case 3: case 5: case 6: {
            const auto &r = *recordlesen<Tpolygondaten>(i);
            figurfelder(s, r);
            s += zahl(r.verlaufendfarbe) + zahl(r.hintergrundfarbe) + zahl(r.mithintergrund);
            break;
        }
        case 7: {
            const auto &r = *recordlesen<tmessdaten>(i);
            s += zahl(r.farbe) + zahl(r.texthoehe) + r.schriftart.toStdString() + "," + zahl(r.folie) + zahl(r.planteil);
            break;
        }
        case 8: {
            const auto &r = *recordlesen<tgruppendaten>(i);
            s += zahl(r.folie) + zahl(r.planteil);
            break;
        }
        case 16: case 39: {
            const auto &r = *recordlesen<tbilddaten>(i);
            s += zahl(qHash(r.pngstrom)) + zahl(r.folie) + zahl(r.planteil);
            break;
        }
        case 17: case 18: {
            const auto &r = *recordlesen<Tfliestextdaten>(i);
            s += zahl(r.farbe) + zahl(r.zweitfarbe) + zahl(r.ausrichtung) + zahl(r.zeilenabstand) + zahl(r.hoehe)
                 + zahl(r.breite) + r.schriftart.toStdString() + "," + zahl(r.folie) + zahl(r.planteil);
            break;
        }
        default: break;
        }
        s += "]";
    }
    return s;
}

// The edit changes the drawing in exactly one new undo step; one undo gives
// the old drawing back, one redo the edited one.
inline void einschrittpruefen(const std::function<void()> &bearbeitung)
{
    const std::string vorher = zustand();
    const int8_t schritt = speicher.undoschritt;
    bearbeitung();
    const std::string nachher = zustand();
    EXPECT_NE(nachher, vorher) << "die Bearbeitung hat nichts geändert";
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    undoausfuehren();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(zustand(), vorher);
    redoausfuehren();
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(zustand(), nachher);
}

// Start values of a test object; a field its kind lacks is ignored.
struct Werte
{
    int16_t stil = 1;
    uint8_t stift = 1;
    uint32_t farbe = 0;
    uint32_t zweitfarbe = 0;
    uint8_t zweifarbig = 0;
    uint8_t rand = 0;
    QString schraffur;
    uint16_t textur = 0;
    uint8_t texturparameter = 0;
    uint8_t transparenz = 0;
    uint8_t planteil = 1;
    uint8_t folie = 1;
};

template <class R> void werteschreiben(R &r, const Werte &w)
{
    r.planteil = w.planteil;
    r.folie = w.folie;
    if constexpr (requires { r.linienstil = w.stil; r.stift = w.stift; }) {
        r.linienstil = w.stil;
        r.stift = w.stift;
    }
    if constexpr (requires { r.farbe = w.farbe; })
        r.farbe = w.farbe;
    if constexpr (requires { r.zweitfarbe = w.zweitfarbe; })
        r.zweitfarbe = w.zweitfarbe;
    if constexpr (requires { r.zweifarbig = w.zweifarbig; })
        r.zweifarbig = w.zweifarbig;
    if constexpr (requires { r.mitrand = w.rand; r.schraffurname = w.schraffur; }) {
        r.mitrand = w.rand;
        r.schraffurname = w.schraffur;
        r.texturnummer = w.textur;
        r.texturparameter = w.texturparameter;
        r.transparenz = w.transparenz;
    }
}

// A live entry of the kind with the values; returns its position.
inline int32_t objekt(uint8_t typ, const Werte &w = {})
{
    switch (typ) {
    case 1: case 11: case 12: werteschreiben(Auswahlzeichnung::eintrag<tliniendaten>(typ), w); break;
    case 2: {
        auto &r = Auswahlzeichnung::eintrag<tbogendaten>(typ);
        r.radiusx = r.radiusy = 5;
        werteschreiben(r, w);
        break;
    }
    case 3: case 5: case 6: {
        auto &r = Auswahlzeichnung::eintrag<Tpolygondaten>(typ);
        polygonpunktfelderanlegen(r, 3);
        r.xwerte = {0, 10, 10, 0};
        r.ywerte = {0, 0, 10, 0};
        werteschreiben(r, w);
        break;
    }
    case 4: werteschreiben(Auswahlzeichnung::eintrag<Tbezierdaten>(typ), w); break;
    case 7: werteschreiben(Auswahlzeichnung::eintrag<tmessdaten>(typ), w); break;
    case 8: werteschreiben(Auswahlzeichnung::eintrag<tgruppendaten>(typ), w); break;
    case 16: case 39: werteschreiben(Auswahlzeichnung::eintrag<tbilddaten>(typ), w); break;
    case 17: case 18: {
        auto &r = Auswahlzeichnung::eintrag<Tfliestextdaten>(typ);
        r.zeilenanzahl = 1;
        r.zeilen[1] = QStringLiteral("Text");
        r.hoehe = 2.5f;
        werteschreiben(r, w);
        break;
    }
    case 9: return Auswahlzeichnung::gruppenende();
    default: ADD_FAILURE() << "Art " << int(typ);
    }
    return Auswahlzeichnung::letztes();
}

} // namespace zuweisungspruefung
