#include "shell/fenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <exception>

#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/registrierung.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/drucker.h"
#include "platform/meldung.h"
#include "shell/druckformat.h"
#include "styles/linienstile.h"

TFenster *Fenster = nullptr;

namespace {

// One guarded stage of the start-up: an exception ends the stage with its
// message box and the next stage runs.
template <typename F>
void startstufe(const char *meldung, F &&stufe)
{
    try {
        stufe();
    } catch (const std::exception &) {
        meldungzeigen(QString::fromUtf8(meldung), Meldungsart::Fehler);
    }
}

} // namespace

// The main window's side of the notification paths (kernel/speicher/meldewege.h).
class Fensteroberflaeche : public Befehlszustand,
                           public Zeichnungsanzeige,
                           public Druckerwahl,
                           public Plandateidienste
{
public:
    explicit Fensteroberflaeche(TFenster *fenster) : fenster_(fenster) {}
    void hauptfensterschliessen() override { fenster_->close(); }
    void figurzeichnen() override { fenster_->Zeichenflaeche->update(); }
    void druckformatabgleichen() override { ::druckformatabgleichen(); }
    QString druckername() override { return aktuellerdruckername(); }
    bool druckerwaehlen(const QString &name) override { return druckernachnamewaehlen(name); }
    // The emergency copy goes through the plan writer, next to the current
    // drawing's file.
    void notsicherungschreiben(const QString &dateiname) override { plannotsicherungschreiben(dateiname); }
    QString plandateinamelesen() override { return plandatei.speicherdateiname; }

private:
    TFenster *fenster_;
};

TZeichenflaeche::TZeichenflaeche(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Zeichenflaeche"));
}

void TZeichenflaeche::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    // The start-up has reached the first full redraw: the settings may be saved.
    einstellungsdatei.einstellungenbereit = 1;
}

TFenster::TFenster(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Fenster"));
    Fenster = this;
    FormCreate();
}

TFenster::~TFenster()
{
    meldewegezuruecksetzen();
    delete oberflaeche_;
    if (Fenster == this)
        Fenster = nullptr;
}

void TFenster::FormCreate()
{
    Zeichenflaeche = new TZeichenflaeche(this);
    setCentralWidget(Zeichenflaeche);
    resize(1024, 768);

    oberflaeche_ = new Fensteroberflaeche(this);
    meldewege().befehle = oberflaeche_;
    meldewege().zeichnung = oberflaeche_;
    meldewege().drucker = oberflaeche_;
    meldewege().plandatei = oberflaeche_;
    einstellungsdatei.einstellungenbereit = 0;

    // Start-up state of the kernel values, then the stages.
    hauptfensterstartwerte();
    startstufe("Startfehler 3", [] {
        global.programmpfad = QCoreApplication::applicationDirPath();
        dateiordnerstartwerte();
        schraffurkennzahlermitteln();
    });
    startstufe("Startfehler 9", [] {
        if (!werkzeugvorgabenladen())
            throw std::runtime_error("Einstellungen unvollständig gelesen");
    });
    startstufe("Startfehler 10", [] { fensterzustandinitialisieren(); });
    setWindowTitle(systemtexte.fenstertitelneu);
}

void TFenster::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!ersteanzeige_)
        return;
    ersteanzeige_ = false;
    // A new, empty drawing starts with the caption for a drawing without a name.
    setWindowTitle(systemtexte.fenstertitelneu);
    // The stored placement, fitted to the primary screen above the task bar.
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        const QRect ganz = bildschirm->geometry();
        const int taskleiste = ganz.height() - bildschirm->availableGeometry().height();
        const TFensterplatzierung p = hauptfensterplatzierunglesen(ganz.width(), ganz.height(), taskleiste);
        setGeometry(p.links, p.oben, p.breite, p.hoehe);
        setWindowState(p.maximal ? Qt::WindowMaximized : Qt::WindowNoState);
    }
}

void TFenster::closeEvent(QCloseEvent *event)
{
    try {
        Aufraeumen();
    } catch (const std::exception &) {
    }
    FormClose();
    event->accept();
}

void TFenster::Aufraeumen()
{
    einstellungenbeendenspeichern();
}

void TFenster::FormClose()
{
    // The layer and view managers are written once their windows exist.
    const QRect normal = normalGeometry();
    TFensterplatzierung hauptfenster;
    hauptfenster.links = normal.x();
    hauptfenster.oben = normal.y();
    hauptfenster.breite = normal.width();
    hauptfenster.hoehe = normal.height();
    hauptfenster.maximal = isMaximized();
    fensterplatzierungenschreiben(nullptr, nullptr, hauptfenster);
}

void fensterzustandinitialisieren()
{
    startstufe("Initialisierungsfehler 1", [] { fensterbuttonsladen(); });
    systemkerninitialisieren();
    startstufe("Initialisierungsfehler 3", [] { linienmusterinitialisieren(); });
    // Drawing defaults missing from the settings fall back to 1:100, A4 landscape, metres.
    zeichnungsvorgabenpruefen();
    druckformatabgleichen();
    startstufe("Initialisierungsfehler 4", [] {
        auto &z = zeichenhilfeneinstellungen;
        grauwerteladen(z.inaktivunterebenengrau, global.inaktivgrau, z.inaktivunterebenengraudrucken,
                       z.inaktivgraudrucken);
    });
    global.zoomfaktor = 1.0;
    global.aktivefolie = 1;
}
