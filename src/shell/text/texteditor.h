// The flow-text editor TfTextEditor (form fTextEditor): the text tools hand it
// a text as lines and parallel style strings (one style character per text
// character), show it modally and read lines, styles and settings back. The
// text is held in a QTextEdit while the form is shown; each character's style
// value is mapped onto QTextCharFormat attributes (bold, italic, underline,
// strike-out, background, raised or lowered) and kept as a user property.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTextCharFormat;
class QTextCursor;
class QTextEdit;
class QToolBar;
class QToolButton;
class QWidget;
class TFSpinEdit;

// Property of a character format that carries the character's style value.
constexpr int stilwerteigenschaft = 0x100000 + 1; // QTextFormat::UserProperty + 1

class TfTextEditor : public QDialog
{
public:
    explicit TfTextEditor(QWidget *eltern = nullptr);

    // Text interface (indexes 0-based).
    int LineCount() const { return int(FZeilen.size()); }
    QString Line(int index) const;
    void SetLine(int index, const QString &wert);
    int StyleCount() const { return int(FStile.size()); }
    QString Style(int index) const;
    void SetStyle(int index, const QString &wert);
    void clear();

    // 4.0 while the word-wrap button is up, else the alignment 0, 1 or 2.
    float TextFormat() const;
    void setTextFormat(float wert);
    // Bold + italic + underline of the caret's format; writing keeps the
    // value as default style of the next filling.
    float TextStyle() const;
    void setTextStyle(float wert);
    float TextHoehe() const { return FTextHoehe; }
    void setTextHoehe(float wert);
    bool Busy() const { return FBusy; }
    void setBusy(bool wert);
    void LoadFromFile(const QString &dateiname);

    QString TextName = QStringLiteral("Arial");
    uint32_t TextFarbe = 0;
    double TextSizeFaktor = 3.0;
    int MaxLines = 255;
    bool Connected = false;
    uint8_t FAusrichtung = 0;
    float FStilwert = 0.0f;
    int FBasisgroesse = 0;
    QString FLetzteGroesse;
    QString FProgrammordner;
    QStringList FZeilen;
    QStringList FStile;

    // The rich edit and the formatting tool bar.
    QTextEdit *RichEdit1;
    QScrollArea *ScrollBox1;
    QToolBar *ToolBar1;
    QToolButton *spbNew, *spbOpen, *spbSave, *spbCut, *spbCopy, *spbPaste, *spbUndo;
    QComboBox *cbFontName, *cbFontSize;
    QToolButton *spbBold, *spbItalic, *spbUnderline, *spbstrikeout, *Spbhoch, *Spbtief, *spbhintergrund;
    QToolButton *spbWordWrap, *spbAlignLeft, *spbAlignMiddle, *spbAlignRight;
    TFSpinEdit *textwinkel;
    // Text-object settings.
    QWidget *Panel2, *pBottom, *Panel4, *Verlaufspanel, *verlaufpaintbox;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3;
    QLabel *zeilenbreitelabel, *zeilenbreiteeinheit, *tiefelabel, *tiefeeinheit;
    QGroupBox *dreidgruppe, *verlaufgruppe;
    std::array<QRadioButton *, 9> dreidknoepfe{}; // by code 0..8
    QRadioButton *RadioButton12, *RadioButton13, *RadioButton14;
    QRadioButton *RadioButton15, *RadioButton16, *RadioButton17;
    QPushButton *primaerfarbe, *sekundaerfarbe, *SpeedButton3;
    QComboBox *EbenenBox, *ComboBox1, *ComboBox2;
    QRadioButton *RadioButton1, *RadioButton2; // "Normaler Text", "Platzhalter"
    QPushButton *BitBtn1, *BitBtn2, *Button1, *Button2;
    QMenu *PopupMenu1;
    QAction *Ausschneiden1, *Kopieren1, *Einfuegen1, *Loeschen1, *Hintergrundfarbe1;

    // Handlers.
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void formatanwenden();
    void groesseaendern();
    void zoomaendern();
    void schriftaendern();
    void ausrichten(uint8_t ausrichtung, bool vomknopf);
    void spbWordWrapClick();
    void layout();
    void bearbeitenknoepfesetzen();
    void sonderzeicheneinfuegen(const QString &zeichen);
    void spbOpenClick();
    void spbSaveClick();
    void primaerfarbeClick();
    void sekundaerfarbeClick();
    void farbentauschen();
    void verlaufrichtungklick(int richtung);
    void dreidklick(uint8_t code);
    bool platzhaltermodus() const { return platzhalter_; }

    // Fills the rich edit from the lists and reads it back into them.
    void editorfuellen();
    void editorauslesen();
    void zeilenbegrenzen();

protected:
    void done(int ergebnis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void knoepfeausformat(const QTextCharFormat &format);
    void ganzertextformat(const QTextCharFormat &format);
    void farbfeldsetzen(QPushButton *feld, uint32_t farbe);
    bool farbewaehlen(uint32_t &farbe);
    int bildschirmpixelpromm() const;

    float FTextHoehe = 0.0f;
    bool FBusy = false;
    bool platzhalter_ = false;
    uint32_t letztedialogfarbe_ = 0;
    uint32_t primaer_ = 0, sekundaer_ = 0;
};

// The editor created at start-up; null before.
TfTextEditor *texteditor();

// Shows the editor modally over the main window and gives its result; the
// main window's menu shortcuts are given back afterwards, since the text
// tools take them away before showing.
int texteditorausfuehren(TfTextEditor &editor);
