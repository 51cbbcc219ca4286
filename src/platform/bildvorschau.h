// The preview panel of the picture-open dialog (in place of the platform's
// open dialog with picture preview): beside the file list it shows the label
// "Grafik:" or the picture's size " (breite x hoehe)", a button that shows the
// picture at full size, and the picture itself, shrunk to its box with its
// proportions kept. The dialog's current-file handler fills or empties it.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

class Bildvorschau : public QWidget
{
    Q_OBJECT
public:
    explicit Bildvorschau(QWidget *eltern = nullptr);

    QLabel *PictureLabel;       // "Grafik:" or " (%dx%d)"
    QPushButton *PreviewButton; // the picture at full size
    QWidget *ImageCtrl;         // the preview picture

    // Shows the picture, its size in the label, and enables the button.
    void bildsetzen(const QImage &bild);
    // No picture: "Grafik:", the button disabled, the box empty.
    void leeren();
    const QImage &bild() const { return bild_; }
    // Where the picture lies in the box of the given size: centred, shrunk
    // to fit with its proportions kept when it is larger (never enlarged).
    static QRect bildrechteck(QSize bild, QSize kasten);

    void PreviewClick();

private:
    QImage bild_;
};
