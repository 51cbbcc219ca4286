// The fill controls of the area panel and the hatch and texture side panels.
#include "platform/steuerelemente/seitenlisteneintrag.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/flaechenfuellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/inidatei.h"
#include "platform/leinwandmaler.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/standarddialoge.h"
#include "render/musterbilder.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/stile/musterablage.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/stile/stiftwahl.h"
#include "shell/ansicht/zeichenflaechenablage.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "styles/schraffurmuster.h"

namespace {

// Both side panels are this wide, and their fixed rows are laid out to fit: a label from x = 2,
// then a field from 48 that is 64 wide and so ends at 112.
constexpr int seitenpanelbreite = 116;
// Item data role under which refreshtexturen keeps each texture's QImage; the delegate's paint and
// texturlistenbild read the picture back from it, so neither opens the file again.
constexpr int bildrolle = Qt::UserRole + 1;

// Looks a control up by its object name in the main window. The handlers below test the pointer
// before they use it, so a control that is not there makes them skip its step.
template <typename T = QWidget>
T *finden(const char *name)
{
    return raumfenster().komponente<T>(QString::fromLatin1(name));
}

// Asks for the widget's own hidden flag, not isVisible(), which would also be false while a parent
// is hidden. A missing control counts as not visible.
bool sichtbar(const char *name)
{
    const auto *w = finden(name);
    return w && !w->isHidden();
}


// The full name of a hatch entry: display name, "()" and this installation's code.
QString schraffurvollname(const QString &anzeige)
{
    // The lists show just the part before "()", while loading a pattern needs the full name.
    // schraffurlistefuellen goes the opposite way and cuts at the "()".
    return anzeige + QStringLiteral("()") + global.schraffurkennzahl;
}

// The 90-pixel entries of the hatch list: frame in the selection or button
// colour, white inside, the caption and the pattern as the area filler
// paints it.
class Schraffurdarstellung : public Seitenlisteneintrag
{
public:
    using Seitenlisteneintrag::Seitenlisteneintrag;

    // Of a 90-pixel entry the 6-pixel inset leaves 78 pixels of height. The lowest 14 belong to
    // the caption, so the pattern gets 64.
    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        maler->save();
        const bool gewaehlt = hintergrundzeichnen(*maler, option);
        const QRect q = r.adjusted(6, 6, -6, -6);
        maler->fillRect(q, Qt::white);
        const QString name = index.data(Qt::DisplayRole).toString();
        {
            // The braces end the canvas wrapper before restore(), so that whatever it does to the
            // painter stays inside this save and restore pair. The size passed on is that of the
            // whole list when the option names its widget, otherwise that of the entry.
            Leinwandmaler leinwand(maler, option.widget ? option.widget->size() : r.size());
            schraffurbildzeichnen(leinwand, q.adjusted(0, 0, 0, -14), schraffurvollname(name),
                                  option.widget ? option.widget->size() : r.size());
        }
        maler->restore();
        // A second save of its own, because the font and pen set for the caption must not carry
        // over to the next entry painted with the same painter.
        maler->save();
        QFont schrift = maler->font();
        schrift.setPixelSize(10);
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        // drawText with a point takes the baseline, hence the 64 pixels of the pattern plus 10 for
        // the text height.
        maler->drawText(QPoint(q.left(), q.top() + 64 + 10), listeneintragkurz(name));
        maler->restore();
    }
};

// The 90-pixel entries of the texture list: the picture kept with the entry
// in its box 6 pixels in from the entry's corner, the file name below. A
// texture folder that has gone empties the list (after the paint).
class Texturdarstellung : public Seitenlisteneintrag
{
public:
    using Seitenlisteneintrag::Seitenlisteneintrag;

    // Draws from the item alone: the full path is its text, the picture lies under bildrolle. The
    // folder is checked on the way, because painting is the moment at which a vanished folder
    // would otherwise go unnoticed.
    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        maler->save();
        const bool gewaehlt = hintergrundzeichnen(*maler, option);
        const QString pfad = index.data(Qt::DisplayRole).toString();
        if (!pfadeinstellungen.texturpfad.isEmpty() && !QFileInfo(pfadeinstellungen.texturpfad).isDir() &&
            !leerungvorgemerkt_) {
            // Set before the call is queued, so that the other entries drawn in the same pass
            // don't each queue a refresh of their own.
            leerungvorgemerkt_ = true;
            // refreshtexturen clears the list, which must not happen while that list is painting
            // its items; the queued call runs once control is back in the event loop. With the
            // delegate as context object the call is dropped if the delegate is destroyed first.
            // The cast is needed because paint is const.
            QMetaObject::invokeMethod(
                const_cast<Texturdarstellung *>(this),
                [this] {
                    // Cleared first, so that a later paint can ask again. The folder is tested a
                    // second time since it may have come back in the meantime, and then the list
                    // stays as it is.
                    leerungvorgemerkt_ = false;
                    if (!QFileInfo(pfadeinstellungen.texturpfad).isDir())
                        refreshtexturen();
                },
                Qt::QueuedConnection);
        }
        // An entry without a picture still gets its caption; just the picture box is left out.
        const QImage bild = index.data(bildrolle).value<QImage>();
        const int links = r.left() + 6, oben = r.top() + 6;
        if (!pfad.isEmpty() && !bild.isNull()) {
            Leinwandmaler leinwand(maler, option.widget ? option.widget->size() : r.size());
            texturbildzeichnen(leinwand, links, oben, 64, bild);
        }
        QFont schrift = maler->font();
        schrift.setPixelSize(10);
        maler->setFont(schrift);
        maler->setPen(Qt::black);
        maler->drawText(QPoint(links, oben + 64 + 10), texturbeschriftung(pfad));
        maler->restore();
    }

private:
    // Mutable because paint, a const method, sets it; true from queuing the refresh until that
    // refresh runs.
    mutable bool leerungvorgemerkt_ = false;
};

// A texture library button: a click and a right-button press each have their command.
class Bibliotheksknopf : public QToolButton
{
public:
    // The right-button command is called without a test, so it has to hold a callable: an empty
    // std::function would throw. The parent given here owns the button.
    Bibliotheksknopf(QWidget *besitzer, std::function<void()> rechts) : QToolButton(besitzer), rechts_(std::move(rechts))
    {
    }

protected:
    // The right button acts on the press and never reaches the base class, so it neither pushes
    // the button down nor leads to clicked. Other buttons keep QToolButton's normal handling,
    // where clicked comes on release.
    void mousePressEvent(QMouseEvent *ereignis) override
    {
        if (ereignis->button() == Qt::RightButton) {
            rechts_();
            return;
        }
        QToolButton::mousePressEvent(ereignis);
    }

private:
    std::function<void()> rechts_;
};

// Object names of the library buttons, in library order. Libraries count from 1, so library k has
// entry k - 1. The loops below run up to texturbibliothekenanzahl, which therefore must not exceed
// the entries here or in the hint table.
const char *const texturknopfnamen[] = {"SpeedButton36", "SpeedButton37", "SpeedButton38", "SpeedButton67",
                                        "SpeedButton68"};
const char *const texturknopfhinweise[] = {"Erste Texturbibliothek", "Zweite Texturbibliothek",
                                           "Dritte Texturbibliothek", "Vierte Texturbibliothek",
                                           "Fünfte Texturbibliothek"};

// The library's hint: its folder once it has one.
QString bibliothekshinweis(int k)
{
    // The two tables count differently: texturordner is indexed with k itself, the hint texts with
    // k - 1.
    const QString &ordner = pfadeinstellungen.texturordner[k];
    return ordner.isEmpty() ? QString::fromUtf8(texturknopfhinweise[k - 1]) : ordner;
}

// The title fills the top 18 pixels; the panels start their own controls at y = 20 or 22, below
// it.
QLabel *titel(QWidget *panel, const QString &text)
{
    auto *l = new QLabel(text, panel);
    l->setGeometry(0, 0, seitenpanelbreite, 18);
    return l;
}

// The panel must be a direct child of the drawing area and carry this object name, because
// Musterseitenleiste searches for it in just that way. It starts hidden until ComboBox1Change
// shows it, and the height of 400 is provisional: setzen gives it the real one.
QWidget *seitenpanel(const char *name)
{
    auto *panel = new QWidget(raumfenster().ansicht().Zeichenbereich);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    panel->resize(seitenpanelbreite, 400);
    panel->hide();
    return panel;
}

// Builds the hatch panel with its rotation field and an empty list; schraffurlistefuellen fills
// the list when the hatch mode is chosen.
void schraffurpanelanlegen()
{
    QWidget *panel = seitenpanel("Schraffurpanel");
    titel(panel, QStringLiteral(" Schraffuren"));
    auto *drehen = new QLabel(QStringLiteral("Drehen:"), panel);
    drehen->setGeometry(2, 22, 44, 22);
    auto *winkel = new QSpinBox(panel);
    winkel->setObjectName(QStringLiteral("SpinEdit4"));
    winkel->setRange(0, 359);
    winkel->setSuffix(QStringLiteral("° "));
    // The stored rotation is limited to the field's range and cut to whole degrees. As the handler
    // is connected after this, showing the value doesn't write it back: a stored 45.7 shows as 45
    // and stays 45.7 until the user changes the field.
    winkel->setValue(int(std::clamp(werkzeugoptionen.schraffurdrehung, 0.0, 359.0)));
    winkel->setGeometry(48, 22, 64, 22);
    QObject::connect(winkel, &QSpinBox::valueChanged, winkel,
                     [](int wert) { werkzeugoptionen.schraffurdrehung = wert; });
    auto *liste = new Ziehliste(QString::fromLatin1(schraffurziehtyp), panel);
    liste->setObjectName(QStringLiteral("schraffurlistbox"));
    liste->setItemDelegate(new Schraffurdarstellung(liste));
    liste->setUniformItemSizes(true);
    liste->setGeometry(0, 48, seitenpanelbreite, panel->height() - 48);
    // itemClicked comes from the user's mouse, not from setCurrentRow, so filling the list or
    // marking a row in code doesn't load a pattern.
    QObject::connect(liste, &QListWidget::itemClicked, liste, [] { schraffurlistboxClick(); });
    QObject::connect(liste, &QListWidget::itemDoubleClicked, liste, [] { schraffurlistboxDblClick(); });
}

// Builds the texture panel from top to bottom: folder and library buttons, scale, rotation, path
// label, list. The list stays empty here; ComboBox1Change loads it when the texture mode is first
// chosen.
void texturpanelanlegen()
{
    QWidget *panel = seitenpanel("Texturpanel");
    titel(panel, QStringLiteral(" Texturen"));
    // The folder button and the five libraries in one row.
    auto *ordner = new QToolButton(panel);
    ordner->setObjectName(QStringLiteral("SpeedButton4"));
    ordner->setToolTip(QStringLiteral("Pfad für Texturen auswählen"));
    ordner->setIcon(werkzeugbild("Fg3,7,9,7,11,9,20,9,20,19,3,19"));
    ordner->setGeometry(2, 20, 18, 18);
    QObject::connect(ordner, &QToolButton::clicked, ordner, [] { texturordnerwaehlen(raumfenster().hauptfenster()); });
    // Each button sits 19 pixels right of the one before: library 1 at x = 21, library 5 at 97,
    // ending at 115 and so just inside the panel's 116.
    for (int k = 1; k <= texturbibliothekenanzahl; ++k) {
        auto *knopf = bibliotheksknopfanlegen(panel, k, [k] { SpeedButton36Click(k); },
                                              [k] { texturbibliothekmerken(k); });
        // Checkable buttons flip their state before clicked is sent; SpeedButton36Click relies on
        // that when it sets the states right.
        knopf->setCheckable(true);
        knopf->setGeometry(2 + 19 * k, 20, 18, 18);
    }

    auto *faktorlabel = new QLabel(QStringLiteral("Faktor:"), panel);
    faktorlabel->setGeometry(2, 42, 44, 22);
    auto *faktor = new QSpinBox(panel);
    faktor->setObjectName(QStringLiteral("SpinEdit2"));
    faktor->setRange(1, 250);
    faktor->setSuffix(QStringLiteral("%"));
    // The option is a uint8_t, so the field's upper limit of 250 stays within what it can hold.
    faktor->setValue(std::clamp<int>(werkzeugoptionen.texturfaktor, 1, 250));
    faktor->setGeometry(48, 42, 64, 22);
    QObject::connect(faktor, &QSpinBox::valueChanged, faktor,
                     [](int wert) { werkzeugoptionen.texturfaktor = uint8_t(std::clamp(wert, 1, 250)); });
    auto *drehlabel = new QLabel(QStringLiteral("Drehen:"), panel);
    drehlabel->setGeometry(2, 66, 44, 22);
    auto *drehung = new TFSpinEdit(panel);
    drehung->setObjectName(QStringLiteral("FSpinEdit18"));
    drehung->setMinValue(-270);
    drehung->setMaxValue(270);
    drehung->setIncrement(90);
    drehung->setPrecision(0);
    drehung->setValue(werkzeugoptionen.texturdrehung);
    drehung->setGeometry(48, 66, 64, 22);
    // Quarter turns only: the value is rounded to a multiple of 90; a text
    // that is no number keeps the rotation.
    QObject::connect(drehung, &TFSpinEdit::OnChange, drehung, [drehung] {
        QString text = drehung->Text().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool gelesen = false;
        const double wert = text.toDouble(&gelesen);
        if (gelesen && std::isfinite(wert))
            werkzeugoptionen.texturdrehung = int16_t(std::clamp<int64_t>(runden(wert / 90.0) * 90, -270, 270));
    });
    // The text is corrected when the field is left, not while typing: a typed 100 stays readable
    // until then and afterwards shows the stored 90.
    QObject::connect(drehung, &TFSpinEdit::OnExit, drehung,
                     [drehung] { drehung->setValue(werkzeugoptionen.texturdrehung); });
    auto *pfad = new QLabel(panel);
    pfad->setObjectName(QStringLiteral("Label9"));
    pfad->setGeometry(2, 90, seitenpanelbreite - 4, 16);
    auto *liste = new Ziehliste(QString::fromLatin1(texturziehtyp), panel);
    liste->setObjectName(QStringLiteral("texturListBox"));
    liste->setItemDelegate(new Texturdarstellung(liste));
    liste->setUniformItemSizes(true);
    liste->setGeometry(0, 108, seitenpanelbreite, panel->height() - 108);
    // A row number is also the index into musterlisten.texturbibliothek, so list and library must
    // keep the same order and length. The handler also runs when refreshtexturen clears the list
    // or marks its first row, not just on a click.
    QObject::connect(liste, &QListWidget::currentRowChanged, liste, [](int zeile) {
        werkzeugoptionen.texturwahl = zeile;
        const QString pfad = zeile >= 0 && zeile < musterlisten.texturbibliothek.size()
                                 ? musterlisten.texturbibliothek[zeile]
                                 : QString();
        if (auto *l = finden<QLabel>("Label9"))
            l->setText(pfad);
        // With no row chosen the label is emptied, but the status line keeps its last text.
        if (!pfad.isEmpty())
            meldewege().fortschritt->statustextsetzen(pfad);
    });
}

// The area panel's row: "In Vorder- oder Hintergrund legen", "Füllmodus",
// "Rand", pen and line style, and the transparency panel.
void flaechenzeileanlegen()
{
    // Builds the controls at provisional places; the chain of rechtsdaneben calls at the end sets
    // the real ones. Flaechen1panel has to exist by now, since it becomes the parent of everything
    // made here.
    QWidget *panel = finden("Flaechen1panel");
    auto *hinten = new QToolButton(panel);
    hinten->setObjectName(QStringLiteral("SpeedButton62"));
    hinten->setCheckable(true);
    // Set before toggled is connected, so that showing the stored option doesn't store it again.
    hinten->setChecked(werkzeugoptionen.flaechenhinten == 1);
    hinten->setToolTip(QStringLiteral("In Vorder- oder Hintergrund legen"));
    hinten->setIcon(werkzeugbild("Fr8,8,12,12 r3,3,12,12"));
    hinten->setGeometry(0, 4, 24, 24);
    QObject::connect(hinten, &QToolButton::toggled, hinten,
                     [](bool an) { werkzeugoptionen.flaechenhinten = an ? 1 : 0; });

    auto *modus = new QComboBox(panel);
    modus->setObjectName(QStringLiteral("ComboBox1"));
    modus->setToolTip(QStringLiteral("Füllmodus"));
    modus->addItems({QStringLiteral("einfarbig gefüllt"), QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur"),
                     QStringLiteral("transparent")});
    modus->setCurrentIndex(std::clamp<int>(werkzeugoptionen.fuellmodus, 0, 3));
    modus->adjustSize();
    modus->move(0, 4);
    // activated is sent for a choice by the user, not for setCurrentIndex, so the starting mode
    // above changes nothing else.
    QObject::connect(modus, &QComboBox::activated, modus, [] { ComboBox1Change(); });

    auto *rand = new QCheckBox(QStringLiteral("Rand"), panel);
    rand->setObjectName(QStringLiteral("Randcheckbox"));
    rand->adjustSize();
    rand->move(0, 6);
    // clicked rather than toggled, so that a setChecked from code doesn't run the handler.
    QObject::connect(rand, &QCheckBox::clicked, rand, [] { RandcheckboxClick(); });

    auto *stift = new QComboBox(panel);
    stift->setObjectName(QStringLiteral("ComboBox3"));
    stift->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    stift->resize(stiftboxbreite, 24);
    // Pen and line style concern the border alone, so both boxes stay hidden until
    // RandcheckboxClick finds "Rand" checked.
    stift->hide();
    auto *stil = new QComboBox(panel);
    stil->setObjectName(QStringLiteral("ComboBox20"));
    stil->setToolTip(QStringLiteral("Aktueller Linienstil"));
    stil->resize(110, 24);
    stil->hide();

    // "Transparenz 50%" with its "0%" and "100%" labels.
    auto *transparenz = new QWidget(panel);
    transparenz->setObjectName(QStringLiteral("transparenzpanel"));
    prozentregleranlegen(*transparenz, "TrackBar1", QStringLiteral("Transparenz"), werkzeugoptionen.transparenzstufe,
                         [](int stufe) { werkzeugoptionen.transparenzstufe = uint8_t(stufe); });
    transparenz->hide();

    // Every control is placed against its left neighbour, so the calls must run from left to
    // right: moving one of them earlier would place it against a neighbour that is still at its
    // provisional position.
    rechtsdaneben("SpeedButton62", "ToolBar7_flaechen");
    rechtsdaneben("ComboBox1", "SpeedButton62");
    rechtsdaneben("Randcheckbox", "ComboBox1");
    rechtsdaneben("ComboBox3", "Randcheckbox", 4);
    rechtsdaneben("ComboBox20", "ComboBox3", 4);
}

// The area panel's row after "Rand": the pen and style boxes with a border,
// the transparency panel after the last visible one; then the tool options.
void flaechenzeilesetzen()
{
    // With "Rand" checked the row reaches as far as the line style box, otherwise it ends at the
    // checkbox itself; the transparency panel is attached there.
    const auto *rand = finden<QCheckBox>("Randcheckbox");
    rechtsdaneben("transparenzpanel", rand && rand->isChecked() ? "ComboBox20" : "Randcheckbox", 2);
    setflaechenschalterpos();
    // The corner-count group stays hidden where it would run past the panel's end.
    auto *gruppe = finden("RadioGroup4");
    auto *panel = finden("Flaechen1panel");
    if (gruppe && panel && global.funktion == 37) {
        // Placed first, because the test below needs the new x. With x = 500 and a width of 120,
        // for instance, the panel must be at least 620 wide for the group to show.
        rechtsdaneben("RadioGroup4", "Eckenpanel2");
        gruppe->setVisible(gruppe->x() + gruppe->width() <= panel->width());
    }
}

} // namespace

// Joins fill mode and border into one fill kind. Hatch gives 3 without and 2 with a border,
// texture 5 and 6. Plain fill, transparent and any other value share 1 and 4; mode 3 differs in
// the option fuellmodus, not in the kind.
uint8_t fuellartberechnen(int32_t fuellmodus, bool rand)
{
    switch (fuellmodus) {
    case 1: return rand ? 2 : 3;
    case 2: return rand ? 6 : 5;
    default: return rand ? 4 : 1;
    }
}

// Drops the folder and the last four characters: "Texturen/holz.jpg" becomes "holz". That matches
// the three-letter extensions refreshtexturen accepts. With a name shorter than four characters
// the length is held at 0 and the caption is empty.
QString texturbeschriftung(const QString &pfad)
{
    const QString datei = QFileInfo(pfad).fileName();
    return listeneintragkurz(datei.left(std::max<qsizetype>(0, datei.size() - 4)));
}

// Builds the row in the area panel first, then the two side panels. It has to run after the main
// window has made Flaechen1panel, the drawing area and ToolBar7_flaechen, which these steps look
// up or attach to.
void flaechenfuellunganlegen()
{
    flaechenzeileanlegen();
    schraffurpanelanlegen();
    texturpanelanlegen();
    musterablageanmelden();
}

// Brings everything that depends on the fill mode into line: the options, the fill kind, the side
// panels, the display switches and the row's layout. RandcheckboxClick calls it too, because the
// border is part of the fill kind.
void ComboBox1Change()
{
    auto *modus = finden<QComboBox>("ComboBox1");
    const auto *rand = finden<QCheckBox>("Randcheckbox");
    if (!modus)
        return;
    // A box without a choice reports -1, which is treated as mode 0, the plain fill.
    const int32_t eintrag = std::max(modus->currentIndex(), 0);
    werkzeugoptionen.fuellmodus = uint8_t(eintrag);
    global.fuellart = fuellartberechnen(eintrag, rand && rand->isChecked());

    // Noted before the panels are switched, to tell below whether the room beside the drawing has
    // changed.
    const bool schraffurvorher = sichtbar("Schraffurpanel");
    const bool texturvorher = sichtbar("Texturpanel");
    raumfenster().komponentesichtbar(QStringLiteral("Schraffurpanel"), eintrag == 1);
    raumfenster().komponentesichtbar(QStringLiteral("Texturpanel"), eintrag == 2);
    if (eintrag == 1) {
        // The display command runs just when hatches are switched off, so that a hatch drawn next
        // can be seen.
        if (global.schraffurensichtbar == 0)
            befehlausfuehren("Schraffuren1");
        schraffurlistefuellen();
    } else if (eintrag == 2) {
        if (global.texturensichtbar == 0)
            befehlausfuehren("Texturen5");
        // The libraries' hints follow the folders the settings brought.
        for (int k = 1; k <= texturbibliothekenanzahl; ++k)
            if (auto *knopf = finden<QToolButton>(texturknopfnamen[k - 1]))
                knopf->setToolTip(bibliothekshinweis(k));
        // Loaded when first needed, and again after the folders were read anew.
        if (auto *liste = finden<QListWidget>("texturListBox");
            liste && (liste->count() == 0 || pfadeinstellungen.texturenneuladen))
            refreshtexturen();
    }
    raumfenster().komponentesichtbar(QStringLiteral("transparenzpanel"), eintrag == 3);
    // A new layout of the drawing area is needed when one of the side panels appeared or went. A
    // click on "Rand" leaves both as they were and so skips it.
    if (schraffurvorher != (eintrag == 1) || texturvorher != (eintrag == 2))
        raumfenster().ansicht().FormResize();

    const uint8_t art = global.fuellart;
    // Kinds 1, 4, 5 and 6 need areas to be displayed, the hatch kinds 2 and 3 need hatches. The
    // command is left alone where the display is on already.
    if ((art == 1 || art == 4 || art == 5 || art == 6) && global.flaechensichtbar == 0)
        befehlausfuehren("Flchen1");
    if ((art == 2 || art == 3) && global.schraffurensichtbar == 0)
        befehlausfuehren("Schraffuren1");
    flaechenzeilesetzen();
}

// ComboBox1Change comes first, since the fill kind changes with the border; the pen and style
// boxes follow the checkbox afterwards.
void RandcheckboxClick()
{
    ComboBox1Change();
    const auto *rand = finden<QCheckBox>("Randcheckbox");
    const bool an = rand && rand->isChecked();
    raumfenster().komponentesichtbar(QStringLiteral("ComboBox3"), an);
    raumfenster().komponentesichtbar(QStringLiteral("ComboBox20"), an);
    // Placed once more: the pass inside ComboBox1Change ran before the two boxes were shown or
    // hidden.
    flaechenzeilesetzen();
    if (global.funktion == 41) {
        // The freehand area: "glätten" follows the visible boxes, the line
        // style gives way to it.
        if (an) {
            rechtsdaneben("CheckBox33", "ComboBox3");
            raumfenster().komponentesichtbar(QStringLiteral("ComboBox20"), false);
        } else {
            rechtsdaneben("CheckBox33", "Randcheckbox");
        }
    }
}

// Rebuilds the list from the library and marks the pattern in use without loading it. Each choice
// of the hatch mode calls it, so patterns added since then appear.
void schraffurlistefuellen()
{
    auto *liste = finden<QListWidget>("schraffurlistbox");
    if (!liste)
        return;
    // The names of the library (those the editor lists), the current
    // pattern's entry chosen.
    const QStringList namen = schraffurlistennamen();
    int zeile = -1;
    if (schraffurmuster.geteilteschraffur) {
        const QString name = schraffurmuster.geteilteschraffur->bezeichnung;
        const qsizetype klammer = name.indexOf(QLatin1String("()"));
        // The part before "()" is compared, so "Ziegel()7" looks for "Ziegel"; a name without
        // brackets is compared whole. If it isn't in the list the result is -1, and no row is
        // marked.
        zeile = int(namen.indexOf(klammer >= 0 ? name.left(klammer) : name));
    }
    // Holds back the list's signals until the function returns, so that emptying and marking don't
    // look like a choice by the user.
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(namen);
    liste->setCurrentRow(zeile);
}

// Makes the clicked pattern the current one, and takes it over only once its file has been read.
// The steps after that, the editor's entry and the stored default, are reached just in that case.
void schraffurlistboxClick()
{
    auto *liste = finden<QListWidget>("schraffurlistbox");
    if (!liste || !liste->currentItem())
        return;
    liste->viewport()->update();
    const QString name = liste->currentItem()->text();
    // The first choice may come before any pattern exists; the copy below needs an object to start
    // from.
    if (!schraffurmuster.geteilteschraffur)
        schraffurmuster.geteilteschraffur = schraffurerzeugen();
    // A pattern file that does not read is named; the current pattern and
    // its entry stay, and the default of the next start too.
    TMBSchraffur gelesen = *schraffurmuster.geteilteschraffur;
    // Read into a copy, so a failed read can't leave the shared pattern half changed.
    if (!schraffurladen(gelesen, schraffurvollname(name))) {
        schraffurbeschaedigtmelden(schraffurvollname(name));
        const QString aktuell = schraffurmuster.geteilteschraffur->bezeichnung;
        const QSignalBlocker sperre(liste);
        // The click has already moved the mark, so it goes back to the pattern still in use.
        // Without "()" in the name indexOf gives -1, and left(-1) returns the whole string, so
        // such a name is found as well.
        liste->setCurrentRow(int(schraffurlistennamen().indexOf(aktuell.left(aktuell.indexOf(QLatin1String("()"))))));
        return;
    }
    *schraffurmuster.geteilteschraffur = gelesen;
    meldewege().fortschritt->statustextsetzen(name);
    // The editor's list shows the same entry.
    if (Tschraffur_dlg *editor = schraffurdialog()) {
        // Blocked so that following along isn't taken in the editor as a choice of its own.
        const QSignalBlocker sperre(editor->bezeichnung_combo);
        editor->bezeichnung_combo->setCurrentIndex(editor->bezeichnung_combo->findText(name));
    }
    // The chosen position is the default of the next start.
    const QString ini = inipfadermitteln();
    // What is stored is the row number, not the name, so it refers to the order of the list.
    // Without a path to the settings file nothing is stored.
    if (!ini.isEmpty()) {
        IniDatei datei(ini);
        datei.ganzzahlschreiben(QStringLiteral("Schraffuren"), QStringLiteral("Standard"), liste->currentRow());
        datei.speichern();
    }
    liste->setToolTip(name);
}

// Reads the texture folder anew into the library and the list, which grow in step. The folder
// comes from pfadeinstellungen.texturpfad, so callers set that first. An empty or missing folder
// leaves both empty.
void refreshtexturen()
{
    auto *liste = finden<QListWidget>("texturListBox");
    pfadeinstellungen.texturenneuladen = false;
    // The library is emptied before the list, because clearing the list can call the row handler,
    // which must not find a path from the old folder.
    musterlisten.texturbibliothek.clear();
    if (liste)
        liste->clear();
    const QString ordnerpfad = pfadeinstellungen.texturpfad;
    const QDir ordner(ordnerpfad);
    // The empty path has to be caught here: a QDir made from it stands for the current directory,
    // whose pictures would then be offered. Sorting by name without regard to case fixes the order
    // that the row numbers refer to.
    const QStringList dateien =
        ordnerpfad.isEmpty() ? QStringList()
                             : ordner.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.png")},
                                                QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList beschaedigt;
    for (const QString &datei : dateien) {
        const QString pfad = ordner.filePath(datei);
        // Upper case, because the name filter ignores case and "Holz.jpg" and "HOLZ.JPG" are to be
        // treated alike.
        const QString endung = QFileInfo(datei).suffix().toUpper();
        const char *format = endung == QLatin1String("BMP")   ? "BMP"
                             : endung == QLatin1String("PNG") ? "PNG"
                             : endung == QLatin1String("JPG") ? "JPG"
                                                              : nullptr;
        if (!format)
            continue;
        QImage bild(pfad, format);
        if (bild.isNull()) {
            // Collected for one message at the end instead of one per file; the remaining files
            // are still loaded.
            beschaedigt << datei;
            continue;
        }
        // Too narrow or too wide pictures are no textures.
        if (bild.width() < 8 || bild.width() > 1024)
            continue;
        // A monochrome bitmap becomes a colour picture.
        if (bild.depth() < 8)
            bild = bild.convertToFormat(QImage::Format_RGB32);
        // Entered together with the list item and before it, so that library position and row
        // agree and a row always finds its path. Files skipped above go into neither.
        musterlisten.texturbibliothek << pfad;
        if (liste) {
            // Giving the list as parent appends the item and makes the list its owner. Its text is
            // the full path, which the delegate shortens for display.
            auto *eintrag = new QListWidgetItem(pfad, liste);
            eintrag->setData(bildrolle, bild);
        }
    }
    if (liste)
        liste->setCurrentRow(liste->count() > 0 ? 0 : -1);
    // Set here as well, because the row handler does this just when there is a list and its
    // current row changes.
    werkzeugoptionen.texturwahl = musterlisten.texturbibliothek.isEmpty() ? -1 : 0;
    // Shown last, when library, list and chosen texture agree again, so whatever happens while the
    // message is open meets a finished state.
    if (!beschaedigt.isEmpty())
        meldungzeigen(QStringLiteral("Diese Texturdateien sind beschädigt und werden nicht angeboten:\n") +
                          beschaedigt.join(QLatin1Char('\n')),
                      Meldungsart::Warnung);
}

// The picture of a list row, or a null image when the list is missing or the position lies outside
// it; callers test with isNull().
QImage texturlistenbild(int32_t position)
{
    const auto *liste = finden<QListWidget>("texturListBox");
    if (!liste || position < 0 || position >= liste->count())
        return {};
    return liste->item(position)->data(bildrolle).value<QImage>();
}

// Gives a texture of the drawing its picture. The library is searched by file name, ignoring
// folder and case, and the first match with a picture wins; without one the drawing's own picture
// is used. An index outside either of the two lists changes nothing.
void zeichnungstexturbildsetzen(int32_t index)
{
    if (index < 0 || index >= global.texturbilder.size() || index >= global.bildtexturnamen.size())
        return;
    const QString &name = global.bildtexturnamen[index];
    QImage quelle;
    // The library position doubles as the list row here, as refreshtexturen sets them up.
    for (qsizetype i = 0; i < musterlisten.texturbibliothek.size() && quelle.isNull(); ++i)
        if (QFileInfo(musterlisten.texturbibliothek[i]).fileName().compare(name, Qt::CaseInsensitive) == 0)
            quelle = texturlistenbild(int32_t(i));
    if (quelle.isNull())
        quelle = global.texturbilder[index];
    if (quelle.isNull())
        return;
    // Format_RGB32 has no transparency, so the picture is drawn over white and its transparent
    // parts become white.
    QImage bitmap(quelle.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        // The inner block ends the painter before the bitmap is handed on, since an image should
        // not be copied while a painter is still active on it.
        QPainter maler(&bitmap);
        maler.drawImage(QRect(QPoint(0, 0), quelle.size()), quelle);
    }
    global.texturbilder[index] = bitmap;
}

// Returns false when the dialog gives no folder; path and list then stay as they are.
bool texturordnerwaehlen(QWidget *eltern)
{
    const QString ordner =
        ordnerwaehlen(eltern, QStringLiteral("Verzeichnis für Texturkatalog wählen"), pfadeinstellungen.texturpfad);
    if (ordner.isEmpty())
        return false;
    // Has to be set before the refresh, which reads the folder from here.
    pfadeinstellungen.texturpfad = ordner;
    refreshtexturen();
    return true;
}

// The parent owns the button. Its object name comes from the table, and through it the other
// functions find the button again to set its hint or state. Both commands must hold a callable.
QToolButton *bibliotheksknopfanlegen(QWidget *eltern, int k, std::function<void()> klick,
                                     std::function<void()> rechts)
{
    auto *knopf = new Bibliotheksknopf(eltern, std::move(rechts));
    knopf->setObjectName(QString::fromLatin1(texturknopfnamen[std::clamp(k, 1, texturbibliothekenanzahl) - 1]));
    knopf->setText(QString::number(k));
    knopf->setToolTip(bibliothekshinweis(k));
    QObject::connect(knopf, &QToolButton::clicked, knopf, [klick = std::move(klick)] { klick(); });
    return knopf;
}

// False means that nothing changed: k is out of range or the library has no folder yet. The range
// is tested first, so the folder table isn't read with a bad index.
bool texturbibliothekwaehlen(int k)
{
    if (k < 1 || k > texturbibliothekenanzahl || pfadeinstellungen.texturordner[k].isEmpty())
        return false;
    pfadeinstellungen.texturpfad = pfadeinstellungen.texturordner[k];
    refreshtexturen();
    return true;
}

// The counterpart to choosing: library k takes the folder now in use, and a later click on its
// button comes back to it. The list needs no refresh, as the current folder stays the same.
void texturbibliothekmerken(int k)
{
    if (k < 1 || k > texturbibliothekenanzahl)
        return;
    pfadeinstellungen.texturordner[k] = pfadeinstellungen.texturpfad;
    if (auto *knopf = finden<QToolButton>(texturknopfnamen[k - 1]))
        knopf->setToolTip(bibliothekshinweis(k));
}

// Handler for all the library buttons, with k from 1. It switches the folder and then sets the
// buttons by hand, because each one has already toggled itself.
void SpeedButton36Click(int k)
{
    if (k < 1 || k > texturbibliothekenanzahl)
        return;
    // One library is down at a time; one without a folder changes nothing.
    const bool gewaehlt = texturbibliothekwaehlen(k);
    for (int i = 1; i <= texturbibliothekenanzahl; ++i)
        if (auto *knopf = finden<QToolButton>(texturknopfnamen[i - 1])) {
            // The click flipped the button although there is nothing to choose, so it is flipped
            // back and the earlier state returns. After a successful choice the buttons are set
            // outright instead, which also keeps a button down that was clicked while down.
            if (i == k && !gewaehlt)
                knopf->setChecked(!knopf->isChecked());
            else if (gewaehlt)
                knopf->setChecked(i == k);
        }
    if (gewaehlt)
        if (auto *knopf = finden<QToolButton>(texturknopfnamen[k - 1]))
            knopf->setToolTip(bibliothekshinweis(k));
}

// Failures come back as a list of names and are reported in one message; an empty list means there
// is nothing to tell.
void schraffurbibliothekeinrichten()
{
    const QStringList fehlgeschlagen = mitgelieferteschraffureneinrichten();
    if (!fehlgeschlagen.isEmpty())
        meldungzeigen(QStringLiteral("Diese mitgelieferten Schraffuren konnten nicht in den Schraffurordner \"%1\" "
                                     "geschrieben werden:\n")
                              .arg(QDir::toNativeSeparators(global.schraffurstandardpfad)) +
                          fehlgeschlagen.join(QLatin1Char('\n')),
                      Meldungsart::Warnung);
}

namespace {

// The older hatch table: each pattern it names becomes a .ZSC file; only
// when every one was written is the table put aside as "schraffur.old".
void schraffurtabellekonvertieren(const QString &programm)
{
    QDir programmordner(programm);
    const QString tabelle = programmordner.filePath(QStringLiteral("schraffur.ini"));
    TMBSchraffur muster = schraffurerzeugen();
    // Points the working pattern at the old table; the same object is then reused for each name in
    // it.
    schraffurinipfadsetzen(muster, tabelle);
    const QStringList namen = IniDatei(tabelle).schluessel(QStringLiteral("Schraffur-Namen"));
    QStringList fehlgeschlagen;
    for (const QString &name : namen) {
        // A name the table cannot give is not written as another pattern.
        if (!schraffurimportieren(muster, name) || !schraffurspeichern(muster))
            fehlgeschlagen << name;
    }
    // Patterns written before a failure stay, and the table keeps its name, so schraffuren_init
    // finds it and asks again the next time.
    if (!fehlgeschlagen.isEmpty()) {
        meldungzeigen(QStringLiteral("Diese Schraffuren aus \"%1\" konnten nicht übernommen werden; die Datei bleibt "
                                     "erhalten:\n")
                              .arg(QDir::toNativeSeparators(tabelle)) +
                          fehlgeschlagen.join(QLatin1Char('\n')),
                      Meldungsart::Fehler);
        return;
    }
    // An older "schraffur.old" is kept: the table then takes the first free
    // "schraffur.<n>.old".
    QString alt = QStringLiteral("schraffur.old");
    // If "schraffur.old" and "schraffur.1.old" exist, the loop stops at "schraffur.2.old". It
    // gives up after 999, which is why the test below asks once more whether the name is taken.
    for (int n = 1; programmordner.exists(alt) && n < 1000; ++n)
        alt = QStringLiteral("schraffur.%1.old").arg(n);
    if (programmordner.exists(alt) || !programmordner.rename(QStringLiteral("schraffur.ini"), alt))
        meldungzeigen(QStringLiteral("\"%1\" wurde übernommen, konnte aber nicht in \"%2\" umbenannt werden.")
                          .arg(QDir::toNativeSeparators(tabelle), alt),
                      Meldungsart::Warnung);
}

} // namespace

// The order matters: an old table is converted first so that the tidying covers the new files too,
// and the lists are filled last, from the tidied names.
void schraffuren_init()
{
    const QString programm = global.programmpfad;
    // The question comes up just when a program path is set and the table lies there; anything but
    // yes leaves the table untouched.
    if (!programm.isEmpty() && QDir(programm).exists(QStringLiteral("schraffur.ini")) &&
        meldungzeigen(QStringLiteral("Soll die vorhanden Schraffur.ini konvertiert werden?"), Meldungsart::Frage,
                      KnopfJa | KnopfNein) == KnopfJa)
        schraffurtabellekonvertieren(programm);
    // Names cleaned, codes given; nothing is deleted, what was left alone is told.
    const Schraffuraufraeumung bericht = schraffurbibliothekaufraeumen();
    // Each kind of leftover gets its heading followed by its files, and kinds without files are
    // left out.
    if (!bericht.leer()) {
        QStringList zeilen;
        if (!bericht.belegt.isEmpty())
            zeilen << QStringLiteral("Nicht umbenannt, weil es die neue Datei schon gibt:") << bericht.belegt;
        if (!bericht.umbenennung.isEmpty())
            zeilen << QStringLiteral("Nicht umbenannt, weil das Umbenennen fehlschlug:") << bericht.umbenennung;
        if (!bericht.zuklein.isEmpty())
            zeilen << QStringLiteral("Zu klein für eine Schraffur (beschädigt), nicht geladen:") << bericht.zuklein;
        meldungzeigen(QStringLiteral("Beim Aufräumen der Schraffurordner blieben Dateien unverändert.\n") +
                          zeilen.join(QLatin1Char('\n')),
                      Meldungsart::Warnung);
    }
    // The editor's list, which also loads the default pattern, then the panel's.
    if (Tschraffur_dlg *editor = schraffurdialog())
        schraffurlistefuellen(*editor);
    schraffurlistefuellen();
}

namespace {

// The hatch and texture lists stand right of the drawing area's vertical
// bar, left of the symbol catalogue.
class Musterseitenleiste : public Seitenleiste
{
public:
    // Adds up the panels that are not hidden: 116 with one of them open, 0 with none. isHidden()
    // is asked because it also holds while the drawing area itself isn't shown yet.
    int breite(const QWidget &bereich) const override
    {
        int summe = 0;
        for (const char *name : {"Schraffurpanel", "Texturpanel"}) {
            const auto *panel =
                bereich.findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            if (panel && !panel->isHidden())
                summe += panel->width();
        }
        return summe;
    }
    // Places the open panels from right to left, starting at the edge given; hidden ones take no
    // room.
    void setzen(QWidget &bereich, int rechts, int oben, int hoehe) override
    {
        for (const char *name : {"Schraffurpanel", "Texturpanel"}) {
            auto *panel = bereich.findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            if (!panel || panel->isHidden())
                continue;
            // The edge moves left by each panel's width. From 800 the first open panel starts at
            // 684, and a second one would start at 568.
            rechts -= panel->width();
            panel->setGeometry(rechts, oben, panel->width(), std::max(hoehe, 100));
            // The list takes the height below the panel's controls.
            if (auto *liste = panel->findChild<QListWidget *>())
                liste->resize(liste->width(), panel->height() - liste->y());
        }
    }
};

// A static object, so it lives as long as the program and the registration can refer to it. It
// must stand above the next line, because statics of one source file are set up in their written
// order.
Musterseitenleiste musterseitenleiste;
// The constant exists for its side effect: the comma expression registers the side strip during
// static initialisation and then yields true.
const bool musterseitenleisteangemeldet = (seitenleisteanmelden(20, musterseitenleiste), true);

} // namespace
