// What the import tests share: a clean drawing in millimetres at zoom 1, the
// DXF fixtures written by ezdxf (an independent writer), and readers of the
// created entries.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"

// Gives an import test a fresh program state and a temporary folder, into which a Python script or
// the test itself writes the input files. The returned path goes to the importer, and the static
// readers then scan the program-wide object store for what arrived. Being static and public, they
// also serve free helper functions.
class Importtest : public Protokolltest
{
protected:
    QTemporaryDir ordner;

    // Tests with several cases call this again after a reset; the folder outlives that, so files
    // written earlier stay readable.
    void SetUp() override
    {
        Protokolltest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        LoadSystemTexts();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int k = 1; k <= 24; ++k)
            global.stiftbreiten[k] = 0.1 * k;
    }

public:
    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // A fixture of tests/exchange/dxfbau.py.
    QString dxfschreiben(const QString &fixture, const QString &name, bool binaer = false)
    {
        const QString ziel = pfad(name);
        QStringList argumente{QStringLiteral(ZERAVIN_TESTDATEN "/../exchange/dxfbau.py"), fixture, ziel};
        if (binaer)
            argumente << QStringLiteral("binary");
        const int rc = QProcess::execute(QStringLiteral("/usr/bin/python3"), argumente);
        // A failed script marks the test as failed without stopping it, so the path comes back
        // even then.
        EXPECT_EQ(rc, 0) << "ezdxf fehlt? (python3-ezdxf)";
        return ziel;
    }
    QString bytesschreiben(const QString &name, const QByteArray &daten)
    {
        QFile datei(pfad(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(daten);
        // The local QFile closes on return, so the data is flushed before the caller opens the
        // path.
        return pfad(name);
    }

    // Entries of a kind on a sub-layer (0: any).
    static std::vector<int32_t> eintraege(uint8_t typ, uint8_t folie = 0)
    {
        std::vector<int32_t> r;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
            if (speicher.objekttyp[p] != typ)
                continue;
            // Kinds that objektfolie does not handle report 0, so kind 17 with a nonzero layer
            // finds nothing.
            if (folie && objektfolie(p) != folie)
                continue;
            r.push_back(p);
        }
        return r;
    }
    static uint8_t objektfolie(int32_t p)
    {
        switch (speicher.objekttyp[p]) {
        case 1: return recordansehen<tliniendaten>(p)->folie;
        case 2: return recordansehen<tbogendaten>(p)->folie;
        case 3:
        case 5: return recordansehen<Tpolygondaten>(p)->folie;
        default: return 0;
        }
    }
    static uint8_t folie(const QString &name, uint8_t planteil = 1)
    {
        // The first match wins; 0 means no such name, but eintraege would take that 0 as any
        // layer.
        for (int s = 1; s <= 250; ++s)
            if (global.folienamen[folienindex(planteil, uint8_t(s))] == name)
                return uint8_t(s);
        return 0;
    }
};
