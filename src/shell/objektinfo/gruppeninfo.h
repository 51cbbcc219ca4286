// The group information dialog: name, position and size of a group's
// bounding box; a changed size scales the whole group, a changed position
// moves it, both in one undo step. A load-area group ("Lasteinzugsfläche" in
// its name) shows the summed area of its polygons instead of an editable name.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TFSpinEdit;

// The dialog's state, program-wide as the other information dialogs keep it.
struct TGruppeninfozustand
{
    uint8_t gruppegeaendert = 0;         // name, a coordinate or a size changed since shown
    uint8_t gruppengroessegeaendert = 0; // width or height changed
    uint8_t gruppenhoehezuletzt = 0;     // 1: the height field was entered last
    uint8_t lasteinzugsflaeche = 0;      // the shown group is a load-area group
    double gruppenmassstab = 1.0;        // active layer's scale, or massstab when that is 0
};
extern TGruppeninfozustand gruppeninfozustand;

// What a group name contains when its group is a load area.
inline constexpr char lasteinzugsflaechenname[] = "Lasteinzugsfläche";

// The opener (the information pick of a group start, gewaehltesobjekt): fills
// the dialog "gruppeninfo" and shows it modally; the selection stays as the
// dialog leaves it.
void gruppeninfozeigen();

// Sum of the areas of the live polygons from the entry after the group start
// up to the first live group end, in the current unit squared.
double lasteinzugsflaecheberechnen(int32_t gruppenanfang);

class TGruppeninformation : public QDialog
{
public:
    explicit TGruppeninformation(QWidget *besitzer = nullptr);

    int32_t eintrag = 0;

    // Fills the fields from the group 'eintrag' (the opener's reading part):
    // caption, name, box and, for a load area, the area.
    void gruppelesen();

    void FormShow();
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // "A&bbrechen"
    void BitBtn3Click(); // "&Hilfe"
    void SpeedButton2Click(); // "Löschen"
    void NameChange();
    void NameExit();
    void x1Change();
    void y1Change();
    void breiteChange();
    void hoeheChange();
    void breiteEnter();
    void hoeheEnter();
    void x1Exit();
    void y1Exit();
    void breiteExit();
    void hoeheExit();
    void breiteUpDownClick();
    void hoeheUpDownClick();
    // "Zusatzinformationen anzeigen": the symbol information of the file the
    // group is named after.
    void Button1Click();

    TFSpinEdit *x1 = nullptr, *y1 = nullptr, *breite = nullptr, *hoehe = nullptr;
    QLabel *einheitx = nullptr, *einheity = nullptr, *einheitbreite = nullptr, *einheithoehe = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QLineEdit *Name = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Button1 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

    static constexpr int hilfethema = 538;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;

private:
    // X and Y as shown.
    QString gezeigtx, gezeigty;
    void feldauswerten(TFSpinEdit *feld);
    void hoehenachbreite();
    void breitenachhoehe();
};
