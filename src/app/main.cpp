// Program entry: application set-up, the system texts, the main window (the
// other start-up forms follow in their fixed order once it shows its first
// picture), then the message loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "files/einstellungsdatei.h"
#include "platform/speicherverwaltung.h"
#include "kernel/speicher/systemtexte.h"
#include "shell/fenster/anwendung.h"
#include "shell/fenster/formen.h"

int main(int argc, char *argv[])
{
    speicherverwaltungeinrichten();
    TAnwendung anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeravin"));
    QApplication::setApplicationVersion(QStringLiteral(ZERAVIN_VERSION));
    // "-i <folder>" chooses the settings folder before anything reads settings.
    befehlszeileauswerten(QCoreApplication::arguments().mid(1));

    // Qt's own dialogs and buttons speak German like the rest of the program.
    QTranslator qtuebersetzung;
    if (qtuebersetzung.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtuebersetzung);

    LoadSystemTexts();

    // The other forms of the start follow the window's first picture.
    QWidget *hauptform = hauptformerzeugen();
    if (!hauptform)
        return 1;
    hauptform->show();
    const int ergebnis = QApplication::exec();
    delete hauptform;
    return ergebnis;
}
