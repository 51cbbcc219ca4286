// Shared fixture of the selection tests: a fresh store in undo step 1, the
// active layer and sub-layer 1 selectable, every display switch on, and small
// builders that put entries straight into the drawing order.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "platform/meldung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"

class Auswahlzeichnung : public Protokolltest, public Zeichnungsbau
{
protected:
    // The integrity check that damaged groups run may report; nothing blocks.
    Meldungsskript skript;

    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilfolie[1] = 1;
        global.auswahlaktivefolie = 1;
        global.bemassungensichtbar = global.bitmapssichtbar = global.flaechensichtbar = 1;
        global.hilfsliniensichtbar = global.liniensichtbar = global.markerpunktesichtbar = 1;
        global.schraffurensichtbar = global.symbolesichtbar = global.textesichtbar = 1;
        global.verlaeufesichtbar = global.kommentaresichtbar = 1;
    }

public:
    // A line entry (undo step 1, layer 1, sub-layer 1) in the line style.
    static int32_t linie(int16_t stil = 1, double x1 = 0, double y1 = 0, double x2 = 10, double y2 = 0)
    {
        tliniendaten &l = eintrag<tliniendaten>(1);
        l.linienstil = stil;
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        return letztes();
    }

    // The integrity check ran on a damaged group structure and reported it.
    bool strukturdefektgemeldet() const
    {
        return speicher.datenfehlergemeldet == 1 && skript.texte().join(QString()).contains(QStringLiteral("Gruppenstruktur"));
    }

    static void alleauswaehlen()
    {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            speicher.objektmarkiert[i] = 1;
        speicher.auswahlvorhanden = 1;
    }
    // Positions whose selected byte is set, 1..bis (objektanzahl by default).
    static std::vector<int32_t> ausgewaehlt(int32_t bis = -1)
    {
        std::vector<int32_t> ergebnis;
        if (bis < 0)
            bis = speicher.objektanzahl;
        for (int32_t i = 1; i <= bis; ++i)
            if (speicher.objektmarkiert[i] != 0)
                ergebnis.push_back(i);
        return ergebnis;
    }
};
