// The drawing statistics: the entries of the drawing order counted by kind,
// apart for the current state of the drawing and for what only the undo and
// redo history holds, and the read-only dialog that shows the counts.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QTableWidget;

// Rows 1 to 13 of the table; row 14 holds the sums.
inline constexpr int statistikzeilen = 13;

struct Zeichnungsstatistik
{
    // [row][0] entries of the drawing, [row][1] entries held for undo/redo;
    // index 0 of the rows is unused.
    std::array<std::array<int32_t, 2>, statistikzeilen + 1> anzahl{};

    int32_t summe(int zeile) const { return anzahl[zeile][0] + anzahl[zeile][1]; }
    // Column 0 drawing, 1 undo/redo, 2 both: the sum over rows 1 to 13.
    int32_t gesamt(int spalte) const;
};

// The row of a kind code (1 .. 13), 0 for a kind counted in no row (comments).
int statistikzeile(uint8_t objekttyp);
// Walks the drawing order from entry 1 to objektanzahl: an entry counts for
// the drawing while its creation stamp lies in 1 .. undoschritt, otherwise
// for the undo and redo history.
Zeichnungsstatistik zeichnungzaehlen();

// "Zeichnungsstatistik": the counts of zeichnungzaehlen() in a 4 × 15 grid;
// changes nothing.
class TZeichnungsstatistik : public QDialog
{
public:
    explicit TZeichnungsstatistik(QWidget *besitzer = nullptr);

    QTableWidget *anzeige;

    // Writes the titles and counts the drawing afresh.
    void FormShow();

protected:
    void showEvent(QShowEvent *ereignis) override;
};
