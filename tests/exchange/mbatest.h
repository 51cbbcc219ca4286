// What the exchange tests share: the lines a piece of the MBA writer writes,
// the records among them, a fixed text measure for the dimension emitters,
// and the drawing fixtures.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "exchange/mbaformat.h"
#include "gemeinsam/zeichnungsbau.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"

namespace mbatest {

// The lines the writer primitives write while f runs, in an open file at
// the sheet's corner (0, 0) with the caches at their start values.
inline QStringList zeilen(const std::function<void()> &f)
{
    mbaoeffnen();
    f();
    mbaschreiber.offen = false;
    QString text = QString::fromLatin1(mbaschreiber.inhalt);
    text.chop(text.endsWith(QLatin1String("\r\n")) ? 2 : 0);
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}

// The lines of a whole file (Windows-1252 decoded).
QStringList dateizeilen(const QByteArray &datei);

// One record: its letter and the lines behind it, up to the next line that
// is a record letter the writer uses.
struct Record
{
    QString art;
    QStringList werte;
    double zahl(int i) const { return werte.at(i).toDouble(); }
};
// The records of the lines that follow the header ("***Daten***"), or of
// all lines when there is no header. Record letters are recognised by their
// position: each record has the line count of its kind.
std::vector<Record> records(const QStringList &zeilen);
// The records of one letter.
std::vector<Record> nur(const std::vector<Record> &alle, const QString &art);

// A text measure that does not depend on the installed fonts: each
// character w = 0.6 em wide (em the character height), the cell 1.2 em
// high, so a dimension text of height h measures 0.6 · 1.57 · h per
// character and 1.2 · 1.57 · h high.
class Testmass : public Schriftmass
{
public:
    using Schriftmass::textgroesse;
    QSize textgroesse(const Leinwandschrift &schrift, const QString &text) override;
};

// Base of the exchange tests: an empty drawing (Zeichnungstest), the point
// as decimal separator, the fixed measure, a sheet at (0, 0).
class Mbatest : public Zeichnungstest
{
protected:
    Testmass mass;
    void SetUp() override;
    void TearDown() override;
};

} // namespace mbatest

#include "gemeinsam/allearten.h"
