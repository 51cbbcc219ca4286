// The line-style dialog "Linienstile": edits the 20 simple patterns (twelve
// segment lengths each) and the 20 complex patterns (twelve sections of
// symbols each) with their names, loads and saves .ZLM files, writes the
// user's "standard.zlm", and chooses the styles the main window's style
// lists offer ("Linien2.dat"). A start-up form, shown without waiting for
// it; the tables it edits live in styles/linienstile.h.
#pragma once

#include <QDialog>
#include <QImage>

#include "styles/linienstile.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TFSpinEdit;

class Tlinien_form : public QDialog
{
public:
    explicit Tlinien_form(QWidget *besitzer = nullptr);

    // Handlers under their form names.
    void FormCreate();
    // Takes a new backup for "A&bbrechen", refills both name lists and shows
    // the first pattern of each; the preview follows the page shown.
    void FormShow();
    void namenChange();     // the complex pattern chosen: preview, then its symbols
    void ComboBox1Change(); // the simple pattern chosen: its lengths, DXF type and preview
    void TabSheet1Show();
    void TabSheet2Show();
    void abstand1Click();
    // A segment field left or stepped: evaluated (0..100), the simple pattern
    // stored, the preview redrawn.
    void abstand1Exit(TFSpinEdit *feld);
    void ComboBox2Change();
    void RadioButton1Click(); // section length follows the pen width
    void RadioButton2Click(); // fixed section length
    void FSpinEdit1Change();
    // The symbol box of section s (1..12), column c (1..10) was clicked.
    void symbolkastenClick(int abschnitt, int spalte);
    // "Umbenennen..." of the complex (true) or the simple page.
    void rename_btnClick(bool komplex);
    // The group buttons of the check list: positions von..bis checked or cleared.
    void gruppeschalten(int von, int bis, bool an);
    void Button2Click(); // "A&bbrechen"
    // Applies the check list: the offered-style list and the main window's
    // four style lists; writes "Linien2.dat" when confirmed by the OK button
    // (vomokknopf), then closes.
    void ok_buttonClick(bool vomokknopf);
    void Button1Click();          // "&Laden..."
    void Button4Click();          // "S&peichern..."
    void AlsStandard_BtnClick();  // "als &Standard"
    void Button3Click();          // "&Hilfe"
    // Redraws every style picture: the check list's and the main window's
    // style lists'.
    void RenderLines();
    // Draws complex pattern n (1..20) or style n (71..124) into the preview
    // strip and renews its picture; for complex patterns the symbol boxes'
    // availability follows.
    void linienvorschauzeichnen(int n);

    // The check list shows the offered styles of linienstile.linienstilangeboten.
    void checklisteanzeigen();
    // Complex pattern n being edited (1..20), simple pattern (1..20).
    int komplexesmuster() const;
    int einfachesmuster() const;
    // The picture in the preview strip now.
    const QImage &vorschaubild() const { return vorschau_; }

    QPushButton *ok_button, *Button2, *Button3, *AlsStandard_Btn, *Button1, *Button4;
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QComboBox *ComboBox1, *ComboBox2, *namen;
    QPushButton *rename_btn, *rename_btn2; // simple page, complex page
    TFSpinEdit *abstand[strichsegmentanzahl + 1]{}; // abstand1..abstand12
    QCheckBox *symbolkasten[strichsegmentanzahl + 1][abschnittspaltenanzahl + 1]{}; // CheckBox1..CheckBox120
    QRadioButton *RadioButton1, *RadioButton2;
    TFSpinEdit *FSpinEdit1;
    QWidget *LinienVorschau;
    QListWidget *CheckListBox1;
    QPushButton *gruppenknopf[8]{}; // Button7..Button14

    void reject() override; // Esc and the close box act as "A&bbrechen"

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void setzemuster(int n);
    void einfachesmusterzeigen(int n);
    void einfachesmusterspeichern();
    void vorschauzeichnen();
    void checklistenbilderzeichnen();
    // The style pictures of the check list and the main window's lists that
    // show 'stil' get 'bild'.
    void bildsetzen(int16_t stil, const QImage &bild);

    Linienmustersatz sicherung_;
    int16_t vorschaustil_ = 71;
    QImage vorschau_;
    bool unterdrueckt_ = false;
};

// The start-up form; null before it is created.
Tlinien_form *linienform();

// The main window's first activation: "Linien2.dat" checks the styles of the
// check list and the check list is applied without writing the file; when
// the file is missing or damaged every style is checked and nothing is applied.
void linienstilangebotladen();

// After the patterns changed outside the dialog (a plan brought its own):
// every style picture is drawn anew, and an open dialog shows the new
// patterns and takes them as its backup.
void linienstilbildererneuern();

// The style numbers the items of a style list of the main window stand for:
// the four lists the dialog fills map through the offered-style list, the
// others by the position rule.
int16_t linienstilwahlstil(const QString &liste, int position);
