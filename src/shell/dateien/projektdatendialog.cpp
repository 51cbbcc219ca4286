/*
 * Builds a tabbed form over the drawing information and moves text between its widgets and the
 * rows of projektdatentabelle. The constructor only creates the widgets; FormShow loads the rows
 * each time the dialog is shown, and Button1Click writes them back after checking them all. The
 * two methods share a fixed pairing of widget and row number, so a field added to one needs the
 * same row in the other. The table is the only lasting store: the free functions at the end just
 * find or create a dialog and run it.
 */
#include "shell/dateien/projektdatendialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "files/projektdaten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/codepage.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"

namespace {

// Topic number that Button3Click hands to the help.
constexpr int projektdatenhilfethema = 524;

// Name, salutation and date rows of the change entry k (0..3).
constexpr int aenderungsname(int k) { return 35 + 3 * k; }

// The parent given here owns the line until a layout moves it to its own widget. The object name
// makes the field findable from outside by the same name as its member.
QLineEdit *zeile(QWidget *eltern, const char *name)
{
    auto *e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The fixed height keeps a long remark scrolling inside its box instead of stretching the page.
QPlainTextEdit *bemerkung(QWidget *eltern, const char *name)
{
    auto *e = new QPlainTextEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedHeight(60);
    return e;
}

QComboBox *anrede(QWidget *eltern, const char *name)
{
    auto *c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    // Editable, so a salutation outside the three entries can be typed and a stored one can be
    // shown. Readers therefore take currentText and never the index.
    c->setEditable(true);
    c->addItems({QStringLiteral("Frau"), QStringLiteral("Herr"), QStringLiteral("Firma")});
    c->setCurrentText(QStringLiteral("Frau"));
    return c;
}

// For values the user may see but not edit, such as dates and the file name; Button1Click reads
// none of these labels back.
QLabel *anzeige(QWidget *eltern, const char *name)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A group "Adresse" or "Zusatz" of three lines.
QGroupBox *dreiergruppe(const QString &titel, const QStringList &beschriftungen, QLineEdit *a, QLineEdit *b,
                        QLineEdit *c)
{
    // Created without a parent: the page's form layout adopts the group when it is added as a row.
    // Likewise the three lines, made as children of the page, move into the group through its own
    // layout.
    auto *g = new QGroupBox(titel);
    auto *f = new QFormLayout(g);
    f->addRow(beschriftungen[0], a);
    f->addRow(beschriftungen[1], b);
    f->addRow(beschriftungen[2], c);
    return g;
}

QString memotext(const QPlainTextEdit *e)
{
    // Stored remarks carry the line breaks of the plan files.
    QString t = e->toPlainText();
    // The widget separates lines with a bare line feed. Since each break becomes two characters
    // here, it also counts as two in the length check: "a", break, "b" has length 4.
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void memosetzen(QPlainTextEdit *e, QString wert)
{
    // Reverse of memotext, so that a remark loaded and confirmed without edits gives the same text
    // again and does not count as a change.
    wert.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    e->setPlainText(wert);
}

// A locked name is disabled, bold on silver; an open one enabled, regular on
// white.
void namesperren(QLineEdit *e, bool gesperrt)
{
    // Disabling only blocks typing. Button1Click still reads the text of a locked field, so it
    // must go on holding the stored name.
    e->setEnabled(!gesperrt);
    QPalette p = e->palette();
    const QColor grund = gesperrt ? QColor(192, 192, 192) : QColor(Qt::white);
    // All three colour groups are set, because a locked field is painted from the Disabled group
    // and an open one from Active or Inactive, depending on whether its window has the focus.
    p.setColor(QPalette::Active, QPalette::Base, grund);
    p.setColor(QPalette::Inactive, QPalette::Base, grund);
    p.setColor(QPalette::Disabled, QPalette::Base, grund);
    e->setPalette(p);
    QFont f = e->font();
    f.setBold(gesperrt);
    e->setFont(f);
}

// Column 1 holds the value of a row. Column 2 supplies the field name for messages, and column 0
// the text Button1Click puts into rows 28 to 34.
QString wert(int zeile) { return projektdatentabelle.zelle(zeile, 1); }

} // namespace

TProjektdaten::TProjektdaten(QWidget *besitzer) : QDialog(besitzer)
{
    setWindowTitle(QStringLiteral("Zeichnungsinformationen"));
    // The names and meanings are there from the start, before the main
    // window's first activation refills them.
    projektdatentabelle.init();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const QStringList adresse{QStringLiteral("Straße:"), QStringLiteral("Ort:"), QStringLiteral("Land:")};
    const QStringList zusatz{QStringLiteral("1:"), QStringLiteral("2:"), QStringLiteral("3:")};

    // "Projektdaten:"
    {
        auto *seite = new QWidget;
        Edit1 = zeile(seite, "Edit1");
        Label11 = anzeige(seite, "Label11");
        Label30 = anzeige(seite, "Label30");
        Edit2 = zeile(seite, "Edit2");
        Edit3 = zeile(seite, "Edit3");
        Edit4 = zeile(seite, "Edit4");
        Edit5 = zeile(seite, "Edit5");
        Edit6 = zeile(seite, "Edit6");
        Edit7 = zeile(seite, "Edit7");
        Edit8 = bemerkung(seite, "Edit8");
        auto *f = new QFormLayout(seite);
        f->addRow(QStringLiteral("Name:"), Edit1);
        f->addRow(QStringLiteral("erstellt am:"), Label11);
        f->addRow(QStringLiteral("Dateiname:"), Label30);
        f->addRow(dreiergruppe(QStringLiteral("Adresse"), adresse, Edit2, Edit3, Edit4));
        f->addRow(dreiergruppe(QStringLiteral("Zusatz"), zusatz, Edit5, Edit6, Edit7));
        f->addRow(QStringLiteral("Bemerkung:"), Edit8);
        PageControl1->addTab(seite, QStringLiteral("Projektdaten:"));
    }
    // "Auftrag vergeben von:" and "Erstellt von:" share one form.
    auto personenseite = [&](const QString &titel, const char *namen[9], QLineEdit **felder[7], QComboBox *&combo,
                             QPlainTextEdit *&memo) {
        // The nine names come in the order name, salutation, three address lines, three extra
        // lines, remark. The seven line edits follow the same order without the salutation and the
        // remark.
        auto *seite = new QWidget;
        // Skips namen[1], which belongs to the salutation box: field 0 takes name 0, field 1 takes
        // name 2, and field 6 takes name 7. Index 8 is left for the remark.
        for (int i = 0; i < 7; ++i)
            *felder[i] = zeile(seite, namen[i < 1 ? 0 : i + 1]);
        combo = anrede(seite, namen[1]);
        memo = bemerkung(seite, namen[8]);
        auto *f = new QFormLayout(seite);
        f->addRow(QStringLiteral("Name:"), *felder[0]);
        f->addRow(QStringLiteral("Anrede:"), combo);
        f->addRow(dreiergruppe(QStringLiteral("Adresse"), adresse, *felder[1], *felder[2], *felder[3]));
        f->addRow(dreiergruppe(QStringLiteral("Zusatz"), zusatz, *felder[4], *felder[5], *felder[6]));
        f->addRow(QStringLiteral("Bemerkung:"), memo);
        PageControl1->addTab(seite, titel);
    };
    {
        const char *namen[9] = {"Edit9",  "ComboBox1", "Edit10", "Edit11", "Edit12",
                                "Edit13", "Edit14",    "Edit15", "Edit16"};
        // Addresses of the members, not their values: the widgets do not exist yet, and the lambda
        // stores each new pointer through them.
        QLineEdit **felder[7] = {&Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
        personenseite(QStringLiteral("Auftrag vergeben von:"), namen, felder, ComboBox1, Edit16);
    }
    {
        const char *namen[9] = {"Edit17", "ComboBox2", "Edit18", "Edit19", "Edit20",
                                "Edit21", "Edit22",    "Edit23", "Edit24"};
        QLineEdit **felder[7] = {&Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit22, &Edit23};
        personenseite(QStringLiteral("Erstellt von:"), namen, felder, ComboBox2, Edit24);
    }
    // "Geändert von:"
    {
        auto *seite = new QWidget;
        auto *v = new QVBoxLayout(seite);
        // These arrays run in parallel; index k picks the group, name, salutation and date label
        // of one change entry, the same k that aenderungsname turns into a row.
        QGroupBox **gruppen[4] = {&GroupBox5, &GroupBox6, &GroupBox7, &GroupBox8};
        QLineEdit **namen[4] = {&Edit25, &Edit26, &Edit27, &Edit28};
        QComboBox **anreden[4] = {&ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
        QLabel **daten[4] = {&Label39, &Label43, &Label47, &Label49};
        const char *gruppennamen[4] = {"GroupBox5", "GroupBox6", "GroupBox7", "GroupBox8"};
        const char *editnamen[4] = {"Edit25", "Edit26", "Edit27", "Edit28"};
        const char *combonamen[4] = {"ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"};
        const char *labelnamen[4] = {"Label39", "Label43", "Label47", "Label49"};
        for (int k = 0; k < 4; ++k) {
            auto *g = new QGroupBox(QString::number(k + 1) + QStringLiteral(". Änderung"), seite);
            g->setObjectName(QString::fromLatin1(gruppennamen[k]));
            *namen[k] = zeile(g, editnamen[k]);
            *anreden[k] = anrede(g, combonamen[k]);
            *daten[k] = anzeige(g, labelnamen[k]);
            auto *f = new QFormLayout(g);
            f->addRow(QStringLiteral("Name:"), *namen[k]);
            f->addRow(QStringLiteral("Anrede:"), *anreden[k]);
            f->addRow(QStringLiteral("Datum:"), *daten[k]);
            v->addWidget(g);
            *gruppen[k] = g;
            // Starting state only; FormShow decides anew which groups are visible.
            g->setVisible(k == 0);
        }
        v->addStretch();
        PageControl1->addTab(seite, QStringLiteral("Geändert von:"));
    }

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Hilfe"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button3);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    haupt->addLayout(knoepfe);
    // Ties the window to its size hint, so it grows and shrinks by itself when FormShow shows or
    // hides change groups; the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}

void TProjektdaten::showEvent(QShowEvent *event)
{
    // Loading here rather than in the constructor matters because one dialog object is shown many
    // times: each showing starts from the table and drops text left over from a cancelled one.
    QDialog::showEvent(event);
    FormShow();
}

void TProjektdaten::FormShow()
{
    // Single-line fields only; remarks, labels and salutations need other setters and follow
    // separately. The gaps in the row numbers are theirs, for example row 1 for ComboBox1 and row
    // 8 for Edit16.
    const std::pair<QLineEdit *, int> felder[] = {
        {Edit1, 9},   {Edit2, 12},  {Edit3, 13},  {Edit4, 14},  {Edit5, 15},  {Edit6, 16},  {Edit7, 17},
        {Edit9, 0},   {Edit10, 2},  {Edit11, 3},  {Edit12, 4},  {Edit13, 5},  {Edit14, 6},  {Edit15, 7},
        {Edit17, 19}, {Edit18, 21}, {Edit19, 22}, {Edit20, 23}, {Edit21, 24}, {Edit22, 25}, {Edit23, 26},
        {Edit25, 35}, {Edit26, 38}, {Edit27, 41}, {Edit28, 44},
    };
    for (const auto &[feld, z] : felder)
        feld->setText(wert(z));
    memosetzen(Edit8, wert(18));
    memosetzen(Edit16, wert(8));
    memosetzen(Edit24, wert(27));
    Label11->setText(wert(10));
    Label30->setText(wert(11));
    // The client's and drawer's salutations keep the shown text while their
    // row is empty; the change salutations always follow their row.
    if (!wert(1).isEmpty())
        ComboBox1->setCurrentText(wert(1));
    // With an empty row the box still shows "Frau" or the text last left in it, and an OK stores
    // that shown text even if the user never touched the box.
    if (!wert(20).isEmpty())
        ComboBox2->setCurrentText(wert(20));
    const std::array<QComboBox *, 4> anreden{ComboBox3, ComboBox4, ComboBox5, ComboBox6};
    const std::array<QLabel *, 4> daten{Label39, Label43, Label47, Label49};
    for (int k = 0; k < 4; ++k) {
        // Entry k = 1 starts at row 38, so its salutation is row 39 and its date row 40.
        anreden[k]->setCurrentText(wert(aenderungsname(k) + 1));
        daten[k]->setText(wert(aenderungsname(k) + 2));
    }

    // Happens on showing, before any button is pressed, so Button2Click does not take it back. No
    // field of the dialog displays this row.
    projektdatentabelle.wertsetzen(34, heutigesdatum());

    // Only the drawer's name is locked; the salutation, address and remark on that page stay
    // editable.
    namesperren(Edit17, !wert(19).isEmpty());
    // Each filled change name is locked and opens the next entry.
    const std::array<QLineEdit *, 4> namen{Edit25, Edit26, Edit27, Edit28};
    const std::array<QGroupBox *, 4> gruppen{GroupBox5, GroupBox6, GroupBox7, GroupBox8};
    bool sichtbar = true;
    for (int k = 0; k < 4; ++k) {
        // With rows 35 and 38 filled and 41 empty, the first two groups are visible and locked,
        // the third is visible and open, and the fourth is hidden. Once one group is hidden, all
        // later ones are too, whatever their rows hold.
        gruppen[k]->setVisible(sichtbar);
        if (!sichtbar)
            continue;
        const bool gefuellt = !wert(aenderungsname(k)).isEmpty();
        namesperren(namen[k], gefuellt);
        sichtbar = gefuellt;
    }
}

QString TProjektdaten::eingabefehler(int zeile, const QString &wert)
{
    // The row's meaning from column 2 names the field in the message, so the user can find it on
    // whichever tab it lies.
    const QString feld = projektdatentabelle.zelle(zeile, 2);
    // Goes through the UTF-16 units one by one. A character outside the basic plane takes two
    // units and already fails at its first; the message then quotes both, since half a pair could
    // not be displayed.
    for (qsizetype i = 0; i < wert.size(); ++i) {
        bool gefunden = false;
        zeichenzucp1252(wert[i], &gefunden);
        if (!gefunden)
            return QStringLiteral("Die Angabe \"%1\" enthält das Zeichen \"%2\", das in der Zeichnung nicht "
                                  "gespeichert werden kann. Bitte ändern Sie die Eingabe.")
                .arg(feld, wert.mid(i, wert[i].isHighSurrogate() ? 2 : 1));
    }
    // Comes after the character check: by then each unit is known to have a codepage 1252
    // character, which takes one byte, so size() equals the stored length. A text of exactly the
    // maximum length is accepted.
    if (wert.size() > projektdatenhoechstlaenge)
        return QStringLiteral("Die Angabe \"%1\" ist zu lang: höchstens %2 Zeichen können gespeichert werden.")
            .arg(feld)
            .arg(projektdatenhoechstlaenge);
    return QString();
}

void TProjektdaten::Button1Click()
{
    // Every field with its row; the change names are written only below.
    std::vector<std::pair<int, QString>> neu = {
        {0, Edit9->text()},        {1, ComboBox1->currentText()}, {2, Edit10->text()}, {3, Edit11->text()},
        {4, Edit12->text()},       {5, Edit13->text()},          {6, Edit14->text()}, {7, Edit15->text()},
        {8, memotext(Edit16)},     {9, Edit1->text()},           {12, Edit2->text()}, {13, Edit3->text()},
        {14, Edit4->text()},       {15, Edit5->text()},          {16, Edit6->text()}, {17, Edit7->text()},
        {18, memotext(Edit8)},     {19, Edit17->text()},         {20, ComboBox2->currentText()},
        {21, Edit18->text()},      {22, Edit19->text()},         {23, Edit20->text()}, {24, Edit21->text()},
        {25, Edit22->text()},      {26, Edit23->text()},         {27, memotext(Edit24)},
    };
    const std::array<QLineEdit *, 4> namen{Edit25, Edit26, Edit27, Edit28};
    const std::array<QComboBox *, 4> anreden{ComboBox3, ComboBox4, ComboBox5, ComboBox6};
    std::vector<std::pair<int, QString>> aenderungen;
    for (int k = 0; k < 4; ++k) {
        // Hidden entries are collected too. FormShow filled them from their rows, so writing their
        // salutations back changes nothing.
        aenderungen.emplace_back(aenderungsname(k), namen[k]->text());
        aenderungen.emplace_back(aenderungsname(k) + 1, anreden[k]->currentText());
    }
    // A value the plan file would cut or garble is refused before anything
    // is written.
    for (const auto *liste : {&neu, &aenderungen})
        for (const auto &[z, w] : *liste) {
            const QString fehler = eingabefehler(z, w);
            if (!fehler.isEmpty()) {
                meldungzeigen(fehler, Meldungsart::Warnung);
                // Leaves before the first wertsetzen, with the dialog still open and the typed
                // text intact. Only the first faulty value is reported; the next one shows up at
                // the next OK.
                return;
            }
        }

    // Must be copied before the writes below, since the comparison at the end needs the old
    // values.
    std::array<QString, projektdatengespeichert> vorher;
    for (int z = 0; z < projektdatengespeichert; ++z)
        vorher[z] = wert(z);

    for (const auto &[z, w] : neu)
        projektdatentabelle.wertsetzen(z, w);
    // These rows have no field in the dialog. Each gets its column 0 text as its value, which also
    // replaces the date FormShow put into row 34.
    for (int z = 28; z <= 34; ++z)
        projektdatentabelle.wertsetzen(z, projektdatentabelle.zelle(z, 0));
    // A change entry gets its date once, when its name is first confirmed.
    for (int k = 0; k < 4; ++k) {
        const int n = aenderungsname(k);
        // Both conditions guard the entry. For k = 0, a name in Edit25 with row 37 empty writes
        // rows 35 and 37; once row 37 holds a date, later OKs leave both alone. An emptied name
        // field writes neither.
        if (!namen[k]->text().isEmpty() && wert(n + 2).isEmpty()) {
            projektdatentabelle.wertsetzen(n, namen[k]->text());
            projektdatentabelle.wertsetzen(n + 2, heutigesdatum());
        }
        // Outside the condition, so the salutation stays editable after the name is locked and
        // dated.
        projektdatentabelle.wertsetzen(n + 1, anreden[k]->currentText());
    }

    // The stored rows go into the plan file: a change there is a change of
    // the drawing.
    for (int z = 0; z < projektdatengespeichert; ++z)
        if (wert(z) != vorher[z])
            speicher.geaendert = 1;
    // Runs after all rows are written, so the redraw sees the new values; it does not depend on
    // whether a row changed.
    if (global.textvariablenersetzen == 1)
        meldewege().zeichnung->figurzeichnen();
    accept();
}

void TProjektdaten::Button2Click() { reject(); }

void TProjektdaten::Button3Click() { hilfethemazeigen(projektdatenhilfethema); }

TProjektdaten *projektdatendialog()
{
    // The class is declared without Q_OBJECT, so the cast has to use C++ type information. It
    // gives null both when no form is found and when the form is of another class.
    return dynamic_cast<TProjektdaten *>(formsuchen(QStringLiteral("Projektdaten")));
}

void Projektdatenbearbeiten1Click()
{
    TProjektdaten *dialog = projektdatendialog();
    // The long-lived form is preferred because its salutation boxes remember their text.
    if (dialog) {
        formausfuehren(*dialog);
        return;
    }
    // Fallback on the stack, destroyed on return; its salutation boxes start again at "Frau". It
    // carries the object name that projektdatendialog searches for.
    TProjektdaten einmal(raumfenster().hauptfenster());
    einmal.setObjectName(QStringLiteral("Projektdaten"));
    formausfuehren(einmal);
}
