/*
 * Shows and edits one polygon or spline in a modal dialog. polygoninfozeigen copies the picked
 * entry's points, colours, style and texture into the dialog and runs it modally, and FormShow
 * fills the table and the remaining fields as it appears. ComboBox1Change then fits the visible
 * controls to the fill mode, and BitBtn1Click writes everything back through the program's current
 * attributes, which it saves first and restores afterwards. Point lists travel through the shared,
 * 1-based buffer speicher.punktex/punktey, so the dialog keeps its own 0-based copy. The opener
 * has to set polygonart, eintrag and the points before the lists, the mode and the colours.
 */
#include "shell/objektinfo/polygoninfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/formhilfen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/linienzuege.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienendengroesse.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/fenster/raumfenster.h"
#include "kernel/speicher/meldewege.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/fenster/stiftbox.h"
#include "styles/schraffurmuster.h"
#include "styles/texturauswahl.h"

namespace {

// The object name is set along with the text, so the label can be found by name like the controls
// made through element().
QLabel *beschriftung(QWidget *eltern, const char *name, const QString &text)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// For widget classes that can be built from a parent alone; check boxes and radio buttons take
// their text in the constructor and are created directly.
template <class T> T *element(QWidget *eltern, const char *name)
{
    auto *e = new T(eltern);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

void sichtbar(std::initializer_list<QWidget *> elemente, bool an)
{
    for (QWidget *e : elemente)
        e->setVisible(an);
}

} // namespace

// Builds the controls and their connections but puts in none of the object's values; those come
// from polygoninfozeigen and FormShow. The attribute controls are children of the group box, the
// coordinate table and the measures belong to the dialog itself.
TPolygoninformation::TPolygoninformation(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Polygoninformation"));
    setModal(true);

    auto *links = new QVBoxLayout;
    links->addWidget(beschriftung(this, "Label3", QStringLiteral("Koordinaten:")));
    xytabelle = element<QTableWidget>(this, "xytabelle");
    xytabelle->setColumnCount(3);
    xytabelle->verticalHeader()->hide();
    xytabelle->setMinimumSize(240, 220);
    links->addWidget(xytabelle);
    auto *masse = new QGridLayout;
    Label1 = beschriftung(this, "Label1", QStringLiteral("Fläche:"));
    Label2 = beschriftung(this, "Label2", QString());
    Label5 = beschriftung(this, "Label5", QStringLiteral("Umfang:"));
    Label6 = beschriftung(this, "Label6", QString());
    masse->addWidget(Label1, 0, 0);
    masse->addWidget(Label2, 0, 1);
    masse->addWidget(Label5, 1, 0);
    masse->addWidget(Label6, 1, 1);
    links->addLayout(masse);

    auto *eigenschaften = new QGroupBox(QStringLiteral(" Eigenschaften "), this);
    auto *raster = new QGridLayout(eigenschaften);
    // Running grid row: the last widget placed in a row carries the zeile++, so a new row can be
    // inserted without renumbering the ones below it.
    int zeile = 0;
    ComboBox1 = element<QComboBox>(eigenschaften, "ComboBox1");
    // The order of these texts is the order of Polygonmodus: modus() casts the list index to the
    // enum and modussetzen casts it back. Moving an entry here without the enum would store the
    // wrong kind of filling.
    ComboBox1->addItems({QStringLiteral("ungefüllt"), QStringLiteral("einfarbig gefüllt"),
                         QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur"), QStringLiteral("transparent")});
    raster->addWidget(beschriftung(eigenschaften, "Label4", QStringLiteral("Modus:")), zeile, 0);
    raster->addWidget(ComboBox1, zeile++, 1, 1, 2);

    Shape1 = element<QPushButton>(eigenschaften, "Shape1");
    Shape1->setFixedSize(60, 22);
    auswahlbutton = element<QPushButton>(eigenschaften, "auswahlbutton");
    auswahlbutton->setText(QStringLiteral("Schraffur..."));
    raster->addWidget(Shape1, zeile, 1);
    raster->addWidget(auswahlbutton, zeile++, 2);

    RandInfo = new QCheckBox(QStringLiteral("Mit Rand "), eigenschaften);
    RandInfo->setObjectName(QStringLiteral("RandInfo"));
    Shape2 = element<QPushButton>(eigenschaften, "Shape2");
    Shape2->setFixedSize(60, 22);
    Shape2->setToolTip(QStringLiteral("Randfarbe"));
    raster->addWidget(RandInfo, zeile, 0);
    raster->addWidget(Shape2, zeile++, 1);

    StiftLabel = beschriftung(eigenschaften, "StiftLabel", QStringLiteral("Stift:"));
    StiftBox = element<QComboBox>(eigenschaften, "StiftBox");
    raster->addWidget(StiftLabel, zeile, 0);
    raster->addWidget(StiftBox, zeile++, 1, 1, 2);
    LinienStilLabel = beschriftung(eigenschaften, "LinienStilLabel", QStringLiteral("Linienstil:"));
    LinienStilBox = element<QComboBox>(eigenschaften, "LinienStilBox");
    raster->addWidget(LinienStilLabel, zeile, 0);
    raster->addWidget(LinienStilBox, zeile++, 1, 1, 2);
    EbenenBox = element<QComboBox>(eigenschaften, "EbenenBox");
    EbenenBox->setToolTip(QStringLiteral("Unterebene"));
    raster->addWidget(beschriftung(eigenschaften, "EbenenLabel", QStringLiteral("Unterebene:")), zeile, 0);
    raster->addWidget(EbenenBox, zeile++, 1, 1, 2);

    TransparenzLabel = beschriftung(eigenschaften, "TransparenzLabel", QStringLiteral("Transparenz:"));
    SpinEdit1 = element<QSpinBox>(eigenschaften, "SpinEdit1");
    SpinEdit1->setRange(0, 100);
    TransparenzEinheit = beschriftung(eigenschaften, "TransparenzEinheit", QStringLiteral("%"));
    raster->addWidget(TransparenzLabel, zeile, 0);
    raster->addWidget(SpinEdit1, zeile, 1);
    raster->addWidget(TransparenzEinheit, zeile++, 2);
    SchraffurLabel = beschriftung(eigenschaften, "SchraffurLabel", QStringLiteral("Schraffurdrehung:"));
    SpinEdit2 = element<QSpinBox>(eigenschaften, "SpinEdit2");
    SpinEdit2->setRange(0, 359);
    SchraffurEinheit = beschriftung(eigenschaften, "SchraffurEinheit", QStringLiteral("° "));
    raster->addWidget(SchraffurLabel, zeile, 0);
    raster->addWidget(SpinEdit2, zeile, 1);
    raster->addWidget(SchraffurEinheit, zeile++, 2);
    TexturLabel = beschriftung(eigenschaften, "TexturLabel", QStringLiteral("Texturdrehung:"));
    Spinedit3 = new TFSpinEdit(eigenschaften);
    Spinedit3->setObjectName(QStringLiteral("Spinedit3"));
    Spinedit3->setPrecision(0);
    // Three quarter turns either way in steps of 90; typed values in between are rounded by
    // Spinedit3Change.
    Spinedit3->setMinValue(-270);
    Spinedit3->setMaxValue(270);
    Spinedit3->setIncrement(90);
    raster->addWidget(TexturLabel, zeile, 0);
    raster->addWidget(Spinedit3, zeile++, 1);

    RadioButton1 = new QRadioButton(QStringLiteral("Spline definiert über Kontrollpunkte"), eigenschaften);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Spline verläuft durch Punkte"), eigenschaften);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    raster->addWidget(RadioButton1, zeile++, 0, 1, 3);
    raster->addWidget(RadioButton2, zeile++, 0, 1, 3);

    EndenLabel = beschriftung(eigenschaften, "EndenLabel", QStringLiteral("Polygonenden:"));
    ComboBox2 = element<QComboBox>(eigenschaften, "ComboBox2");
    ComboBox2->setToolTip(QStringLiteral("Aktueller Polygonanfang"));
    ComboBox3 = element<QComboBox>(eigenschaften, "ComboBox3");
    ComboBox3->setToolTip(QStringLiteral("Aktuelles Polygonende"));
    raster->addWidget(EndenLabel, zeile, 0);
    raster->addWidget(ComboBox2, zeile, 1);
    raster->addWidget(ComboBox3, zeile++, 2);
    TrackBar1 = element<QSlider>(eigenschaften, "TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    // The five positions are the size steps of the end marks; linienendengroesse gives the
    // position for a stored code and linienendenversatz turns a position back into the code's
    // offset.
    TrackBar1->setRange(-2, 2);
    TrackBar1->setPageStep(1);
    TrackBar1->setToolTip(QStringLiteral("Größe der Polygonenden"));
    raster->addWidget(TrackBar1, zeile++, 1, 1, 2);

    CheckBox1 = new QCheckBox(QStringLiteral("In einzelne Linien zerlegen"), eigenschaften);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    raster->addWidget(CheckBox1, zeile++, 0, 1, 3);

    Label10 = beschriftung(eigenschaften, "Label10", QStringLiteral("Fläche skalieren"));
    Label11 = beschriftung(eigenschaften, "Label11", QStringLiteral("Zielgröße:"));
    FSpinEdit1 = new TFSpinEdit(eigenschaften);
    FSpinEdit1->setObjectName(QStringLiteral("FSpinEdit1"));
    FSpinEdit1->setPrecision(3);
    FSpinEdit1->setMinValue(0);
    FSpinEdit1->setMaxValue(1e12);
    Label12 = beschriftung(eigenschaften, "Label12", QString());
    raster->addWidget(Label10, zeile++, 0, 1, 3);
    raster->addWidget(Label11, zeile, 0);
    raster->addWidget(FSpinEdit1, zeile, 1);
    raster->addWidget(Label12, zeile++, 2);
    RadioGroup1 = new Radiogruppe(QStringLiteral("Skalieren"),
                                  {QStringLiteral("Nur das Polygon"), QStringLiteral("Die aktive Ebene"),
                                   QStringLiteral("Die gesamte Zeichnung"), QStringLiteral("Die Gruppe")},
                                  1, eigenschaften);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Preselects "Die gesamte Zeichnung". The index is what the switch in BitBtn1Click tests, so
    // the order of the four texts matters there.
    RadioGroup1->itemindexsetzen(2);
    raster->addWidget(RadioGroup1, zeile++, 0, 1, 3);

    const Infoknoepfe knoepfe = infoknoepfeanlegen(this, QStringLiteral("SpeedButton2"));
    SpeedButton2 = knoepfe.loeschen;
    BitBtn1 = knoepfe.ok;
    BitBtn2 = knoepfe.abbrechen;
    BitBtn3 = knoepfe.hilfe;

    auto *oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(eigenschaften);
    auto *aussen = new QVBoxLayout(this);
    aussen->addLayout(oben);
    aussen->addLayout(knoepfe.zeile);

    // activated and clicked are sent for user actions, not for setCurrentIndex or setChecked. Code
    // that sets the mode or the border box must therefore adjust the dependent controls itself, as
    // modussetzen and polygoninfozeigen do.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RandInfo, &QCheckBox::clicked, this, [this] { RandInfoClick(); });
    connect(Shape1, &QPushButton::clicked, this, [this] { Shape1MouseDown(); });
    connect(Shape2, &QPushButton::clicked, this, [this] { Shape2MouseDown(); });
    connect(auswahlbutton, &QPushButton::clicked, this, [this] { auswahlbuttonClick(); });
    connect(FSpinEdit1, &TFSpinEdit::OnChange, this, [this] { FSpinEdit1Change(); });
    connect(Spinedit3, &TFSpinEdit::OnChange, this, [this] { Spinedit3Change(); });
    connect(Spinedit3, &TFSpinEdit::OnExit, this, [this] { Spinedit3Exit(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

// A list without a choice has index -1; the clamp turns that into 0, unfilled, so the cast stays
// within the five modes.
Polygonmodus TPolygoninformation::modus() const
{
    return static_cast<Polygonmodus>(std::clamp(ComboBox1->currentIndex(), 0, 4));
}

// The number is kept as a dynamic property of the button and the style sheet merely shows it.
// farbevon reads the property, so a colour has to be changed through this method, not through the
// style sheet.
void TPolygoninformation::farbefeldsetzen(QPushButton *feld, uint32_t farbe)
{
    feld->setProperty("farbe", farbe);
    feld->setStyleSheet(QStringLiteral("background-color: %1").arg(farbeinqcolor(farbe).name()));
}

uint32_t TPolygoninformation::farbevon(const QPushButton *feld) const
{
    // A field that was never given a colour has no such property and yields 0.
    return feld->property("farbe").toUInt();
}

// Shows the open length for an unfilled figure, and the area with the closed perimeter for a
// filled one. The last argument of umfangberechnen makes that difference: 0 for the length, 1 for
// the perimeter. The points are those read at opening, not edits made in the table since.
void TPolygoninformation::masseanzeigen()
{
    // The measures come from the points read at opening: a redraw since has
    // used the shared point buffer.
    const int32_t n = int32_t(punktx.size());
    // The shared buffer counts from 1, the dialog's vectors from 0: with three points, punktx[0]
    // to punktx[2] go to punktex[1] to punktex[3].
    for (int32_t k = 0; k < n; ++k) {
        speicher.punktex[k + 1] = punktx[size_t(k)];
        speicher.punktey[k + 1] = punkty[size_t(k)];
    }
    const QString einheit = QLatin1Char(' ') + global.einheitenname;
    if (modus() == Polygonmodus::ungefuellt) {
        Label1->hide();
        Label2->hide();
        Label5->setText(QStringLiteral("Länge:"));
        Label6->setText(zahlzutext(umfangberechnen(eintrag, n, 0)) + einheit);
    } else {
        Label1->show();
        Label2->show();
        Label2->setText(zahlzutext(flaecheberechnen(eintrag, n)) + einheit + QStringLiteral("²"));
        Label5->setText(QStringLiteral("Umfang:"));
        Label6->setText(zahlzutext(umfangberechnen(eintrag, n, 1)) + einheit);
    }
}

// Needs eintrag, polygonart and the points to be set. The measures shown here still follow
// whatever mode the list holds; modussetzen measures again once the object's mode is known.
void TPolygoninformation::polygonlistenfuellen()
{
    masseanzeigen();
    linienstillistekopieren(*LinienStilBox, false);
    stiftlistekopieren(*StiftBox);
    unterebenenlistekopieren(*EbenenBox);
    const bool polygon = polygonart == 1;
    // Splines (polygonart 2) are offered no line style.
    LinienStilBox->setVisible(polygon);
    LinienStilLabel->setVisible(polygon);
}

// Ties the filling to the appearance of the window, so FormShow runs after the opener has set
// mode, colours and infodaten.
void TPolygoninformation::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    FormShow();
}

// Fills what depends on the points and on infodaten and resets the choices of the dialog: no hatch
// chosen, no target area, the object's own texture rotation.
void TPolygoninformation::FormShow()
{
    TGlobal &g = global;
    const int n = int(punktx.size());
    // clear() removes the header texts as well as the cells, which is why the headers are set
    // again below.
    xytabelle->clear();
    xytabelle->setRowCount(n);
    xytabelle->setHorizontalHeaderLabels({QString(), QStringLiteral("X"), QStringLiteral("Y")});
    for (int k = 0; k < n; ++k) {
        QString x, y;
        koordinatentextbilden(punktx[size_t(k)], punkty[size_t(k)], x, y);
        auto *nummer = new QTableWidgetItem(QString::number(k + 1));
        // The running number cannot be edited; the X and Y cells can, and BitBtn1Click reads them
        // back by the same row order.
        nummer->setFlags(nummer->flags() & ~Qt::ItemIsEditable);
        xytabelle->setItem(k, 0, nummer);
        xytabelle->setItem(k, 1, new QTableWidgetItem(x));
        xytabelle->setItem(k, 2, new QTableWidgetItem(y));
    }

    // texturdrehung is the working value that OK stores; objekttexturdrehung stays as read and
    // serves as the fallback for unusable input.
    texturdrehung = objekttexturdrehung;
    schraffurgewaehlt_ = false;
    Label12->setText(g.einheitenname + QStringLiteral("²"));
    // The enabled state of this group doubles as the flag "scale on OK": FSpinEdit1Change raises
    // it for a target above 0 and BitBtn1Click tests it.
    RadioGroup1->setEnabled(false);
    FSpinEdit1->setValue(0);
    RandInfo->setEnabled(true);
    auswahlbutton->setEnabled(true);

    if (raumfenster().hauptfenster())
        endenlistenkopieren(*ComboBox2, *ComboBox3);
    // A stored end code is the list index plus an offset for the size. The size is taken from the
    // start code alone, since one slider serves both ends; the offset is then subtracted from both
    // codes, and BitBtn1Click adds it back.
    const int groesse = linienendengroesse(g.infodaten.linienanfang);
    const uint8_t abzug = linienendenversatz(groesse);
    TrackBar1->setValue(groesse);
    ComboBox2->setCurrentIndex(int(uint8_t(g.infodaten.linienanfang - abzug)));
    ComboBox3->setCurrentIndex(int(uint8_t(g.infodaten.linienende - abzug)));

    // Loads the figure's pattern into the shared hatch object, so that the hatch selection starts
    // from it. Without a hatch name the shared object is left as it is.
    if (!schraffurname.isEmpty())
        if (TMBSchraffur *muster = schraffurobjektholen())
            schraffurladen(*muster, schraffurname);

    stiftzeigen(*StiftBox, static_cast<uint8_t>(g.infodaten.stift));
    // Sub-layers count from 1 and list rows from 0: sub-layer 3 is row 2. BitBtn1Click adds the 1
    // again.
    EbenenBox->setCurrentIndex(int(g.infodaten.folie) - 1);
    BitBtn1->setFocus();

    const bool polygon = polygonart == 1;
    // Splitting into lines is offered for unfilled polygons alone; ComboBox1Change repeats this
    // test when the mode changes.
    CheckBox1->setVisible(polygon && modus() == Polygonmodus::ungefuellt);
    sichtbar({Label10, Label11, FSpinEdit1, Label12, RadioGroup1}, polygon);
}

// Blocks OK in texture mode while no texture image is named in bildtexturnamen. It has to be
// called again after a change of mode or a texture selection.
void TPolygoninformation::okfreigeben()
{
    BitBtn1->setEnabled(modus() != Polygonmodus::textur || !global.bildtexturnamen.isEmpty());
}

// Shows the controls that suit the chosen mode, moves the outline colour to the field where it now
// belongs, supplies missing defaults and refreshes the measures. It runs for the user's choice
// and, through modussetzen, while the opener fills the dialog.
void TPolygoninformation::ComboBox1Change()
{
    const Polygonmodus m = modus();
    const bool polygon = polygonart == 1;
    // The end marks are hidden first and brought back in the unfilled case for polygons, since a
    // filled figure is closed and has no ends.
    sichtbar({EndenLabel, ComboBox2, ComboBox3, TrackBar1}, false);
    const bool rand = RandInfo->isChecked();
    switch (m) {
    case Polygonmodus::ungefuellt:
        Shape1->show();
        Shape1->setToolTip(QStringLiteral("Zeichenfarbe"));
        auswahlbutton->hide();
        sichtbar({RandInfo, Shape2}, false);
        sichtbar({StiftLabel, StiftBox}, true);
        // The same rule as in polygonlistenfuellen: a line style for polygons, none for splines.
        sichtbar({LinienStilLabel, LinienStilBox}, polygon);
        sichtbar({TransparenzLabel, SpinEdit1, TransparenzEinheit}, false);
        sichtbar({SchraffurLabel, SpinEdit2, SchraffurEinheit}, false);
        sichtbar({EndenLabel, ComboBox2, ComboBox3, TrackBar1}, polygon);
        break;
    case Polygonmodus::einfarbig:
    case Polygonmodus::schraffur:
    case Polygonmodus::textur:
        Shape1->setVisible(m != Polygonmodus::textur);
        if (m == Polygonmodus::einfarbig)
            Shape1->setToolTip(QStringLiteral("Füllfarbe"));
        else if (m == Polygonmodus::schraffur)
            Shape1->setToolTip(QStringLiteral("Schraffurfarbe"));
        auswahlbutton->setVisible(m != Polygonmodus::einfarbig);
        auswahlbutton->setText(m == Polygonmodus::textur ? QStringLiteral("Textur...")
                                                         : QStringLiteral("Schraffur..."));
        RandInfo->show();
        // The border colour belongs to the border: shown while it is on.
        Shape2->setVisible(rand);
        sichtbar({TransparenzLabel, SpinEdit1, TransparenzEinheit}, false);
        sichtbar({SchraffurLabel, SpinEdit2}, m == Polygonmodus::schraffur);
        SchraffurEinheit->setVisible(m != Polygonmodus::einfarbig);
        sichtbar({TexturLabel, Spinedit3}, m == Polygonmodus::textur);
        break;
    case Polygonmodus::transparent:
        Shape1->show();
        auswahlbutton->hide();
        sichtbar({TransparenzLabel, SpinEdit1, TransparenzEinheit}, true);
        sichtbar({SchraffurLabel, SpinEdit2, SchraffurEinheit}, false);
        sichtbar({TexturLabel, Spinedit3}, false);
        break;
    }
    // Between unfilled and filled with a border the outline keeps its colour:
    // it is the line colour of an unfilled figure and the border colour of a
    // filled one.
    const bool warungefuellt = letztermodus_ == int(Polygonmodus::ungefuellt);
    const bool istungefuellt = m == Polygonmodus::ungefuellt;
    // With a red line field and a blue border field, going from unfilled to solid makes the fill
    // blue and the border red, so the outline stays red; going back swaps them again. Between two
    // filled modes both comparisons agree and nothing moves. fuellen_ keeps the opener's filling
    // from swapping colours.
    if (!fuellen_ && warungefuellt != istungefuellt && rand) {
        const uint32_t farbe1 = farbevon(Shape1);
        farbefeldsetzen(Shape1, farbevon(Shape2));
        farbefeldsetzen(Shape2, farbe1);
    }
    letztermodus_ = int(m);
    // A list without a choice would show an empty line style, so the first entry is taken.
    if (istungefuellt && LinienStilBox->currentIndex() < 0 && LinienStilBox->count() > 0)
        LinienStilBox->setCurrentIndex(0);
    // Number 0 means no texture, and the opener would not recognise the figure as textured by it.
    // The first texture with parameter 100 serves as the start; auswahlbuttonClick applies the
    // same defaults.
    if (m == Polygonmodus::textur && texturauswahl.texturnummer == 0) {
        texturauswahl.texturnummer = 1;
        texturauswahl.texturparameter = 100;
    }
    okfreigeben();
    CheckBox1->setVisible(polygonart == 1 && istungefuellt);
    // The mode decides between length and area with perimeter, so the figures are worked out anew.
    masseanzeigen();
}

// Sets the mode from code without the colour swap. ComboBox1Change is called directly because
// setCurrentIndex does not send activated, and letztermodus_ is set beforehand so that the next
// choice by the user is compared with this mode.
void TPolygoninformation::modussetzen(Polygonmodus m)
{
    fuellen_ = true;
    ComboBox1->setCurrentIndex(int(m));
    letztermodus_ = int(m);
    ComboBox1Change();
    fuellen_ = false;
}

// Colour, pen and line style describe the border of a filled figure and so appear and vanish with
// it; the line style again for polygons alone.
void TPolygoninformation::RandInfoClick()
{
    const bool an = RandInfo->isChecked();
    sichtbar({Shape2, StiftLabel, StiftBox}, an);
    sichtbar({LinienStilLabel, LinienStilBox}, an && polygonart == 1);
}

void TPolygoninformation::Shape1MouseDown()
{
    // An empty result, as when no colour was chosen, leaves the field as it was.
    if (const auto neu = farbewaehlen(this, farbevon(Shape1)))
        farbefeldsetzen(Shape1, *neu);
}

void TPolygoninformation::Shape2MouseDown()
{
    if (const auto neu = farbewaehlen(this, farbevon(Shape2)))
        farbefeldsetzen(Shape2, *neu);
}

void TPolygoninformation::auswahlbuttonClick()
{
    if (!raumfenster().hauptfenster())
        return;
    // The hatch selection works on the shared pattern, so the figure's own pattern is loaded
    // before it is called. schraffurgewaehlt_ is raised when it reports a choice; without it OK
    // keeps the figure's present hatch name.
    if (modus() == Polygonmodus::schraffur) {
        if (!schraffurname.isEmpty())
            if (TMBSchraffur *muster = schraffurobjektholen())
                schraffurladen(*muster, schraffurname);
        if (meldewege().stilwahl->schraffurwaehlen())
            schraffurgewaehlt_ = true;
    } else if (modus() == Polygonmodus::textur) {
        if (texturauswahl.texturnummer == 0) {
            texturauswahl.texturnummer = 1;
            texturauswahl.texturparameter = 100;
        }
        meldewege().stilwahl->texturwaehlen();
        // Choosing a texture can supply the image name that okfreigeben waits for.
        okfreigeben();
    }
}

// An empty, unreadable or zero target turns the scaling choice off, and with it the scaling
// itself.
void TPolygoninformation::FSpinEdit1Change()
{
    double wert = 0;
    RadioGroup1->setEnabled(zahllesen(FSpinEdit1->Text(), wert) && wert > 0);
}

// Turns the text into a multiple of 90 while typing: 100 / 90 = 1.11 gives 1 and so 90, 140 / 90 =
// 1.56 gives 2 and so 180. The field keeps the typed text until it is left. Text that is no finite
// number or lies beyond a million falls back to the object's rotation.
void TPolygoninformation::Spinedit3Change()
{
    double wert = 0;
    if (!zahllesen(Spinedit3->Text(), wert) || !std::isfinite(wert) || std::abs(wert) > 1e6) {
        texturdrehung = objekttexturdrehung;
        return;
    }
    texturdrehung = int16_t(runden(wert / 90.0) * 90);
}

void TPolygoninformation::Spinedit3Exit()
{
    // Writing the rounded value back would send OnChange and run Spinedit3Change again; the
    // blocker holds that off. A typed 100 thus becomes 90 on leaving the field.
    const QSignalBlocker sperre(Spinedit3);
    Spinedit3->setValue(texturdrehung);
}

// Stores the dialog. The order matters: read the cells, take the undo step, write the points,
// compute the scale factor, assign the attributes, restore the current ones, then scale. The
// assigning functions without an entry argument act on the selection and take their value from
// global, so infoschrittanlegen must have selected the entry alone.
void TPolygoninformation::BitBtn1Click()
{
    // The points are read before anything is stored: a cell that holds no
    // number is reported and leaves the drawing and the undo history alone.
    std::vector<double> x = punktx, y = punkty;
    for (int k = 0; k < xytabelle->rowCount() && size_t(k) < x.size(); ++k) {
        const QTableWidgetItem *zx = xytabelle->item(k, 1);
        const QTableWidgetItem *zy = xytabelle->item(k, 2);
        // A missing cell keeps the coordinate read at opening, as x and y start as copies of it.
        if (!zx || !zy)
            continue;
        try {
            koordinatentextlesen(zx->text(), zy->text(), x[size_t(k)], y[size_t(k)]);
        } catch (const Konvertierungsfehler &fehler) {
            meldungzeigen(fehler.meldung(), Meldungsart::Fehler);
            // Leaves the dialog open with the user's entries, since accept() is not reached.
            return;
        }
    }

    TGlobal &g = global;
    // The drawing tools' current pen, style, colour and sub-layer are borrowed below to carry the
    // dialog's values; these copies bring them back.
    const int8_t stift = g.stift;
    const int16_t linienstil = g.linienstil;
    const uint32_t farbe = g.farbe;
    const uint8_t folie = g.aktivefolie;

    // May change eintrag, because the snapshot can purge entries before it. An entry number noted
    // earlier must not be used below this call.
    infoschrittanlegen(eintrag);
    // Captures x and y by reference, so schliessen can append a point and call it again to store
    // the longer chain.
    const auto punkteschreiben = [&] {
        for (size_t k = 0; k < x.size(); ++k) {
            speicher.punktex[int32_t(k) + 1] = x[k];
            speicher.punktey[int32_t(k) + 1] = y[k];
        }
        polygonpunktesetzen(eintrag, uint16_t(x.size()));
    };
    punkteschreiben();

    double faktor = 1.0;
    // A factor of 1.0 means no scaling. It is worked out after the edited points are stored, so
    // the target refers to the new shape. The call takes no entry number, hence gewaehltesobjekt
    // is set just before it.
    if (RadioGroup1->isEnabled() && polygonart == 1) {
        double gewuenscht = 0;
        zahllesen(FSpinEdit1->Text(), gewuenscht);
        g.gewaehltesobjekt = eintrag;
        flaechenfaktorberechnen(gewuenscht, faktor);
    }

    // A list without a usable choice gives pen 0 instead of a negative number.
    g.stift = int8_t(uint8_t(std::max(stifteintrag(*StiftBox, StiftBox->currentIndex()), 0)));
    stiftzuweisen();
    g.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
    foliezuweisen();
    // 0 is the spline defined by control points, 1 the one that runs through its points; the
    // opener reads the same codes.
    if (polygonart == 2)
        splineartsetzen(eintrag, RadioButton1->isChecked() ? 0 : 1);

    // The style setters let a figure change between filled and unfilled only
    // under the information tool; the tool in use comes back afterwards.
    const uint16_t funktion = g.funktion;
    g.funktion = infodialogwerkzeug;
    // Clears the hatch for all modes; the hatch case alone sets a name again. A name left on a
    // solid figure would make the opener show it as hatched.
    schraffurnamesetzen(eintrag, QString());

    // The style is kept at 1 or above because its sign carries the filling: style 3 is stored as 3
    // for an unfilled figure and as -3 for a filled one. Zero could not be told apart, and the
    // opener reads it as unfilled.
    const int16_t stil = std::max<int16_t>(listenpositionzulinienstil(LinienStilBox->currentIndex()), 1);
    const Polygonmodus m = modus();
    bool zerlegt = false;
    // A filled figure is closed: the first point repeated at the end.
    const auto schliessen = [&] {
        // The points (0,0), (4,0), (4,3) get (0,0) as a fourth. A chain whose last point equals
        // its first exactly is left alone, as is a spline.
        if (polygonart == 1 && !x.empty() && (x.front() != x.back() || y.front() != y.back())) {
            x.push_back(x.front());
            y.push_back(y.front());
            punkteschreiben();
        }
    };
    switch (m) {
    case Polygonmodus::ungefuellt: {
        g.linienstil = stil;
        linienstilzuweisen();
        // A texture number left over would turn the figure into a textured one as soon as its
        // style became negative.
        texturwertesetzen(eintrag, 0, 0, 0);
        // The reverse of FormShow: list index plus size offset is the stored code. A list without
        // a choice counts as index 0.
        const uint8_t groesse = linienendenversatz(TrackBar1->value());
        const uint8_t anfang = uint8_t(std::max(ComboBox2->currentIndex(), 0) + groesse);
        const uint8_t ende = uint8_t(std::max(ComboBox3->currentIndex(), 0) + groesse);
        pfeilesetzen(eintrag, anfang, ende);
        if (polygonart == 1 && CheckBox1->isChecked()) {
            // The lines take the dialog's colour as well as its pen, style
            // and sub-layer.
            g.farbe = farbevon(Shape1);
            // The count before splitting becomes the number of the first line. With 10 objects and
            // three lines the new entries are 11 to 13; removing the selected polygon moves them
            // to 10 to 12, so they run from n = 10 to the new count 12. If no line came out, the
            // count falls to 9 and the block is skipped.
            const int32_t n = speicher.objektanzahl;
            polygonzerlegen(eintrag);
            auswahlentfernen();
            if (speicher.objektanzahl >= n) {
                // The marks go to the ends of the chain: a single line takes both.
                pfeilesetzen(n, anfang, 0);
                // pfeilesetzen sets both ends at once. When first and last line are the same
                // entry, a start of 0 here would wipe out the mark set just before.
                pfeilesetzen(speicher.objektanzahl, n == speicher.objektanzahl ? anfang : 0, ende);
                if (raumfenster().hauptfenster())
                    for (int32_t i = n; i <= speicher.objektanzahl; ++i)
                        meldewege().zeichnung->objektzeichnen(i);
            }
            // eintrag no longer stands for the polygon from here on, so the setters by entry
            // number and the scaling below are skipped.
            zerlegt = true;
        }
        break;
    }
    case Polygonmodus::einfarbig:
    case Polygonmodus::transparent:
        schliessen();
        // The negative style marks the figure as filled. Solid and transparent are stored alike
        // here and differ by the transparency set further down.
        g.linienstil = int16_t(-stil);
        linienstilzuweisen();
        texturwertesetzen(eintrag, 0, 0, 0);
        break;
    case Polygonmodus::schraffur:
        schliessen();
        g.linienstil = int16_t(-stil);
        linienstilzuweisen();
        // The figure keeps its hatch unless one was chosen in the editor: the
        // shared pattern may still hold another (the figure's pattern file
        // may be missing here, or the editor was never shown).
        schraffurnamesetzen(eintrag, schraffurgewaehlt_ || schraffurname.isEmpty() ? gewaehlteschraffur()
                                                                                   : schraffurname);
        schraffurwinkelsetzen(eintrag, float(SpinEdit2->value()));
        texturwertesetzen(eintrag, 0, 0, 0);
        break;
    case Polygonmodus::textur:
        schliessen();
        g.linienstil = int16_t(-stil);
        linienstilzuweisen();
        texturwertesetzen(eintrag, texturauswahl.texturnummer, texturdrehung, texturauswahl.texturparameter);
        break;
    }

    if (!zerlegt) {
        // All modes but the transparent one store 0. The opener shows any percentage above 0 as
        // transparent, whatever the other values say, so an old value must not remain.
        transparenzsetzen(eintrag, m == Polygonmodus::transparent ? transparenzbyteberechnen(SpinEdit1->value()) : 0);
        randsetzen(eintrag, RandInfo->isChecked() ? 1 : 0);
        // Shape2 holds the border colour, stored as the second colour; Shape1 goes to the main
        // colour through g.farbe below.
        zweitfarbesetzen(eintrag, farbevon(Shape2));
    }
    g.farbe = farbevon(Shape1);
    farbezuweisen();
    g.aktivefolie = uint8_t(EbenenBox->currentIndex() + 1);
    foliezuweisen();

    // The current attributes and the tool return before the scaling, which needs none of the
    // dialog's values.
    g.stift = stift;
    g.linienstil = linienstil;
    g.farbe = farbe;
    g.aktivefolie = folie;
    g.funktion = funktion;
    g.teilbild = 0;

    // Scales the chosen range by the factor computed above, so the whole drawing or layer grows
    // with the polygon that sets the target area.
    if (faktor != 1.0 && !zerlegt) {
        auswahlleeren();
        bool gewaehlt = true;
        switch (RadioGroup1->itemindex()) {
        case 0: auswahlsetzen(eintrag, 1); break;
        case 1: planteilauswaehlen(g.aktiverplanteil, false); break;
        case 2: allesauswaehlen(); break;
        case 3:
            if (gruppentiefe() > 0) {
                int32_t anfang = 0;
                // Selects the group at the depth of the last pick, so for nested groups it is the
                // one the pick reached that is scaled.
                gruppeauswaehlen(eintrag, gruppentiefe(), 1, anfang);
            } else {
                gewaehlt = false; // a polygon in no group scales nothing
            }
            break;
        default: gewaehlt = false;
        }
        if (gewaehlt) {
            auswahlauswerten();
            if (RadioGroup1->itemindex() == 1)
                punktmarkenloeschen();
            // Takes a further undo copy, after the one from infoschrittanlegen, before the
            // coordinates are scaled.
            undokopieanlegen();
            // Moves the drawing's zero point to 0, scales and moves back, so that point stays
            // fixed. With nullpunktx = 10 and factor 2, x = 12 becomes 2, then 4, then 14. The
            // factor acts on both axes, so areas grow by its square: factor 2 gives four times the
            // area.
            auswahlverschieben(-g.nullpunktx, -g.nullpunkty);
            auswahlskalieren(faktor, faktor);
            auswahlverschieben(g.nullpunktx, g.nullpunkty);
        }
    }
    auswahlaufheben();
    accept();
}

void TPolygoninformation::BitBtn3Click()
{
    // Separate help topics for the polygon and the spline form of the dialog.
    infohilfezeigen(polygonart == 1 ? 522 : 523);
}

void TPolygoninformation::SpeedButton2Click()
{
    // Deletion runs through a command of the main window, so nothing happens without one.
    if (raumfenster().hauptfenster())
        infoloeschen(*this);
}

// accept() and reject() both end here, so mausstopp is set however the dialog is closed.
void TPolygoninformation::done(int ergebnis)
{
    global.mausstopp = 1;
    QDialog::done(ergebnis);
}

// Opens the dialog for gewaehltesobjekt. Controls that send no signal when set from code are
// adjusted by hand, and the mode is set before colours and border because ComboBox1Change would
// otherwise overrule their visibility.
void polygoninfozeigen()
{
    TGlobal &g = global;
    if (!raumfenster().formbereitstellen(QStringLiteral("polygoninfo")))
        return;
    auto *dialog = dynamic_cast<TPolygoninformation *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    // Sets infodialogaktiv; each way out from here on has to pass infoabschliessen, as the early
    // return for an entry without a polygon record does.
    infoeroeffnen();
    const int32_t eintrag = g.gewaehltesobjekt;
    const Tpolygondaten *record = recordansehen<Tpolygondaten>(eintrag);
    if (!record) {
        infoabschliessen();
        return;
    }
    // The points with the arrow codes of the record.
    uint16_t anzahl = 0;
    // Fills the shared point buffer and pfeilanfang/pfeilende. Both are copied before the redraw
    // further down, which reuses the buffer.
    polygonpunktelesen(eintrag, anzahl);
    dialog->punktx.assign(&speicher.punktex[1], &speicher.punktex[1] + anzahl);
    dialog->punkty.assign(&speicher.punktey[1], &speicher.punktey[1] + anzahl);
    dialog->eintrag = eintrag;
    // Type 5 is the spline (polygonart 2); whatever else has a polygon record is treated as a
    // polygon (1).
    if (objekttyplesen(eintrag) == 5) {
        dialog->setWindowTitle(QStringLiteral("Splineinformation"));
        dialog->polygonart = 2;
        uint8_t art = 0;
        splineartlesen(eintrag, art);
        dialog->RadioButton1->setChecked(art != 1);
        dialog->RadioButton2->setChecked(art == 1);
        dialog->RadioButton1->show();
        dialog->RadioButton2->show();
    } else {
        dialog->setWindowTitle(QStringLiteral("Polygoninformation"));
        dialog->polygonart = 1;
        dialog->RadioButton1->hide();
        dialog->RadioButton2->hide();
    }
    g.infodaten.linienanfang = g.pfeilanfang;
    g.infodaten.linienende = g.pfeilende;

    float schraffurwinkel = 0;
    schraffurwinkellesen(eintrag, schraffurwinkel);
    uint32_t farbe = 0;
    objektfarbelesen(eintrag, farbe);
    g.infodaten.stift = stiftlesen(eintrag);
    // The stored style itself: the dialog's style list maps every style.
    const int16_t stil = record->linienstil;
    g.infodaten.linienstil = stil;
    g.infodaten.folie = folielesen(eintrag);
    uint16_t texturnummer = 0;
    int16_t texturdrehung = 0;
    uint8_t texturparameter = 0;
    texturwertelesen(eintrag, texturnummer, texturdrehung, texturparameter);
    // The texture selection works on this shared record, so it is loaded with the figure's values,
    // including a 0 for no texture.
    texturauswahl.texturnummer = texturnummer;
    texturauswahl.texturparameter = texturparameter;
    dialog->objekttexturdrehung = texturdrehung;
    dialog->texturdrehung = texturdrehung;
    dialog->polygonlistenfuellen();
    QString schraffurname;
    schraffurnamelesen(eintrag, schraffurname);
    dialog->schraffurname = schraffurname;

    Polygonmodus modus = Polygonmodus::ungefuellt;
    // The sign of the style comes first: style 2 with texture 5 is still unfilled. With style -2,
    // texture 5 gives the texture mode; with texture 0 a hatch name decides between hatched and
    // solid.
    if (stil >= 0)
        modus = Polygonmodus::ungefuellt;
    else if (texturnummer > 0)
        modus = Polygonmodus::textur;
    else if (schraffurname.isEmpty())
        modus = Polygonmodus::einfarbig;
    else
        modus = Polygonmodus::schraffur;
    if (modus == Polygonmodus::textur)
        dialog->Spinedit3->setValue(texturdrehung);
    if (modus == Polygonmodus::schraffur)
        dialog->SpinEdit2->setValue(int(runden(schraffurwinkel)));
    const int32_t prozent = transparenzprozentberechnen(transparenzlesen(eintrag));
    // Transparency overrides the mode found above, as a solid and a transparent figure look the
    // same in the style.
    if (prozent > 0) {
        modus = Polygonmodus::transparent;
        dialog->SpinEdit1->setValue(prozent);
    }

    dialog->modussetzen(modus);
    // Follows modussetzen, which may have put the first style into an empty list. The absolute
    // value drops the fill sign, so -3 and 3 show the same entry.
    dialog->LinienStilBox->setCurrentIndex(linienstilzulistenposition(int16_t(std::abs(stil))));
    dialog->farbefeldsetzen(dialog->Shape1, farbe);

    const uint8_t rand = randlesen(eintrag);
    dialog->farbefeldsetzen(dialog->Shape2, zweitfarbelesen(eintrag));
    // Three cases: filled with border, unfilled, filled without border. An unfilled figure keeps
    // pen and style, as they draw its line, but has no border colour; a borderless one hides them
    // all.
    if (stil < 0 && rand != 0) {
        dialog->RandInfo->setChecked(true);
        sichtbar({dialog->Shape2, dialog->StiftLabel, dialog->StiftBox}, true);
        sichtbar({dialog->LinienStilLabel, dialog->LinienStilBox}, dialog->polygonart == 1);
    } else if (stil >= 0) {
        dialog->RandInfo->setChecked(false);
        dialog->Shape2->hide();
        sichtbar({dialog->StiftLabel, dialog->StiftBox}, true);
        sichtbar({dialog->LinienStilLabel, dialog->LinienStilBox}, dialog->polygonart == 1);
    } else {
        dialog->RandInfo->setChecked(false);
        sichtbar({dialog->Shape2, dialog->StiftLabel, dialog->StiftBox, dialog->LinienStilLabel,
                  dialog->LinienStilBox},
                 false);
    }

    infoanzeigenvorbereiten();
    // Taken again after the redraw, so that OK works on the entry gewaehltesobjekt holds at that
    // moment.
    dialog->eintrag = g.gewaehltesobjekt;
    // Modal: the call shows the window, which triggers FormShow, and returns once done() has run.
    // The closing steps follow whatever the result.
    formausfuehren(*dialog);
    infoabschliessen();
}

namespace {
// A static object, constructed during program start, which enters the opener and the form's
// factory for this kind; objektinfooeffnen then finds the opener without naming this dialog.
const Infoanmeldung polygonanmeldung(Objektinfo::polygon, &polygoninfozeigen, "polygoninfo",
                                     &bedarfsform<TPolygoninformation>);
}
