/*
 * Lets the user pick a texture from the current library folder with a size factor, and applies the
 * result on OK. FormShow fills the list from the shared library list and presets the fields from
 * texturauswahl, so it has to run before the dialog is shown, as texturendialogzeigen does. The
 * texture number found there decides what OK does: 0 assigns texture and factor to the selection
 * and redraws, while another number only writes the choice back to texturauswahl for the caller.
 * List rows match the indices of musterlisten.texturbibliothek, and the folder and library buttons
 * rebuild the list to keep it so.
 */
#include "shell/stile/texturendialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/pfadeinstellungen.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leinwandmaler.h"
#include "platform/zustandsanmeldung.h"
#include "render/musterbilder.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "shell/ansicht/zeichnungsansicht.h"


namespace {

constexpr int eintragsgroesse = 92;
constexpr int spaltenanzahl = 5;
constexpr int texturhilfethema = 532;
constexpr int bildrolle = Qt::UserRole + 1;
// Stands for "no texture picked" in Button1Click. It has to stay at 32000 or above, because the
// test there takes smaller values as real indices.
constexpr uint16_t keinetextur = 32767;

// The entries: the picture stretched into its 70-pixel box 6 pixels in from
// the entry's corner, the file name below it at 78 pixels.
class Texturfeld : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {eintragsgroesse, eintragsgroesse};
    }

    // Draws the whole cell itself, background included, so the selection shows only through the
    // fill colour. An entry with an empty name gets the background alone.
    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const bool gewaehlt = option.state & QStyle::State_Selected;
        maler->save();
        maler->fillRect(r, option.palette.color(gewaehlt ? QPalette::Highlight : QPalette::Button));
        const QString pfad = index.data(Qt::DisplayRole).toString();
        if (!pfad.isEmpty()) {
            const QImage bild = index.data(bildrolle).value<QImage>();
            {
                // The inner block ends the canvas wrapper's life before the painter is used
                // directly again for the caption.
                Leinwandmaler leinwand(maler, option.widget ? option.widget->size() : r.size());
                texturbildzeichnen(leinwand, r.left() + 6, r.top() + 6, 70, bild);
            }
            QFont schrift = maler->font();
            schrift.setPixelSize(10);
            maler->setFont(schrift);
            maler->setPen(Qt::black);
            // drawText takes the baseline, not the top edge: 78 plus the 10-pixel font height puts
            // it at 88, inside the 92-pixel cell.
            maler->drawText(QPoint(r.left() + 6, r.top() + 78 + 10), texturbeschriftung(pfad));
        }
        maler->restore();
    }
};

// The factor field: empty while it shows its lowest value 0; entering it
// makes an empty field 100.
class Faktorfeld : public QSpinBox
{
public:
    explicit Faktorfeld(QWidget *besitzer) : QSpinBox(besitzer)
    {
        setRange(0, 250);
        // Qt shows this text in place of the minimum. It is a space because an empty special text
        // would switch the feature off and show 0.
        setSpecialValueText(QStringLiteral(" "));
    }

protected:
    void focusInEvent(QFocusEvent *ereignis) override
    {
        // Merely entering the field therefore counts as giving a factor: faktorleer is false
        // afterwards, and OK acts even without a chosen texture.
        if (value() == 0)
            setValue(100);
        QSpinBox::focusInEvent(ereignis);
    }
};

} // namespace

TTexturendialog::TTexturendialog(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Texturen"));
    setModal(true);
    auto *haupt = new QVBoxLayout(this);

    texturListBox = new QListWidget(this);
    texturListBox->setObjectName(QStringLiteral("texturListBox"));
    texturListBox->setViewMode(QListView::IconMode);
    texturListBox->setFlow(QListView::LeftToRight);
    texturListBox->setWrapping(true);
    texturListBox->setResizeMode(QListView::Adjust);
    texturListBox->setMovement(QListView::Static);
    texturListBox->setGridSize(QSize(eintragsgroesse, eintragsgroesse));
    texturListBox->setUniformItemSizes(true);
    texturListBox->setItemDelegate(new Texturfeld(texturListBox));
    // Room for five columns and two rows with some margin: 5 * 92 + 24 = 484 wide, 2 * 92 + 8 =
    // 192 high.
    texturListBox->setMinimumSize(spaltenanzahl * eintragsgroesse + 24, 2 * eintragsgroesse + 8);
    haupt->addWidget(texturListBox, 1);

    auto *bibliotheken = new QHBoxLayout;
    SpeedButton4 = new QToolButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(QStringLiteral("..."));
    SpeedButton4->setToolTip(QStringLiteral("Pfad für Texturen auswählen"));
    bibliotheken->addWidget(SpeedButton4);
    // Addresses of the member pointers, so that the loop can store each new button in its member.
    QToolButton **knoepfe[] = {&SpeedButton36, &SpeedButton37, &SpeedButton38};
    // The handlers capture k by value, since they run long after the loop has ended; the array
    // index is k - 1.
    for (int k = 1; k <= 3; ++k) {
        *knoepfe[k - 1] = bibliotheksknopfanlegen(
            this, k,
            [this, k] {
                if (raumfenster().hauptfenster())
                    bibliothekClick(k);
            },
            [this, k] { bibliothekMouseDown(k); });
        bibliotheken->addWidget(*knoepfe[k - 1]);
    }
    bibliotheken->addSpacing(12);
    bibliotheken->addWidget(new QLabel(QStringLiteral("Faktor:"), this));
    SpinEdit2 = new Faktorfeld(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    bibliotheken->addWidget(SpinEdit2);
    bibliotheken->addWidget(new QLabel(QStringLiteral("%"), this));
    bibliotheken->addSpacing(12);
    CheckBox1 = new QCheckBox(QStringLiteral("einfarbige Flächen texturieren"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    bibliotheken->addWidget(CheckBox1);
    bibliotheken->addStretch();
    haupt->addLayout(bibliotheken);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setMinimumHeight(120);
    haupt->addWidget(ScrollBox1, 1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    haupt->addWidget(Panel1);

    auto *unten = new QHBoxLayout;
    unten->addStretch();
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    unten->addWidget(Button1);
    unten->addWidget(Button2);
    unten->addWidget(Button3);
    haupt->addLayout(unten);

    connect(texturListBox, &QListWidget::itemClicked, this, [this] { texturListBoxClick(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] {
        if (raumfenster().hauptfenster())
            SpeedButton4Click();
    });
    // Without a main window there is no drawing to work on, so OK then just closes the dialog as
    // accepted.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (raumfenster().hauptfenster())
            Button1Click();
        else
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

bool TTexturendialog::faktorleer() const
{
    return SpinEdit2->value() == 0;
}

void TTexturendialog::faktorsetzen(int wert)
{
    // Values outside the field's range are pulled to its ends: 400 becomes 250, and -5 becomes 0,
    // the empty field.
    SpinEdit2->setValue(std::clamp(wert, 0, 250));
}

void TTexturendialog::listeuebernehmen()
{
    // The pictures the main window's texture list holds.
    texturListBox->clear();
    // The order must not change here, as by sorting: Button1Click passes the row on as the index
    // of the library entry.
    for (qsizetype i = 0; i < musterlisten.texturbibliothek.size(); ++i) {
        auto *eintrag = new QListWidgetItem(musterlisten.texturbibliothek[i], texturListBox);
        eintrag->setData(bildrolle, texturlistenbild(int32_t(i)));
    }
    // No row is preselected, so OK without a choice leaves the texture as it is.
    texturListBox->setCurrentRow(-1);
    texturListBox->clearSelection();
}

void TTexturendialog::FormShow()
{
    // The main window's library list, loaded when it was never filled.
    if (musterlisten.texturbibliothek.isEmpty() && !pfadeinstellungen.texturpfad.isEmpty())
        refreshtexturen();
    listeuebernehmen();
    Image1->clear();
    Image1->adjustSize();
    Panel1->clear();
    // Numbers count from 1 and 0 means none, so number 5 is found at index 4 of the drawing's
    // pictures and names.
    const uint16_t nummer = texturauswahl.texturnummer;
    if (nummer != 0) {
        faktorsetzen(texturauswahl.texturparameter);
        // Pictures and names are checked separately, so a number beyond either list just leaves
        // that part of the preview empty.
        if (nummer <= global.texturbilder.size()) {
            Image1->setPixmap(QPixmap::fromImage(global.texturbilder[nummer - 1].copy()));
            Image1->adjustSize();
        }
        if (nummer <= global.bildtexturnamen.size())
            Panel1->setText(QStringLiteral(" ") + global.bildtexturnamen[nummer - 1]);
        // The box matters only when textures are assigned to the selection; handing a choice back
        // never reads it.
        CheckBox1->hide();
    } else {
        faktorsetzen(0);
        CheckBox1->show();
    }
}

void TTexturendialog::texturListBoxClick()
{
    texturListBox->viewport()->update();
    const QListWidgetItem *eintrag = texturListBox->currentItem();
    if (!eintrag)
        return;
    Panel1->setText(QStringLiteral(" ") + eintrag->text());
    Image1->setPixmap(QPixmap::fromImage(eintrag->data(bildrolle).value<QImage>().copy()));
    Image1->adjustSize();
}

void TTexturendialog::SpeedButton4Click()
{
    if (texturordnerwaehlen(this))
        listeuebernehmen();
    raise();
    activateWindow();
}

void TTexturendialog::bibliothekClick(int k)
{
    if (k >= 1 && k <= 3 && texturbibliothekwaehlen(k))
        listeuebernehmen();
}

void TTexturendialog::bibliothekMouseDown(int k)
{
    if (k < 1 || k > 3)
        return;
    texturbibliothekmerken(k);
}

void TTexturendialog::Button1Click()
{
    uint16_t t = keinetextur;
    bool geaendert = false;
    // A current item alone is not enough, because Qt can keep one that is no longer selected; both
    // must hold for the row to count.
    const int gewaehlt = texturListBox->currentItem() && texturListBox->currentItem()->isSelected()
                             ? texturListBox->currentRow()
                             : -1;
    // With neither a selection nor a visible frame, OK changes nothing and only closes, also when
    // a caller is waiting for a number.
    if (speicher.auswahlvorhanden != 0 || global.rahmensichtbar != 0) {
        if (gewaehlt >= 0 || !faktorleer()) {
            if (gewaehlt >= 0 && !texturListBox->item(gewaehlt)->text().isEmpty()) {
                // A texture new to the drawing is appended with a copy of its picture.
                const int32_t index = zeichnungstexturanmelden(gewaehlt);
                if (index >= 0)
                    t = uint16_t(index);
            }
            // The field ends at 250, so the factor fits into the 8-bit value.
            const uint8_t faktor = faktorleer() ? 0 : uint8_t(SpinEdit2->value());
            if (texturauswahl.texturnummer != 0) {
                texturauswahl.texturparameter = faktor;
                // Without a new texture the caller's number stays and only the factor changes.
                // Index 4 is handed back as number 5.
                if (t < 32000)
                    texturauswahl.texturnummer = uint16_t(t + 1);
            } else {
                texturzuweisen(uint16_t(t + 1), faktor, CheckBox1->isChecked() ? 1 : 0);
                geaendert = true;
            }
        }
    }
    // Closes the dialog before the redraw, which is needed only if something was assigned to the
    // selection.
    accept();
    if (geaendert) {
        global.teilbild = 0;
        raumfenster().ansicht().Figurzeichnen();
    }
}

void TTexturendialog::Button2Click()
{
    // texturauswahl is written only by OK, so a caller finds its number and factor unchanged after
    // cancelling.
    reject();
}

void TTexturendialog::Button3Click()
{
    hilfethemazeigen(texturhilfethema);
}

TTexturendialog *texturendialog()
{
    // Gives null also when a form of that name exists but is of another type.
    return dynamic_cast<TTexturendialog *>(formsuchen(QStringLiteral("Texturendialog")));
}

bool texturendialogzeigen()
{
    // A missing form gives the same result as cancelling, so callers need no check of their own.
    TTexturendialog *dialog = texturendialog();
    if (!dialog)
        return false;
    dialog->FormShow();
    return formausfuehren(*dialog) == QDialog::Accepted;
}

void Texturen1Click()
{
    // A number left from an earlier call would make OK hand back instead of assign. The result is
    // ignored because Button1Click has already done the work.
    texturauswahl.texturnummer = 0;
    texturendialogzeigen();
}
