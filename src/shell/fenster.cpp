#include "shell/fenster.h"

#include <QShowEvent>

#include "kernel/global.h"
#include "kernel/oberflaeche.h"
#include "kernel/objektspeicher.h"
#include "kernel/systemtexte.h"

TFenster *Fenster = nullptr;

// The main window's answers to what the logic units ask of it.
class Fensteroberflaeche : public Oberflaeche
{
public:
    explicit Fensteroberflaeche(TFenster *fenster) : fenster_(fenster) {}
    void hauptfensterschliessen() override { fenster_->close(); }

private:
    TFenster *fenster_;
};

TFenster::TFenster(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Fenster"));
    Fenster = this;
    FormCreate();
}

TFenster::~TFenster()
{
    oberflaecheinstallieren(nullptr);
    delete oberflaeche_;
    if (Fenster == this)
        Fenster = nullptr;
}

void TFenster::FormCreate()
{
    Zeichenflaeche = new QWidget(this);
    Zeichenflaeche->setObjectName(QStringLiteral("Zeichenflaeche"));
    Zeichenflaeche->setAutoFillBackground(true);
    QPalette farben = Zeichenflaeche->palette();
    farben.setColor(QPalette::Window, Qt::white);
    Zeichenflaeche->setPalette(farben);
    setCentralWidget(Zeichenflaeche);
    resize(1024, 768);

    oberflaeche_ = new Fensteroberflaeche(this);
    oberflaecheinstallieren(oberflaeche_);

    // Start-up state of the kernel values, then the main window's own initialisation.
    hauptfensterstartwerte();
    fensterzustandinitialisieren();
    setWindowTitle(systemtexte.fenstertitelneu);
}

void TFenster::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (ersteanzeige_) {
        ersteanzeige_ = false;
        // A new, empty drawing starts with the caption for a drawing without a name.
        setWindowTitle(systemtexte.fenstertitelneu);
    }
}

void fensterzustandinitialisieren()
{
    systemkerninitialisieren();
    // Drawing defaults missing from the settings fall back to 1:100, A4 landscape, metres.
    zeichnungsvorgabenpruefen();
    global.zoomfaktor = 1.0;
    global.aktivefolie = 1;
}
