/*
 * Finds the page of a help topic and shows it in a single reused window. hilfethemazeigen looks
 * the page up first, then either adds it to the innermost Hilfeaufzeichnung or loads it into the
 * browser. Recorders form a chain through aeussere_, so they must be destroyed in reverse order of
 * creation.
 */
#include "platform/hilfe.h"
#include "platform/ordner.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

Hilfeaufzeichnung *aktuelleaufzeichnung = nullptr;
// Becomes null by itself once the closed window is deleted, so the next topic builds a new one.
QPointer<QTextBrowser> fenster;

QString hilfeordner()
{
    return dateiimordnersuchen(programmdatenordner(), QStringLiteral("hilfe"));
}

QTextBrowser *fensterbereitstellen()
{
    if (fenster)
        return fenster;
    fenster = new QTextBrowser;
    fenster->setObjectName(QStringLiteral("Hilfefenster"));
    fenster->setWindowTitle(QStringLiteral("Zeravin-Hilfe"));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    // Links lead only to other pages of the help folder.
    fenster->setOpenExternalLinks(false);
    fenster->resize(640, 480);
    // A window still open at the end of the program goes with it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenster.data(), &QObject::deleteLater);
    return fenster;
}

} // namespace

QString hilfeseite(int thema)
{
    const QString ordner = hilfeordner();
    if (ordner.isEmpty())
        return QString();
    return dateiimordnersuchen(ordner, QString::number(thema) + QStringLiteral(".html"));
}

void hilfethemazeigen(int thema)
{
    const QString seite = hilfeseite(thema);
    // Tested before the application, so topics are recorded even without a QApplication.
    if (aktuelleaufzeichnung) {
        aktuelleaufzeichnung->themen_.push_back({thema, seite});
        return;
    }
    // Widgets need a QApplication; with a plain QCoreApplication or none, nothing is shown.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QTextBrowser *browser = fensterbereitstellen();
    if (seite.isEmpty()) {
        browser->setSource(QUrl());
        browser->setPlainText(QString::fromUtf8(keinehilfetext));
    } else {
        // Lets relative names in the page, such as pictures, be found in the help folder.
        browser->setSearchPaths({hilfeordner()});
        browser->setSource(QUrl::fromLocalFile(seite));
    }
    browser->show();
    browser->raise();
    browser->activateWindow();
}

QTextBrowser *hilfefenster()
{
    return fenster;
}

void hilfefensterschliessen()
{
    if (fenster)
        fenster->close(); // deletes itself on close
}

Hilfeaufzeichnung::Hilfeaufzeichnung()
    : aeussere_(aktuelleaufzeichnung)
{
    aktuelleaufzeichnung = this;
}

Hilfeaufzeichnung::~Hilfeaufzeichnung()
{
    aktuelleaufzeichnung = aeussere_;
}

// Keeps the order of the requests and any repeats.
std::vector<int> Hilfeaufzeichnung::nummern() const
{
    std::vector<int> ergebnis;
    ergebnis.reserve(themen_.size());
    for (const Gezeigteshilfethema &t : themen_)
        ergebnis.push_back(t.thema);
    return ergebnis;
}
