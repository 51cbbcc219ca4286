/*
 * Provides the window in which macro source texts are written, checked and run, with one text
 * editor per tab. Quelltext() yields the editor of the current tab, or null, and the commands work
 * on that. The folder of a source is a dynamic property of its editor; showing the source makes it
 * the shared macro folder, where the file dialogs start. A run passes the text to the interpreter
 * and then reads stack, variables, counts and error line back from the shared makrolauf.
 * makroeditor() creates the window on demand and keeps handing out the same one for the same
 * parent.
 */
#include "shell/makro/makroeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "macro/makrobefehle.h"
#include "macro/makrodialog.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makroquelltext.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrowerte.h"
#include "platform/dateiwahl.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "platform/zahlen.h"

namespace {

// Also the mark of a source without a file name of its own: spbSaveClick compares the tab title
// with it and then proposes no name.
constexpr char neuerquelltext[] = "Neuer Quelltext";
// Names of the dynamic properties that opening and saving set on a source's editor; the folder is
// read back when its tab is shown.
constexpr char eigenschaftdatei[] = "datei";
constexpr char eigenschaftordner[] = "ordner";

// An empty folder stays empty instead of becoming "/", which would name the root; "/makros"
// becomes "/makros/", and "/makros/" is left as it is. Callers can therefore append a file name
// directly.
QString mitschraegstrich(const QString &ordner)
{
    return ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

// The caption is decoded as UTF-8 because it may hold umlauts, as in "Öffnen"; the object name is
// plain Latin-1.
QToolButton *knopf(QWidget *eltern, const char *name, const char *text)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(QString::fromUtf8(text));
    return k;
}

// The program folder, the start folder of the file dialogs without a macro folder.
QString programmordner()
{
    return mitschraegstrich(QCoreApplication::applicationDirPath());
}

// Serves the file dialogs and autosave alike, so both follow the folder of the source shown last.
QString startordner()
{
    return makroverzeichnis.makropfad.isEmpty() ? programmordner() : makroverzeichnis.makropfad;
}

// Finds the highlighter by the object name neuertab gives it. Null for a null editor, so callers
// can pass Quelltext() on and test only the result.
Makrofaerbung *faerbung(QPlainTextEdit *q)
{
    return q ? q->findChild<Makrofaerbung *>(QStringLiteral("Faerbung")) : nullptr;
}

} // namespace

// For example 1234 ms are 123.4 hundredths, rounded to 123, and give 1.23 seconds.
QString pruefzeittext(int64_t millisekunden)
{
    // Hundredths taken to the nearest, as seconds with two decimals.
    return zahlzutextfest(double(runden(double(millisekunden) / 10.0)) / 100.0, 2) + QStringLiteral(" s");
}

// Builds all widgets first and connects the signals at the end, so presetting the check boxes
// triggers no handler on a half-built window. Qt::Window makes the editor a window of its own
// although it has a parent, which still owns and deletes it.
TMakroeditor::TMakroeditor(QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Makroeditor"));
    setWindowTitle(QStringLiteral("Makroeditor"));
    resize(1180, 720);
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 4);

    auto *leiste = new QHBoxLayout;
    spbNew = knopf(this, "spbNew", "Neu");
    spbOpen = knopf(this, "spbOpen", "Öffnen");
    spbSave = knopf(this, "spbSave", "Speichern");
    spbclose = knopf(this, "spbclose", "Schließen");
    spbCut = knopf(this, "spbCut", "Ausschneiden");
    spbCopy = knopf(this, "spbCopy", "Kopieren");
    spbPaste = knopf(this, "spbPaste", "Einfügen");
    for (QToolButton *k : {spbNew, spbOpen, spbSave, spbclose, spbCut, spbCopy, spbPaste})
        leiste->addWidget(k);
    Button1 = new QPushButton(QStringLiteral("Makro ausführen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    leiste->addWidget(Button1);
    CheckBox2 = new QCheckBox(QStringLiteral("Quelltextprüfung"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Debugmodus"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    leiste->addWidget(CheckBox2);
    leiste->addWidget(CheckBox1);
    // The find fields and the second window in a second row: in one row the
    // tool bar is wider than a common screen.
    auto *suchleiste = new QHBoxLayout;
    suchleiste->addWidget(new QLabel(QStringLiteral("Nach"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(160);
    suchleiste->addWidget(Edit1);
    Button4 = new QPushButton(QStringLiteral("Suchen"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    suchleiste->addWidget(Button4);
    Button12 = new QPushButton(QStringLiteral("In 2. Fenster zeigen"), this);
    Button12->setObjectName(QStringLiteral("Button12"));
    Button13 = new QPushButton(QStringLiteral("2. Fenster schließen"), this);
    Button13->setObjectName(QStringLiteral("Button13"));
    Button14 = new QPushButton(QStringLiteral("2."), this);
    Button14->setObjectName(QStringLiteral("Button14"));
    Button13->hide();
    Button14->hide();
    for (QPushButton *k : {Button12, Button13, Button14})
        suchleiste->addWidget(k);
    suchleiste->addStretch(1);
    CheckBox3 = new QCheckBox(QStringLiteral("Automatisch speichern"), this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setToolTip(QStringLiteral("Beim Start eines Makros alle Quelltexte automatisch speichern"));
    leiste->addWidget(CheckBox3);
    leiste->addStretch(1);
    Label4 = new QLabel(QStringLiteral("PS+Version "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // A QLabel has no click signal, so eventFilter watches the mouse presses on it.
    Label4->installEventFilter(this);
    leiste->addWidget(Label4);
    auto *version = new QLabel(QStringLiteral("17.0"), this);
    version->setObjectName(QStringLiteral("Label6"));
    leiste->addWidget(version);
    spalte->addLayout(leiste);
    spalte->addLayout(suchleiste);

    auto *mitte = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The second window beside the source, hidden until it is asked for.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither side can be dragged down to nothing; the second window goes away only through
    // Button13.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(PageControl1);
    Memo4 = new QPlainTextEdit(Splitter1);
    Memo4->setObjectName(QStringLiteral("Memo4"));
    Memo4->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        QPalette farben = Memo4->palette();
        farben.setColor(QPalette::Base, farben.color(QPalette::ToolTipBase));
        farben.setColor(QPalette::Text, Qt::black);
        Memo4->setPalette(farben);
    }
    Splitter1->addWidget(Memo4);
    // When the window grows, the source takes the extra width and the second window keeps its own.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Memo4->hide();
    mitte->addWidget(Splitter1, 1);
    auto *befehle = new QVBoxLayout;
    befehle->addWidget(new QLabel(QStringLiteral("Befehle"), this));
    Memo1 = new QListWidget(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // A local copy: the two words taken out are missing from the list shown here, while the
    // command list itself keeps them.
    QStringList woerter = befehlsliste();
    woerter.removeAll(QStringLiteral("UNDO"));
    woerter.removeAll(QStringLiteral("VARNIKEDIT"));
    woerter.sort();
    Memo1->addItems(woerter);
    Memo1->setFixedWidth(170);
    befehle->addWidget(Memo1, 1);
    Button2 = new QPushButton(QStringLiteral("&Hilfe"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    befehle->addWidget(Button2);
    mitte->addLayout(befehle);
    spalte->addLayout(mitte, 1);

    // The debug panel: the stack, the variables with their search, the
    // tokens, the subroutines and the counts of the last run.
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *debug = new QHBoxLayout(Panel4);
    debug->setContentsMargins(0, 2, 0, 0);
    const auto liste = [this](const char *name) {
        auto *l = new QListWidget(Panel4);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Stack = liste("Stack");
    debug->addWidget(Stack, 2);
    auto *variablenspalte = new QVBoxLayout;
    Variablen = liste("Variablen");
    variablenspalte->addWidget(Variablen, 1);
    auto *variablensuche = new QHBoxLayout;
    Edit2 = new QLineEdit(Panel4);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Button9 = new QPushButton(QStringLiteral("Suchen"), Panel4);
    Button9->setObjectName(QStringLiteral("Button9"));
    variablensuche->addWidget(Edit2, 1);
    variablensuche->addWidget(Button9);
    variablenspalte->addLayout(variablensuche);
    debug->addLayout(variablenspalte, 3);
    Programm = liste("Programm");
    debug->addWidget(Programm, 2);
    auto *unterprogramme = new QVBoxLayout;
    unterprogramme->addWidget(new QLabel(QStringLiteral("Unterprogramme:"), Panel4));
    Subprocs = liste("Subprocs");
    unterprogramme->addWidget(Subprocs, 1);
    debug->addLayout(unterprogramme, 2);
    auto *zaehler = new QGridLayout;
    zaehler->setVerticalSpacing(2);
    // rowCount() serves as the next free row, so the order of the calls below is the order on the
    // screen.
    const auto zaehlerzeile = [this, zaehler](const char *titel, const char *name) {
        const int zeile = zaehler->rowCount();
        zaehler->addWidget(new QLabel(QString::fromUtf8(titel), Panel4), zeile, 0);
        auto *wert = new QLabel(Panel4);
        wert->setObjectName(QString::fromLatin1(name));
        zaehler->addWidget(wert, zeile, 1);
        return wert;
    };
    Label10 = zaehlerzeile("Laufzeit: ", "Label10");
    Label9 = zaehlerzeile("Anzahl IF:", "Label9");
    Label11 = zaehlerzeile("Anzahl ENDIF: ", "Label11");
    Label14 = zaehlerzeile("Anzahl /var:", "Label14");
    Label12 = zaehlerzeile("Anzahl DEF: ", "Label12");
    Label18 = zaehlerzeile("Anzahl {:", "Label18");
    Label19 = zaehlerzeile("Anzahl }: ", "Label19");
    Label22 = zaehlerzeile("Anzahl Labels:", "Label22");
    Label24 = zaehlerzeile("Anzahl Radiobuttons:", "Label24");
    Label28 = zaehlerzeile("Anzahl Checkboxen:", "Label28");
    Label31 = zaehlerzeile("Anzahl Edits:", "Label31");
    // The row below the last counter takes all spare height and holds the counters together at the
    // top.
    zaehler->setRowStretch(zaehler->rowCount(), 1);
    debug->addLayout(zaehler);
    Panel4->setFixedHeight(261);
    Panel4->hide();
    spalte->addWidget(Panel4);

    // The batch panel, opened by Ctrl + click on the version label.
    Panel6 = new QWidget(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto *stapel = new QHBoxLayout(Panel6);
    Memo2 = new QPlainTextEdit(Panel6);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    stapel->addWidget(Memo2, 1);
    auto *stapelknoepfe = new QVBoxLayout;
    Button6 = new QPushButton(QStringLiteral("Datei hinzufügen"), Panel6);
    Button6->setObjectName(QStringLiteral("Button6"));
    Button7 = new QPushButton(QStringLiteral("Alles leeren"), Panel6);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button8 = new QPushButton(QStringLiteral("Alle kompilieren"), Panel6);
    Button8->setObjectName(QStringLiteral("Button8"));
    for (QPushButton *k : {Button6, Button7, Button8})
        stapelknoepfe->addWidget(k);
    stapelknoepfe->addStretch(1);
    stapel->addLayout(stapelknoepfe);
    Panel6->setFixedHeight(160);
    Panel6->hide();
    spalte->addWidget(Panel6);

    auto *status = new QHBoxLayout;
    Statuspanel = new QLabel(this);
    Statuspanel->setObjectName(QStringLiteral("Statuspanel"));
    Label30 = new QLabel(this);
    Label30->setObjectName(QStringLiteral("Label30"));
    Label30->hide();
    status->addWidget(Statuspanel, 1);
    status->addWidget(Label30);
    spalte->addLayout(status);

    connect(spbNew, &QToolButton::clicked, this, [this] { spbNewClick(); });
    connect(spbOpen, &QToolButton::clicked, this, [this] { spbOpenClick(); });
    connect(spbSave, &QToolButton::clicked, this, [this] { spbSaveClick(); });
    connect(spbclose, &QToolButton::clicked, this, [this] { spbcloseClick(); });
    // Quelltext() is asked at the click and not at connection time, so the button works on
    // whichever tab is current then, and does nothing without one.
    connect(spbCut, &QToolButton::clicked, this, [this] {
        if (Quelltext())
            Quelltext()->cut();
    });
    connect(spbCopy, &QToolButton::clicked, this, [this] {
        if (Quelltext())
            Quelltext()->copy();
    });
    connect(spbPaste, &QToolButton::clicked, this, [this] {
        if (Quelltext())
            Quelltext()->paste();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    // Adds one path per line, the form in which Button8Click splits the text again. A cancelled
    // dialog or a file that does not exist adds nothing.
    connect(Button6, &QPushButton::clicked, this, [this] {
        Dateiwahl wahl;
        wahl.titel = QStringLiteral("Quelltext hinzufügen");
        wahl.filter = QStringLiteral("Quelltexte (*.PSQ)|*.PSQ");
        wahl.ordner = startordner();
        const Dateiwahlergebnis e = dateiwaehlen(this, wahl);
        if (e.gewaehlt && QFileInfo::exists(e.dateiname))
            Memo2->appendPlainText(e.dateiname);
    });
    connect(Button7, &QPushButton::clicked, this, [this] { Memo2->clear(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        // The panel shows the state of the last run, also of one run before it was opened.
        if (an)
            debuganzeigen();
        Panel4->setVisible(an);
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // The macro folder follows the source shown.
        if (QPlainTextEdit *q = Quelltext()) {
            // Empty for a source that was never opened from or saved to a file; the macro folder
            // then stays that of the source before.
            const QString ordner = q->property(eigenschaftordner).toString();
            if (!ordner.isEmpty())
                makroverzeichnis.makropfad = ordner;
        }
        knoepfeaktualisieren();
        if (CheckBox2->isChecked())
            quelltextpruefen();
        // Comes after the check, because quelltextpruefen ends by clearing the panel that shows
        // the line number.
        statuszeile();
    });
    // No tab signal has come yet, so the button states of an empty editor are set here once.
    knoepfeaktualisieren();
}

// Null while no tab is open, since the cast of a null page gives null; each caller has to test for
// it.
QPlainTextEdit *TMakroeditor::Quelltext() const
{
    return qobject_cast<QPlainTextEdit *>(PageControl1->currentWidget());
}

int TMakroeditor::quelltextanzahl() const
{
    return PageControl1->count();
}

// Makes an empty source, shows it and returns it; the tab widget owns it. Callers check
// quelltextmaximum beforehand, as no limit is kept here. File and folder properties are left
// unset, and spbOpenClick and spbSaveClick fill them in.
QPlainTextEdit *TMakroeditor::neuertab(const QString &titel)
{
    auto *q = new QPlainTextEdit(PageControl1);
    q->setObjectName(QStringLiteral("Quelltext"));
    q->setLineWrapMode(QPlainTextEdit::NoWrap);
    q->setTabChangesFocus(false);
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSize(10);
    q->setFont(schrift);
    auto *faerbung = new Makrofaerbung(q->document(), CheckBox2->isChecked());
    // With the editor as its parent the highlighter is deleted along with the source, and the name
    // set next is the one faerbung() looks for.
    faerbung->setParent(q);
    faerbung->setObjectName(QStringLiteral("Faerbung"));
    connect(q, &QPlainTextEdit::cursorPositionChanged, this, [this] { statuszeile(); });
    connect(q, &QPlainTextEdit::selectionChanged, this, [this] { knoepfeaktualisieren(); });
    // Showing the tab fires currentChanged, whose handler may start the check at once. The
    // highlighter must be in place and named by then, so this follows the setup above.
    PageControl1->setCurrentIndex(PageControl1->addTab(q, titel));
    q->setFocus();
    knoepfeaktualisieren();
    return q;
}

// Passes the switch on to the highlighter of every source. Switched on, the current source is
// checked line by line with progress and its time taken; the others are recoloured in one go.
void TMakroeditor::CheckBox2Click()
{
    const bool an = CheckBox2->isChecked();
    // The other sources take the switch at once, the current one through
    // the check.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto *q = qobject_cast<QPlainTextEdit *>(PageControl1->widget(i)))
            if (Makrofaerbung *f = faerbung(q)) {
                // With three tabs and the second one current, switching on recolours the first and
                // third here and leaves the second to quelltextpruefen; switching off redoes all
                // three here.
                f->schalten(an);
                if (!an || q != Quelltext())
                    f->rehighlight();
            }
    if (an && Quelltext()) {
        const int64_t beginn = laufzeitms();
        quelltextpruefen();
        // The same label shows the run time after a macro run, so each of the two replaces the
        // other.
        Label10->setText(pruefzeittext(laufzeitms() - beginn));
    }
}

// Recolours the current source block by block instead of in one call, so that progress can be
// shown in between. Returns at once without a source, without a highlighter or while another check
// is under way.
void TMakroeditor::quelltextpruefen()
{
    QPointer<QPlainTextEdit> q = Quelltext();
    Makrofaerbung *f = q ? faerbung(q) : nullptr;
    if (!f || pruefunglaeuft_)
        return;
    // The pause below lets messages through, and a change of tab or a click on the switch would
    // call this method again. The flag turns such inner calls away until the outer one is done.
    pruefunglaeuft_ = true;
    const QPointer<Makrofaerbung> faerbungzeiger(f);
    // By line number: the messages that run while the progress is shown may
    // change the text, switch the check off or close the source.
    Quelltextfortschritt fortschritt(q->document()->blockCount());
    // Block count and switch are read anew for each line, so added or deleted lines and an
    // unticked box take effect in the next round. The two guarded pointers are tested first,
    // before anything is reached through them.
    for (int i = 0; q && faerbungzeiger && f->an() && i < q->document()->blockCount(); ++i) {
        // A negative result means nothing to show for this line; the pause is skipped as well, so
        // messages run only together with a display of progress.
        if (const int prozent = fortschritt.zeile(i); prozent >= 0) {
            Statuspanel->setText(quelltextfortschrittstext(prozent, true));
            meldewege().fortschritt->pause(1);
            // The source may have been closed during the pause, which deletes the editor and its
            // highlighter; the recolouring below would then use deleted objects.
            if (!q || !faerbungzeiger)
                break;
        }
        f->rehighlightBlock(q->document()->findBlockByNumber(i));
    }
    Statuspanel->clear();
    pruefunglaeuft_ = false;
}

// Moves the window out of sight without hiding it. Only the first call stores the position: from x
// = 300 it goes to -4700, and a second call starts from the stored 300 again, so zurueck() still
// finds the visible place.
void TMakroeditor::beiseite()
{
    if (!editorlinks_)
        editorlinks_ = x();
    move(*editorlinks_ - 5000, y());
}

// Undoes beiseite() and does nothing without it. Only the horizontal position is restored, the
// vertical one is taken as it is now; dropping the stored value lets the next beiseite() store
// afresh.
void TMakroeditor::zurueck()
{
    if (!editorlinks_)
        return;
    move(*editorlinks_, y());
    editorlinks_.reset();
}

void TMakroeditor::hervorholen()
{
    // Out of sight while its macro runs or waits: back into view.
    if (x() < 0)
        move(x() + 5000, y());
    // With the stored position dropped, a zurueck() that follows leaves the window where it is.
    editorlinks_.reset();
}

// Must run after every change in the number of tabs, the current tab or the selection. At
// quelltextmaximum "Neu" and "Öffnen" lock; at zero the buttons that need a source do.
void TMakroeditor::knoepfeaktualisieren()
{
    const int n = quelltextanzahl();
    spbNew->setEnabled(n < quelltextmaximum);
    spbOpen->setEnabled(n < quelltextmaximum);
    spbclose->setEnabled(n > 0);
    spbSave->setEnabled(n > 0);
    Button1->setEnabled(n > 0);
    // Cutting and copying need a selection, which is why neuertab connects selectionChanged to
    // this method.
    const bool markiert = Quelltext() && Quelltext()->textCursor().hasSelection();
    spbCut->setEnabled(markiert);
    spbCopy->setEnabled(markiert);
    spbPaste->setEnabled(n > 0 && !QApplication::clipboard()->text().isEmpty());
}

// Blocks count from 0, so the first line is block 0 and shows as 1. The sources do not wrap, which
// makes a block the same as a visible line.
void TMakroeditor::statuszeile()
{
    if (QPlainTextEdit *q = Quelltext())
        Statuspanel->setText(QStringLiteral(" Zeile %1").arg(q->textCursor().blockNumber() + 1));
    else
        Statuspanel->clear();
}

// The limit is tested here too and does not depend on the button being locked in time.
void TMakroeditor::spbNewClick()
{
    if (quelltextanzahl() >= quelltextmaximum)
        return;
    neuertab(QString::fromLatin1(neuerquelltext));
}

void TMakroeditor::spbOpenClick()
{
    if (quelltextanzahl() >= quelltextmaximum)
        return;
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Quelltext öffnen");
    wahl.filter = QStringLiteral("Quelltexte (*.PSQ)|*.PSQ|Quelltext-Backups (*.PSB)|*.PSB");
    wahl.ordner = startordner();
    const Dateiwahlergebnis e = dateiwaehlen(this, wahl);
    if (!e.gewaehlt || !QFileInfo::exists(e.dateiname))
        return;
    QString text, fehler;
    // Read before a tab is made, so a file that cannot be read leaves only the message and no
    // empty source behind.
    if (!quelltextlesen(e.dateiname, text, fehler)) {
        meldungzeigen(fehler, Meldungsart::Warnung, KnopfOk);
        return;
    }
    QPlainTextEdit *q = neuertab(QFileInfo(e.dateiname).fileName());
    // Filled plain; with "Quelltextprüfung" the check then colours it as
    // ticking the switch does.
    Makrofaerbung *f = faerbung(q);
    if (f)
        f->schalten(false);
    q->setPlainText(text);
    // spbcloseClick asks about saving by this flag, and a text just loaded has no changes to save.
    q->document()->setModified(false);
    q->moveCursor(QTextCursor::Start);
    if (f && CheckBox2->isChecked()) {
        f->schalten(true);
        const int64_t beginn = laufzeitms();
        quelltextpruefen();
        Label10->setText(pruefzeittext(laufzeitms() - beginn));
    }
    const QString ordner = mitschraegstrich(QFileInfo(e.dateiname).absolutePath());
    q->setProperty(eigenschaftdatei, e.dateiname);
    q->setProperty(eigenschaftordner, ordner);
    // Set directly, because the tab was shown before its folder property existed and the
    // currentChanged handler found nothing to take over.
    makroverzeichnis.makropfad = ordner;
}

// True only after a file has been written. spbcloseClick relies on this to keep a source open when
// saving was cancelled or failed.
bool TMakroeditor::spbSaveClick()
{
    QPlainTextEdit *q = Quelltext();
    if (!q)
        return false;
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Quelltext speichern");
    wahl.filter = QStringLiteral("Quelltext (*.PSQ)|*.PSQ|Makro (*.MAK)|*.MAK");
    wahl.speichern = true;
    wahl.ordner = startordner();
    const QString titel = PageControl1->tabText(PageControl1->currentIndex());
    // The extension is left off the proposal, so that the type chosen in the dialog can supply it:
    // "Haus.PSQ" is proposed as "Haus".
    if (!titel.isEmpty() && titel != QLatin1String(neuerquelltext))
        wahl.dateiname = QFileInfo(titel).completeBaseName();
    const Dateiwahlergebnis e = dateiwaehlen(this, wahl);
    if (!e.gewaehlt || e.dateiname.isEmpty())
        return false;
    // A typed extension of either kind decides what is written; otherwise
    // the chosen type does, and its extension is added to a bare name.
    QString datei = e.dateiname;
    // "Haus.mak" is written as a macro even with the source type chosen, and "Haus" with the
    // second type becomes "Haus.MAK". A foreign ending such as "Haus.txt" is kept, and the chosen
    // type decides the content.
    const QString getippt = QFileInfo(datei).suffix();
    bool makro = e.filterindex == 2;
    if (getippt.compare(QLatin1String("mak"), Qt::CaseInsensitive) == 0)
        makro = true;
    else if (getippt.compare(QLatin1String("psq"), Qt::CaseInsensitive) == 0)
        makro = false;
    else if (getippt.isEmpty())
        datei += makro ? QStringLiteral(".MAK") : QStringLiteral(".PSQ");
    QString fehler;
    const bool ok = makro ? makrodateischreiben(datei, q->toPlainText(), fehler)
                          : quelltextschreiben(datei, q->toPlainText(), fehler);
    if (!ok) {
        meldungzeigen(fehler, Meldungsart::Fehler, KnopfOk);
        return false;
    }
    // The macro folder is the folder of the file just saved.
    const QString ordner = mitschraegstrich(QFileInfo(datei).absolutePath());
    makroverzeichnis.makropfad = ordner;
    // Only a saved source becomes the tab's file. After writing a .MAK the title, the properties
    // and the modified mark stay, since the source text itself has not been stored as such.
    if (!makro) {
        PageControl1->setTabText(PageControl1->currentIndex(), QFileInfo(datei).fileName());
        q->setProperty(eigenschaftdatei, datei);
        q->setProperty(eigenschaftordner, ordner);
        q->document()->setModified(false);
    }
    return true;
}

// Returns true when the current source is gone, false when there was none or it stays open.
bool TMakroeditor::spbcloseClick()
{
    QPlainTextEdit *q = Quelltext();
    if (!q)
        return false;
    if (q->document()->isModified()) {
        const Knopf antwort = meldungzeigen(
            QStringLiteral("Der Quelltext \"") + PageControl1->tabText(PageControl1->currentIndex()) +
                QStringLiteral("\" wurde geändert. Sollen die Änderungen gespeichert werden?"),
            Meldungsart::Frage, KnopfJa | KnopfNein | KnopfAbbrechen);
        // The source stays on "Abbrechen", and also on "Ja" when the saving does not succeed;
        // "Nein" closes it and drops the changes.
        if (antwort == KnopfAbbrechen || (antwort == KnopfJa && !spbSaveClick()))
            return false;
    }
    // removeTab only takes the page out of the tab widget, so the editor has to be deleted
    // separately. deleteLater puts that off until control is back in the event loop, when no
    // handler still running uses it.
    PageControl1->removeTab(PageControl1->currentIndex());
    q->deleteLater();
    knoepfeaktualisieren();
    return true;
}

// Writes copies beside the sources and leaves their own files and modified marks alone. The number
// is the tab's place counted from 1, so the second tab goes to Source_2_autosave.psq and a later
// run overwrites that file.
void TMakroeditor::autosave()
{
    if (!CheckBox3->isChecked())
        return;
    const QString ordner = startordner();
    for (int i = 0; i < PageControl1->count(); ++i) {
        auto *q = qobject_cast<QPlainTextEdit *>(PageControl1->widget(i));
        // An empty text still counts as one block, so this passes over empty sources and those of
        // a single line.
        if (!q || q->blockCount() <= 1)
            continue;
        QString fehler;
        const QString datei = ordner + QStringLiteral("Source_%1_autosave.psq").arg(i + 1);
        // A copy that cannot be written brings a warning, and the loop goes on with the remaining
        // sources.
        if (!quelltextschreiben(datei, q->toPlainText(), fehler))
            meldungzeigen(fehler, Meldungsart::Warnung, KnopfOk);
    }
}

// Runs the current source from its text in the editor, saved or not. The automatic copies are
// written first, so they exist before the macro starts to act; the debug switch must be set before
// the run that reads it.
void TMakroeditor::Button1Click()
{
    QPlainTextEdit *q = Quelltext();
    if (!q)
        return;
    autosave();
    makrolauf.debugmodus = CheckBox1->isChecked() ? 1 : 0;
    makroausfuehren(q->toPlainText());
    // An error selects the line of its token.
    if (makrolauf.fehlerzeile > 0 && Quelltext() == q) {
        const QTextBlock zeile = q->document()->findBlockByNumber(makrolauf.fehlerzeile - 1);
        if (zeile.isValid()) {
            QTextCursor c(zeile);
            c.select(QTextCursor::LineUnderCursor);
            q->setTextCursor(c);
        }
    }
    // Done even with the panel closed, so that it holds the last run's state when opened.
    debuganzeigen();
}

// Replaces the contents of all debug lists with the state left in makrolauf. Every list is cleared
// first, so nothing of an earlier run remains beside the new entries.
void TMakroeditor::debuganzeigen()
{
    const TMakrolauf &l = makrolauf;
    Stack->clear();
    for (const QString &w : l.stapel)
        Stack->addItem(w);
    Variablen->clear();
    for (int32_t i = 0; i < l.variablenanzahl(); ++i) {
        auto *zeile = new QListWidgetItem(l.variablennamen[size_t(i)] + QStringLiteral(" = ") +
                                          l.variablenwerte[size_t(i)].text());
        // The bare name is kept beside the text "name = value", so that Button9Click can compare
        // names without taking the text apart.
        zeile->setData(Qt::UserRole, l.variablennamen[size_t(i)]);
        Variablen->addItem(zeile);
    }
    // The token list is long for a big macro: it is filled only when it is seen.
    Programm->clear();
    if (CheckBox1->isChecked()) {
        QStringList tokens;
        tokens.reserve(qsizetype(l.programm.size()));
        for (const Makrotoken &t : l.programm)
            tokens << t.text;
        Programm->addItems(tokens);
    }
    Subprocs->clear();
    Subprocs->addItems(l.Subprocs);
    zaehleranzeigen();
}

void TMakroeditor::zaehleranzeigen()
{
    const TMakrolauf &l = makrolauf;
    // Seconds with at most two decimals.
    Label10->setText(makrozahltext(double(runden(l.laufzeit * 100.0)) / 100.0) + QStringLiteral(" s"));
    // The order here must match the positions in l.bilanz: Label14 with the /var count stands at
    // index 2 and Label12 with the DEF count at 3, although the label numbers suggest otherwise.
    QLabel *bilanz[6] = {Label9, Label11, Label14, Label12, Label18, Label19};
    for (int i = 0; i < 6; ++i)
        bilanz[i]->setText(makroganztext(l.bilanz[i]));
    // Sets use against table size: 3 elements in a table of 50 read "3 von 50".
    const auto genutzt = [](Dialogelement art) {
        return makroganztext(elementegenutzt(art)) + QStringLiteral(" von ") +
               makroganztext(elementtabellengroesse(art));
    };
    Label22->setText(genutzt(Dialogelement::label));
    Label24->setText(genutzt(Dialogelement::radiobutton));
    Label28->setText(genutzt(Dialogelement::checkbox));
    Label31->setText(genutzt(Dialogelement::edit));
}

// Compares whole names with letter case ignored, so "breite" finds "BREITE" but not "BREITE2".
// Without a match the row chosen before stays and is scrolled into view.
void TMakroeditor::Button9Click()
{
    const QString name = Edit2->text().toUpper();
    // Every match takes the focus: the last one keeps it.
    for (int i = 0; i < Variablen->count(); ++i)
        if (Variablen->item(i)->data(Qt::UserRole).toString().toUpper() == name)
            Variablen->setCurrentRow(i);
    if (QListWidgetItem *zeile = Variablen->currentItem())
        Variablen->scrollToItem(zeile);
}

void TMakroeditor::Button12Click()
{
    Button13->show();
    Button14->show();
    // Has to be read before show(), which ends the hidden state.
    const bool neu = Memo4->isHidden();
    Memo4->show();
    if (neu) {
        const int gesamt = Splitter1->width();
        // Sizes are set only on opening, so a further click renews the text and keeps a width the
        // user has dragged. A total of 1000 is split into 815 and 185; the lower bound of 100
        // keeps the first size positive in a narrow window.
        Splitter1->setSizes({std::max(gesamt - 185, 100), 185});
    }
    // A plain copy without the colouring; the caret after the first character.
    Memo4->setPlainText(Quelltext() ? Quelltext()->toPlainText() : QString());
    QTextCursor c = Memo4->textCursor();
    // characterCount() includes the closing paragraph mark, so an empty text counts 1 and the
    // caret goes to min(1, 0) = 0, its only valid position.
    c.setPosition(std::min(1, Memo4->document()->characterCount() - 1));
    Memo4->setTextCursor(c);
}

// Only hides the second window; its text stays until Button12Click replaces it.
void TMakroeditor::Button13Click()
{
    Button13->hide();
    Button14->hide();
    Memo4->hide();
}

// Uses the same search word as the search in the source, but keeps a caret of its own in the
// second window.
void TMakroeditor::Button14Click()
{
    textsuchen(Memo4);
}

void TMakroeditor::Button2Click()
{
    QListWidgetItem *eintrag = Memo1->currentItem();
    // Without a chosen command the editor's own topic.
    hilfethemazeigen(eintrag ? befehlshilfethema(eintrag->text()) : 19999);
}

// A match is selected, so the next call continues behind it and finds the one after. There is no
// wrap to the top: after the last match the result is false and the caret stays. False also for a
// null field or an empty search word.
bool TMakroeditor::textsuchen(QPlainTextEdit *feld)
{
    if (!feld || Edit1->text().isEmpty())
        return false;
    // From the end of the selection on, letter case ignored.
    const QTextCursor gefunden = feld->document()->find(Edit1->text(), feld->textCursor());
    if (gefunden.isNull())
        return false;
    feld->setFocus();
    feld->setTextCursor(gefunden);
    feld->ensureCursorVisible();
    return true;
}

void TMakroeditor::Button4Click()
{
    if (textsuchen(Quelltext()))
        statuszeile();
}

// Translates the files listed in the batch panel, one path per line. The label with the current
// name is visible only while the batch runs.
void TMakroeditor::Button8Click()
{
    Label30->clear();
    Label30->show();
    stapeluebersetzen(Memo2->toPlainText().split(QLatin1Char('\n')), [this](const QString &name) {
        Label30->setText(name);
        // The batch occupies the event loop, so without this the label would not be repainted
        // before the end.
        QCoreApplication::processEvents();
    });
    Label30->clear();
    Label30->hide();
}

// Only watches: the event is passed on in every case, so the label still handles it as usual.
bool TMakroeditor::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == Label4 && ereignis->type() == QEvent::MouseButtonPress) {
        auto *maus = static_cast<QMouseEvent *>(ereignis);
        // button() is the one just pressed and buttons() all that are held, so both tests together
        // demand the left button alone. The modifiers are compared as a whole, so Ctrl with Shift
        // does not count.
        if (maus->button() == Qt::LeftButton && maus->buttons() == Qt::LeftButton &&
            maus->modifiers() == Qt::ControlModifier)
            Panel6->setVisible(!Panel6->isVisible());
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Reads the autosave switch again at each showing, the counterpart to closeEvent, which stores it.
// The box's present state is the default, so a missing entry or a missing settings file changes
// nothing.
void TMakroeditor::showEvent(QShowEvent *ereignis)
{
    const QString ini = inipfadermitteln();
    if (!ini.isEmpty())
        CheckBox3->setChecked(IniDatei(ini).schalterlesen(QStringLiteral("Quelltexte"), QStringLiteral("Autosave"),
                                                          CheckBox3->isChecked()));
    // The panel is brought into line with its switch, which may have changed nothing since the
    // constructor hid the panel.
    Panel4->setVisible(CheckBox1->isChecked());
    knoepfeaktualisieren();
    QWidget::showEvent(ereignis);
}

// Stores the autosave switch and ends a running macro. This code does not have the window deleted
// on closing, so it is only hidden and the open sources are there again at the next showing.
void TMakroeditor::closeEvent(QCloseEvent *ereignis)
{
    const QString ini = inipfadermitteln();
    if (!ini.isEmpty()) {
        IniDatei datei(ini);
        datei.schalterschreiben(QStringLiteral("Quelltexte"), QStringLiteral("Autosave"), CheckBox3->isChecked());
        // The entry is set in the IniDatei object first; this call writes it out.
        datei.speichern();
    }
    // A macro that waits (in a dialog or for a click) ends with its editor.
    if (makroaktiv())
        makroabbrechen();
    QWidget::closeEvent(ereignis);
}

namespace {
// Guarded, because the parent window deletes the editor along with itself; the pointer is then
// null and the next request makes a new one.
QPointer<TMakroeditor> editorinstanz;
}

// Asked for with another parent, it makes a new editor and remembers that one; the earlier editor
// is not deleted here but remains with its own parent.
TMakroeditor &makroeditor(QWidget *fenster)
{
    if (!editorinstanz || editorinstanz->parentWidget() != fenster)
        editorinstanz = new TMakroeditor(fenster);
    return *editorinstanz;
}

// Never creates an editor, so it suits callers that only want to reach one already there; null
// when none exists or it belongs to another window.
TMakroeditor *vorhandenermakroeditor(QWidget *fenster)
{
    return editorinstanz && editorinstanz->parentWidget() == fenster ? editorinstanz.data() : nullptr;
}
