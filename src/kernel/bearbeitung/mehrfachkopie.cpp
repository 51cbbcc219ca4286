#include "kernel/bearbeitung/mehrfachkopie.h"

#include <QString>
#include <algorithm>

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/bearbeitung/verschieben.h"
#include "platform/runden.h"

namespace {

// The gauge for the length of a run: shown at 0 % with its caption, each
// percentage shown once when it changes, hidden at the end. The remembered
// source selection is restored at the end too, also when a copy fails.
class Kopierlauf
{
public:
    explicit Kopierlauf(const QString &titel)
    {
        auswahlmerken();
        speicher.abbruch = 0;
        meldewege().fortschritt->fortschrittzeigen(titel);
        meldewege().fortschritt->fortschrittsetzen(0);
    }
    ~Kopierlauf()
    {
        meldewege().fortschritt->fortschrittverbergen();
        auswahlwiederherstellen();
    }
    Kopierlauf(const Kopierlauf &) = delete;
    Kopierlauf &operator=(const Kopierlauf &) = delete;

    void anteilzeigen(double anteil)
    {
        // Held to the gauge's range.
        const int32_t prozent = int32_t(std::clamp<double>(runden(anteil * 100.0), 0.0, 100.0));
        if (prozent != prozent_) {
            prozent_ = prozent;
            meldewege().fortschritt->fortschrittsetzen(prozent);
        }
    }

private:
    int32_t prozent_ = 0;
};

bool abgebrochen() { return speicher.abbruch != 0; }

// One copy: the selection duplicated, the duplicates moved and selected.
void kopieren(double dx, double dy)
{
    auswahlduplizieren();
    auswahlverschieben(dx, dy);
}

} // namespace

void linearkopieren(int32_t anzahl, double dx, double dy)
{
    // Nothing to copy: nothing changes, and no gauge shows.
    if (anzahl < 1 || !auswahlduplizierbar())
        return;
    Kopierlauf lauf(systemtexte.mehrfachkopielinear);
    for (int32_t k = 1; k <= anzahl && !abgebrochen(); ++k) {
        lauf.anteilzeigen(double(k) / anzahl);
        meldewege().fortschritt->nachrichtenverarbeiten();
        kopieren(dx, dy);
    }
}

void matrixkopieren(int32_t n, int32_t m, double b, double a)
{
    n = std::max(n, 0);
    m = std::max(m, 0);
    if ((n == 0 && m == 0) || !auswahlduplizierbar())
        return;
    Kopierlauf lauf(systemtexte.mehrfachkopiematrix);
    const double w = global.achsenwinkel;
    double spaltex = b, spaltey = 0; // one column step
    double zeilex = 0, zeiley = 1;   // across the rows, per unit
    if (w != 0) {
        double c = 0, s = 0;
        kosinussinus(w, c, s);
        spaltex = c * b;
        spaltey = -s * b;
        kosinussinus(w + 90.0, c, s);
        zeilex = -c;
        zeiley = s;
    }
    for (int32_t r = 0; r <= m && !abgebrochen(); ++r) {
        auswahlmerken();
        if (r > 0)
            kopieren(zeilex * r * a, zeiley * r * a);
        for (int32_t k = 1; k <= n; ++k) {
            if (m > 0)
                lauf.anteilzeigen(double(r * n + k) / (double(n) * m));
            meldewege().fortschritt->nachrichtenverarbeiten();
            // Checked before a copy, never between its duplication and its
            // move, so no duplicate is left lying on its source.
            if (abgebrochen())
                break;
            kopieren(spaltex, spaltey);
        }
        auswahlwiederherstellen();
    }
}
