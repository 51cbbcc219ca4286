// The fixture of the macro tests: an empty drawing in millimetres at scale 1
// (macro coordinates are drawing units with y upwards), layer 1 with
// sub-layer 1, the recorder behind every notification interface and the
// message boxes answered by script. A test runs a source and reads the
// stack, the variables, the created objects and the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "platform/meldung.h"

class Makrotest : public Zeichnungstest
{
protected:
    Meldeprotokoll protokoll;
    std::unique_ptr<Meldungsskript> meldungen;

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        protokoll.anmelden();
        meldungen = std::make_unique<Meldungsskript>();
        millimeter();
        TGlobal &g = global;
        g.planteilnamen[1] = QStringLiteral("Ebene 1");
        g.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
        g.planteilfolie[1] = 1;
        g.blattanzahl = 1;
        g.aktuellesblatt = 1;
        g.blattnamen[1] = QStringLiteral("Blatt 1");
        g.blattbreite = 420;
        g.blatthoehe = 297;
        g.blattx = 4790;
        g.blatty = 4851;
        g.linienstil = 1;
        g.stift = 1;
        systemtexte.ebenenpraefix = QStringLiteral("Ebene ");
        systemtexte.unterebenenpraefix = QStringLiteral("Unterebene ");
    }
    void TearDown() override
    {
        meldungen.reset();
        Zeichnungstest::TearDown();
    }

    static void millimeter()
    {
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 1.0;
    }

    // Runs the source; the stack afterwards, bottom first.
    QStringList lauf(const QString &quelle)
    {
        makroausfuehren(quelle);
        return stapel();
    }
    static QStringList stapel()
    {
        QStringList s;
        for (const QString &w : makrolauf.stapel)
            s << w;
        return s;
    }
    static QString variable(const QString &name)
    {
        const int32_t zeile = variablesuchen(name);
        return zeile < 0 ? QStringLiteral("<keine>") : makrolauf.variablenwerte[size_t(zeile)];
    }
    // The messages shown, in order.
    QStringList texte() const { return meldungen->texte(); }
    QString letztemeldung() const
    {
        const QStringList t = texte();
        return t.isEmpty() ? QString() : t.back();
    }
    // The live entries of the drawing, in order.
    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> l;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                l.push_back(i);
        return l;
    }
};
