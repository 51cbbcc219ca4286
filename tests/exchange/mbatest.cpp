/*
 * Turns MBA output into pieces a test can compare, and gives the tests fixed surroundings. The
 * bytes of a file become lines in dateizeilen, records cuts the lines into a letter and its values
 * by the line count of each kind, and nur picks out one letter. The fixture installs its own text
 * measure and sheet values before a test and takes the measure out afterwards.
 */
#include "mbatest.h"

#include "kernel/speicher/systemtexte.h"
#include "platform/codepage.h"

namespace mbatest {

QStringList dateizeilen(const QByteArray &datei)
{
    QString text = cp1252zutext(datei);
    // Without this the split would end in an empty string, one line more than the file has.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

namespace {

// Lines behind a letter, by kind; -1 for the kinds whose length is read.
int recordlaenge(const QString &art)
{
    static const QHash<QString, int> laengen = {
        {"C", 1}, {"E", 1}, {"H", 1}, {"P", 1}, {"S", 1}, {"L", 4}, {"R", 4}, {"O", 4}, {"W", 4}, {"B", 7},
        {"b", 10}, {"K", 8}, {"k", 11}, {"Z", 0}, {"Y", 0}, {"F", -1}, {"A", -1}, {"a", -1}, {"D", -1}};
    return laengen.value(art, -2);
}

} // namespace

std::vector<Record> records(const QStringList &zeilen)
{
    qsizetype i = zeilen.indexOf(QStringLiteral("***Daten***"));
    i = i < 0 ? 0 : i + 1;
    std::vector<Record> ergebnis;
    while (i < zeilen.size()) {
        Record r;
        r.art = zeilen[i++];
        int n = recordlaenge(r.art);
        // The count stands in the first line behind the letter. It is only looked at here and
        // still taken as a value below: F with count 4 has 1 + 2 · 4 = 9 lines, a with the same
        // count 12.
        if (r.art == QLatin1String("F") || r.art == QLatin1String("A") || r.art == QLatin1String("a"))
            n = 1 + 2 * zeilen.value(i).toInt() + (r.art == QLatin1String("a") ? 3 : 0);
        else if (r.art == QLatin1String("D"))
            n = 8 + 2 * zeilen.value(i + 7).toInt();
        else if (n == -2)
            n = 0;
        // Lines that end too early give a record with fewer values, not a read past the end.
        for (int k = 0; k < n && i < zeilen.size(); ++k)
            r.werte << zeilen[i++];
        ergebnis.push_back(r);
        if (r.art == QLatin1String("Z"))
            break;
    }
    return ergebnis;
}

std::vector<Record> nur(const std::vector<Record> &alle, const QString &art)
{
    std::vector<Record> ergebnis;
    for (const Record &r : alle)
        if (r.art == art)
            ergebnis.push_back(r);
    return ergebnis;
}

QSize Testmass::textgroesse(const Leinwandschrift &schrift, const QString &text)
{
    const int em = schrift.hoehe < 0 ? -schrift.hoehe : schrift.hoehe;
    return {int(std::lround(0.6 * em * double(text.size()))), int(std::lround(1.2 * em))};
}

void Mbatest::SetUp()
{
    Zeichnungstest::SetUp();
    LoadSystemTexts();
    dezimaltrennersetzen(QLatin1Char('.'));
    schriftmasssetzen(&mass);
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.massstab = 1;
    global.einheit = 1;
    global.einheitenfaktor = 1;
    global.einheitenname = QStringLiteral("mm");
    for (int p = 0; p <= 24; ++p)
        global.stiftbreiten[p] = 0.5;
    // Objects shown in their own colours, not in their pens'.
    global.stiftfarbenanzeigen = 1;
}

void Mbatest::TearDown()
{
    // The measure is a member of the fixture, so the pointer to it must be gone before the fixture
    // is destroyed.
    schriftmasssetzen(nullptr);
    Zeichnungstest::TearDown();
}

} // namespace mbatest

