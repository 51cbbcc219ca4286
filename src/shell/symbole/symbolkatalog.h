// The symbol catalogue: the side panel "Detailpanel" that lists the symbol
// files (.ZES, .DET, .SY1) and metafiles (.WMF) of one folder with their
// 64 x 64 previews, keeps five library folders, rotates and mirrors what was
// just placed, and the symbol menu's "Katalog...", "Laden..." and
// "Speichern...". A list entry is placed by dragging it onto the canvas
// (katalogablage.h).
#pragma once

#include <QListWidget>
#include <QSet>
#include <QString>
#include <cstdint>

struct TSymbolkatalog
{
    QString aktsymbol;          // the symbol file chosen, dragged or loaded last
    uint8_t symbolanpassen = 1; // "Anpassen": a placed symbol takes the active layer's scale
    // Damaged files already reported, as "path|size|time", so that a reload
    // names only the ones that are new.
    QSet<QString> gemeldet;
};
extern TSymbolkatalog symbolkatalog;

// The panel's list: owner-drawn entries 90 pixels high whose text is the
// file's full path and whose picture is its preview. A drag carries the path
// (katalogablage.h); its start is the catalogue's drag start.
class TSymbolliste : public QListWidget
{
public:
    explicit TSymbolliste(QWidget *eltern);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &eintraege) const override;
    void startDrag(Qt::DropActions aktionen) override;
};

// Builds the panel (hidden) inside the drawing area and connects it.
void symbolkataloganlegen();
// Shows the panel at start-up when the settings say it was shown at exit.
void symbolkatalogwiederherstellen();

// Reloads the list from the catalogue folder (pfadeinstellungen.
// symbolkatalogpfad). A symbol file with a preview that cannot be read, and a
// metafile that does not decode or gives no size, stay out of the list and
// are named once in a message; files of other kinds are left out silently.
void refreshkatalog();

// The handlers of the panel and the symbol menu.
void SymbollistboxClick();
void SymbollistboxStartDrag();
void Symbolmanager1Click();
// The catalogue's "Informationen" and delete buttons follow its list (the
// window's Timer3, made with the panel, calls it every second while the
// catalogue is shown).
void Timer3Timer();
void Laden1Click();
void Definieren1Click();
void SpeedButton32Click();
// Library k (1 to 5): a click opens its folder, a right press stores the
// catalogue folder as its folder.
void bibliothekklick(int k);
void bibliothekmerken(int k);
// "Drehen um 90 Grad", "Drehen um -90 Grad", "Horizontal Spiegeln", "Vertikal Spiegeln".
void SpeedButton40Click();
void SpeedButton41Click();
void SpeedButton42Click();
void SpeedButton43Click();
// "Aktuelles Symbol aus dem Katalog löschen".
void SpeedButton60Click();
// "Informationen": the symbol information of the chosen entry.
void Button1Click();
