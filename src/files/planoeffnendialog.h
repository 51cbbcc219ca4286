// The open dialog for drawings: the file dialog with a preview panel on its
// right that shows the picture stored in the head of a plan file, and the
// file's format, while the user moves through the file list.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

class QFrame;
class QLabel;
class QWidget;

// What the head of a plan file shows before it is opened.
struct Planvorschau
{
    QImage bild;
    QString signatur;          // "MT1.00" or "ZEI.01"
    uint16_t unterversion = 0;
};

// Reads the stored preview of a plan file: only ".ZEZ", ".PLA", ".ZEI",
// ".A11" and ".BAK" files (any letter case) with the signature "MT1.00" or
// "ZEI.01" carry one. Nothing when the file has none, ends early, or its
// picture does not load; never throws.
std::optional<Planvorschau> planvorschaulesen(const QString &dateiname);

class TOpenPLADialog
{
public:
    TOpenPLADialog();
    ~TOpenPLADialog();
    TOpenPLADialog(const TOpenPLADialog &) = delete;
    TOpenPLADialog &operator=(const TOpenPLADialog &) = delete;

    // Only what the open path reads.
    QString Filter = QStringLiteral("Zeravin Zeichnungen (*.ZEZ)|*.zez;*.zei|PLA-Dateien (*.PLA)|*.pla|"
                                    "Backup-Dateien (*.BAK)|*.bak|VVG-Dateien (*.VVG)|*.vvg|"
                                    "DVG-Dateien (*.DVG)|*.dvg|Alle geeigneten Dateien|"
                                    "*.zez;*.zei;*.pla;*.bak;*.vvg;*.dvg");
    QString Title = QStringLiteral("Zeichnung öffnen");
    int FilterIndex = 1;
    QString InitialDir;
    QString FileName;

    // Runs the dialog, always without a preselected file; true when the user
    // chose one (FileName and FilterIndex then hold the choice).
    bool Execute(QWidget *eltern);
    // The changed-selection notification: an existing file shows its preview
    // or "Kein Vorschaubild"; a folder or a typed name changes nothing.
    void SelectionChange(const QString &dateiname);

    // The preview panel; its caption is the status text of the preview.
    QFrame *PicturePanel;
    QLabel *Beschriftung;
    // The picture, stretched to a square as wide as the panel, 30 pixels below
    // the panel's top.
    QLabel *Image1;
    // The file's format under the picture.
    QLabel *Kopfangaben;
};
