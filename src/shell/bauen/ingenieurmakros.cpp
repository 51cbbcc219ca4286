/*
 * Turns a button of the engineering bar into a running macro. A fixed table gives the buttons
 * their macro paths; a click hands the path to the start function, which has the shipped source
 * compiled into the temporary folder and then runs the result. Compilation is repeated at each
 * start, so a changed source takes effect at the next click. The steps share the source folder
 * setting in ingenieurmakros, and an empty path passed back means that the user has already seen a
 * message.
 */
#include "shell/bauen/ingenieurmakros.h"

#include <QDir>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

#include "macro/makrointerpreter.h"
#include "macro/makrouebersetzer.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/werkzeugbilder.h"

TIngenieurmakros ingenieurmakros;
// Must stay below ingenieurmakros: objects of one source file are constructed in the order of
// their definition, so the state exists before it is registered.
static const Zustandsanmeldung ingenieurmakrosanmeldung(ingenieurmakros);

namespace {

// Only the hint is read as UTF-8; name and macro path are read as Latin-1. That is why the hint
// may say "Dämmung" while the path keeps to "Daemmung.mak".
struct Makroknopf
{
    const char *name;
    const char *hinweis;
    const char *makro;
    const char *bild;
};

// Leader from the lower left, the mark's frame with its number drawn as lines.
constexpr Makroknopf makroknoepfe[] = {
    {"SpeedButton97", "Positionsbezeichnung 1", "Positionssymbole\\positionssymbol-1.mak",
     "l2,22,9,15 d2,22 c15,9,7 l15,5,15,13 l13,7,15,5"},
    {"SpeedButton98", "Positionsbezeichnung 2", "Positionssymbole\\positionssymbol-2.mak",
     "l2,22,8,9 d2,22 r8,3,14,12 p12,6,15,5,17,6,12,12,17,12"},
    {"SpeedButton99", "Positionsbezeichnung 3", "Positionssymbole\\positionssymbol-3.mak",
     "l2,22,7,13 d2,22 l7,13,22,13 p10,5,15,4,14,8,16,11,10,11"},
    {"SpeedButton100", "Positionsbezeichnung 4", "Positionssymbole\\positionssymbol-4.mak",
     "l2,22,8,15 d2,22 e14,9,9,6 p16,12,16,5,12,10,18,10"},
    {"SpeedButton101", "Schnittbezeichnung", "Werkzeuge\\Schnittpfeile.mak",
     "l3,12,8,12 l16,12,21,12 l5,12,5,19 l19,12,19,19 Fg3,17,7,17,5,21 g17,17,21,17,19,21 p5,3,8,9,2,9"},
    {"SpeedButton102", "Höhenkote", "Werkzeuge\\Hoehenkote.mak", "l2,18,22,18 g4,10,12,10,8,18 l13,8,21,8"},
    {"SpeedButton103", "Bauteilbezeichnung", "Werkzeuge\\Bauteilbezeichnung.mak",
     "l2,22,9,12 d2,22 l9,12,22,12 l10,9,21,9 l10,6,17,6"},
    {"SpeedButton104", "Dämmung", "Werkzeuge\\Daemmung.mak",
     "l2,7,22,7 l2,17,22,17 p2,17,5,7,8,17,11,7,14,17,17,7,20,17,22,10"},
    {"SpeedButton105", "Achssystem", "Werkzeuge\\Achssystem.mak",
     "l8,7,8,22 l17,7,17,22 l5,11,22,11 l5,19,22,19 c8,4,3 c17,4,3 c2,11,2 c2,19,2"},
};

// "Werkzeuge\Hoehenkote.mak" gives "Hoehenkote". The backslashes are turned first because Qt
// splits paths at "/", and outside Windows the whole text would otherwise count as the file name.
QString makroname(const QString &relativpfad)
{
    return QFileInfo(QString(relativpfad).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
}

} // namespace

// For "Werkzeuge\Hoehenkote.mak" the source is "Werkzeuge/Hoehenkote.psq" below the macro folder
// and the target "ingenieurmakros/Werkzeuge/Hoehenkote.mak" below the temporary one.
QString eingebautesmakrobereitstellen(const QString &relativpfad)
{
    QString relativ = relativpfad;
    relativ.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString quellname = QFileInfo(relativ).path() + QLatin1Char('/') + makroname(relativ) +
                              QStringLiteral(".psq");
    const QString name = makroname(relativ);
    const QString ordner =
        ingenieurmakros.makroordner.isEmpty() ? programmdatenordner() : ingenieurmakros.makroordner;
    const QString quelle = dateiimordnersuchen(ordner, quellname);
    // The second test turns away a folder that bears the source's name.
    if (quelle.isEmpty() || !QFileInfo(quelle).isFile()) {
        meldungzeigen(QStringLiteral("Das mitgelieferte Makro \"%1\" fehlt im Programmordner (%2).")
                          .arg(name, QDir::toNativeSeparators(QDir(ordner).filePath(quellname))),
                      Meldungsart::Fehler, KnopfOk);
        return QString();
    }
    const QString temp = tempordner();
    // Without a temporary folder the target stays empty, so that no path starting at the root,
    // "/ingenieurmakros/...", is built; the next condition reports it.
    const QString ziel = temp.isEmpty() ? QString() : temp + QStringLiteral("/ingenieurmakros/") + relativ;
    if (ziel.isEmpty() || !QDir().mkpath(QFileInfo(ziel).path())) {
        meldungzeigen(QStringLiteral("Das mitgelieferte Makro \"%1\" kann nicht übersetzt werden: Der temporäre "
                                     "Ordner ist nicht beschreibbar.")
                          .arg(name),
                      Meldungsart::Fehler, KnopfOk);
        return QString();
    }
    QString fehler;
    if (!quelldateiuebersetzen(quelle, ziel, fehler)) {
        meldungzeigen(QStringLiteral("Das mitgelieferte Makro \"%1\" ist beschädigt und kann nicht ausgeführt "
                                     "werden (%2). %3")
                          .arg(name, QDir::toNativeSeparators(quelle), fehler),
                      Meldungsart::Fehler, KnopfOk);
        return QString();
    }
    return ziel;
}

void eingebautesmakrostarten(const QString &relativpfad)
{
    // Tested before compiling, since the target path of a macro is the same each time and a
    // running macro's file would be overwritten.
    if (makroaktiv())
        return;
    const QString datei = eingebautesmakrobereitstellen(relativpfad);
    if (!datei.isEmpty())
        makrodateiausfuehren(datei, true);
}

void ingenieurmakroknoepfeanlegen(QToolBar &leiste)
{
    for (const Makroknopf &k : makroknoepfe) {
        auto *knopf = new QToolButton(&leiste);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        knopf->setIcon(werkzeugbild(k.bild));
        knopf->setIconSize(QSize(24, 24));
        knopf->setAutoRaise(true);
        leiste.addWidget(knopf);
        // The click handler keeps its own copy of the path. The button is also the connection's
        // context, so the connection ends with it.
        const QString makro = QString::fromLatin1(k.makro);
        QObject::connect(knopf, &QToolButton::clicked, knopf, [makro] { eingebautesmakrostarten(makro); });
    }
}
