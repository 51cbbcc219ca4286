/*
 * Shows and edits the captioned fields of a symbol file, with the state held in formular and the
 * controls as its mirror. Typed text runs from a field through its textChanged handler into
 * formular; a button or the mask list calls a method of formular, and anzeigenaktualisieren
 * carries the result back into the controls. While a mask is edited, formular.maskenbearbeitung
 * swaps the captions for caption editors, and closing waits until formular.schliessenerlaubt()
 * agrees. The data is loaded by FormShow, which showEvent calls.
 */
#include "shell/objektinfo/symbolinfo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/webadresse.h"

TSymbolinfo::TSymbolinfo(QWidget *besitzer)
    : QDialog(besitzer)
{
    setObjectName(QStringLiteral("Symbolinfo"));
    setWindowTitle(QStringLiteral("Symbolinformationen"));

    auto *spalten = new QVBoxLayout(this);
    auto *maskenzeile = new QHBoxLayout;
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setToolTip(QStringLiteral("Eingabemasken"));
    ComboBox3->setEditable(false);
    Edit21 = new QLineEdit(this);
    Edit21->setObjectName(QStringLiteral("Edit21"));
    maskenzeile->addWidget(ComboBox3, 1);
    maskenzeile->addWidget(Edit21, 1);
    spalten->addLayout(maskenzeile);

    auto *felder = new QGridLayout;
    const char *const entwurf[] = {"Bezeichnung:", "Beschreibung:", "Material:", "Gewicht:", "Preis:"};
    // Rows count from 1 and the control arrays have 11 elements, so symbolinfofeldanzahl may be at
    // most 10. Row 3, for example, gets Label3, the value field Edit3 and the caption editor
    // Edit13.
    for (int n = 1; n <= symbolinfofeldanzahl; ++n) {
        // There are five draft captions, so rows from 6 on start blank. anzeigenaktualisieren
        // later replaces them all with the captions of formular.
        Label[n] = new QLabel(n <= 5 ? QString::fromLatin1(entwurf[n - 1]) : QString(), this);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
        Editor[n] = new QLineEdit(this);
        Editor[n]->setObjectName(QStringLiteral("Edit%1").arg(n + 10));
        Editor[n]->hide();
        Edit[n] = new QLineEdit(this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMinimumWidth(260);
        SpeedButton[n] = new QToolButton(this);
        SpeedButton[n]->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        SpeedButton[n]->setText(QStringLiteral("..."));
        SpeedButton[n]->setToolTip(QStringLiteral("Webseite aufrufen"));
        SpeedButton[n]->hide();
        // Caption and caption editor share one place.
        felder->addWidget(Label[n], n - 1, 0);
        felder->addWidget(Editor[n], n - 1, 0);
        felder->addWidget(Edit[n], n - 1, 1);
        felder->addWidget(SpeedButton[n], n - 1, 2);

        // textChanged also fires for setText, so filled-in values pass through here like typed
        // ones. The value is stored first because webknopfsichtbar is asked about the new state.
        connect(Edit[n], &QLineEdit::textChanged, this, [this, n](const QString &text) {
            formular.werte[n] = text;
            SpeedButton[n]->setVisible(formular.webknopfsichtbar(n));
        });
        // The new caption is stored before wertsichtbar decides whether the row shows its value
        // field.
        connect(Editor[n], &QLineEdit::textChanged, this, [this, n](const QString &text) {
            formular.editoren[n] = text;
            Edit[n]->setVisible(formular.wertsichtbar(n));
        });
        connect(SpeedButton[n], &QToolButton::clicked, this, [this, n] { SpeedButtonClick(n); });
    }
    felder->setColumnStretch(1, 1);
    spalten->addLayout(felder);

    auto *knoepfe = new QHBoxLayout;
    const auto knopf = [&](QPushButton *&k, const char *name, const char *text) {
        k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromLatin1(name));
        // Without this a focused button would take over Enter from the default button OK.
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    };
    knopf(Button1, "Button1", "&OK");
    knopf(Button2, "Button2", "A&bbrechen");
    knopf(Button3, "Button3", "Maske anpassen");
    knopf(Button5, "Button5", "Maske speichern");
    knopf(Button4, "Button4", "&Hilfe");
    Button1->setDefault(true);
    Button5->hide();
    spalten->addLayout(knoepfe);

    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    spalten->addWidget(Panel1);
    Edit21->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // activated reports choices by the user, not setCurrentIndex, so refilling the list in
    // anzeigenaktualisieren does not choose a mask again.
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(Edit21, &QLineEdit::textChanged, this, [this](const QString &text) {
        formular.maskenname = text;
        Button5->setEnabled(formular.speichernmoeglich());
    });
}

bool TSymbolinfo::FormShow()
{
    QString fehler;
    const bool ok = formular.anzeigen(fehler);
    // The controls are refreshed on failure too, before the message opens, so they show the state
    // anzeigen left behind.
    anzeigenaktualisieren();
    if (!ok)
        meldungzeigen(fehler, Meldungsart::Fehler);
    return ok;
}

void TSymbolinfo::Button1Click()
{
    QString fehler;
    // accept() is reached only after a successful write; on failure the typed values stay in the
    // open form for another try.
    if (!formular.uebernehmen(fehler)) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return;
    }
    accept();
}

void TSymbolinfo::Button3Click()
{
    formular.maskeanpassen();
    anzeigenaktualisieren();
}

void TSymbolinfo::Button5Click()
{
    QString fehler;
    const bool ok = formular.maskespeichern(fehler);
    anzeigenaktualisieren();
    if (!ok)
        meldungzeigen(fehler, Meldungsart::Fehler);
}

void TSymbolinfo::Button4Click()
{
    hilfethemazeigen(hilfethema);
}

void TSymbolinfo::ComboBox3Change()
{
    // The list is filled from formular.masken in the same order, so the list index serves directly
    // as the mask index.
    formular.maskewaehlen(ComboBox3->currentIndex());
    anzeigenaktualisieren();
}

void TSymbolinfo::SpeedButtonClick(int zeile)
{
    // werte follows the value field through its textChanged handler, so the address opened is the
    // text as it stands now, stored or not.
    webadresseoeffnen(formular.werte[zeile]);
}

void TSymbolinfo::anzeigenaktualisieren()
{
    // The handlers of the fields copy their texts back, so copy the state first.
    const Symbolinfoformular stand = formular;
    ComboBox3->clear();
    ComboBox3->addItems(stand.masken);
    ComboBox3->setCurrentIndex(stand.maske);
    for (int n = 1; n <= symbolinfofeldanzahl; ++n) {
        Label[n]->setText(stand.beschriftungen[n]);
        Edit[n]->setText(stand.werte[n]);
        Editor[n]->setText(stand.editoren[n]);
    }
    Edit21->setText(stand.maskenname);
    // Undoes whatever the field handlers wrote during the loop. It must come before zeilenzeigen,
    // which reads formular and also settles the visibilities that the handlers switched in
    // passing.
    formular = stand;
    zeilenzeigen();
    Panel1->setText(global.symbolinfodatei);
}

// Caption and caption editor lie in the same grid cell, so exactly one of them is visible per row.
// OK and Cancel are blocked during mask editing, and "Maske speichern" takes the place of "Maske
// anpassen".
void TSymbolinfo::zeilenzeigen()
{
    const bool bearbeiten = formular.maskenbearbeitung;
    for (int n = 1; n <= symbolinfofeldanzahl; ++n) {
        Label[n]->setVisible(!bearbeiten);
        Editor[n]->setVisible(bearbeiten);
        Edit[n]->setVisible(formular.wertsichtbar(n));
        SpeedButton[n]->setVisible(formular.webknopfsichtbar(n));
    }
    Button1->setEnabled(!bearbeiten);
    Button2->setEnabled(!bearbeiten);
    Button3->setVisible(!bearbeiten);
    Button5->setVisible(bearbeiten);
    Button5->setEnabled(formular.speichernmoeglich());
    Edit21->setVisible(bearbeiten);
}

void TSymbolinfo::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // A spontaneous show event comes from the window system, for instance on restoring a minimised
    // window; loading again then would discard the typed values.
    if (ereignis->spontaneous())
        return;
    // A form that cannot be filled closes again; the message has been shown.
    if (!FormShow())
        QTimer::singleShot(0, this, [this] { QDialog::reject(); });
}

void TSymbolinfo::closeEvent(QCloseEvent *ereignis)
{
    // An ignored close event leaves the window open; otherwise QDialog::closeEvent goes on to
    // reject().
    if (!formular.schliessenerlaubt()) {
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}

void TSymbolinfo::reject()
{
    // Escape and the close box are refused while a mask is edited.
    if (formular.schliessenerlaubt())
        QDialog::reject();
}
