#include "shell/fenster/formen.h"

#include <QHash>
#include <QPointer>
#include <cstring>
#include <utility>

#include "exchange/importanpassen.h"
#include "exchange/pdfimport.h"
#include "files/dxfoptionen.h"
#include "files/einstellungsdatei.h"
#include "files/info.h"
#include "files/schraffurfehler.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/dateneingabe.h"
#include "layers/duvuvadode.h"
#include "layers/eingabefenster.h"
#include "raster/bitmapstatus.h"
#include "layers/zeichenhilfendialoge.h"
#include "platform/erstesbild.h"
#include "render/druckformat.h"
#include "shell/fenster/fenster.h"

namespace {
// Guarded: a form deleted with the main window is no longer found.
QHash<QString, QPointer<QWidget>> erzeugteformen;
// The table's forms the start still has to make (hauptformerzeugen); empty
// once they are made.
std::vector<bool> wartendeformen;

QWidget *fenstererzeugen() { return new TFenster; }
// The about box lives as long as the main window. Forms with a form
// variable of their own keep an instance a command made before the start
// came to them.
QWidget *infoerzeugen() { return info ? info : info = new Tinfo(Fenster); }
// Forms that their own units also reach through a form variable.
QWidget *dateneingabeerzeugen() { return Dateneingabe ? Dateneingabe : Dateneingabe = new TDateneingabe(Fenster); }
QWidget *bitmapstatuserzeugen() { return Bitmapstatus ? Bitmapstatus : Bitmapstatus = new TBitmapstatus(Fenster); }
QWidget *importformaterzeugen() { return new Timportformat(inipfadermitteln(), Fenster); }
QWidget *pdfimporterzeugen() { return new Tpdfimport(QString(), inipfadermitteln(), Fenster); }

std::vector<std::pair<const char *, QWidget *(*)()>> &startformanmeldungen()
{
    static std::vector<std::pair<const char *, QWidget *(*)()>> liste;
    return liste;
}

} // namespace

QWidget *startformeltern()
{
    return Fenster;
}

Startformanmeldung::Startformanmeldung(const char *klasse, QWidget *(*erzeugen)())
{
    startformanmeldungen().emplace_back(klasse, erzeugen);
}

const std::vector<Formeintrag> &startformen()
{
    // Order matters: the main window comes first and must not rely on the forms
    // after it; those find the settings and an initialised object store.
    // "Texteigenschaften" is made anew for each showing ("texteigenschaften"
    // on demand), so that every option starts untouched; none is made here.
    // The program has no "Formatliste".
    static const std::vector<Formeintrag> tabelle = [] {
        std::vector<Formeintrag> t = {
            {"TFenster", "Fenster", &fenstererzeugen},
            {"TProjektmanager", "Projektmanager", nullptr},
            {"TProjektdaten", "Projektdaten", nullptr},
            {"TPlanteilaktivieren", "Planteilaktivieren", nullptr},
            {"Tplanteil_name", "planteil_name", nullptr},
            {"TEingabefenster", "Eingabefenster", &startformerzeugen<TEingabefenster>},
            {"Tfreihand_form", "freihand_form", nullptr},
            {"TMakroeditor", "Makroeditor", nullptr},
            {"TDateneingabe", "Dateneingabe", &dateneingabeerzeugen},
            {"Tschraffur_dlg", "schraffur_dlg", nullptr},
            {"TDWG2007Dialog", "DWG2007Dialog", nullptr},
            {"TSymbolinfo", "Symbolinfo", nullptr},
            {"TAuswahldialog", "Auswahldialog", &startformerzeugen<TAuswahldialog>},
            {"TBitmapstatus", "Bitmapstatus", &bitmapstatuserzeugen},
            {"TfTextEditor", "fTextEditor", nullptr},
            {"TTexturendialog", "Texturendialog", nullptr},
            {"Tschraffur_name", "schraffur_name", nullptr},
            {"TStueckliste", "Stueckliste", nullptr},
            {"TAnsichtendrucken", "Ansichtendrucken", nullptr},
            {"Tsysdebugger", "sysdebugger", nullptr},
            {"Timportformat", "importformat", &importformaterzeugen},
            {"TTextEigenschaften", "TextEigenschaften", nullptr},
            {"Tschraffurfehler", "schraffurfehler", &startformerzeugen<Tschraffurfehler>},
            {"TSchnellzugriff", "Schnellzugriff", nullptr},
            {"TEbenenmanager", "Ebenenmanager", nullptr},
            {"TVerlaufinformation", "Verlaufinformation", nullptr},
            {"Tlinien_form", "linien_form", nullptr},
            {"Tinfo", "info", &infoerzeugen},
            {"Tpdfexport", "pdfexport", nullptr},
            {"TFormatliste", "Formatliste", nullptr},
            {"TMarkerpunkte", "Markerpunkte", nullptr},
            {"Tdxfoptionen", "dxfoptionen", &startformerzeugen<Tdxfoptionen>},
            {"Tpdfimport", "pdfimport", &pdfimporterzeugen},
            {"TDuvuvadode", "Duvuvadode", &startformerzeugen<TDuvuvadode>},
            {"TVarnikdaten", "Varnikdaten", nullptr},
        };
        // The rooms' forms come with the creators their rooms registered.
        for (Formeintrag &eintrag : t)
            for (const auto &[klasse, erzeugen] : startformanmeldungen())
                if (!eintrag.erzeugen && std::strcmp(eintrag.klasse, klasse) == 0)
                    eintrag.erzeugen = erzeugen;
        return t;
    }();
    return tabelle;
}

namespace {

// Makes the table's form i and enters it under its name.
QWidget *formanlegen(std::size_t i)
{
    const Formeintrag &eintrag = startformen()[i];
    QWidget *form = eintrag.erzeugen();
    form->setObjectName(QString::fromLatin1(eintrag.name));
    erzeugteformen.insert(QString::fromLatin1(eintrag.name), form);
    return form;
}

// Creates the start-up forms from the table's entry 'ab' on, in table order;
// the first one made is returned.
QWidget *formenanlegen(std::size_t ab)
{
    QWidget *erste = nullptr;
    const auto &tabelle = startformen();
    for (std::size_t i = ab; i < tabelle.size(); ++i) {
        if (!tabelle[i].erzeugen)
            continue;
        QWidget *form = formanlegen(i);
        if (!erste)
            erste = form;
    }
    return erste;
}

// Makes the waiting forms, once no file is read and no long operation runs
// (their messages run meanwhile, the first picture among them): the forms
// find the drawing and the settings as the start leaves them. Until then
// each picture of the window asks again, the last one of such an operation
// showing its result before the forms are made.
void wartendeformenanlegen(QWidget &hauptform)
{
    if (speicher.dateioperation || speicher.beschaeftigt) {
        nachdemerstenbild(hauptform, [&hauptform] { wartendeformenanlegen(hauptform); });
        return;
    }
    startformenvervollstaendigen();
}

} // namespace

QWidget *formenerzeugen()
{
    wartendeformen.clear();
    return formenanlegen(0);
}

QWidget *hauptformerzeugen()
{
    // The main window's creation relies on no other form: they wait from
    // its end on.
    wartendeformen.clear();
    const bool merken = std::exchange(TFenster::startzustandmerken, false);
    QWidget *hauptform = nullptr;
    {
        // The printer is asked after the first activation (FormActivate).
        const Druckerabgleichaufschub aufschub;
        hauptform = formanlegen(0);
    }
    TFenster::startzustandmerken = merken;
    const auto &tabelle = startformen();
    wartendeformen.assign(tabelle.size(), false);
    for (std::size_t i = 1; i < tabelle.size(); ++i)
        wartendeformen[i] = tabelle[i].erzeugen != nullptr;
    nachdemerstenbild(*hauptform, [hauptform] { wartendeformenanlegen(*hauptform); });
    return hauptform;
}

namespace {

// The waiting forms belong to the main form: without it none is made.
bool hauptformlebt()
{
    if (!erzeugteformen.value(QString::fromLatin1(startformen().front().name)))
        wartendeformen.clear();
    return !wartendeformen.empty();
}

} // namespace

void startformenvervollstaendigen()
{
    if (!hauptformlebt())
        return;
    for (std::size_t i = 1; i < wartendeformen.size(); ++i)
        if (wartendeformen[i]) {
            wartendeformen[i] = false;
            formanlegen(i);
        }
    wartendeformen.clear();
}

QWidget *formenzuruecksetzen()
{
    const auto &tabelle = startformen();
    auto *hauptform = qobject_cast<TFenster *>(erzeugteformen.value(QString::fromLatin1(tabelle.front().name)).data());
    if (!hauptform || !hauptform->startzustandgemerkt())
        return nullptr;
    wartendeformen.clear();
    // The forms after the main window go first: they belong to it.
    for (std::size_t i = 1; i < tabelle.size(); ++i)
        delete erzeugteformen.take(QString::fromLatin1(tabelle[i].name)).data();
    hauptform->startzustandherstellen();
    formenanlegen(1);
    return hauptform;
}

QWidget *formsuchen(const QString &name)
{
    const auto &tabelle = startformen();
    for (std::size_t i = 1; hauptformlebt() && i < wartendeformen.size(); ++i)
        if (wartendeformen[i] && name == QLatin1String(tabelle[i].name)) {
            wartendeformen[i] = false;
            return formanlegen(i);
        }
    return erzeugteformen.value(name).data();
}
