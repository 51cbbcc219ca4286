// The table of the object information openers: the dialog of each object
// kind registers its opener here from its own file, e.g.
//     const Infoanmeldung bogenanmeldung(Objektinfo::bogen, &bogeninfozeigen,
//                                        "bogeninfo", &bedarfsform<TBogeninfo>);
// and the information pick runs the opener of the picked kind. The shell
// library is linked whole into the program and the shell tests, so such a
// registration is never dropped by the linker.
#pragma once

#include "kernel/speicher/meldewege.h"
#include "shell/fenster/raumruf.h"

class QWidget;

// An opener: reads gewaehltesobjekt, shows its dialog modally, writes back on OK.
using Infooeffner = Raumruf;
// Creator of an on-demand form (parent: the main window).
using Bedarfsformerzeuger = QWidget *(*)(QWidget *eltern);
template <class F> QWidget *bedarfsform(QWidget *eltern) { return new F(eltern); }

// Registers the opener of a kind (a later registration replaces an earlier one).
void infooeffneranmelden(Objektinfo art, Infooeffner oeffner);
// The opener registered for a kind; null when none.
Infooeffner infooeffnerlesen(Objektinfo art);

// Registers an opener and, when formname is given, its on-demand form under
// that lower-case name (formularbereitstellen creates it from then on).
struct Infoanmeldung
{
    Infoanmeldung(Objektinfo art, Infooeffner oeffner, const char *formname = nullptr,
                  Bedarfsformerzeuger erzeugen = nullptr);
};
