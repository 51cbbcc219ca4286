// The group dialog: asks for the name of the group that "Gruppieren..."
// makes of the selection, and on OK groups the selection under that name
// itself. The names the program gives its walls, rooms, windows and doors are
// not accepted.
#pragma once

#include "layers/maseingabe.h"

class TGruppendialog : public Tmaseingabe
{
public:
    explicit TGruppendialog(QWidget *besitzer = nullptr);

    // Whether a typed name is one the program keeps for its own groups
    // (exact spelling).
    static bool reserviertername(const QString &name);

    // A reserved name disables OK.
    void Edit1Change();
    // OK: the name becomes the next group's name, and the selection is
    // grouped as one undo step, deselected and redrawn.
    void BitBtn1Click() override;
    // Help: topic 9958, then 10211.
    void BitBtn3Click() override;

protected:
    void showEvent(QShowEvent *ereignis) override;
    // Closing sets gruppendialogzu.
    void done(int ergebnis) override;
};
