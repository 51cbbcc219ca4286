// The printing room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start, an on-demand form and the
// registry's printer slot, which it sets when the window connects the registry
// (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "kernel/speicher/meldewege.h"
#include "platform/drucker.h"
#include "shell/druck/ansichtendruck.h"
#include "shell/druck/druckeinstellungen.h"
#include "render/druckformat.h"
#include "shell/druck/optionsbefehle.h"
#include "shell/druck/pdfexport.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"

namespace {

const Menuebefehle menuebefehle = {
    {"AlsPDFspeichern1", &AlsPDFspeichern1Click},
    {"DruckerInstallation1", &DruckerInstallation1Click},
    {"Drucken1", &Drucken1Click},
    {"AngepasstDrucken1", &AngepasstDrucken1Click},
    {"Ansichtendrucken1", &Ansichtendrucken1Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TAnsichtendrucken", &startformerzeugen<TAnsichtendrucken>},
    {"Tpdfexport", []() -> QWidget * { return pdfexport ? pdfexport : pdfexport = new Tpdfexport(raumfenster().hauptfenster()); }},
};

// Its on-demand form (shell/fenster/formen.h, shown by raumfenster().formzeigen).
const Bedarfsformanmeldung bedarfsform("druckeinstellungen", &bedarfsformerzeugen<TDruckeinstellungen>);

// The registry's printer: the platform's current printer, and the match of
// the sheet to it. It holds nothing of its own.
class Druckerseite : public Druckerwahl
{
public:
    QString druckername() override { return aktuellerdruckername(); }
    bool druckerwaehlen(const QString &name) override { return druckernachnamewaehlen(name); }
    void druckformatabgleichen() override { ::druckformatabgleichen(); }
};

Druckerseite druckerseite;

void druckeranmelden()
{
    meldewege().drucker = &druckerseite;
}

const Raumschritt raumschritte[] = {
    {Raumphase::anmelden, 310, &druckeranmelden},
    {Raumphase::ersteaktivierung, 100, [] { blattvomdruckerpruefen(); }},
};

// Stored views can be printed while one is named.
void ansichtendruckzeigen()
{
    raumfenster().komponenteaktivieren(QStringLiteral("Ansichtendrucken1"), ansichtenvorhanden());
}

const bool ansichtendruckangemeldet = (auffrischunganmelden(&ansichtendruckzeigen), true);

} // namespace
