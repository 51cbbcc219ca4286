/*
 * Takes a snapshot of the controls and actions below a window and writes it back later.
 * aufzeichnen fills four vectors, which wiederherstellen then works through in passes: list
 * entries, parents, class properties, user values, the remaining looks, and last the actions. Each
 * pass relies on the ones before it, so their order must stay. Controls and actions are held
 * through QPointer, so one destroyed in between turns up as null and is passed over, and values
 * are written only where they differ.
 */
#include "shell/fenster/steuerelementstand.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QLayout>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QWidget>

namespace {

// The toolkit's own inner parts (scroll bar buttons, a spin box's edit line,
// tool bar extensions) follow their owners and are left to them.
bool eigenesteuerelement(const QWidget &w)
{
    // Judges this one widget and not its children: what lies inside a skipped viewport or child
    // window is still reached by findChildren and tested on its own.
    return !w.isWindow() && !w.objectName().startsWith(QLatin1String("qt_"));
}

bool imlayout(const QLayout &layout, const QWidget &w)
{
    // An item holds a widget, a nested layout or a spacer, so nested layouts are searched by
    // recursion and spacers match nothing.
    for (int i = 0; i < layout.count(); ++i)
        if (QLayoutItem *eintrag = layout.itemAt(i);
            eintrag->widget() == &w || (eintrag->layout() && imlayout(*eintrag->layout(), w)))
            return true;
    return false;
}

// Where the control lies, unless a layout places it: the layout puts it
// back itself, and a place recorded before the layout first ran would only
// undo its work.
std::optional<QRect> eigenelage(const QWidget &w)
{
    // Having a layout in the parent is not enough: a control placed by hand beside that layout
    // still needs its geometry recorded.
    if (const QWidget *eltern = w.parentWidget(); eltern && eltern->layout() && imlayout(*eltern->layout(), w))
        return std::nullopt;
    return w.geometry();
}

std::optional<QPalette> eigenefarben(const QWidget &w)
{
    // Qt sets this attribute when a widget is given colours of its own. Without the test,
    // palette() would yield the inherited colours, and writing those back would cut the control
    // off from later changes of its parent.
    if (!w.testAttribute(Qt::WA_SetPalette))
        return std::nullopt;
    return w.palette();
}

QVariant benutzerwert(const QWidget &w)
{
    const QMetaProperty eigenschaft = w.metaObject()->userProperty();
    // The user property is the one a class marks as its edited value, such as checked for a button
    // or the current text for a combo box. A control without one yields an invalid QVariant, which
    // wiederherstellen skips.
    return eigenschaft.isValid() ? eigenschaft.read(&w) : QVariant();
}

// The writable properties the program's own classes of the control declare,
// the user property excepted.
std::vector<std::pair<int, QVariant>> eigeneeigenschaften(const QWidget &w)
{
    std::vector<std::pair<int, QVariant>> werte;
    // This is -1 for a control without a user property, and then nothing is excepted below.
    const int benutzer = w.metaObject()->userProperty().propertyIndex();
    // Climbs from the most derived class and stops at the first whose name begins with Q, taken as
    // the toolkit's. The indices count from the root class, so a class with offset 70 and count 73
    // adds 70 to 72, and the same numbers work on the control's meta object when restoring.
    for (const QMetaObject *klasse = w.metaObject(); klasse && klasse->className()[0] != 'Q';
         klasse = klasse->superClass())
        for (int i = klasse->propertyOffset(); i < klasse->propertyCount(); ++i)
            if (const QMetaProperty e = klasse->property(i); i != benutzer && e.isWritable() && e.isStored())
                werte.emplace_back(i, e.read(&w));
    return werte;
}

} // namespace

void Steuerelementstand::aufzeichnen(const QWidget &fenster)
{
    // A second recording replaces the first one entirely.
    elemente_.clear();
    befehle_.clear();
    listen_.clear();
    auswahllisten_.clear();
    for (QWidget *w : fenster.findChildren<QWidget *>()) {
        if (!eigenesteuerelement(*w))
            continue;
        if (auto *liste = qobject_cast<QListWidget *>(w)) {
            Liste &l = listen_.emplace_back(Liste{liste, {}});
            // The list owns its items and deletes them on clear(), so copies belonging to no list
            // are kept.
            for (int i = 0; i < liste->count(); ++i)
                l.eintraege.emplace_back(liste->item(i)->clone());
        } else if (auto *auswahl = qobject_cast<QComboBox *>(w)) {
            Auswahlliste &l = auswahllisten_.emplace_back(Auswahlliste{auswahl, {}});
            for (int i = 0; i < auswahl->count(); ++i)
                l.eintraege.push_back({auswahl->itemText(i), auswahl->itemIcon(i), auswahl->itemData(i)});
        }
        const int titel = w->metaObject()->indexOfProperty("text");
        const QMetaProperty benutzer = w->metaObject()->userProperty();
        // Leaves out a "text" that cannot be written, and one that is itself the user property, as
        // in a line edit, since benutzerwert already holds it. A check box keeps both: its caption
        // here, its tick as the user value.
        const bool eigenertitel = titel >= 0 && w->metaObject()->property(titel).isWritable() &&
                                  (!benutzer.isValid() || benutzer.propertyIndex() != titel);
        elemente_.push_back({w, w->parentWidget(), w->isHidden(), w->testAttribute(Qt::WA_Disabled), eigenelage(*w),
                             eigenefarben(*w), w->maximumSize(), benutzerwert(*w), eigenertitel ? w->property("text") : QVariant(), w->toolTip(),
                             eigeneeigenschaften(*w)});
    }
    for (QAction *a : fenster.findChildren<QAction *>())
        befehle_.push_back({a, a->isEnabled(), a->isVisible(), a->isChecked(), a->text()});
}

// A list is filled anew only where its entries differ from the recorded
// ones by their text or data.
void Steuerelementstand::eintraegewiederherstellen() const
{
    for (const Liste &l : listen_) {
        QListWidget *liste = l.liste.data();
        if (!liste)
            continue;
        // Comparing the counts first keeps the index into eintraege within its end. A list
        // recorded empty that now holds five entries differs here already and is cleared.
        bool gleich = liste->count() == int(l.eintraege.size());
        for (int i = 0; gleich && i < liste->count(); ++i)
            gleich = liste->item(i)->text() == l.eintraege[size_t(i)]->text() &&
                     liste->item(i)->data(Qt::UserRole) == l.eintraege[size_t(i)]->data(Qt::UserRole);
        if (gleich)
            continue;
        const QSignalBlocker sperre(liste);
        liste->clear();
        // addItem hands the item over to the list, so it gets a fresh copy and the recorded one
        // remains for the next restore.
        for (const auto &eintrag : l.eintraege)
            liste->addItem(eintrag->clone());
    }
    for (const Auswahlliste &l : auswahllisten_) {
        QComboBox *auswahl = l.liste.data();
        if (!auswahl)
            continue;
        bool gleich = auswahl->count() == int(l.eintraege.size());
        for (int i = 0; gleich && i < auswahl->count(); ++i)
            gleich = auswahl->itemText(i) == l.eintraege[size_t(i)].text &&
                     auswahl->itemData(i) == l.eintraege[size_t(i)].daten;
        if (gleich)
            continue;
        // Clearing and refilling changes the current index, which listeners would otherwise take
        // for a choice. The recorded choice follows with the user values.
        const QSignalBlocker sperre(auswahl);
        auswahl->clear();
        for (const Auswahleintrag &e : l.eintraege)
            auswahl->addItem(e.bild, e.text, e.daten);
    }
}

void Steuerelementstand::wiederherstellen() const
{
    // The entries first: the values below choose among them.
    eintraegewiederherstellen();
    // Parents come before geometry and visibility, because setParent moves a control to the new
    // parent's origin and hides it. If the recorded parent is gone, the control stays where it is.
    for (const Element &e : elemente_)
        if (QWidget *w = e.steuerelement.data(); w && e.eltern && w->parentWidget() != e.eltern)
            w->setParent(e.eltern);
    for (const Element &e : elemente_)
        if (QWidget *w = e.steuerelement.data()) {
            // These precede the user values: a number written while narrower bounds still apply
            // could be cut down to them.
            const QSignalBlocker sperre(w);
            for (const auto &[index, wert] : e.eigenschaften)
                if (const QMetaProperty eigenschaft = w->metaObject()->property(index); eigenschaft.read(w) != wert)
                    eigenschaft.write(w, wert);
        }
    // Checked buttons first: in an exclusive group the one checked before
    // then releases the others.
    for (const bool markierte : {true, false})
        for (const Element &e : elemente_) {
            QWidget *w = e.steuerelement.data();
            // Puts every valid value into exactly one pass: a true boolean into the first, and
            // false ones, texts and numbers into the second.
            if (!w || !e.wert.isValid() || (e.wert.typeId() == QMetaType::Bool && e.wert.toBool()) != markierte)
                continue;
            const QSignalBlocker sperre(w);
            if (benutzerwert(*w) != e.wert)
                w->metaObject()->userProperty().write(w, e.wert);
        }
    for (const Element &e : elemente_) {
        QWidget *w = e.steuerelement.data();
        if (!w)
            continue;
        const QSignalBlocker sperre(w);
        if (e.titel.isValid() && w->property("text") != e.titel)
            w->setProperty("text", e.titel);
        if (w->toolTip() != e.hinweis)
            w->setToolTip(e.hinweis);
        if (w->testAttribute(Qt::WA_Disabled) != e.gesperrt)
            w->setEnabled(!e.gesperrt);
        // Palettes may compare equal although the colours are merely inherited, so the attribute
        // is tested as well.
        if (e.farben) {
            if (!w->testAttribute(Qt::WA_SetPalette) || w->palette() != *e.farben)
                w->setPalette(*e.farben);
        } else if (w->testAttribute(Qt::WA_SetPalette)) {
            w->setPalette(QPalette()); // its parent's colours again
        }
        // Must precede the geometry, which Qt limits to the maximum size: a recorded width of 200
        // would end at 150 under a current limit of 150.
        if (w->maximumSize() != e.hoechstmass)
            w->setMaximumSize(e.hoechstmass);
        if (e.lage && w->geometry() != *e.lage)
            w->setGeometry(*e.lage);
        // Comes last, so a control that reappears already has its final place and looks.
        if (w->isHidden() != e.verborgen)
            w->setHidden(e.verborgen);
    }
    for (const Befehl &b : befehle_) {
        QAction *a = b.befehl.data();
        if (!a)
            continue;
        // Only what differs, and the visibility first: a hidden command is
        // disabled with it, and one disabled explicitly stays disabled when
        // it is shown again.
        const QSignalBlocker sperre(a);
        if (a->text() != b.text)
            a->setText(b.text);
        if (a->isVisible() != b.sichtbar)
            a->setVisible(b.sichtbar);
        if (a->isEnabled() != b.aktiv)
            a->setEnabled(b.aktiv);
        if (a->isChecked() != b.markiert)
            a->setChecked(b.markiert);
    }
}
