/*
 * Builds and runs the info dialog and supplies a table of file dialogs that can be opened by
 * component name. The dialog shows version and build, opens web links, and backs up, restores or
 * resets the user's settings file. Restore and reset both ask first through neustartpfad(), then
 * change the file on disk, and only after success end in neustarten(), which blocks the exit save
 * before the program restarts. The backup lies beside the settings file, and
 * konfigurationssicherungspfad() gives its path wherever it is written, read or looked for.
 */
#include "files/info.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/dateiwahl.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/webadresse.h"
#include "platform/dateiersetzen.h"

Tinfo *info = nullptr;

namespace {

// The addresses of the links.
const QString startseite = QStringLiteral("https://zeravin.example/");
const QString importkitseite = QStringLiteral("https://zeravin.example/cad-import/");

const QString keinupdateserver = QStringLiteral("Für Zeravin gibt es keinen Update-Server.");

const QString neustartfrage =
    QStringLiteral("Nach der Wiederherstellung der Grundeinstellung wird das Programm neu gestartet.");

// The question before a restore or reset: the settings path when the user
// agrees and there is one, else empty.
QString neustartpfad()
{
    // Cancelling and a missing settings path both give an empty result, so the callers need a
    // single check to stop without a message.
    if (meldungzeigen(neustartfrage, Meldungsart::Frage, KnopfOk | KnopfAbbrechen) != KnopfOk)
        return {};
    return inipfadermitteln();
}

// The restart after a restore or reset: the exit must not write the running
// program's settings over the new state of the file.
void neustarten()
{
    einstellungsdatei.einstellungenbereit = 0;
    meldewege().fenster->neustarten();
}

// A backup that can be restored: readable, not empty, and settings text that
// begins with a section.
bool sicherunglesbar(const QString &pfad, QByteArray &inhalt)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    inhalt = datei.readAll();
    // readAll() returns what it got even after a read error, so the error state is checked
    // separately. Settings text holds no zero bytes; one of them marks the content as something
    // else.
    if (datei.error() != QFileDevice::NoError || inhalt.contains('\0'))
        return false;
    // Blank lines before the first section are accepted, while an empty file or one that starts
    // with other text is refused.
    return inhalt.trimmed().startsWith('[');
}

// Replaces a file as a whole. QSaveFile collects the data in a temporary file, so a failed open or
// a short write returns false and leaves the previous content of the target in place.
bool dateischreiben(const QString &pfad, const QByteArray &inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(inhalt) != inhalt.size())
        return false;
    return dateiabschliessen(datei);
}

} // namespace

QString konfigurationssicherungspfad(const QString &einstellungspfad)
{
    // Cuts the last four characters, so the path must end in a dot and three letters:
    // "zeravin.ini" becomes "zeravin.DAT".
    return einstellungspfad.left(einstellungspfad.size() - 4) + QStringLiteral(".DAT");
}

// --- Shared file dialogs ---

const std::vector<Dateidialogvorgabe> &dateidialoge()
{
    using D = Dateidialogvorgabe;
    // Each row holds component name, kind, title, filter and default extension. The filter
    // alternates description and pattern, separated by "|", with several patterns joined by ";".
    // The table is built on the first call and never changes, so pointers to its rows stay valid.
    static const std::vector<Dateidialogvorgabe> tabelle = {
        {"OpenPLADialog1", D::Oeffnen, "",
         "Zeravin Zeichnungen (*.ZEZ)|*.zez;*.zei|PLA-Dateien (*.PLA)|*.pla|VVG-Dateien  (*.VVG)|*.vvg|"
         "DVG-Dateien  (*.DVG)|*.dvg|Backup-Dateien (*.BAK)|*.bak|Alle geeigneten Dateien|"
         "*.zez;*.zei;*.pla;*.vvg;*.dvg;*.bak;",
         ""},
        {"OpenDialog2", D::Oeffnen, "Symbol laden",
         "Zeravin Symbole (*.ZES)|*.zes|Andere Symbole (*.SYM;*.SY1;*.SY2;*.DET)|*.sym;*.sy2;*.det;*.sy1;*.zek",
         "zes"},
        {"SaveDialog2", D::Speichern, "Symbol speichern", "Zeravin Symbol (*.ZES)|*.zes", "zes"},
        {"SaveDialog4", D::Speichern, "Zeichnung exportieren",
         "Autocad (*.DXF)|*.DXF|Windows-Metafile (*.WMF)|*.WMF|MBA-Dateien (*.mba)|*.MBA|Zeichnung (*.zez)|*.ZEZ",
         ""},
        {"SaveDialog3", D::Speichern, "Als Bild oder fürs Web speichern",
         "Truecolor-Bitmaps (*.bmp)|*.bmp|256-Farben-Bitmaps (*.bmp)|*.bmp|Monochrome-Bitmaps (*.bmp)|*.bmp|"
         "JPEG-Dateien (*.jpg)|*.jpg|PCX-Dateien (*.pcx)|*.pcx|PNG-Dateien (*.png)|*.png|TIFF-Dateien (*.tif)|*.tif",
         ""},
        {"OpenPictureDialog1", D::Bildoeffnen, "DXF/DWG importieren", "CAD-Dateien (*.DXF,*.DWG)|*.DWG;*.DXF", ""},
        {"OpenPictureDialog2", D::Bildoeffnen, "HPGL-Plotdateien importieren", "", ""},
        {"OpenDialog3", D::Bildoeffnen, "Grafik importieren", "", ""},
        {"OpenDialog1", D::Oeffnen, "Makro einbinden", "Makros (*.mak)|*.mak", "mak"},
        {"OpenDialog6", D::Oeffnen, "Verzeichnis für Symbolkatalog wählen", "", ""},
        {"OpenDialog7", D::Oeffnen, "Verzeichnis für Texturkatalog wählen", "", ""},
        {"savepalette", D::Speichern, "Farbpalette speichern", "", ""},
        {"openpalette", D::Oeffnen, "Farbpalette laden", "", ""},
    };
    return tabelle;
}

// Finds a row by component name in any letter case; null when the table has no such name.
const Dateidialogvorgabe *dateidialog(const QString &name)
{
    for (const Dateidialogvorgabe &vorgabe : dateidialoge())
        if (name.compare(QLatin1String(vorgabe.name), Qt::CaseInsensitive) == 0)
            return &vorgabe;
    return nullptr;
}

// Opens the dialog described by a table row and returns the chosen file name. An unknown component
// and a cancelled dialog both give an empty string.
QString gemeinsamendateidialogzeigen(QWidget *eltern, const QString &komponente, const QString &start)
{
    const Dateidialogvorgabe *vorgabe = dateidialog(komponente);
    if (!vorgabe)
        return {};
    Dateiwahl wahl;
    wahl.titel = QString::fromUtf8(vorgabe->titel);
    wahl.filter = QString::fromUtf8(vorgabe->filter);
    wahl.ordner = start;
    // Oeffnen and Bildoeffnen both run as an open dialog; only Speichern asks for a name to save
    // under.
    wahl.speichern = vorgabe->art == Dateidialogvorgabe::Speichern;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(eltern, wahl);
    if (!ergebnis.gewaehlt)
        return {};
    QString name = ergebnis.dateiname;
    const QString erweiterung = QString::fromUtf8(vorgabe->standarderweiterung);
    // Adds the default extension only to a name for saving that has none: with SaveDialog2 "tisch"
    // becomes "tisch.zes", while "tisch.sym" stays. A row without a default extension, such as
    // SaveDialog4, leaves the name as the dialog returned it.
    if (wahl.speichern && !erweiterung.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + erweiterung;
    return name;
}

// --- The form ---

Tinfo::Tinfo(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);
    auto benennen = [](QWidget *w, const char *name) { w->setObjectName(QLatin1String(name)); };
    // Turns a label into a link. The address is stored as a property of the label itself, where
    // eventFilter() finds it for both the status line and the click, so a further link needs no
    // code there.
    auto link = [this](QLabel *label, const QString &adresse) {
        label->setCursor(Qt::PointingHandCursor);
        label->setProperty("adresse", adresse);
        label->installEventFilter(this);
        linkadressen_ << adresse;
    };

    Label1 = new QLabel(QStringLiteral("Zeravin"), this);
    benennen(Label1, "Label1");
    QFont gross = Label1->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    Label1->setFont(gross);
    Versionlabel = new QLabel(this);
    benennen(Versionlabel, "Versionlabel");
    Buildlabel = new QLabel(this);
    benennen(Buildlabel, "Buildlabel");
    RichEdit1 = new QTextBrowser(this);
    benennen(RichEdit1, "RichEdit1");
    RichEdit1->setMinimumSize(401, 145);
    RichEdit1->setPlainText(QStringLiteral("Zeravin – 2D-Konstruktionsprogramm für Baupläne."));
    Linklabel1 = new QLabel(QStringLiteral("<u>zeravin.example</u>"), this);
    benennen(Linklabel1, "Linklabel1");
    link(Linklabel1, startseite);
    // The update search has no server to ask: a click says so.
    Updatelabel = new QLabel(this);
    benennen(Updatelabel, "Updatelabel");
    Updatelabel->setCursor(Qt::PointingHandCursor);
    // This label gets the filter but no address, so eventFilter() recognises it by its pointer.
    Updatelabel->installEventFilter(this);
    Kitlabel = new QLabel(QStringLiteral("DXF-Export mit dxflib"), this);
    benennen(Kitlabel, "Kitlabel");
    link(Kitlabel, importkitseite);
    CheckBox1 = new QCheckBox(
        QStringLiteral("Beim Start automatisch nach neuen Versionen suchen (erfordert Internetzugang)"), this);
    benennen(CheckBox1, "CheckBox1");
    Button3 = new QPushButton(QStringLiteral(" Konfiguration sichern"), this);
    benennen(Button3, "Button3");
    Button4 = new QPushButton(QStringLiteral("Konfiguration wiederherstellen"), this);
    benennen(Button4, "Button4");
    // Stays off until FormShow() finds a backup or Button3Click() has written one.
    Button4->setEnabled(false);
    Button5 = new QPushButton(QStringLiteral("Grundeinstellung "), this);
    benennen(Button5, "Button5");
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    benennen(Button1, "Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Hilfe"), this);
    benennen(Button2, "Button2");
    Panel1 = new QLabel(QStringLiteral(" "), this);
    benennen(Panel1, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setFixedHeight(20);

    StringGrid1 = new QTableWidget(21, 3, this);
    benennen(StringGrid1, "StringGrid1");
    StringGrid1->hide();

    auto *kopf = new QVBoxLayout;
    kopf->addWidget(Label1);
    kopf->addWidget(Versionlabel);
    kopf->addWidget(Buildlabel);
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addStretch();
    auto *oben = new QHBoxLayout;
    oben->addLayout(kopf, 1);
    oben->addLayout(knoepfe);
    auto *konfiguration = new QHBoxLayout;
    konfiguration->addWidget(Button3);
    konfiguration->addWidget(Button4);
    konfiguration->addWidget(Button5);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(RichEdit1);
    spalte->addWidget(Linklabel1);
    spalte->addWidget(Updatelabel);
    spalte->addWidget(Kitlabel);
    spalte->addWidget(CheckBox1);
    spalte->addLayout(konfiguration);
    spalte->addWidget(Panel1);
    // Ties the window to the size the layout asks for; the user cannot resize it.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    // Over the buttons and the plain labels the status line shows a blank.
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, Button2, Label1, Versionlabel, Buildlabel})
        w->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, &Tinfo::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [] { hilfethemazeigen(10904); });
    connect(Button3, &QPushButton::clicked, this, &Tinfo::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tinfo::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tinfo::Button5Click);
    // finished is emitted for OK, Escape and the window's close button alike, so the flag is set
    // whichever way the dialog is closed.
    connect(this, &QDialog::finished, this, [] { global.mausstopp = 1; });
}

Tinfo::~Tinfo()
{
    // Clears the global pointer only if it refers to this instance; another dialog stored there
    // stays reachable.
    if (info == this)
        info = nullptr;
}

void Tinfo::showEvent(QShowEvent *ereignis)
{
    // Runs before the base class so that the texts and button states are set by the time the
    // dialog appears. It is repeated at each show, which picks up a backup added or deleted in the
    // meantime.
    FormShow();
    QDialog::showEvent(ereignis);
}

bool Tinfo::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // An object without the property gives an empty string, which separates plain widgets from
    // links.
    const QString adresse = objekt->property("adresse").toString();
    // Leaving a widget changes nothing: the text stays until the pointer enters another watched
    // widget, which is why the plain ones write a blank.
    if (ereignis->type() == QEvent::Enter)
        Panel1->setText(adresse.isEmpty() ? QStringLiteral(" ") : QLatin1Char(' ') + adresse);
    else if (ereignis->type() == QEvent::MouseButtonRelease && objekt == Updatelabel)
        UpdatelabelClick();
    else if (ereignis->type() == QEvent::MouseButtonRelease && !adresse.isEmpty())
        webadresseoeffnen(adresse);
    // The event is passed on even after a click was handled, so the watched buttons keep working
    // normally.
    return QDialog::eventFilter(objekt, ereignis);
}

void Tinfo::FormShow()
{
    Versionlabel->setText(QStringLiteral("Version ") + QStringLiteral(ZERAVIN_VERSION));
    Buildlabel->setText(QStringLiteral("Build ") + QString::number(eigeneversion));
    const QString pfad = inipfadermitteln();
    // Without a settings path the button keeps the state it had.
    if (!pfad.isEmpty())
        Button4->setEnabled(QFileInfo::exists(konfigurationssicherungspfad(pfad)));
    // No search at start-up either: the box is off and cannot be ticked.
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    CheckBox1->setToolTip(keinupdateserver);
    Updatelabel->setText(QStringLiteral("<u>Nach verfügbaren Updates und Upgrades suchen</u>"));
    Kitlabel->show();
}

void Tinfo::Button1Click()
{
    accept();
}

// Called from eventFilter(), because a QLabel has no clicked signal.
void Tinfo::UpdatelabelClick()
{
    meldungzeigen(keinupdateserver + QStringLiteral(" Das Programm kann deshalb nicht nach neuen Versionen suchen; "
                                                   "installiert ist Version ") +
                      QStringLiteral(ZERAVIN_VERSION) + QLatin1Char('.'),
                  Meldungsart::Information);
}

// Copies the settings file as it is on disk; changes the running program has not yet written are
// not part of the backup.
void Tinfo::Button3Click()
{
    const QString pfad = inipfadermitteln();
    if (pfad.isEmpty())
        return;
    QFile einstellungen(pfad);
    const bool gelesen = einstellungen.open(QIODevice::ReadOnly);
    const QByteArray inhalt = gelesen ? einstellungen.readAll() : QByteArray();
    // A settings file that does not exist cannot be opened and so counts as a failed backup. If
    // reading fails, the condition stops before dateischreiben(), and an older backup is not
    // overwritten with partial data.
    if (!gelesen || einstellungen.error() != QFileDevice::NoError ||
        !dateischreiben(konfigurationssicherungspfad(pfad), inhalt)) {
        meldungzeigen(QStringLiteral("Sicherung der Konfiguration gescheitert."), Meldungsart::Warnung);
        return;
    }
    // Makes the new backup available at once, without waiting for the next FormShow().
    Button4->setEnabled(true);
    meldungzeigen(QStringLiteral("Konfiguration erfolgreiche gesichert."), Meldungsart::Information);
}

void Tinfo::Button4Click()
{
    const QString pfad = neustartpfad();
    if (pfad.isEmpty())
        return;
    const QString sicherung = konfigurationssicherungspfad(pfad);
    // The button state dates from the last show or backup, and the file may have gone since then.
    // The button is switched off to match.
    if (!QFileInfo::exists(sicherung)) {
        Button4->setEnabled(false);
        meldungzeigen(QStringLiteral("Es gibt keine Sicherung der Konfiguration."), Meldungsart::Warnung);
        return;
    }
    // A backup that cannot be read or is no settings file, or a failed write,
    // leaves the settings as they are, and the program goes on.
    QByteArray inhalt;
    // The whole backup is read and checked before the settings file is touched.
    if (!sicherunglesbar(sicherung, inhalt)) {
        meldungzeigen(QStringLiteral("Die Sicherung der Konfiguration ist beschädigt und wurde nicht "
                                     "wiederhergestellt."),
                      Meldungsart::Warnung);
        return;
    }
    if (!dateischreiben(pfad, inhalt)) {
        meldungzeigen(QStringLiteral("Wiederherstellung der Konfiguration gescheitert."), Meldungsart::Warnung);
        return;
    }
    Button4->setEnabled(true);
    // Reached only after the settings were replaced; the running program still holds the old
    // values, and the restart loads the restored ones.
    neustarten();
}

// Resets by deleting the settings file, so that the next start finds no stored values and takes
// the defaults. The backup is left alone and can still be restored afterwards.
void Tinfo::Button5Click()
{
    const QString pfad = neustartpfad();
    if (pfad.isEmpty())
        return;
    // QFile::remove() also fails for a file that is not there, so existence is tested first: a
    // missing file is already the wanted state and leads straight to the restart.
    if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) {
        meldungzeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gelöscht werden."), Meldungsart::Warnung);
        return;
    }
    neustarten();
}

