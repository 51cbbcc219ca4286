/*
 * Opens the shared dimension style dialog on one picked dimension and fills it with that object's
 * settings. vermassunginfozeigen() first checks the entry and the form, then has
 * bemassungberechnen() load the dimension, after which massstatus, bemassung and typ supply most
 * of the controls. The type decides the caption and the extra fields for angles and Koten. Finally
 * the entry is made the selection and the form runs modally, framed by infoeroeffnen() and
 * infoabschliessen().
 */
#include "shell/objektinfo/vermassunginfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/raumfenster.h"
#include "kernel/speicher/meldewege.h"
#include "shell/objektinfo/objektinfo.h"

// Types with one caption may still be treated differently by the opener: 10 and 14 are both
// "Winkelbemaßung", but only 10 fills edit5.
QString vermassungstitel(uint8_t typ)
{
    switch (typ) {
    case 1: case 2: return QStringLiteral("Streckenbemaßung");
    case 3: return QStringLiteral("Horizontale Abstandsbemaßung");
    case 4: return QStringLiteral("Vertikale Abstandsbemaßung");
    case 5: return QStringLiteral("Durchmesserbemaßung");
    case 6: return QStringLiteral("Radienbemaßung");
    case 7: return QStringLiteral("Maßpfeil für Strecken");
    case 8: return QStringLiteral("Maßpfeil für Radien");
    case 9: return QStringLiteral("Maßpfeil für Durchmesser");
    case 10: case 14: return QStringLiteral("Winkelbemaßung");
    case 11: return QStringLiteral("Bogenlängenbemaßung");
    case 12: case 13: return QStringLiteral("Kotenbemaßung");
    default: return {};
    }
}

namespace {
// Registers the opener for the dimension kind while the program's statics are initialised.
const Infoanmeldung vermassunganmeldung(Objektinfo::vermassung, &vermassunginfozeigen);
} // namespace

void vermassunginfozeigen()
{
    const int32_t eintrag = global.gewaehltesobjekt;
    // Entries run from 1 to objektanzahl. The range is tested first so that objekttyp is not
    // indexed with an entry outside it.
    if (eintrag < 1 || eintrag > speicher.objektanzahl || speicher.objekttyp[eintrag] != 7)
        return;
    const tmessdaten *record = recordansehen<tmessdaten>(eintrag);
    if (!record)
        return;
    if (!raumfenster().formbereitstellen(QStringLiteral("vermassung")))
        return;
    // The form is fetched by name, so the cast confirms its type. Every early return lies before
    // infoeroeffnen(), which keeps that call paired with infoabschliessen().
    auto *d = dynamic_cast<TVermassung *>(raumfenster().bedarfsform());
    if (!d)
        return;
    infoeroeffnen();
    TVermassungszustand &z = vermassungszustand;

    // The dimension's own settings into the working copies; the typed value
    // and the tolerances as stored. The manual position comes absolute.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    uint8_t typ = 0;
    // The flag is raised for this one calculation only; left at 1, it would carry over into later
    // ones.
    bemassung.massrohladen = 1;
    bemassungberechnen(eintrag, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, typ);
    bemassung.massrohladen = 0;
    const TMassstatus &s = massstatus;

    // White is the preset, which stands if the read leaves the variable alone.
    uint32_t hintergrund = 0xFFFFFF;
    masshintergrundlesen(eintrag, hintergrund);
    z.infofarbe = record->farbe;
    global.infodaten.folie = folielesen(eintrag);
    z.infofolie = global.infodaten.folie;
    z.infostift = s.masslinienstift;
    unterebenenlistekopieren(*d->EbenenBox);

    d->farbesetzen(d->Shape3, hintergrund);
    // The group and the angle mode are reset first, because a type without a branch below, such as
    // 5, would otherwise keep what the form last had.
    d->Kotengroupbox->setVisible(false);
    z.winkelmodus = 0;
    const QString titel = vermassungstitel(typ);
    if (!titel.isEmpty())
        d->setWindowTitle(titel);
    if (typ == 10) {
        z.winkelmodus = 1;
        d->edit5->setValue(x4);
    } else if (typ == 14) {
        z.winkelmodus = 1;
    } else if (typ == 12 || typ == 13) {
        d->Kotengroupbox->setVisible(true);
        uint8_t bezug = 0;
        kotenbezuglesen(eintrag, bezug);
        d->CheckBox[24]->setChecked(bezug != 1);
        // The reference size is converted to the unit named in Label46: with a factor of 0.1, a
        // stored 250 appears as 25.
        d->FSpinEdit3->setValue(s.bezugsgroesse * global.einheitenfaktor);
        d->Label46->setText(global.einheitenname);
        d->FSpinEdit4->setValue(s.kotengroesse);
    }

    // Boxes 20 to 23 stand for these bits in order; 8 is left out, so the bit cannot be computed
    // from i. A textstil of 18 (2 + 16) checks boxes 21 and 23.
    const int bits[] = {1, 2, 4, 16};
    for (int i = 0; i < 4; ++i)
        d->CheckBox[size_t(20 + i)]->setChecked((s.textstil & bits[i]) != 0);
    meldewege().zeichnung->cursorclip(false);
    mausnachrichtverwerfen();
    z.einstellungsmodus = 0;
    d->farbesetzen(d->Shape1, z.infofarbe);
    d->Edit6->setText(bemassung.masszahlanzeige);
    d->Label25->setText(global.einheitenname);
    for (QLabel *l : d->positionseinheiten)
        l->setText(global.einheitenname);
    d->Edit7->setText(s.toleranzoben);
    d->Edit8->setText(s.toleranzunten);

    // Placed by hand: the position editable; else the position of the last
    // drawing of the text, shown but not editable.
    const bool manuell = s.textx != 0 || s.texty != 0;
    QString tx, ty;
    // One non-zero coordinate is enough to count as placed by hand: 0 and 5 does, 0 and 0 does
    // not. The calculated point needs the origin added to be absolute as well: 30 with an origin
    // of 100 gives 130.
    if (manuell)
        koordinatentextbilden(s.textx, s.texty, tx, ty);
    else
        koordinatentextbilden(bemassung.masstextpunktx + speicher.ursprungx,
                              bemassung.masstextpunkty + speicher.ursprungy, tx, ty);
    for (auto [feld, text] : {std::pair{d->HorVerschiebung_edit, tx}, std::pair{d->VertVerschiebung_edit, ty}}) {
        feld->setText(text);
        feld->setVisible(manuell);
        feld->setEnabled(manuell);
    }

    // The picked dimension is the selection OK works on.
    if (auswahllesen(eintrag) != 1) {
        auswahlsetzen(eintrag, 1);
        speicher.auswahlvorhanden = 1;
    }
    formausfuehren(*d);
    infoabschliessen();
}
