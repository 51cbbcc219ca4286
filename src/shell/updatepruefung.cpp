#include "shell/updatepruefung.h"

#include <QDesktopServices>
#include <QUrl>

#include "files/zeichenhilfeneinstellungen.h"
#include "platform/meldung.h"
#include "shell/fenster.h"

namespace {

// The five characters that begin four characters after the marker; false
// when they are no whole number.
bool versionlesen(const QString &text, qsizetype marke, int &version)
{
    bool ok = false;
    version = text.mid(marke + 4, 5).toInt(&ok);
    return ok;
}

// 14050 gives "14.05", 15000 gives "15".
QString versionstext(int version)
{
    return QString::number(version / 1000.0, 'g', 10);
}

} // namespace

QString updatemeldung(const QString &text)
{
    int frei = 0, bezahlt = 0;
    const qsizetype h40 = text.indexOf(QStringLiteral("H40"));
    if (h40 >= 0) {
        if (!versionlesen(text, h40, frei))
            return {};
        const qsizetype hxa = text.indexOf(QStringLiteral("HXA"));
        if (hxa >= 0 && !versionlesen(text, hxa, bezahlt))
            bezahlt = eigeneversion;
    }
    const QString absatz = QStringLiteral("\n\r\n\r");
    const QString frage = QStringLiteral("Möchten Sie die Supportseite besuchen?");
    const QString update = QStringLiteral("Es steht ein kostenloses Update auf Version ") + versionstext(frei) +
                           QStringLiteral(" zum Download bereit.");
    const QString upgrade = QStringLiteral("Sie können ein kostenpflichtiges Upgrade auf Version ") +
                            versionstext(bezahlt) + QStringLiteral(" erwerben.");
    if (frei > eigeneversion && frei == bezahlt)
        return update + absatz + frage;
    if (frei == eigeneversion && bezahlt > eigeneversion)
        return upgrade + absatz + frage;
    if (frei > eigeneversion && bezahlt > frei)
        return update + absatz + upgrade + absatz + frage;
    return {};
}

void TFenster::checkupdate()
{
    if (zeichenhilfeneinstellungen.updatesautomatisch != 1 || !updatedatenladen)
        return;
    const QString meldung = updatemeldung(updatedatenladen());
    if (meldung.isEmpty())
        return;
    if (meldungzeigen(meldung, Meldungsart::Information, KnopfJa | KnopfNein) == KnopfJa && !updateseite.isEmpty())
        QDesktopServices::openUrl(QUrl(updateseite));
}
