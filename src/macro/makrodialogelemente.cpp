/*
 * Carries out the macro commands that read and change dialog elements, and watches the elements'
 * events. A property command takes kind word and element number from the stack through
 * adressieren, checks that the kind suits it, acts on the widget and then clears its operands or
 * leaves a result. The event filter records on the widgets, as dynamic properties, whether a field
 * was changed or a list entered; ISCHANGED and ISFOCUSED read these marks later. Grid commands
 * address their grid by number alone. Problems with an element are reported as error 99.
 */
#include "macro/makrodialogelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <stdexcept>

#include "files/pfadeinstellungen.h"
#include "macro/makrobefehle.h"
#include "macro/makrofehler.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/steuerelemente/fspinedit.h"

using A = Dialogelement;

namespace {

// Must keep the order of the enum Dialogelement, whose values index it. The words stay in lower
// case because elementartlesen lowers only the word it compares with them.
const char *const artwoerter[dialogelementarten] = {
    "label",    "button",     "livebutton", "frame",    "panel",    "radiobutton", "checkbox",   "edit", "spinedit",
    "varnikedit", "stringgrid", "combobox", "listbox", "radiogroup", "image",     "imagebutton", "paintbox"};

// Leads the commands below into their catch blocks, where the error number is chosen; the text of
// the exception is not used there.
[[noreturn]] void fehlschlag()
{
    throw std::runtime_error("Element");
}

// Fails for a null pointer as well as for a widget of another class, so the result can be used
// without a test.
template <class W> W *als(QWidget *w)
{
    auto *e = qobject_cast<W *>(w);
    if (!e)
        fehlschlag();
    return e;
}

// An object without the property counts as A::anzahl, a value that none of the kind tests in the
// event filter matches.
A elementart(QObject *o)
{
    const QVariant v = o->property(elementeigenschaft::art);
    return v.isValid() ? A(v.toInt()) : A::anzahl;
}

// The text by which a change is recognised: taken when the focus comes and compared when it goes.
// For a spin edit it is formed from the value, so only a different number counts.
QString feldtext(QObject *o)
{
    if (auto *spin = qobject_cast<TFSpinEdit *>(o))
        return makrozahltext(double(spin->Value()));
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    return QString();
}

// The number edit's text as a number (a text that is none counts as 0),
// held within min and max.
double zahlfeldwert(const QLineEdit *e)
{
    double wert = 0.0;
    try {
        wert = makrozahl(e->text());
    } catch (...) {
        wert = 0.0;
    }
    const double minimum = e->property(elementeigenschaft::minimum).toDouble();
    const double maximum = e->property(elementeigenschaft::maximum).toDouble();
    // The maximum is applied last and wins if the bounds cross. With 0 and 10 as bounds, "12"
    // gives 10 and "-3" gives 0.
    if (wert < minimum)
        wert = minimum;
    if (wert > maximum)
        wert = maximum;
    return wert;
}

// Leaving the number edit formats its number again.
void zahlfeldverlassen(QLineEdit *e)
{
    // With bounds 0 and 10 and 2 decimals, "12" is held to 10 and written back as "10,00". A text
    // that is no number becomes 0 before the bounds are applied.
    e->setText(formatiereZahl(makrozahltext(zahlfeldwert(e)), e->property(elementeigenschaft::nachkomma).toInt()));
}

// Judges single characters, not their arrangement: "1-2" passes here, and whether it is a number
// is decided when the field is read. An empty text passes as well.
bool zahlzeichen(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    return true;
}

} // namespace

const char *elementartwort(Dialogelement art)
{
    // A::anzahl is one past the end of the word array, so it is answered before the access.
    return art == A::anzahl ? "" : artwoerter[int(art)];
}

// Looks only among the form's direct children, by class and object name. Null when no dialog
// exists or the form has no such child.
QObject *dialogereignisse()
{
    if (!makrodialog.makrodialog)
        return nullptr;
    return makrodialog.makrodialog->findChild<Dialogereignisse *>(QStringLiteral("Dialogereignisse"),
                                                                  Qt::FindDirectChildrenOnly);
}

// Returning true swallows the event; the other paths go on to the base class, so the widget still
// handles the event itself.
bool Dialogereignisse::eventFilter(QObject *objekt, QEvent *ereignis)
{
    const A art = elementart(objekt);
    switch (ereignis->type()) {
    case QEvent::FocusIn:
        if (art == A::edit || art == A::spinedit || art == A::varnikedit) {
            // One stored text is enough for all fields, since only one of them has the focus at a
            // time and Qt reports the loss of focus before the next gain.
            makrodialog.feldtextvorher = feldtext(objekt);
            objekt->setProperty(elementeigenschaft::geaendert, 0);
        } else if (art == A::combobox || art == A::listbox) {
            objekt->setProperty(elementeigenschaft::betreten, 1);
        }
        break;
    case QEvent::FocusOut:
        if (art == A::edit || art == A::spinedit || art == A::varnikedit) {
            // Compared before zahlfeldverlassen rewrites the text. The other way round, an
            // untouched "5" reformatted to "5,00" would count as a change.
            if (feldtext(objekt) != makrodialog.feldtextvorher)
                objekt->setProperty(elementeigenschaft::geaendert, 1);
            if (art == A::varnikedit)
                if (auto *e = qobject_cast<QLineEdit *>(objekt))
                    zahlfeldverlassen(e);
        } else if (art == A::combobox || art == A::listbox) {
            objekt->setProperty(elementeigenschaft::betreten, 0);
        }
        break;
    case QEvent::MouseButtonPress:
        // The drop-down of a combo box enters it as the focus does.
        if (art == A::combobox)
            objekt->setProperty(elementeigenschaft::betreten, 1);
        break;
    case QEvent::MouseButtonRelease:
        // Counts as a click only if the button is released inside the image, so dragging off it
        // cancels the click.
        if (art == A::imagebutton)
            if (auto *w = qobject_cast<QWidget *>(objekt);
                w && w->rect().contains(static_cast<QMouseEvent *>(ereignis)->position().toPoint())) {
                psbuttonClick(w);
                return true;
            }
        break;
    case QEvent::KeyPress: {
        auto *taste = static_cast<QKeyEvent *>(ereignis);
        const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        if (eingabe && (art == A::edit || art == A::varnikedit || art == A::stringgrid ||
                        qobject_cast<QTableWidget *>(objekt))) {
            // Enter moves on to the next control, as Tab does.
            if (auto *w = qobject_cast<QWidget *>(objekt))
                w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
            // Swallowing the key also keeps it from the dialog, where QDialog would press its
            // default button on Enter.
            return true;
        }
        // Lets through keys without text, such as the arrows, as well as Backspace and Ctrl
        // combinations. A letter such as "a" is swallowed before the field sees it.
        if (art == A::varnikedit && !taste->text().isEmpty() && taste->key() != Qt::Key_Backspace &&
            !zahlzeichen(taste->text()) && !(taste->modifiers() & Qt::ControlModifier))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

// Checks button n, counted from 1. With 0 or a number beyond the last button none stays checked.
void radiogruppesetzen(QWidget *gruppe, int32_t n)
{
    const auto knoepfe = gruppe->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while the states are set and restored afterwards.
    for (QRadioButton *k : knoepfe)
        k->setAutoExclusive(false);
    for (qsizetype i = 0; i < knoepfe.size(); ++i)
        knoepfe[i]->setChecked(i + 1 == n);
    for (QRadioButton *k : knoepfe)
        k->setAutoExclusive(true);
}

namespace {

// Brings a cell in line with the grid's properties and creates its item if there is none. The
// parameters are column, then row, while Qt's item() and setItem() take the row first.
void zellefaerben(QTableWidget *g, int s, int z)
{
    QTableWidgetItem *zelle = g->item(z, s);
    if (!zelle) {
        zelle = new QTableWidgetItem;
        g->setItem(z, s, zelle);
    }
    // A cell is fixed if it lies in a fixed column or a fixed row. With one of each, all of column
    // 0 and all of row 0 are fixed.
    const bool fest = s < g->property(elementeigenschaft::festespalten).toInt() ||
                      z < g->property(elementeigenschaft::festezeilen).toInt();
    if (fest) {
        zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
        zelle->setBackground(g->palette().button());
    } else {
        zelle->setFlags(zelle->flags() | Qt::ItemIsEditable);
        // The empty brush removes the button colour from a cell that was fixed before the grid was
        // given new dimensions.
        zelle->setBackground(QBrush());
        // A value of 0 sets nothing, so the item keeps the alignment it has.
        const int ausrichtung = g->property(elementeigenschaft::ausrichtung).toInt();
        if (ausrichtung == 1)
            zelle->setTextAlignment(Qt::AlignCenter);
        else if (ausrichtung >= 2)
            zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

void gitterdimensionieren(QTableWidget *g, int32_t spalten, int32_t zeilen, int32_t festespalten,
                          int32_t festezeilen)
{
    spalten = std::clamp(spalten, 1, 10000);
    zeilen = std::clamp(zeilen, 1, 100000);
    // Columns and rows are limited first, so the upper bound here is at least 0. One column and
    // one row stay free: 3 columns with 5 fixed ones give 2 fixed.
    festespalten = std::clamp(festespalten, 0, spalten - 1);
    festezeilen = std::clamp(festezeilen, 0, zeilen - 1);
    // Stored before the loop because zellefaerben reads both counts from the grid.
    g->setProperty(elementeigenschaft::festespalten, festespalten);
    g->setProperty(elementeigenschaft::festezeilen, festezeilen);
    g->setColumnCount(spalten);
    g->setRowCount(zeilen);
    for (int s = 0; s < spalten; ++s)
        for (int z = 0; z < zeilen; ++z)
            zellefaerben(g, s, z);
}

void malkastenleeren(QLabel *malkasten)
{
    // A label without extent still gets a picture of one pixel, because a pixmap of size 0 is null
    // and cannot be filled.
    QPixmap bild(std::max(1, malkasten->width()), std::max(1, malkasten->height()));
    bild.fill(Qt::white);
    malkasten->setPixmap(bild);
}

// Throws when the widget is missing or of the wrong class, so a caller needs a guard, as SETVALUE
// has. Kinds without a case are left unchanged and raise no error.
void elementwertsetzen(Dialogelement art, QWidget *w, const QString &wert)
{
    if (!w)
        fehlschlag();
    switch (art) {
    case A::combobox: {
        auto *c = als<QComboBox>(w);
        const int32_t n = makroganzzahl(wert);
        // Entries count from 1 for the macro and from 0 in Qt. With three entries, 3 selects index
        // 2, while 0 and 4 both clear the selection.
        c->setCurrentIndex(n >= 1 && n <= c->count() ? n - 1 : -1);
        break;
    }
    case A::listbox: {
        auto *l = als<QListWidget>(w);
        const int32_t n = makroganzzahl(wert);
        l->setCurrentRow(n >= 1 && n <= l->count() ? n - 1 : -1);
        if (n < 1 || n > l->count())
            l->clearSelection();
        l->update();
        break;
    }
    case A::radiogroup: radiogruppesetzen(w, makroganzzahl(wert)); break;
    case A::radiobutton:
    case A::checkbox:
    // Only the exact text "0" unchecks; an empty text or "0,0" checks the button.
    case A::livebutton: als<QAbstractButton>(w)->setChecked(wert != QLatin1String("0")); break;
    case A::edit: als<QLineEdit>(w)->setText(wert); break;
    case A::label: als<QLabel>(w)->setText(wert); break;
    // The detour through float cuts the value to single precision before it is set.
    case A::spinedit: als<TFSpinEdit>(w)->setValue(double(float(makrozahl(wert)))); break;
    case A::varnikedit: {
        auto *e = als<QLineEdit>(w);
        e->setText(formatiereZahl(wert, e->property(elementeigenschaft::nachkomma).toInt()));
        break;
    }
    case A::image: {
        QPixmap bild;
        // The folder and the name are joined as they are, so a separator between them has to come
        // from one of the two.
        const QString pfad = makroverzeichnis.makropfad + wert;
        // A file that is missing or cannot be loaded leaves the present picture in place and
        // reports nothing.
        if (QFileInfo::exists(pfad) && bild.load(pfad))
            als<QLabel>(w)->setPixmap(bild);
        break;
    }
    default: break;
    }
}

// --- The property commands -------------------------------------------------

namespace {

// The common course: operand count (1), a dialog (8, not for SETVALUE), the
// kind word and the element number (36 when it is none).
struct Adresse
{
    bool gueltig = false; // the command may go on
    bool bekannt = false; // the kind word names a kind
    // An unknown kind word leaves A::anzahl here, which is in none of the commands' kind lists.
    A art = A::anzahl;
    // Null also when the kind is known but no element has that number, so it is tested before use.
    QWidget *element = nullptr;
};

// The kind word lies deepest, at n - 1, and the number just above it. For SETVALUE with 3 operands
// that makes operand(2) the kind, operand(1) the number and operand() the value.
Adresse adressieren(int32_t n, const QString &wort, bool dialognoetig)
{
    Adresse a;
    // Up to the point where gueltig is set, a return makes the command stop at once, without
    // removing operands or leaving a result.
    if (!operandenpruefen(n, wort))
        return a;
    if (dialognoetig && makrodialog.dialogoffen == 0) {
        psfehler(8, wort);
        return a;
    }
    a.gueltig = true;
    a.bekannt = elementartlesen(operand(n - 1), a.art);
    int32_t nummer = 0;
    if (!makroganzzahlversuchen(operand(n - 2), nummer)) {
        psfehler(36, operand(n - 2) + QStringLiteral(" bei ") + wort);
        // After error 36 the command still goes on, with number 0. No element has that number, so
        // a command that supports the kind then reports error 99 too.
        nummer = 0;
    }
    if (a.bekannt)
        a.element = dialogelement(a.art, nummer);
    return a;
}

bool unter(A art, std::initializer_list<A> arten)
{
    for (A a : arten)
        if (a == art)
            return true;
    return false;
}

// Keeps the low eight bits so that QColor gets 0 to 255: 300 becomes 44 and -1 becomes 255.
int komponente(const QString &text)
{
    return makroganzzahl(text) & 0xFF;
}

// The operands are kind, number, red, green and blue, with blue on top. A kind that takes no
// colour is passed over and its operands are removed without an error.
void SETELEMENTCOLOR(Befehlsrahmen &r)
{
    const Adresse a = adressieren(5, r.wort, true);
    if (!a.gueltig)
        return;
    // These kinds have their text coloured; a panel gets the colour as its background instead.
    const bool text = unter(a.art, {A::combobox, A::listbox, A::radiogroup, A::radiobutton, A::checkbox, A::edit,
                                    A::spinedit, A::varnikedit, A::label, A::button, A::livebutton, A::frame,
                                    A::stringgrid});
    if (a.bekannt && (text || a.art == A::panel)) {
        try {
            if (!a.element)
                fehlschlag();
            const QColor farbe(komponente(operand(2)), komponente(operand(1)), komponente(operand()));
            QPalette p = a.element->palette();
            if (text) {
                for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                    p.setColor(rolle, farbe);
            } else {
                p.setColor(QPalette::Window, farbe);
                // A child widget does not paint its palette background unless this is switched on,
                // so the colour would otherwise not show.
                a.element->setAutoFillBackground(true);
            }
            a.element->setPalette(p);
        } catch (...) {
            psfehler(99, r.wort);
            // Leaves before the removal below, so after error 99 the five operands are still on
            // the stack.
            return;
        }
    }
    operandenentfernen(5);
}

void SETHINT(Befehlsrahmen &r)
{
    const Adresse a = adressieren(3, r.wort, true);
    if (!a.gueltig)
        return;
    // Paint boxes and image buttons take no hint: the command does nothing for them, whether or
    // not the element exists.
    if (a.bekannt && a.art != A::paintbox && a.art != A::imagebutton) {
        if (!a.element) {
            psfehler(99, r.wort);
            return;
        }
        a.element->setToolTip(operand());
    }
    operandenentfernen(3);
}

// Works on a copy of the font that is set only at the end, so a failed conversion leaves the
// element's font untouched. A "-1" keeps the family, the size or the style as it is.
void SETELEMENTFONT(Befehlsrahmen &r)
{
    const Adresse a = adressieren(5, r.wort, true);
    if (!a.gueltig)
        return;
    if (a.bekannt && unter(a.art, {A::combobox, A::listbox, A::radiogroup, A::radiobutton, A::button, A::livebutton,
                                   A::stringgrid, A::checkbox, A::edit, A::varnikedit, A::frame, A::label})) {
        try {
            if (!a.element)
                fehlschlag();
            QFont schrift = a.element->font();
            if (operand(2) != QLatin1String("-1"))
                schrift.setFamily(operand(2));
            if (operand(1) != QLatin1String("-1"))
                schrift.setPointSize(std::clamp(makroganzzahl(operand(1)), 1, 500));
            if (operand() != QLatin1String("-1")) {
                const int32_t stil = makroganzzahl(operand());
                // The style is a sum of 1 for bold, 2 for italic and 4 for underline: 5 is bold
                // and underlined, 0 is plain. Other numbers leave the style alone.
                if (stil >= 0 && stil <= 7) {
                    schrift.setBold(stil & 1);
                    schrift.setItalic(stil & 2);
                    schrift.setUnderline(stil & 4);
                    schrift.setStrikeOut(false);
                }
            }
            a.element->setFont(schrift);
        } catch (...) {
            psfehler(99, r.wort);
        }
    }
    operandenentfernen(5);
}

// Shared by the two commands below, which differ only in the switch they set and in the paint box:
// it can be hidden but not disabled.
void sichtbarodersperren(Befehlsrahmen &r, bool sichtbar)
{
    const Adresse a = adressieren(3, r.wort, true);
    if (!a.gueltig)
        return;
    const bool an = operand() != QLatin1String("0");
    if (a.bekannt && a.art != A::imagebutton && (sichtbar || a.art != A::paintbox)) {
        if (!a.element)
            psfehler(99, r.wort);
        else if (sichtbar)
            a.element->setVisible(an);
        else
            a.element->setEnabled(an);
    }
    operandenentfernen(3);
}

void SETELEMENTVISIBLE(Befehlsrahmen &r)
{
    sichtbarodersperren(r, true);
}

void SETELEMENTENABLED(Befehlsrahmen &r)
{
    sichtbarodersperren(r, false);
}

void SETVALUE(Befehlsrahmen &r)
{
    // No dialog is demanded here, so error 8 does not arise. Without a dialog the element is null,
    // and a supported kind ends in error 99.
    const Adresse a = adressieren(3, r.wort, false);
    if (!a.gueltig)
        return;
    if (a.bekannt && unter(a.art, {A::combobox, A::listbox, A::radiogroup, A::radiobutton, A::checkbox,
                                   A::livebutton, A::edit, A::spinedit, A::label, A::varnikedit, A::image})) {
        try {
            elementwertsetzen(a.art, a.element, operand());
        } catch (...) {
            psfehler(99, r.wort);
        }
    }
    operandenentfernen(3);
}

// Choices are given as numbers from 1, with 0 for none, and switches as "1" or "0". A kind that
// has no value to read gives the empty text.
void GETVALUE(Befehlsrahmen &r)
{
    const Adresse a = adressieren(2, r.wort, true);
    if (!a.gueltig)
        return;
    QString ergebnis;
    if (a.bekannt && unter(a.art, {A::combobox, A::listbox, A::radiogroup, A::radiobutton, A::checkbox,
                                   A::livebutton, A::edit, A::spinedit, A::varnikedit})) {
        try {
            QWidget *w = a.element;
            if (!w)
                fehlschlag();
            switch (a.art) {
            case A::combobox: ergebnis = makroganztext(als<QComboBox>(w)->currentIndex() + 1); break;
            case A::listbox: ergebnis = makroganztext(als<QListWidget>(w)->currentRow() + 1); break;
            case A::radiogroup: {
                int32_t i = 0, gewaehlt = 0;
                for (QRadioButton *k : w->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
                    ++i;
                    if (k->isChecked())
                        gewaehlt = i;
                }
                ergebnis = makroganztext(gewaehlt);
                break;
            }
            case A::radiobutton:
            case A::checkbox:
            case A::livebutton: ergebnis = als<QAbstractButton>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); break;
            case A::edit:
                ergebnis = als<QLineEdit>(w)->text();
                // Reading a field counts as taking note of its change, so ISCHANGED gives 0 until
                // the user changes the field again. The number fields below do the same.
                w->setProperty(elementeigenschaft::geaendert, 0);
                break;
            case A::varnikedit: {
                // The value is the one held within the bounds, even while the field still shows
                // the text as typed.
                ergebnis = makrozahltext(zahlfeldwert(als<QLineEdit>(w)));
                w->setProperty(elementeigenschaft::geaendert, 0);
                break;
            }
            case A::spinedit:
                ergebnis = makrozahltext(double(als<TFSpinEdit>(w)->Value()));
                w->setProperty(elementeigenschaft::geaendert, 0);
                break;
            default: break;
            }
        } catch (...) {
            psfehler(99, r.wort);
            // After error 99 no result is set, and the two operands stay on the stack.
            return;
        }
    }
    ergebnissetzen(2, ergebnis);
}

// Answers ISCHANGED and ISFOCUSED. Lists are considered only for the focus, so ISCHANGED on a
// combo box gives "0" even if the element does not exist.
void flagabfrage(Befehlsrahmen &r, bool fokus)
{
    const Adresse a = adressieren(2, r.wort, true);
    if (!a.gueltig)
        return;
    bool ergebnis = false;
    const bool feld = unter(a.art, {A::edit, A::spinedit, A::varnikedit});
    const bool liste = fokus && unter(a.art, {A::combobox, A::listbox});
    if (a.bekannt && (feld || liste)) {
        if (!a.element) {
            psfehler(99, r.wort);
            return;
        }
        // For lists the mark kept by the event filter counts, not the real focus. For fields a
        // focused child counts too, since a compound control may pass the focus to an inner
        // editor.
        if (liste)
            ergebnis = a.element->property(elementeigenschaft::betreten).toInt() == 1;
        else if (fokus)
            ergebnis = a.element->hasFocus() || a.element->isAncestorOf(QApplication::focusWidget());
        else
            ergebnis = a.element->property(elementeigenschaft::geaendert).toInt() == 1;
    }
    ergebnissetzen(2, ergebnis ? QStringLiteral("1") : QStringLiteral("0"));
}

void ISCHANGED(Befehlsrahmen &r)
{
    flagabfrage(r, false);
}

void ISFOCUSED(Befehlsrahmen &r)
{
    flagabfrage(r, true);
}

// --- String grids ------------------------------------------------------------

// The grid of the number on the stack at depth k (error 36 when it is no
// number; null when it names no grid).
QTableWidget *gitternehmen(int32_t k, const QString &wort)
{
    int32_t nummer = 0;
    if (!makroganzzahlversuchen(operand(k), nummer)) {
        psfehler(36, operand(k) + QStringLiteral(" bei ") + wort);
        return nullptr;
    }
    // A number without a grid gives null just as a failed conversion does. The callers report
    // error 99 for both, after error 36 in the second case.
    return qobject_cast<QTableWidget *>(dialogelement(A::stringgrid, nummer));
}

void SETCOLWIDTH(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    QTableWidget *g = gitternehmen(2, r.wort);
    int32_t spalte = 0, breite = 0;
    // The grid is tested first because the last condition uses it. Columns count from 1 here and
    // from 0 in Qt.
    if (g && makroganzzahlversuchen(operand(1), spalte) && makroganzzahlversuchen(operand(), breite) && spalte >= 1 &&
        spalte <= g->columnCount())
        g->setColumnWidth(spalte - 1, std::clamp(breite, 0, 10000));
    else
        psfehler(99, r.wort);
    operandenentfernen(3);
}

// A cell of the grid (column and row from 1); false outside the grid.
bool zelle(QTableWidget *g, const QString &spalte, const QString &zeile, int32_t &s, int32_t &z)
{
    // The values in s and z may be used only after true, and they still count from 1, so the
    // callers subtract 1 for Qt.
    return g && makroganzzahlversuchen(spalte, s) && makroganzzahlversuchen(zeile, z) && s >= 1 &&
           s <= g->columnCount() && z >= 1 && z <= g->rowCount();
}

void SETCELL(Befehlsrahmen &r)
{
    if (!operandenpruefen(4, r.wort))
        return;
    QTableWidget *g = gitternehmen(3, r.wort);
    int32_t s = 0, z = 0;
    if (zelle(g, operand(2), operand(1), s, z)) {
        // Creates the item if the cell has none, so the access in the next step finds one. Fixed
        // cells can be written too, as their flag only stops editing by the user.
        zellefaerben(g, s - 1, z - 1);
        g->item(z - 1, s - 1)->setText(operand());
    } else {
        psfehler(99, r.wort);
    }
    operandenentfernen(4);
}

void GETCELL(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    QTableWidget *g = gitternehmen(2, r.wort);
    int32_t s = 0, z = 0;
    QString text;
    if (zelle(g, operand(1), operand(), s, z)) {
        // A cell inside the grid may have no item yet and then reads as empty.
        if (const QTableWidgetItem *e = g->item(z - 1, s - 1))
            text = e->text();
    } else {
        psfehler(99, r.wort);
    }
    // Also reached after error 99, so the macro finds an empty text in place of the three
    // operands.
    ergebnissetzen(3, text);
}

// Empties the texts of all cells, fixed ones included; the dimensions, colours and flags stay.
void GRIDCLEAR(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    QTableWidget *g = gitternehmen(0, r.wort);
    if (g) {
        for (int s = 0; s < g->columnCount(); ++s)
            for (int z = 0; z < g->rowCount(); ++z)
                if (QTableWidgetItem *e = g->item(z, s))
                    e->setText(QString());
    } else {
        psfehler(99, r.wort);
    }
    operandenentfernen(1);
}

void GRIDDIM(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    QTableWidget *g = gitternehmen(2, r.wort);
    int32_t spalten = 0, zeilen = 0;
    if (g && makroganzzahlversuchen(operand(1), spalten) && makroganzzahlversuchen(operand(), zeilen)) {
        spalten = std::max(spalten, 1);
        zeilen = std::max(zeilen, 1);
        int32_t fs = g->property(elementeigenschaft::festespalten).toInt();
        int32_t fz = g->property(elementeigenschaft::festezeilen).toInt();
        // The fixed columns give way so that one free column remains: a grid with 2 fixed columns
        // reduced to 2 columns keeps 1. The reduced count is stored, so enlarging the grid later
        // does not bring the second one back.
        if (spalten <= fs)
            fs = spalten - 1;
        if (zeilen <= fz)
            fz = zeilen - 1;
        gitterdimensionieren(g, spalten, zeilen, fs, fz);
    } else {
        psfehler(99, r.wort);
    }
    operandenentfernen(3);
}

// Each word must be spelled as in the command list, since the command table finds the slot for the
// handler by it.
const Befehlseintrag befehle[] = {
    {"SETELEMENTCOLOR", &SETELEMENTCOLOR}, {"SETHINT", &SETHINT},
    {"SETELEMENTFONT", &SETELEMENTFONT},   {"SETELEMENTVISIBLE", &SETELEMENTVISIBLE},
    {"SETELEMENTENABLED", &SETELEMENTENABLED}, {"SETVALUE", &SETVALUE},
    {"GETVALUE", &GETVALUE},               {"ISCHANGED", &ISCHANGED},
    {"ISFOCUSED", &ISFOCUSED},             {"SETCOLWIDTH", &SETCOLWIDTH},
    {"SETCELL", &SETCELL},                 {"GETCELL", &GETCELL},
    {"GRIDCLEAR", &GRIDCLEAR},             {"GRIDDIM", &GRIDDIM},
};

} // namespace

std::span<const Befehlseintrag> elementbefehle()
{
    // The span only points at the array, which is static and so stays valid for the whole program.
    return befehle;
}
