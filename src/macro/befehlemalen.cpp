// Paint blocks: between BEGINPAINT and ENDPAINT the path and shape commands
// collect their objects (selected, not drawn on the canvas). ENDPAINT 0
// shows them in the drawing, a negative number leaves them as they are, a
// paint box number renders them into that paint box of the macro dialog,
// fitted to its size, and takes them out of the drawing again. PICTURE
// places a picture file into the drawing.
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "macro/makrobefehle.h"
#include "macro/makrodialog.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "styles/makrobitmap.h"

void malblockschliessen()
{
    TMakrozeichnung &z = makrozeichnung;
    const bool offen = bildaufbau.objektzeichnenaus == 1 || z.malanfang != 0;
    if (!offen)
        return;
    z.malanfang = 0;
    bildaufbau.objektzeichnenaus = 0;
    z.makrogruppeoffen = 0;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

namespace {

// A failed ENDPAINT closes the block and ends the collecting in any case.
void malblockabbrechen()
{
    malblockschliessen();
    makrozeichnung.makrogruppeoffen = 0;
}

void BEGINPAINT(Befehlsrahmen &)
{
    TMakrozeichnung &z = makrozeichnung;
    undoschrittanlegen();
    makrolauf.makroundoangelegt = 1;
    z.makrogruppeoffen = 1;
    z.malanfang = speicher.objektanzahl + 1;
    bildaufbau.objektzeichnenaus = 1;
}

// The block's entries rendered into the paint box with one factor for both
// axes and a margin of one drawing unit; then the block's undo step is
// undone, which takes its objects out of the drawing again.
void malkastenmalen(QLabel &malkasten)
{
    TMakrozeichnung &z = makrozeichnung;
    const int32_t von = z.malanfang, bis = z.malende;
    const int32_t w = std::max(1, malkasten.width()), h = std::max(1, malkasten.height());
    if (von >= 1 && bis >= von) {
        for (int32_t i = von; i <= bis; ++i)
            auswahlsetzen(i, 1);
        auswahlauswerten();
        const TGlobal &g = global;
        const double fy = (g.auswahlymax - g.auswahlymin + 2) / h;
        const double fx = (g.auswahlxmax - g.auswahlxmin + 2) / w;
        const double f = std::max(fx, fy);
        const int32_t ox = int32_t(runden(g.auswahlxmin - 1)), oy = int32_t(runden(g.auswahlymin - 1));
        auswahlaufheben();
        if (f > 0) {
            QImage bild = malkasten.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            if (bild.size() != QSize(w, h)) {
                bild = QImage(w, h, QImage::Format_RGB32);
                bild.fill(Qt::white);
            }
            Leinwandbild leinwand(&bild);
            bildaufbauen(leinwand, Zeichenziel::bildpuffer, von, bis, ox, oy, w, h, 0, 0, w, h, f, global.massstab);
            malkasten.setPixmap(QPixmap::fromImage(bild));
        }
        auswahlauswerten();
        auswahlaufheben();
    }
    z.makrogruppeoffen = 0;
    undoausfuehren();
}

void ENDPAINT(Befehlsrahmen &r)
{
    TMakrozeichnung &z = makrozeichnung;
    if (makrolauf.stapelhoehe() < 1) {
        malblockabbrechen();
        psfehler(1, r.wort);
        return;
    }
    int32_t kasten = 0;
    try {
        kasten = makroganzzahl(operandnehmen());
    } catch (...) {
        malblockabbrechen();
        throw;
    }
    if (kasten > 0 && makrodialog.dialogoffen == 0) {
        malblockabbrechen();
        psfehler(8, r.wort);
        return;
    }
    auto *malkasten = kasten > 0 ? qobject_cast<QLabel *>(dialogelement(Dialogelement::paintbox, kasten)) : nullptr;
    if (kasten > 0 && !malkasten) {
        // A number that names no paint box of this dialog reaches nothing.
        malblockabbrechen();
        psfehler(99, r.wort);
        return;
    }
    z.malende = speicher.objektanzahl;
    if (kasten == 0) {
        global.teilbild = 0;
        bildaufbau.objektzeichnenaus = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    if (malkasten)
        malkastenmalen(*malkasten);
    bildaufbau.objektzeichnenaus = 0;
    z.malanfang = 0;
}

void PICTURE(Befehlsrahmen &r)
{
    if (!operandenpruefen(6, r.wort))
        return;
    const QString datei = operand(5);
    const QString x = operand(4), y = operand(3), breite = operand(2), hoehe = operand(1);
    operandenentfernen(6);
    const Punkt ecke = makropunktlesen(x, y);
    const double b = makrolaengelesen(breite);
    const double h = makrolaengelesen(hoehe);
    const QString pfad = datei.contains(QLatin1Char(':')) || datei.contains(QLatin1Char('\\')) ||
                                 datei.startsWith(QLatin1Char('/'))
                             ? datei
                             : global.programmpfad + datei;
    if (!QFileInfo::exists(pfad)) {
        psfehler(6, pfad);
        return;
    }
    makrobitmap(pfad, ecke.x, ecke.y, b, h);
}

const Befehlseintrag befehle[] = {
    {"BEGINPAINT", &BEGINPAINT},
    {"ENDPAINT", &ENDPAINT},
    {"PICTURE", &PICTURE},
};

} // namespace

std::span<const Befehlseintrag> malbefehle()
{
    return befehle;
}
