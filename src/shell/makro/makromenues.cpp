/*
 * Serves the macro menu items: opening the editor, running a chosen macro, setting the autostart
 * macro and building the user's own menus. These grow in three levels, a menu, its submenus and
 * their macro entries, and makromenues holds the counts and the file of each entry. Creating a
 * menu only reveals one that already exists, while submenus and entries are made on demand. A
 * click on an entry carries its three numbers to makroausfuehren, which looks up the file and
 * starts it.
 */
#include "shell/makro/makromenues.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <array>

#include "files/pfadeinstellungen.h"
#include "layers/dateneingabe.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "platform/dateiwahl.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/raumfenster.h"
#include "shell/makro/makroeditor.h"

namespace {

// What the user menus hold while the program runs.
struct TMakromenues
{
    // Count of the menus revealed so far and also the number of the latest one, since numbers are
    // given out from 1 without gaps.
    int menuanzahl = 0;
    // Indexed by the menu number itself, hence the extra element; index 0 stays unused.
    std::array<int, makromenuemaximum + 1> untermenueanzahl{};
    std::array<bool, makromenuemaximum + 1> markiert{};
    struct Untermenue
    {
        // A QPointer turns null when Qt deletes the menu, so a test before use is enough.
        QPointer<QMenu> menue;
        QPointer<QAction> hinzufuegen;
        // Entry j of the submenu stands at index j - 1, so the order must stay that of the menu.
        std::vector<QString> dateien; // the macro file of each entry
    };
    std::array<std::array<Untermenue, makrountermenuemaximum + 1>, makromenuemaximum + 1> untermenues{};
};
TMakromenues makromenues;
// Defined after makromenues, so that the object is already constructed when it is passed here.
const Zustandsanmeldung makromenuesanmeldung(makromenues);

template <class T> T *finden(const QString &name)
{
    return raumfenster().komponente<T>(name);
}

QMenu *benutzermenue(int m)
{
    // The number stands between "M" and "1": menu 3 is the object "M31".
    return finden<QMenu>(QStringLiteral("M") + QString::number(m) + QLatin1Char('1'));
}

void aktionaktivieren(const QString &name, bool an)
{
    if (auto *a = finden<QAction>(name))
        a->setEnabled(an);
}

// Returns an empty string both when the user cancels and when the chosen file does not exist, so
// callers need one test. The start folder comes from makroverzeichnis.makropfad, which
// AutostartMakros1Click changes before calling.
QString makrowaehlen(const QString &dateiname = {})
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Makro einbinden");
    wahl.filter = QStringLiteral("Makros (*.mak)|*.mak");
    wahl.ordner = makroverzeichnis.makropfad;
    wahl.dateiname = dateiname;
    const Dateiwahlergebnis e = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    return e.gewaehlt && QFileInfo::exists(e.dateiname) ? e.dateiname : QString();
}

void makroausfuehren(int m, int k, int j)
{
    const auto &u = makromenues.untermenues[size_t(m)][size_t(k)];
    // j counts from 1, so the first entry reads dateien[0]; a number outside the list does
    // nothing. m and k are not checked here, they come from the handlers that created the entry.
    if (j >= 1 && size_t(j) <= u.dateien.size())
        makrodateiausfuehren(u.dateien[size_t(j - 1)]);
}

// Name and file are both asked for before anything is changed, so cancelling either question
// leaves menu and list as they were.
void makrohinzufuegen(int m, int k)
{
    auto &u = makromenues.untermenues[size_t(m)][size_t(k)];
    if (!u.menue || int(u.dateien.size()) >= makroeintragmaximum)
        return;
    const QString name = dateneingabefragen(QStringLiteral("Neues Makro einbinden"),
                                            QStringLiteral("Bitte geben Sie den Namen für das Makro ein"));
    if (name.isEmpty())
        return;
    const QString datei = makrowaehlen();
    if (datei.isEmpty())
        return;
    // Only the first macro brings the separator that sets the entries apart from the add item.
    if (u.dateien.empty())
        u.menue->addSeparator();
    u.dateien.push_back(datei);
    // Taken after the push, so the first file gives j = 1; in submenu 3 of menu 2 its action is
    // named "Makro2_3_1".
    const int j = int(u.dateien.size());
    QAction *eintrag = u.menue->addAction(name);
    eintrag->setObjectName(QStringLiteral("Makro%1_%2_%3").arg(m).arg(k).arg(j));
    // The entry remembers its numbers, not the path; the file is read from the list at the time of
    // the click.
    QObject::connect(eintrag, &QAction::triggered, eintrag, [m, k, j] { makroausfuehren(m, k, j); });
    // The 51st macro of a submenu is refused: its add item goes grey.
    if (j >= makroeintragmaximum && u.hinzufuegen)
        u.hinzufuegen->setEnabled(false);
}

} // namespace

// Hides the prepared user menus through their menu action, which carries the title in the menu
// bar. NeuesMenerstellen1Click reveals them one by one.
void makromenuesanlegen()
{
    for (int m = 1; m <= makromenuemaximum; ++m)
        if (QMenu *menue = benutzermenue(m))
            menue->menuAction()->setVisible(false);
}

void Editor1Click()
{
    makrolauf.makrodatei.clear();
    TMakroeditor &editor = makroeditor(raumfenster().hauptfenster());
    editor.hervorholen();
    // A minimized editor comes back in the size it had.
    if (editor.isMinimized())
        editor.setWindowState(editor.windowState() & ~Qt::WindowMinimized);
    // show alone does not bring forward a window that is already visible but covered, so raise and
    // activateWindow follow.
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void Makroausfhren1Click()
{
    const QString datei = makrowaehlen();
    if (!datei.isEmpty())
        makrodateiausfuehren(datei);
}

void AutostartMakros1Click()
{
    TPfadeinstellungen &p = pfadeinstellungen;
    // The chooser opens in the folder of the autostart macro.
    const Leihgabe ordner(makroverzeichnis.makropfad);
    QString name;
    if (!p.autostartmakro.isEmpty()) {
        // The path is split so that the chooser starts on the present macro: "D:/Makros/start.mak"
        // gives the folder "D:/Makros/" and the name "start.mak".
        makroverzeichnis.makropfad = QFileInfo(p.autostartmakro).absolutePath() + QLatin1Char('/');
        name = QFileInfo(p.autostartmakro).fileName();
    }
    const QString datei = makrowaehlen(name);
    if (!datei.isEmpty()) {
        p.autostartmakro = datei;
        p.autostartentfernenaktiv = true;
        aktionaktivieren(QStringLiteral("Autostartmakroentfernen1"), true);
    } else {
        p.autostartmakro.clear();
    }
}

// Brings the menu item in line with the stored flag, for cases where the flag was set by something
// other than the two handlers here, which update both themselves.
void autostartmenuefolgen()
{
    aktionaktivieren(QStringLiteral("Autostartmakroentfernen1"), pfadeinstellungen.autostartentfernenaktiv);
}

void Autostartmakroentfernen1Click()
{
    // Any answer but Yes leaves the macro, the flag and the menu item untouched.
    if (meldungzeigen(QStringLiteral("Soll das Autostartmakro entfernt werden?"), Meldungsart::Frage,
                      KnopfJa | KnopfNein) != KnopfJa)
        return;
    pfadeinstellungen.autostartmakro.clear();
    pfadeinstellungen.autostartentfernenaktiv = false;
    aktionaktivieren(QStringLiteral("Autostartmakroentfernen1"), false);
}

void NeuesMenerstellen1Click()
{
    TMakromenues &z = makromenues;
    if (z.menuanzahl >= makromenuemaximum)
        return;
    const QString name = dateneingabefragen(QStringLiteral("Neues Menü für Makros erstellen"),
                                            QStringLiteral("Bitte geben Sie den Namen für das neue Menü ein"));
    if (name.isEmpty())
        return;
    // Counted up only after a name was given, so a cancelled question uses up no number. The first
    // menu gets m = 1 and reveals "M11".
    const int m = ++z.menuanzahl;
    if (QMenu *menue = benutzermenue(m)) {
        menue->setTitle(name);
        menue->menuAction()->setVisible(true);
    }
    if (m >= makromenuemaximum)
        aktionaktivieren(QStringLiteral("NeuesMenerstellen1"), false);
}

// The menu number is a template argument, so each menu has its own handler without parameters.
template <int M> void NeueGruppeerstellenClick()
{
    TMakromenues &z = makromenues;
    QMenu *menue = benutzermenue(M);
    if (!menue || z.untermenueanzahl[M] >= makrountermenuemaximum)
        return;
    const QString name = dateneingabefragen(QStringLiteral("Neues Untermenü erstellen"),
                                            QStringLiteral("Bitte geben Sie den Namen für das neue Untermenü ein"));
    if (name.isEmpty())
        return;
    if (z.untermenueanzahl[M] == 0)
        menue->addSeparator();
    // The second submenu of menu 3 gets k = 2, is kept in untermenues[3][2] and is named
    // "Untermenue3_2".
    const int k = ++z.untermenueanzahl[M];
    auto &u = z.untermenues[M][size_t(k)];
    u.menue = menue->addMenu(name);
    u.menue->setObjectName(QStringLiteral("Untermenue%1_%2").arg(M).arg(k));
    u.hinzufuegen = u.menue->addAction(QStringLiteral("Makro hinzufügen..."));
    u.hinzufuegen->setObjectName(QStringLiteral("Makrohinzufuegen%1_%2").arg(M).arg(k));
    // M is a compile-time constant and needs no capture; k is captured by value because it ends
    // with this call.
    QObject::connect(u.hinzufuegen, &QAction::triggered, u.hinzufuegen, [k] { makrohinzufuegen(M, k); });
    // The 51st submenu is refused: the menu's item goes grey.
    if (k >= makrountermenuemaximum)
        aktionaktivieren(QStringLiteral("NeueGruppeerstellen%1").arg(M), false);
}

// Switches the mark on and off, with the message shown only when it is set. The item's text always
// names the opposite action, and the mark changes even if the item is not found.
template <int M> void DiesesMenentfernenClick()
{
    TMakromenues &z = makromenues;
    QAction *eintrag = finden<QAction>(QStringLiteral("DiesesMenentfernen%1").arg(M));
    if (!z.markiert[M]) {
        meldungzeigen(QStringLiteral("Dieses Menü ist zum Löschen markiert und wird beim nächsten Neustart entfernt."),
                      Meldungsart::Information, KnopfOk);
        z.markiert[M] = true;
        if (eintrag)
            eintrag->setText(QStringLiteral("Dieses Menü nicht entfernen"));
    } else {
        z.markiert[M] = false;
        if (eintrag)
            eintrag->setText(QStringLiteral("Dieses Menü entfernen"));
    }
}

// The template bodies stand in this source file, so other files can link only to the instances
// named here; a further menu number needs its own two lines.
template void NeueGruppeerstellenClick<1>();
template void NeueGruppeerstellenClick<2>();
template void NeueGruppeerstellenClick<3>();
template void NeueGruppeerstellenClick<4>();
template void NeueGruppeerstellenClick<5>();
template void DiesesMenentfernenClick<1>();
template void DiesesMenentfernenClick<2>();
template void DiesesMenentfernenClick<3>();
template void DiesesMenentfernenClick<4>();
template void DiesesMenentfernenClick<5>();
