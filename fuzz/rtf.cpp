// Fuzz target of the RTF reader: the input is an RTF file. What it reads is
// written and read again; from then on writing and reading must change
// nothing, so the second file equals the first.
#include <QTextDocument>

#include "fuzzhilfe.h"
#include "platform/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray rtf(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    QTextDocument dokument;
    QString fehler;
    if (!rtflesen(rtf, dokument, &fehler)) {
        if (fehler.isEmpty())
            fuzzhilfe::fehler("abgelehnt ohne Meldung");
        return 0;
    }
    const QByteArray erste = rtfschreiben(dokument);
    QTextDocument wieder;
    if (!rtflesen(erste, wieder, &fehler))
        fuzzhilfe::fehler("geschriebenes RTF nicht lesbar");
    if (rtfschreiben(wieder) != erste)
        fuzzhilfe::fehler("RTF liest sich nach dem Schreiben anders");
    return 0;
}
