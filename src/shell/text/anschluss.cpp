// The text room's part of the main window's tables, registered by name: the
// commands of context menu entries, forms of the start and its step in the
// making of the window (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"
#include "shell/text/texteditor.h"
#include "shell/text/textwerkzeuge.h"

namespace {

const Menuebefehle kontextbefehle = {
    {
        // "Text editieren": the picked text in the flow-text editor.
        {"Texteditieren1", [] { textobjektbearbeiten(global.gewaehltesobjekt); }},
    },
    Befehlsliste::kontextmenue};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TfTextEditor", &startformerzeugen<TfTextEditor>},
};

// The registry's text bar: a picked text's font and height become those of
// new texts. It holds nothing of its own.
class Textseite : public Textleiste
{
public:
    void textschriftzeigen(const QString &schrift, double hoehe) override
    {
        if (raumfenster().hauptfenster())
            textschriftuebernehmen(schrift, hoehe);
    }
};

Textseite textseite;

// The text tools' family joins the table after the tools room has filled it.
const Raumschritt raumschritte[] = {
    {Raumphase::anmelden, 205, &textfunktionenanmelden},
    {Raumphase::anmelden, 350, [] { meldewege().textleiste = &textseite; }},
    {Raumphase::initialisierung, 550, &textleistefuellen},
};

} // namespace
