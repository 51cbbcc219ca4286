// Writes the line-style files the program ships ("standard.zlm", "Linien2.dat",
// "Linien.ini") from the built-in tables: the patterns as the start-up sets
// them before any file is read, and every style of the style list offered.
// Used by the generator program and by the test that checks the shipped files.
#pragma once

#include <QFile>
#include <QString>

#include "platform/inidatei.h"
#include "platform/zahlen.h"
#include "styles/linienstile.h"

inline bool linienstilvorgabendateienschreiben(const QString &ordner)
{
    const QChar trenner = dezimaltrenner();
    dezimaltrennersetzen(QLatin1Char(','));

    // standard.zlm: named patterns, complex patterns empty with the section
    // length following the pen width, simple patterns of six 2 mm segments.
    Linienmustersatz satz;
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        satz.namen[n] = QStringLiteral("Komplexes Muster %1").arg(n);
        satz.namen[linienmusteranzahl + n] = QStringLiteral("Einfaches Muster %1").arg(n);
        satz.abschnittfest[n] = 0;
        satz.abschnittlaenge[n] = 1.0f;
        satz.summen[n][1] = 12.0;
        satz.summen[n][2] = 6.0;
        for (int k = 1; k <= 6; ++k)
            satz.laengen[n][k] = 2.0;
        satz.dxflinientyp[n] = 0;
    }
    bool gut = linienmusterdateischreiben(ordner + "/standard.zlm", satz);

    // Linien2.dat: every entry of the style list offered.
    const TLinienstile vorher = linienstile;
    linienstile.linienstilangeboten = alleangeboten();
    gut = linien2datspeichern(Stilordner{QString(), ordner}) && gut;
    linienstile = vorher;

    // Linien.ini: version 1.03 and the twenty patterns of the start-up.
    QFile::remove(ordner + "/Linien.ini");
    IniDatei ini(ordner + "/Linien.ini");
    ini.textschreiben(QStringLiteral("Linien"), QStringLiteral("Version"), QStringLiteral("1.03"));
    for (int n = 1; n <= linienmusteranzahl; ++n)
        ini.textschreiben(QStringLiteral("Namen"), QStringLiteral("Selbstdefiniert %1").arg(n), QString());
    for (int n = 1; n <= linienmusteranzahl; ++n) {
        const QString sektion = QStringLiteral("Selbstdefiniert %1").arg(n);
        ini.textschreiben(sektion, QStringLiteral("Abstand"), QStringLiteral("2,00;2,00;2,00;2,00;2,00;2,00;"));
        ini.textschreiben(sektion, QStringLiteral("DXF"), QStringLiteral("0"));
    }
    gut = ini.speichern() && gut;

    dezimaltrennersetzen(trenner);
    return gut;
}
