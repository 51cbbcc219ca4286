/*
 * Keeps one picture and shows it twice: shrunk in a box inside the panel, and unscaled in a window
 * opened by the button. bildsetzen() and leeren() change the stored picture, the label and the
 * button together and then request a repaint. The box has no copy of its own but asks the panel
 * for the picture at each paint, so the stored picture must be changed before the update.
 */
#include "platform/bildvorschau.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/formlauf.h"

namespace {

class Bildkasten : public QWidget
{
public:
    // Only the reference is kept, since the panel is still being built when it creates its box.
    explicit Bildkasten(const Bildvorschau &vorschau) : vorschau_(vorschau)
    {
        setObjectName(QStringLiteral("ImageCtrl"));
        setMinimumSize(150, 150);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const QImage &bild = vorschau_.bild();
        if (bild.isNull())
            return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(Bildvorschau::bildrechteck(bild.size(), size()), bild);
    }

private:
    const Bildvorschau &vorschau_;
};

} // namespace

Bildvorschau::Bildvorschau(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Bildvorschau"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 0, 0, 0);
    auto *kopf = new QHBoxLayout;
    PictureLabel = new QLabel(this);
    PictureLabel->setObjectName(QStringLiteral("PictureLabel"));
    PreviewButton = new QPushButton(QStringLiteral("Vorschau"), this);
    PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    kopf->addWidget(PictureLabel, 1);
    kopf->addWidget(PreviewButton);
    l->addLayout(kopf);
    // Created without a parent; adding it to the layout makes it a child of the panel, which then
    // deletes it.
    ImageCtrl = new Bildkasten(*this);
    l->addWidget(ImageCtrl, 1);
    connect(PreviewButton, &QPushButton::clicked, this, [this] { PreviewClick(); });
    // Comes last because it touches the label, the button and the box, which must all exist by
    // then.
    leeren();
}

void Bildvorschau::bildsetzen(const QImage &bild)
{
    if (bild.isNull()) {
        leeren();
        return;
    }
    bild_ = bild;
    PictureLabel->setText(QStringLiteral(" (%1x%2)").arg(bild.width()).arg(bild.height()));
    PreviewButton->setEnabled(true);
    ImageCtrl->update();
}

void Bildvorschau::leeren()
{
    bild_ = QImage();
    PictureLabel->setText(QStringLiteral("Grafik:"));
    PreviewButton->setEnabled(false);
    ImageCtrl->update();
}

QRect Bildvorschau::bildrechteck(QSize bild, QSize kasten)
{
    if (bild.isEmpty() || kasten.isEmpty())
        return {};
    QSize ziel = bild;
    // A 400x200 picture in a 150x150 box becomes 150x75 and lies at (0, 37). A very flat one, such
    // as 3000x10, would be scaled to height 0, so each side is held to at least 1 pixel.
    if (bild.width() > kasten.width() || bild.height() > kasten.height())
        ziel = bild.scaled(kasten, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return {QPoint((kasten.width() - ziel.width()) / 2, (kasten.height() - ziel.height()) / 2), ziel};
}

void Bildvorschau::PreviewClick()
{
    if (bild_.isNull())
        return;
    QDialog fenster(this);
    fenster.setObjectName(QStringLiteral("Vorschaufenster"));
    fenster.setWindowTitle(QStringLiteral("Vorschau"));
    auto *l = new QVBoxLayout(&fenster);
    auto *rollen = new QScrollArea(&fenster);
    auto *bild = new QLabel;
    bild->setPixmap(QPixmap::fromImage(bild_));
    // The pixmap is set first because the scroll area sizes the label by its hint on taking it
    // over.
    rollen->setWidget(bild);
    l->addWidget(rollen);
    fenster.resize(std::min(bild_.width() + 40, 1000), std::min(bild_.height() + 40, 800));
    formausfuehren(fenster);
}
