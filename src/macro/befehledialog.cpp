// The commands that build the run-time dialog: BEGINDIALOG, ENDDIALOG, the
// live dialog loop, SETALIAS, the element commands (labels, buttons, frames
// and panels, radio buttons, check boxes, edits, spin and number edits,
// string grids, combo and list boxes, radio groups, images, image buttons,
// image list boxes, paint boxes), SETSPINEDIT and SETDEFAULT. Each element
// is a Qt widget that its container (the form, a frame or a panel) owns.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "files/pfadeinstellungen.h"
#include "kernel/speicher/meldewege.h"
#include "macro/makrobefehle.h"
#include "macro/makrodialog.h"
#include "macro/makrodialogelemente.h"
#include "macro/makrofehler.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "platform/steuerelemente/fspinedit.h"

namespace {

using A = Dialogelement;

// A dialog is open; error 8 otherwise.
bool dialogoffenpruefen(const QString &wort)
{
    // The flag alone is not enough: the form behind the pointer must exist too, since the element
    // commands use it.
    if (makrodialog.dialogoffen == 1 && makrodialog.makrodialog)
        return true;
    psfehler(8, wort);
    return false;
}

// No live loop runs; error 35 otherwise.
bool keinlivepruefen(const QString &wort)
{
    if (makrodialog.livedialogaktiv == 0)
        return true;
    psfehler(35, wort);
    return false;
}

// The checks every element command makes first: its operands (1), an open
// dialog (8), no live loop (35), and room in the kind's table.
bool elementpruefen(int32_t n, const QString &wort, std::initializer_list<A> arten = {})
{
    // The chain stops at the first failed check, so one command reports one error. A failure
    // leaves the operands on the stack.
    if (!operandenpruefen(n, wort) || !dialogoffenpruefen(wort) || !keinlivepruefen(wort))
        return false;
    const TMakrodialog &d = makrodialog;
    // With an empty list the room check is skipped; BEGINFRAME and BEGINPANEL use that for a first
    // pass.
    for (A art : arten)
        if (d.anzahl[size_t(art)] >= elementtabellengroesse(art)) {
            psfehler(makrofehlernummer::elementevoll, wort);
            return false;
        }
    return true;
}

// The top n operands in push order, taken off the stack.
QStringList nehmen(int32_t n)
{
    // For n = 3 it reads operands 2, 1 and 0, so werte[0] is what the macro pushed first. The
    // count must have been checked before.
    QStringList werte;
    for (int32_t i = n - 1; i >= 0; --i)
        werte << operand(i);
    operandenentfernen(n);
    return werte;
}

int32_t ganz(const QString &text)
{
    return makroganzzahl(text);
}

QColor dialogfarbe()
{
    return farbeinqcolor(makrozeichnung.makrodialogfarbe);
}

void hintergrundsetzen(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, dialogfarbe());
    w->setPalette(p);
    // Without this a child widget does not paint the palette's window colour itself.
    w->setAutoFillBackground(true);
}

// Creates, places and enters the element; null when the table was full.
template <class W> W *anlegen(A art, QWidget *container = nullptr)
{
    // The parent given here owns the widget; without a container it is the one dialogcontainer()
    // names at this moment.
    auto *w = new W(container ? container : dialogcontainer());
    if (!elementeintragen(art, w))
        return nullptr;
    // The count already includes the new element, so the third one of its kind gets the number 3.
    w->setObjectName(QString::fromLatin1(elementartwort(art)) + QString::number(makrodialog.anzahl[size_t(art)]));
    // Needed for children added to a form that is already visible, which Qt does not show by
    // itself.
    w->show();
    return w;
}

// The picture of a file in the macro folder; error 6 when it is missing.
bool bildladen(const QString &datei, QPixmap &bild)
{
    const QString pfad = makroverzeichnis.makropfad + datei;
    // Two kinds of failure: a missing file gives a macro error and false, while a file that exists
    // but cannot be loaded leaves by exception, so the caller does not get to its next line.
    if (!QFileInfo::exists(pfad)) {
        psfehler(6, pfad);
        return false;
    }
    if (!bild.load(pfad))
        throw std::runtime_error("Bild nicht lesbar");
    return true;
}

// --- The dialog ----------------------------------------------------------

// The form: the title-bar close box and Esc only hide it.
class Makrodialogform : public QDialog
{
public:
    Makrodialogform() { setObjectName(QStringLiteral("Makrodialog")); }

protected:
    void closeEvent(QCloseEvent *ereignis) override
    {
        // Hiding makes isVisible() false, the sign by which ENDLIVEDIALOG ends its loop. Ignoring
        // the event keeps the form and its elements for later reading.
        hide();
        ereignis->ignore();
    }
};

void BEGINDIALOG(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!operandenpruefen(3, r.wort))
        return;
    // A second BEGINDIALOG also closes the dialog that is open, besides reporting error 7.
    if (d.dialogoffen == 1) {
        makrodialogfreigeben();
        psfehler(7, r.wort);
        return;
    }
    // From the top: height, width, title.
    const int32_t hoehe = ganz(operand());
    const int32_t breite = ganz(operand(1));
    const QString titel = operand(2);
    operandenentfernen(3);
    // Whatever the last dialog left open is closed, so that no element of
    // this one looks for a container of the last.
    makrodialogfreigeben();
    // Set after the release above; together with the form pointer it is what dialogoffenpruefen
    // asks for.
    d.dialogoffen = 1;
    d.elementart.clear();
    d.knopfvorgabe = 0;
    auto *form = new Makrodialogform;
    form->setWindowTitle(titel);
    // A size of 0 or less becomes 1, and one above 10000 becomes 10000.
    form->setFixedSize(std::clamp(breite, 1, 10000), std::clamp(hoehe, 1, 10000));
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    hintergrundsetzen(form);
    QFont schrift = form->font();
    schrift.setPixelSize(12);
    // A tool macro replaces the 12 pixel font by a new one, sized in points and bold.
    if (makrolauf.werkzeugmakro == 1) {
        schrift = QFont(QStringLiteral("Arial"));
        schrift.setPointSize(9);
        schrift.setBold(true);
    }
    form->setFont(schrift);
    new Dialogereignisse(form);
    // Entered last, so the checks accept the dialog only when the form is complete.
    d.makrodialog = form;
}

// Resets the button results, so that a number from an earlier dialog is not taken for a choice in
// this one. It therefore has to run before the form is shown.
void anzeigevariablen()
{
    for (const char *name : {"psbutton", "psimagebutton", "psradiobutton"})
        ergebnisvariablesetzen(QString::fromLatin1(name), QStringLiteral("0"));
}

void ENDDIALOG(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!dialogoffenpruefen(r.wort))
        return;
    anzeigevariablen();
    dialogzeigenundwarten();
    // Only after the wait has ended, since the form must exist while the user works in it.
    makrodialogfreigeben();
}

void SHOWLIVEDIALOG(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    TMakrolauf &l = makrolauf;
    if (!dialogoffenpruefen(r.wort))
        return;
    // The live dialog takes a place on the loop stack like a loop, so the depth is checked before
    // anything is shown.
    if (l.schleifentiefe() >= schleifenmaximum) {
        psfehler(makrofehlernummer::verschachtelung, r.wort);
        return;
    }
    // From here until the release, the element commands answer with error 35.
    d.livedialogaktiv = 1;
    anzeigevariablen();
    // Changing a window flag hides the window in Qt, so show() has to come after it.
    d.makrodialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    d.makrodialog->show();
    dialogpause();
    // The jump target for ENDLIVEDIALOG: the program counter as it stands at this command. One
    // entry serves all rounds of the loop.
    l.schleifenstapel.push_back({l.programmzaehler, 1, 0});
}

void ENDLIVEDIALOG(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    TMakrolauf &l = makrolauf;
    if (!dialogoffenpruefen(r.wort))
        return;
    // The pause comes before the tests, so that a click on the close box or Esc counts in this
    // same round.
    dialogpause();
    if (meldewege().fortschritt->escgedrueckt())
        l.abbruch = 1;
    // Another round needs all four: the form exists, it is visible, and neither an error nor an
    // abort is pending.
    const bool weiter = d.makrodialog && d.makrodialog->isVisible() && l.makrofehler == 0 && l.abbruch == 0;
    if (weiter && !l.schleifenstapel.empty()) {
        // The entry is read and not popped, because the next round needs it again.
        l.programmzaehler = l.schleifenstapel.back().anfang;
        return;
    }
    // An abort is turned into a macro error, so it does not end just the dialog loop.
    if (l.abbruch)
        l.makrofehler = 1;
    // Takes off the entry that SHOWLIVEDIALOG pushed; left there, it would be taken for an
    // enclosing loop's.
    if (!l.schleifenstapel.empty())
        l.schleifenstapel.pop_back();
    makrodialogfreigeben();
}

void SETALIAS(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!operandenpruefen(1, r.wort))
        return;
    if (d.livedialogaktiv == 1) {
        psfehler(35, r.wort);
        return;
    }
    const QString name = operand();
    // Elements are addressed by number, so a whole number cannot serve as an alias.
    if (IsValidInteger(name)) {
        psfehler(38, name);
        return;
    }
    operandenentfernen(1);
    // Maps the creating command to the kind whose counter it raised. EDIT and DEFAULTEDIT share
    // one counter, as do LISTBOX and IMAGELISTBOX. A new element command needs a row here to be
    // given an alias.
    static const std::pair<const char *, A> befehle[] = {
        {"LABEL", A::label},           {"BUTTON", A::button},         {"LIVEBUTTON", A::livebutton},
        {"BEGINFRAME", A::frame},      {"BEGINPANEL", A::panel},      {"RADIOBUTTON", A::radiobutton},
        {"CHECKBOX", A::checkbox},     {"EDIT", A::edit},             {"DEFAULTEDIT", A::edit},
        {"SPINEDIT", A::spinedit},     {"VARNIKEDIT", A::varnikedit}, {"STRINGGRID", A::stringgrid},
        {"COMBOBOX", A::combobox},     {"LISTBOX", A::listbox},       {"IMAGELISTBOX", A::listbox},
        {"RADIOGROUP", A::radiogroup}, {"IMAGE", A::image},           {"IMAGEBUTTON", A::imagebutton},
        {"PAINTBOX", A::paintbox}};
    // The kind follows from the last command word, so SETALIAS belongs directly behind the element
    // it names. After the third BUTTON, the alias OK becomes a variable ok with the value 3. With
    // any other word before it nothing is stored.
    for (const auto &[wort, art] : befehle)
        if (letzterbefehlwort() == QLatin1String(wort)) {
            // Appended, never looked up: the new row is the one found from now on.
            if (!variableanhaengen(makroklein(name), Makrowert(makroganztext(d.anzahl[size_t(art)]))))
                psfehler(102, letzterbefehlwort());
            return;
        }
}

// --- Elements ------------------------------------------------------------

void LABEL(Befehlsrahmen &r)
{
    if (!elementpruefen(3, r.wort, {A::label}))
        return;
    // Push order: text, left, top.
    const QStringList o = nehmen(3);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]);
    if (auto *w = anlegen<QLabel>(A::label)) {
        w->setText(o[0]);
        w->setWordWrap(false);
        elementschrift(w);
        w->move(links, oben);
        // Last, because the size depends on both the text and the font.
        w->adjustSize();
    }
}

void BUTTON(Befehlsrahmen &r)
{
    if (!elementpruefen(3, r.wort, {A::button}))
        return;
    const QStringList o = nehmen(3);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]);
    if (auto *w = anlegen<QPushButton>(A::button)) {
        w->setText(o[0]);
        elementschrift(w);
        w->setGeometry(links, oben, 75, 25);
        // Otherwise Enter in an input field could press this button, since push buttons in a
        // QDialog are auto-default.
        w->setAutoDefault(false);
        // The button is also the context object, so the connection ends with it.
        QObject::connect(w, &QPushButton::clicked, w, [w] { psbuttonClick(w); });
    }
}

void LIVEBUTTON(Befehlsrahmen &r)
{
    if (!elementpruefen(8, r.wort, {A::livebutton}))
        return;
    const QStringList o = nehmen(8);
    // Push order: text, picture, left, top, width, height, group, flat flag.
    const int32_t links = ganz(o[2]), oben = ganz(o[3]), breite = ganz(o[4]), hoehe = ganz(o[5]);
    const int32_t gruppe = ganz(o[6]);
    auto *w = anlegen<QToolButton>(A::livebutton);
    if (!w)
        return;
    w->setText(o[0]);
    w->setCheckable(true);
    w->setGeometry(links, oben, breite, hoehe);
    // Any text but "0" gives the flat look.
    w->setAutoRaise(o[7] != QLatin1String("0"));
    // Kept on the widget so that the handlers of the other buttons can compare it.
    w->setProperty("gruppe", gruppe);
    elementschrift(w);
    // Buttons of one group release each other; every one may be up.
    QObject::connect(w, &QToolButton::toggled, w, [w, gruppe](bool unten) {
        // Only a button going down acts on the others. Releasing them fires this handler again
        // with unten false, which returns here, so there is no endless chain. Group 0 means
        // independent.
        if (!unten || gruppe == 0)
            return;
        // A deleted button leaves a null pointer in the table, which the cast passes on as null
        // and the condition skips.
        for (const QPointer<QWidget> &p : makrodialog.elemente[size_t(A::livebutton)])
            if (auto *andere = qobject_cast<QToolButton *>(p.data()); andere && andere != w &&
                                                                     andere->property("gruppe").toInt() == gruppe)
                andere->setChecked(false);
    });
    // The picture is optional; if its file is missing, the button stays and carries its text
    // alone.
    if (!o[1].isEmpty()) {
        QPixmap bild;
        if (bildladen(o[1], bild)) {
            w->setIcon(bild);
            w->setToolButtonStyle(o[0].isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        }
    }
}

void BEGINFRAME(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    // Checked first without the kind, so that a frame inside a frame reports error 34 even when
    // the table is full; the second call adds the room check.
    if (!elementpruefen(5, r.wort))
        return;
    if (d.imrahmen == 1) {
        psfehler(34, r.wort);
        return;
    }
    if (!elementpruefen(5, r.wort, {A::frame}))
        return;
    const QStringList o = nehmen(5);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]), breite = ganz(o[3]), hoehe = ganz(o[4]);
    // Inside a panel the frame belongs to that panel, otherwise directly to the form.
    QWidget *container = d.impanel == 1 ? dialogcontainer() : d.makrodialog.data();
    auto *w = anlegen<QGroupBox>(A::frame, container);
    if (!w)
        return;
    w->setTitle(o[0]);
    w->setGeometry(links, oben, breite, hoehe);
    hintergrundsetzen(w);
    if (makrolauf.werkzeugmakro == 1) {
        elementschrift(w);
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        w->setPalette(p);
    }
    // Set only after the frame exists, so a failed BEGINFRAME leaves no open frame behind.
    d.imrahmen = 1;
}

void ENDFRAME(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!dialogoffenpruefen(r.wort) || !keinlivepruefen(r.wort))
        return;
    // While a panel inside a frame is open this flag is 0, so the outer frame can be closed only
    // after ENDPANEL.
    if (d.imrahmen == 0) {
        psfehler(32, r.wort);
        return;
    }
    // Only the state changes; the frame and its elements stay.
    d.imrahmen = 0;
}

void BEGINPANEL(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    // Two passes as in BEGINFRAME: nesting is reported before a full table.
    if (!elementpruefen(4, r.wort))
        return;
    if (d.impanel == 1) {
        psfehler(34, r.wort);
        return;
    }
    if (!elementpruefen(4, r.wort, {A::panel}))
        return;
    const QStringList o = nehmen(4);
    const int32_t links = ganz(o[0]), oben = ganz(o[1]), breite = ganz(o[2]), hoehe = ganz(o[3]);
    QWidget *container = d.makrodialog.data();
    d.panelimrahmen = 0;
    if (d.imrahmen == 1) {
        // Fetched while imrahmen is still 1, because the next lines change the state that tells
        // which container is open.
        container = dialogcontainer();
        // Remembers the surrounding frame for ENDPANEL. Clearing imrahmen allows one more frame
        // inside the panel, which BEGINFRAME would otherwise refuse with error 34.
        d.panelimrahmen = 1;
        d.imrahmen = 0;
    }
    auto *w = anlegen<QFrame>(A::panel, container);
    if (!w)
        return;
    w->setFrameStyle(QFrame::Panel | QFrame::Raised);
    w->setGeometry(links, oben, breite, hoehe);
    d.impanel = 1;
}

void ENDPANEL(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!dialogoffenpruefen(r.wort))
        return;
    if (d.impanel == 0) {
        psfehler(33, r.wort);
        return;
    }
    if (!keinlivepruefen(r.wort))
        return;
    // The panel lay in a frame, so that frame is open again and can take further elements until
    // ENDFRAME.
    if (d.panelimrahmen == 1) {
        d.imrahmen = 1;
        d.panelimrahmen = 0;
    }
    d.impanel = 0;
}

void HELPBUTTON(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(3, r.wort, {A::button}))
        return;
    const QStringList o = nehmen(3);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]);
    // The number is used up; its slot stays empty and addresses nothing.
    if (!elementeintragen(A::button, nullptr))
        return;
    // Built by hand and not with anlegen, which would enter the widget in the table. After two
    // buttons the help button uses up number 3, and the next BUTTON is number 4.
    auto *w = new QPushButton(QStringLiteral("&Hilfe"), dialogcontainer());
    w->setObjectName(QStringLiteral("Hilfebutton"));
    w->setGeometry(links, oben, 75, 25);
    w->setAutoDefault(false);
    elementschrift(w);
    w->show();
    // The click handler reads this shared field at the time of the click, so the last HELPBUTTON
    // sets the file for all of them.
    d.hilfedatei = o[0];
    QObject::connect(w, &QPushButton::clicked, w, [] {
        // The file is handed to the desktop's opener as one argument; its
        // name never becomes part of a command line.
        const QString pfad = makroverzeichnis.makropfad + makrodialog.hilfedatei;
        if (dateistarten(pfad, QString()) != Startergebnis::gestartet)
            meldungzeigen(QStringLiteral("Die Hilfedatei ") + pfad + QStringLiteral(" konnte nicht geöffnet werden."),
                          Meldungsart::Warnung, KnopfOk);
    });
}

// The caption's width in the dialog's font plus 20 pixels for the mark.
int32_t textbreite(const QString &text)
{
    // Measured with the form's font, so the form must exist when this is called.
    return QFontMetrics(makrodialog.makrodialog->font()).horizontalAdvance(text) + 20;
}

void RADIOBUTTON(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(3, r.wort, {A::radiobutton}))
        return;
    // Tells a following SETDEFAULT which kind it applies to.
    d.elementart = QStringLiteral("radiobutton");
    const QStringList o = nehmen(3);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]);
    auto *w = anlegen<QRadioButton>(A::radiobutton);
    if (!w)
        return;
    w->setText(o[0]);
    hintergrundsetzen(w);
    elementschrift(w);
    // The larger of the measured text and Qt's own hint, so that the caption is not cut off in
    // either font.
    w->setGeometry(links, oben, std::max(textbreite(o[0]), w->sizeHint().width()), w->sizeHint().height());
    // The first radio button of the dialog starts out checked, the later ones do not.
    w->setChecked(d.anzahl[size_t(A::radiobutton)] == 1);
}

void CHECKBOX(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(3, r.wort, {A::checkbox}))
        return;
    d.elementart = QStringLiteral("checkbox");
    const QStringList o = nehmen(3);
    const int32_t links = ganz(o[1]), oben = ganz(o[2]);
    auto *w = anlegen<QCheckBox>(A::checkbox);
    if (!w)
        return;
    w->setText(o[0]);
    w->setChecked(false);
    hintergrundsetzen(w);
    elementschrift(w);
    // Placed after text and font, because the size hint depends on both.
    w->setGeometry(links, oben, std::max(textbreite(o[0]), w->sizeHint().width()), w->sizeHint().height());
}

// The end of making an element that takes input: its flag (changed or
// entered) cleared, its kind, the element font, its place (one line high,
// after the font, without a height) and the dialog's event filter.
void eingabeelementeinrichten(QWidget *w, const char *flag, A art, int32_t links, int32_t oben, int32_t breite,
                              std::optional<int32_t> hoehe = std::nullopt)
{
    // The caller names the flag: the edits use geaendert, the lists betreten.
    w->setProperty(flag, 0);
    w->setProperty(elementeigenschaft::art, int(art));
    elementschrift(w);
    // The font is set before this line because the hint for the height follows from it.
    w->setGeometry(links, oben, breite, hoehe ? *hoehe : w->sizeHint().height());
    // One filter object of the dialog watches all these widgets and tells them apart by the kind
    // stored above.
    w->installEventFilter(dialogereignisse());
}

QLineEdit *editanlegen(const QStringList &o, const QString &text)
{
    // The input elements take the width first, then left and top, unlike LABEL and BUTTON.
    const int32_t breite = ganz(o[0]), links = ganz(o[1]), oben = ganz(o[2]);
    auto *w = anlegen<QLineEdit>(A::edit);
    if (!w)
        return nullptr;
    w->setText(text);
    eingabeelementeinrichten(w, elementeigenschaft::geaendert, A::edit, links, oben, breite);
    return w;
}

void EDIT(Befehlsrahmen &r)
{
    if (!elementpruefen(3, r.wort, {A::edit}))
        return;
    makrodialog.elementart = QStringLiteral("edit");
    editanlegen(nehmen(3), QString());
}

void DEFAULTEDIT(Befehlsrahmen &r)
{
    if (!elementpruefen(4, r.wort, {A::edit}))
        return;
    const QStringList o = nehmen(4);
    // The first three operands are the same as for EDIT; the fourth is the initial text.
    editanlegen(o, o[3]);
}

void SETSPINEDIT(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const double schritt = makrozahl(operand());
    const int32_t nachkomma = ganz(operand(1));
    operandenentfernen(2);
    // These two values do not change an existing element: they wait here for the SPINEDITs that
    // follow and apply until the next SETSPINEDIT. No open dialog is needed.
    makrodialog.spinnachkomma = int16_t(nachkomma);
    makrodialog.spinschritt = schritt;
}

void SPINEDIT(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(6, r.wort, {A::spinedit}))
        return;
    d.elementart = QStringLiteral("spinedit");
    const QStringList o = nehmen(6);
    // Push order: width, left, top, value, minimum, maximum.
    const int32_t breite = ganz(o[0]), links = ganz(o[1]), oben = ganz(o[2]);
    const double wert = makrozahl(o[3]), minimum = makrozahl(o[4]), maximum = makrozahl(o[5]);
    auto *w = anlegen<TFSpinEdit>(A::spinedit);
    if (!w)
        return;
    // Limits, decimals and step go in before the value, so the value meets a control that is
    // already set up.
    w->setMinValue(minimum);
    w->setMaxValue(maximum);
    w->setPrecision(uint8_t(d.spinnachkomma));
    w->setIncrement(d.spinschritt);
    w->setValue(wert);
    eingabeelementeinrichten(w, elementeigenschaft::geaendert, A::spinedit, links, oben, breite);
}

// VARNIKEDIT is made in stages; a stage that fails says so in a message and
// the next one goes on.
void VARNIKEDIT(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(7, r.wort, {A::varnikedit}))
        return;
    // Runs one stage and catches whatever it throws; the code in the message tells which stage it
    // was.
    const auto stufe = [](int code, auto &&schritt) {
        try {
            schritt();
            return true;
        } catch (...) {
            meldungzeigen(QStringLiteral("Fehlercode %1").arg(code), Meldungsart::Information, KnopfOk);
            return false;
        }
    };
    d.elementart = QStringLiteral("varnikedit");
    const QStringList o = nehmen(7);
    auto *w = anlegen<QLineEdit>(A::varnikedit);
    if (!w)
        return;
    double minimum = 0, maximum = 0;
    int nachkomma = 2;
    if (!stufe(115, [&] {
            minimum = makrozahl(o[4]);
            maximum = makrozahl(o[5]);
            // The low byte counts and is capped at 3: 7 becomes 3, 258 becomes 2, and -1 becomes
            // 255 and then 3.
            nachkomma = std::min<int>(uint8_t(ganz(o[6])), 3);
        }))
        nachkomma = 2;
    // After a failed first stage these hold whatever was read before the failure, or 0.
    w->setProperty(elementeigenschaft::minimum, minimum);
    w->setProperty(elementeigenschaft::maximum, maximum);
    w->setProperty(elementeigenschaft::nachkomma, nachkomma);
    QString anfang = QStringLiteral("1");
    try {
        // A value that cannot be formatted leaves the text at "1", without a message.
        anfang = formatiereZahl(o[3], nachkomma);
    } catch (...) {
    }
    stufe(117, [&] {
        w->setText(anfang);
        // The height is fixed at 30 here and does not follow the font as in the other edits.
        w->resize(ganz(o[0]), 30);
    });
    // Runs even if the stage before it failed, so the field still gets its flag, its kind and the
    // event filter.
    stufe(118, [&] {
        w->move(ganz(o[1]), ganz(o[2]));
        w->setProperty(elementeigenschaft::geaendert, 0);
        w->setProperty(elementeigenschaft::art, int(A::varnikedit));
        w->installEventFilter(dialogereignisse());
    });
    elementschrift(w);
    w->setAlignment(Qt::AlignCenter);
}

void STRINGGRID(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(9, r.wort, {A::stringgrid}))
        return;
    d.elementart = QStringLiteral("stringgrid");
    const QStringList o = nehmen(9);
    int32_t z[9];
    // All nine operands are converted before the grid is created.
    for (int i = 0; i < 9; ++i)
        z[i] = ganz(o[i]);
    auto *w = anlegen<QTableWidget>(A::stringgrid);
    if (!w)
        return;
    // The operands give width, height, left, top; Qt wants left, top, width, height.
    w->setGeometry(z[2], z[3], z[0], z[1]);
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    w->verticalHeader()->setDefaultSectionSize(24);
    w->horizontalHeader()->setDefaultSectionSize(64);
    w->setProperty(elementeigenschaft::ausrichtung, z[8]);
    gitterdimensionieren(w, z[4], z[5], z[6], z[7]);
    elementschrift(w);
    w->installEventFilter(dialogereignisse());
}

// The items of a list command: n from the top, then the fixed operands
// below it; false (error 1, nothing taken) when too few lie beneath.
bool listenpruefen(int32_t feste, const QString &wort, std::initializer_list<A> arten, int32_t &n)
{
    // One more than the fixed operands, for the number of items itself, which lies on top.
    if (!elementpruefen(feste + 1, wort, arten))
        return false;
    n = ganz(operand());
    // COMBOBOX has 3 fixed operands, so with 2 items at least 3 + 1 + 2 = 6 values must be on the
    // stack. A count of 0 or less passes and gives an empty list.
    if (n > 0 && makrolauf.stapelhoehe() < feste + 1 + n) {
        psfehler(1, wort);
        return false;
    }
    return true;
}

// The item pushed last comes first in the list. The count and the fixed operands lie above the
// items, so they must have been taken off before this is called.
QStringList eintraegenehmen(int32_t n)
{
    QStringList eintraege;
    for (int32_t i = 0; i < n; ++i)
        eintraege << operandnehmen();
    return eintraege;
}

void COMBOBOX(Befehlsrahmen &r)
{
    int32_t n = 0;
    if (!listenpruefen(3, r.wort, {A::combobox}, n))
        return;
    makrodialog.elementart = QStringLiteral("combobox");
    // Three fixed operands and the count, which listenpruefen only read.
    const QStringList o = nehmen(4);
    const int32_t breite = ganz(o[0]), links = ganz(o[1]), oben = ganz(o[2]);
    auto *w = anlegen<QComboBox>(A::combobox);
    if (!w)
        return;
    w->setEditable(false);
    w->addItems(eintraegenehmen(n));
    // The first entry is selected; -1 means no selection in an empty box.
    w->setCurrentIndex(w->count() > 0 ? 0 : -1);
    eingabeelementeinrichten(w, elementeigenschaft::betreten, A::combobox, links, oben, breite);
    // activated comes from a choice by the user, not from setCurrentIndex, so filling the box does
    // not trigger it.
    QObject::connect(w, &QComboBox::activated, w, [w] { w->setProperty(elementeigenschaft::betreten, 0); });
}

void LISTBOX(Befehlsrahmen &r)
{
    int32_t n = 0;
    if (!listenpruefen(4, r.wort, {A::listbox}, n))
        return;
    makrodialog.elementart = QStringLiteral("listbox");
    // Push order: width, height, left, top and the count of items.
    const QStringList o = nehmen(5);
    const int32_t breite = ganz(o[0]), hoehe = ganz(o[1]), links = ganz(o[2]), oben = ganz(o[3]);
    auto *w = anlegen<QListWidget>(A::listbox);
    if (!w)
        return;
    w->addItems(eintraegenehmen(n));
    w->setCurrentRow(w->count() > 0 ? 0 : -1);
    // The height is passed here, because a list is more than one line high.
    eingabeelementeinrichten(w, elementeigenschaft::betreten, A::listbox, links, oben, breite, hoehe);
    QObject::connect(w, &QListWidget::itemClicked, w, [w] { w->setProperty(elementeigenschaft::betreten, 0); });
}

void RADIOGROUP(Befehlsrahmen &r)
{
    int32_t n = 0;
    if (!listenpruefen(5, r.wort, {A::radiogroup}, n))
        return;
    makrodialog.elementart = QStringLiteral("radiogroup");
    const QStringList o = nehmen(6);
    const int32_t breite = ganz(o[1]), hoehe = ganz(o[2]), links = ganz(o[3]), oben = ganz(o[4]);
    auto *w = anlegen<QGroupBox>(A::radiogroup);
    if (!w)
        return;
    // The operand "()" stands for a group without a title.
    w->setTitle(o[0] == QLatin1String("()") ? QString() : o[0]);
    w->setGeometry(links, oben, breite, hoehe);
    auto *spalte = new QVBoxLayout(w);
    spalte->setContentsMargins(6, 2, 6, 2);
    spalte->setSpacing(0);
    const QStringList eintraege = eintraegenehmen(n);
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        auto *knopf = new QRadioButton(eintraege[i], w);
        // The entries are numbered from 1, as the elements are.
        knopf->setObjectName(QStringLiteral("Eintrag%1").arg(i + 1));
        spalte->addWidget(knopf);
    }
    // Takes up the spare height below, so the buttons stay together at the top.
    spalte->addStretch(1);
    elementschrift(w);
    // Selects entry 1, or passes 0 when there are no entries.
    radiogruppesetzen(w, eintraege.isEmpty() ? 0 : 1);
}

void SETDEFAULT(Befehlsrahmen &r)
{
    TMakrodialog &d = makrodialog;
    if (!elementpruefen(1, r.wort))
        return;
    // Only read here and removed at the end, so it also leaves the stack when the value was
    // refused.
    const QString wert = operand();
    // Numbers start at 1, so the count of a kind is also the number of its latest element.
    const auto letztes = [](A art) { return dialogelement(art, makrodialog.anzahl[size_t(art)]); };
    try {
        A art;
        // For radio buttons the value is the number of the button to check; for the other kinds it
        // is the content of the latest element. An unknown button number throws and ends as error
        // 99. A string grid or an unknown kind, such as the empty one after BEGINDIALOG, is passed
        // over.
        if (d.elementart == QLatin1String("radiobutton")) {
            if (auto *k = qobject_cast<QRadioButton *>(dialogelement(A::radiobutton, ganz(wert))))
                k->setChecked(true);
            else
                throw std::runtime_error("kein Element");
        } else if (d.elementart == QLatin1String("stringgrid") || !elementartlesen(d.elementart, art)) {
        } else {
            elementwertsetzen(art, letztes(art), wert);
        }
    } catch (...) {
        psfehler(99, r.wort);
    }
    operandenentfernen(1);
}

// --- Pictures and paint boxes ---------------------------------------------

QLabel *bildelementanlegen(A art, const QStringList &o)
{
    // Operand 0, the picture file, is left to the callers, as is the last one, which IMAGE and
    // IMAGEBUTTON read differently.
    const int32_t links = ganz(o[1]), oben = ganz(o[2]), breite = ganz(o[3]), hoehe = ganz(o[4]);
    auto *w = anlegen<QLabel>(art);
    if (!w)
        return nullptr;
    w->setGeometry(links, oben, breite, hoehe);
    // An unscaled picture smaller than its field sits in the top left corner.
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    elementschrift(w);
    return w;
}

void IMAGE(Befehlsrahmen &r)
{
    if (!elementpruefen(6, r.wort, {A::image}))
        return;
    const QStringList o = nehmen(6);
    const int32_t modus = ganz(o[5]);
    QLabel *w = bildelementanlegen(A::image, o);
    if (!w)
        return;
    // Modes 1 and 3 stretch; a picture with transparent parts shows them
    // through in every mode.
    w->setScaledContents(modus == 1 || modus == 3);
    QPixmap bild;
    // If the file is missing the element stays empty but keeps its number, so later images are
    // still addressed correctly.
    if (bildladen(o[0], bild))
        w->setPixmap(bild);
}

void IMAGEBUTTON(Befehlsrahmen &r)
{
    if (!elementpruefen(6, r.wort, {A::imagebutton}))
        return;
    const QStringList o = nehmen(6);
    QLabel *w = bildelementanlegen(A::imagebutton, o);
    if (!w)
        return;
    // Only the exact text "1" stretches the picture, whereas IMAGE converts its mode to a number.
    w->setScaledContents(o[5] == QLatin1String("1"));
    w->setProperty(elementeigenschaft::art, int(A::imagebutton));
    w->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks have to arrive through the dialog's event filter,
    // which knows the kind from the property set above.
    w->installEventFilter(dialogereignisse());
    QPixmap bild;
    if (bildladen(o[0], bild))
        w->setPixmap(bild);
}

void PAINTBOX(Befehlsrahmen &r)
{
    if (!elementpruefen(4, r.wort, {A::paintbox}))
        return;
    const QStringList o = nehmen(4);
    // No text comes first here: the operands start with left and top.
    const int32_t links = ganz(o[0]), oben = ganz(o[1]), breite = ganz(o[2]), hoehe = ganz(o[3]);
    auto *w = anlegen<QLabel>(A::paintbox);
    if (!w)
        return;
    w->setGeometry(links, oben, breite, hoehe);
    malkastenleeren(w);
}

void PBCLEAR(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // There is no check for a live loop, so a paint box can be cleared while the dialog is
    // running.
    if (makrodialog.dialogoffen == 0) {
        psfehler(8, r.wort);
        return;
    }
    int32_t n = 0;
    // Text that is no number, a number without an element and an emptied slot all give null and
    // end as error 99.
    auto *w = makroganzzahlversuchen(operand(), n) ? qobject_cast<QLabel *>(dialogelement(A::paintbox, n)) : nullptr;
    operandenentfernen(1);
    if (!w) {
        psfehler(99, r.wort);
        return;
    }
    malkastenleeren(w);
}

void IMAGELISTBOX(Befehlsrahmen &r)
{
    int32_t n = 0;
    if (!listenpruefen(6, r.wort, {A::listbox}, n))
        return;
    makrodialog.elementart = QStringLiteral("listbox");
    // Six fixed operands and the count; operand 4 is the row height and operand 5 the button
    // number.
    const QStringList o = nehmen(7);
    const int32_t breite = ganz(o[0]), hoehe = ganz(o[1]), links = ganz(o[2]), oben = ganz(o[3]);
    const int32_t zeilenhoehe = ganz(o[4]), knopf = ganz(o[5]);
    auto *w = anlegen<QListWidget>(A::listbox);
    if (!w)
        return;
    w->setGeometry(links, oben, breite, hoehe);
    w->setUniformItemSizes(true);
    // Leaves room around the picture: a width of 100 and rows of 30 give icons of 88 by 24. The
    // lower limit of 1 catches very small sizes.
    w->setIconSize(QSize(std::max(1, breite - 12), std::max(1, zeilenhoehe - 6)));
    // Only the low byte is kept, because knopfvorgabe takes one byte: 256 becomes 0, which means
    // no button.
    w->setProperty(elementeigenschaft::knopf, knopf & 0xFF);
    w->setProperty(elementeigenschaft::betreten, 0);
    for (const QString &datei : eintraegenehmen(n)) {
        auto *eintrag = new QListWidgetItem(w);
        // The row shows no text, so the file name is kept as item data.
        eintrag->setData(Qt::UserRole, datei);
        eintrag->setSizeHint(QSize(breite - 4, zeilenhoehe));
        QPixmap bild;
        const QString pfad = makroverzeichnis.makropfad + datei;
        // Unlike in bildladen, a missing or unreadable picture is no error here: the row stays,
        // without an icon, and the numbering of the rows holds.
        if (!datei.isEmpty() && QFileInfo::exists(pfad) && bild.load(pfad))
            eintrag->setIcon(bild);
    }
    w->setCurrentRow(w->count() > 0 ? 0 : -1);
    elementschrift(w);
    QObject::connect(w, &QListWidget::itemClicked, w, [w] {
        w->setProperty(elementeigenschaft::betreten, 0);
        const int knopfnummer = w->property(elementeigenschaft::knopf).toInt();
        // With a button number, one click on a row also acts as that button; in a live dialog the
        // click only clears the flag.
        if (knopfnummer != 0 && makrodialog.livedialogaktiv == 0) {
            // Set before the call, because the sender is a list and has no button number of its
            // own to offer.
            makrodialog.knopfvorgabe = uint8_t(knopfnummer);
            psbuttonClick(w);
        }
    });
}

const Befehlseintrag befehle[] = {
    {"BEGINDIALOG", &BEGINDIALOG},     {"ENDDIALOG", &ENDDIALOG},       {"SHOWLIVEDIALOG", &SHOWLIVEDIALOG},
    {"ENDLIVEDIALOG", &ENDLIVEDIALOG}, {"SETALIAS", &SETALIAS},         {"LABEL", &LABEL},
    {"BUTTON", &BUTTON},               {"LIVEBUTTON", &LIVEBUTTON},     {"BEGINFRAME", &BEGINFRAME},
    {"ENDFRAME", &ENDFRAME},           {"BEGINPANEL", &BEGINPANEL},     {"ENDPANEL", &ENDPANEL},
    {"HELPBUTTON", &HELPBUTTON},       {"RADIOBUTTON", &RADIOBUTTON},   {"CHECKBOX", &CHECKBOX},
    {"EDIT", &EDIT},                   {"DEFAULTEDIT", &DEFAULTEDIT},   {"SETSPINEDIT", &SETSPINEDIT},
    {"SPINEDIT", &SPINEDIT},           {"VARNIKEDIT", &VARNIKEDIT},     {"STRINGGRID", &STRINGGRID},
    {"COMBOBOX", &COMBOBOX},           {"LISTBOX", &LISTBOX},           {"RADIOGROUP", &RADIOGROUP},
    {"SETDEFAULT", &SETDEFAULT},       {"IMAGE", &IMAGE},               {"IMAGEBUTTON", &IMAGEBUTTON},
    {"PAINTBOX", &PAINTBOX},           {"PBCLEAR", &PBCLEAR},           {"IMAGELISTBOX", &IMAGELISTBOX},
};

} // namespace

std::span<const Befehlseintrag> dialogbefehle()
{
    return befehle;
}
