// Common frame of the settings tests: a settings folder of their own (a
// sub-folder of a temporary folder, so files of a test can lie beside it),
// the German decimal comma, and every model the settings groups fill reset
// before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "building/architektur.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/inidatei.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "render/bogenmaler.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"

class Einstellungstest : public ::testing::Test
{
protected:
    QTemporaryDir ordner;
    QChar trenner;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        trenner = dezimaltrenner();
        dezimaltrennersetzen(QLatin1Char(','));
        konfigurationsordnersetzen(ordner.path() + QStringLiteral("/ini"));
        zuruecksetzen();
    }
    void TearDown() override
    {
        konfigurationsordnersetzen(QString());
        dezimaltrennersetzen(trenner);
        zuruecksetzen();
    }
    static void zuruecksetzen()
    {
        global = TGlobal();
        einstellungsdatei = TEinstellungsdatei();
        pfadeinstellungen = TPfadeinstellungen();
        architektur = TArchitektur();
        werkzeugeinstellungen = TWerkzeugeinstellungen();
        zeichenhilfeneinstellungen = TZeichenhilfeneinstellungen();
        freihandoptionen = TFreihandoptionen();
        massvorgaben = TMassvorgaben();
        abrunden = TAbrunden();
        objektfarben = TObjektfarben();
        darstellbarkeit = TDarstellbarkeit();
        bogenmaler = TBogenmaler();
    }
    // Writes one raw value into the settings file.
    static void eintragen(const QString &sektion, const QString &schluessel, const QString &wert)
    {
        IniDatei ini(inipfadermitteln());
        ini.textschreiben(sektion, schluessel, wert);
        ASSERT_TRUE(ini.speichern());
    }
    // A stored value as text; "<fehlt>" when the key is missing.
    static QString gespeichert(const QString &sektion, const QString &schluessel)
    {
        return IniDatei(inipfadermitteln()).textlesen(sektion, schluessel, QStringLiteral("<fehlt>"));
    }
    // The settings file byte for byte (Windows-1252 text).
    static void dateischreiben(const QByteArray &inhalt)
    {
        QFile datei(inipfadermitteln());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    static QByteArray dateilesen()
    {
        QFile datei(inipfadermitteln());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};
