// The dialog "Dateien konvertieren": every file of one kind in a source
// folder is read into the drawing through the reader of its kind and written
// into a target folder as a plan (".ZEZ") or a symbol file (".ZES"). The
// drawing is emptied before each file, so each target holds only its own
// source; a file that cannot be read gets no target and is listed in a
// message at the end. The user is asked to save the drawing before the
// batch replaces it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Radiogruppe;
class TFSpinEdit;

struct TDateikonverterzustand
{
    QString quellverzeichnis, zielverzeichnis;
};
extern TDateikonverterzustand dateikonverterzustand;

class TDateikonverter : public QDialog
{
public:
    explicit TDateikonverter(QWidget *besitzer = nullptr);

    Radiogruppe *RadioGroup1;   // "Quellformat"
    QListWidget *FileListBox1;  // the source folder's files of the kind
    QLineEdit *Edit1, *Edit2;   // source and target folder
    QPushButton *Button2, *Button3; // "Ändern..."
    QLabel *Label3, *Label4;    // the file in work and its target
    TFSpinEdit *FSpinEdit1;     // "DXF-Symbole M 1:"
    QPushButton *Button1;       // "Konvertieren"
    QPushButton *Button4;       // "Schließen"

    void Button2Click();
    void Button3Click();
    void RadioGroup1Click();
    void konvertercheck();
    void Button1Click();

    // The files of the last batch that got no target.
    QStringList fehlgeschlagen;

private:
    void dateilistefuellen();
};

// "Dateien konvertieren..." of the File menu.
void Zeichnungenkonvertieren1Click();
