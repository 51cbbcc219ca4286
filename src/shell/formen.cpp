#include "shell/formen.h"

#include <QHash>
#include <QPointer>

#include "exchange/importanpassen.h"
#include "exchange/pdfimport.h"
#include "files/dxfoptionen.h"
#include "files/einstellungsdatei.h"
#include "files/info.h"
#include "files/schraffurfehler.h"
#include "layers/dateneingabe.h"
#include "layers/duvuvadode.h"
#include "layers/eingabefenster.h"
#include "raster/bitmapstatus.h"
#include "shell/ebenen/ebenenmanager.h"
#include "layers/zeichenhilfendialoge.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/schnellzugriff.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/druck/pdfexport.h"
#include "shell/ebenen/ebenennamendialog.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/fenster.h"
#include "shell/freihanddialog.h"
#include "shell/importbefehle.h"
#include "shell/linienstildialog.h"
#include "shell/makroeditor.h"
#include "shell/druck/ansichtendruck.h"
#include "shell/projektdatendialog.h"
#include "shell/schraffurdialog.h"
#include "shell/texteditor.h"
#include "shell/texturendialog.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/symbolinfo.h"
#include "shell/objektinfo/verlaufinfo.h"

namespace {
// Guarded: a form deleted with the main window is no longer found.
QHash<QString, QPointer<QWidget>> erzeugteformen;

QWidget *fenstererzeugen() { return new TFenster; }
// The about box lives as long as the main window.
QWidget *infoerzeugen() { return info = new Tinfo(Fenster); }
QWidget *pdfexporterzeugen() { return pdfexport = new Tpdfexport(Fenster); }
// The forms after the main window belong to it, so they go with it.
template <class F> QWidget *formerzeugen() { return new F(Fenster); }
// Forms that their own units also reach through a form variable or an
// accessor of their own.
QWidget *makroeditorerzeugen() { return &makroeditor(Fenster); }
QWidget *dateneingabeerzeugen() { return Dateneingabe = new TDateneingabe(Fenster); }
QWidget *dwg2007dialogerzeugen() { return dwg2007dialoganlegen(*Fenster); }
QWidget *bitmapstatuserzeugen() { return Bitmapstatus = new TBitmapstatus(Fenster); }
QWidget *importformaterzeugen() { return new Timportformat(inipfadermitteln(), Fenster); }
QWidget *verlaufinformationerzeugen() { return &verlaufinformation(*Fenster); }
QWidget *pdfimporterzeugen() { return new Tpdfimport(QString(), inipfadermitteln(), Fenster); }
} // namespace

const std::vector<Formeintrag> &startformen()
{
    // Order matters: the main window comes first and must not rely on the forms
    // after it; those find the settings and an initialised object store.
    // "Texteigenschaften" is made anew for each showing ("texteigenschaften"
    // on demand), so that every option starts untouched; none is made here.
    // The program has no "Formatliste".
    static const std::vector<Formeintrag> tabelle = {
        {"TFenster", "Fenster", &fenstererzeugen},
        {"TProjektmanager", "Projektmanager", &formerzeugen<TProjektmanager>},
        {"TProjektdaten", "Projektdaten", &formerzeugen<TProjektdaten>},
        {"TPlanteilaktivieren", "Planteilaktivieren", &formerzeugen<TPlanteilaktivieren>},
        {"Tplanteil_name", "planteil_name", &formerzeugen<Tplanteil_name>},
        {"TEingabefenster", "Eingabefenster", &formerzeugen<TEingabefenster>},
        {"Tfreihand_form", "freihand_form", &formerzeugen<Tfreihand_form>},
        {"TMakroeditor", "Makroeditor", &makroeditorerzeugen},
        {"TDateneingabe", "Dateneingabe", &dateneingabeerzeugen},
        {"Tschraffur_dlg", "schraffur_dlg", &formerzeugen<Tschraffur_dlg>},
        {"TDWG2007Dialog", "DWG2007Dialog", &dwg2007dialogerzeugen},
        {"TSymbolinfo", "Symbolinfo", &formerzeugen<TSymbolinfo>},
        {"TAuswahldialog", "Auswahldialog", &formerzeugen<TAuswahldialog>},
        {"TBitmapstatus", "Bitmapstatus", &bitmapstatuserzeugen},
        {"TfTextEditor", "fTextEditor", &formerzeugen<TfTextEditor>},
        {"TTexturendialog", "Texturendialog", &formerzeugen<TTexturendialog>},
        {"Tschraffur_name", "schraffur_name", &formerzeugen<Tschraffur_name>},
        {"TStueckliste", "Stueckliste", &formerzeugen<TStueckliste>},
        {"TAnsichtendrucken", "Ansichtendrucken", &formerzeugen<TAnsichtendrucken>},
        {"Tsysdebugger", "sysdebugger", &formerzeugen<Tsysdebugger>},
        {"Timportformat", "importformat", &importformaterzeugen},
        {"TTextEigenschaften", "TextEigenschaften", nullptr},
        {"Tschraffurfehler", "schraffurfehler", &formerzeugen<Tschraffurfehler>},
        {"TSchnellzugriff", "Schnellzugriff", &formerzeugen<TSchnellzugriff>},
        {"TEbenenmanager", "Ebenenmanager", &ebenenmanagererzeugen},
        {"TVerlaufinformation", "Verlaufinformation", &verlaufinformationerzeugen},
        {"Tlinien_form", "linien_form", &formerzeugen<Tlinien_form>},
        {"Tinfo", "info", &infoerzeugen},
        {"Tpdfexport", "pdfexport", &pdfexporterzeugen},
        {"TFormatliste", "Formatliste", nullptr},
        {"TMarkerpunkte", "Markerpunkte", &formerzeugen<TMarkerpunkte>},
        {"Tdxfoptionen", "dxfoptionen", &formerzeugen<Tdxfoptionen>},
        {"Tpdfimport", "pdfimport", &pdfimporterzeugen},
        {"TDuvuvadode", "Duvuvadode", &formerzeugen<TDuvuvadode>},
        {"TVarnikdaten", "Varnikdaten", &formerzeugen<TVarnikdaten>},
    };
    return tabelle;
}

namespace {

// Creates the start-up forms from the table's entry 'ab' on, in table order;
// the first one made is returned.
QWidget *formenanlegen(std::size_t ab)
{
    QWidget *erste = nullptr;
    const auto &tabelle = startformen();
    for (std::size_t i = ab; i < tabelle.size(); ++i) {
        const Formeintrag &eintrag = tabelle[i];
        if (!eintrag.erzeugen)
            continue;
        QWidget *form = eintrag.erzeugen();
        form->setObjectName(QString::fromLatin1(eintrag.name));
        erzeugteformen.insert(QString::fromLatin1(eintrag.name), form);
        if (!erste)
            erste = form;
    }
    return erste;
}

} // namespace

QWidget *formenerzeugen()
{
    return formenanlegen(0);
}

QWidget *formenzuruecksetzen()
{
    const auto &tabelle = startformen();
    auto *hauptform = qobject_cast<TFenster *>(erzeugteformen.value(QString::fromLatin1(tabelle.front().name)).data());
    if (!hauptform)
        return nullptr;
    // The forms after the main window go first: they belong to it.
    for (std::size_t i = 1; i < tabelle.size(); ++i)
        delete erzeugteformen.take(QString::fromLatin1(tabelle[i].name)).data();
    hauptform->startzustandherstellen();
    formenanlegen(1);
    return hauptform;
}

QWidget *formsuchen(const QString &name)
{
    return erzeugteformen.value(name).data();
}
