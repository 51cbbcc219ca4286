// Shared fixture of the plan file tests: resets every piece of state a plan
// touches, builds a drawing that holds every kind of object and every kind of
// drawing-wide state a plan carries, and describes the object store entry by
// entry so that two drawings can be compared field by field.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

#include "files/planstrom.h"
#include "platform/meldung.h"

namespace planzeichnung {

// What a run of records through the loader's dispatcher gave: the tags in file
// order (end marks left out; the Latin-1 tags as 'u' "ü", 'a' "ä", 'A' "Ä",
// 'O' "Ö", 'U' "Ü", 'o' "ö") and whether a record was damaged or unknown.
struct Recordlauf
{
    std::string tags;
    bool beschaedigt = false;
};
// Reads the records in the data one after another through plarecordlesen, as
// the load loop does, and stops at the first damaged record.
Recordlauf recordslaufen(const QByteArray &daten, uint16_t unterversion, const char *signatur);

// Fresh instances of every program-wide state a plan, its records or their
// tests touch (nothing initialised: the store is empty and not set up).
void zustandleeren();

// Every program-wide state a load or a save reads or writes, back to a known
// start: fresh instances, the store initialised (undo step 1 open), zoom 1.0,
// scroll origin 0, layer 1 with sub-layer 1 active and named, sheet 297 x 210,
// pens 1..24 with standard widths, the embedded-file folders in 'ordner'
// (may be empty: then left unset).
void zuruecksetzen(const QString &ordner = QString());

// Puts the hatch files, the symbol-information file and its mask file of the
// fixture drawing into the folder (all three paths point there).
void hilfsdateienanlegen(const QString &ordner);

// The whole fixture drawing (on top of zuruecksetzen()): objects of every
// kind on several layers, 250 named layers with sub-layers (one above 64),
// protection, layer units, three sheets, views, palette, line styles, pens,
// origin and grid, kept values, drawing information, comment authors,
// texture pictures and hatch names.
void allesanlegen();

// Small builders, one kind each (for the per-kind round trips). Each works on
// the current state and stamps what it creates.
void linienanlegen();
void wandlinienanlegen();
void boegenanlegen();
void polygoneanlegen();
void splinesanlegen();
void bezieranlegen();
void verlaeufeanlegen();
void masseanlegen();
void texteanlegen();
void kommentareanlegen();
void bilderanlegen();
void metafileanlegen();
void gruppenanlegen();
// Each of the builders above once, in this order (no drawing-wide state).
void objektartenanlegen();
// Layers 1..anzahl named "Ebene n", sub-layer 1 of each named.
void planteileanlegen(int anzahl);
// Texture pictures (one JPG, one PNG) and the hatch names the objects use.
void texturenundschraffurenanlegen();
// Keeps only the hatch names that live entries use (what a load leaves).
void schraffurnamenbereinigen();

// One line per drawing-order entry: position, kind, both stamps, lock flag
// and every field of the record (coordinates rounded to 1e-6).
QStringList speicherbeschreibung();
// The same for the live entries only.
QStringList lebendebeschreibung();
// The layer of every live entry that has one (group ends skipped).
std::vector<int> planteilevonlebenden();
int lebendeanzahl();

// Writes bytes to a file; false when that failed.
bool dateischreiben(const QString &pfad, const QByteArray &daten);

// Record bodies with one value put in on purpose (for range checks of the
// readers): n points whose coordinate number 'schlecht' (0-based, x and y
// counted apart) is 'wert', the others ordinary.
void punkteschreiben(Planschreiber &s, int anzahl, double wert, int schlecht);
// The tag "M" and the dimension fields plan and symbol files share (points,
// type, text point, value text, fonts, sizes): 'schlecht' 0..7 a point
// coordinate, 8 the text x, 9 the text height.
void massgrundschreiben(Planschreiber &s, double wert, int schlecht);

constexpr const char *schraffureigen = "Ziegel()12345678";
constexpr const char *schraffurfremd = "Beton()87654321";
constexpr const char *kennzahl = "12345678";

} // namespace planzeichnung

// Test base: a temporary folder, the embedded files in it, every state reset
// before and after each test, messages recorded instead of shown.
class Planzeichnung : public ::testing::Test
{
protected:
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<Meldungsskript> skript;

    void SetUp() override;
    void TearDown() override;

    QString pfad(const QString &name) const;
    // Saves the current drawing into memory, writes it to 'name' in the
    // temporary folder and gives the bytes.
    QByteArray speichernnach(const QString &name);
    // Resets the state and loads the file (open mode).
    void neuladen(const QString &dateiname);
};
