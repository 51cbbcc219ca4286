// The dialog "Texteigenschaften": font, height, alignment, character styles
// and line spacing of all selected texts in one step. Every option starts
// neutral and only the options the user touches are applied, so that a
// selection of differently formatted texts keeps everything else it has.
// "&Übertragen" applies the choice without closing the dialog.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QToolButton;

// Program-wide state of the dialog.
struct TTexteigenschaftenzustand
{
    // 1 after "&Übertragen" applied the choice in the current showing.
    uint8_t textuebertragen = 0;
    // Undo steps the applications of the current showing opened; cancel
    // takes back every one of them.
    int32_t geoeffneteschritte = 0;
};
extern TTexteigenschaftenzustand texteigenschaftenzustand;

// The line spacing is kept in a byte: the field offers no more than that.
inline constexpr int zeilenabstandmaximum = 255;

// The menu command "&Texteigenschaften...": shows the dialog modally; on OK
// applies the choice, deselects all and redraws.
void texteigenschaftenzeigen();

class TTextEigenschaften : public QDialog
{
public:
    explicit TTextEigenschaften(QWidget *besitzer = nullptr);

    // Whether the command showed it in the main window (set by the command):
    // the drawing is then redrawn, and a cancel takes the steps back through
    // the tool bar's "Schritt zurück".
    bool imfenster = false;

    void FormShow();
    void FontlistChange();
    void TexthoeheChange();
    void TexthoeheExit();
    void linksbuendigClick();
    void zentriertClick();
    void rechtsbuendigClick();
    void SpinEdit1Change();
    void Button1Click(); // "&Übertragen"
    void BitBtn2Click(); // "A&bbrechen"
    void BitBtn3Click(); // "&Hilfe"

    // Applies the current choice to the selected texts (OK and "&Übertragen").
    void auswahlanwenden();

    QComboBox *Fontlist = nullptr;
    QComboBox *Texthoehe = nullptr;
    // Fett, Kursiv, Unterstrichen, Durchgestrichen, Hochgestellt, Tiefgestellt,
    // Gefüllter Hintergrund.
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr;
    QToolButton *linksbuendig = nullptr, *zentriert = nullptr, *rechtsbuendig = nullptr;
    QSpinBox *SpinEdit1 = nullptr;
    QPushButton *OKButton = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *Button1 = nullptr;

    // The dialog's choice.
    uint8_t ausrichtung = 0;
    bool schriftgeaendert = false, hoehegeaendert = false, ausrichtunggeaendert = false,
         zeilenabstandgeaendert = false;
    // Per style bit (1 bold ... 64 subscript): touched, and chosen.
    uint8_t stilegeaendert = 0;
    uint8_t stilegewaehlt = 0;

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void reject() override;

private:
    void stilbox(QCheckBox *box, uint8_t bit);
};
