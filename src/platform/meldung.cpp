/*
 * Gets the answer to a message in one of three ways, tried in this order: from the innermost
 * living script, by a default after printing to stderr, or from a modal QMessageBox. Scripts form
 * a chain through one global pointer: the constructor puts its instance in front and the
 * destructor restores the outer one, so they must end in reverse order of creation. A single
 * button order decides both the layout of the box and the default answer.
 */
#include "platform/meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {
Meldungsskript *aktuellesskript = nullptr;

// This order counts, not the bit values: for KnopfJa | KnopfAbbrechen the first button is Ja,
// although Abbrechen has the lower bit.
const Knopf knopfreihenfolge[] = {KnopfOk, KnopfJa, KnopfNein, KnopfAbbrechen,
                                  KnopfWiederholen, KnopfIgnorieren, KnopfAlle};

QString knopftext(Knopf k)
{
    switch (k) {
    case KnopfOk: return QStringLiteral("OK");
    case KnopfAbbrechen: return QStringLiteral("Abbrechen");
    case KnopfJa: return QStringLiteral("&Ja");
    case KnopfNein: return QStringLiteral("&Nein");
    case KnopfWiederholen: return QStringLiteral("&Wiederholen");
    case KnopfIgnorieren: return QStringLiteral("&Ignorieren");
    case KnopfAlle: return QStringLiteral("&Alle");
    default: return QString();
    }
}

QMessageBox::ButtonRole knopfrolle(Knopf k)
{
    switch (k) {
    case KnopfOk:
    case KnopfJa:
    case KnopfAlle: return QMessageBox::AcceptRole;
    case KnopfNein: return QMessageBox::NoRole;
    case KnopfAbbrechen: return QMessageBox::RejectRole;
    default: return QMessageBox::ActionRole;
    }
}

QString standardtitel(Meldungsart art)
{
    switch (art) {
    case Meldungsart::Information: return QStringLiteral("Information");
    case Meldungsart::Warnung: return QStringLiteral("Warnung");
    case Meldungsart::Fehler: return QStringLiteral("Fehler");
    case Meldungsart::Frage: return QStringLiteral("Bestätigen");
    default: return QStringLiteral("Zeravin");
    }
}
} // namespace

Knopf ersterknopf(Knoepfe knoepfe)
{
    for (Knopf k : knopfreihenfolge)
        if (knoepfe & k)
            return k;
    // Reached when the set holds none of the known buttons, such as KnopfKeiner.
    return KnopfOk;
}

Meldungsskript::Meldungsskript(std::initializer_list<Knopf> antworten)
    : antworten_(antworten), aeusseres_(aktuellesskript)
{
    aktuellesskript = this;
}

Meldungsskript::~Meldungsskript() { aktuellesskript = aeusseres_; }

void Meldungsskript::antworten(std::initializer_list<Knopf> antworten)
{
    antworten_.insert(antworten_.end(), antworten);
}

QStringList Meldungsskript::texte() const
{
    QStringList liste;
    for (const auto &m : meldungen_)
        liste << m.text;
    return liste;
}

Knopf meldungzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe, const QString &titel)
{
    if (knoepfe == KnopfKeiner)
        knoepfe = KnopfOk;
    const QString fenstertitel = titel.isEmpty() ? standardtitel(art) : titel;

    if (aktuellesskript) {
        Knopf antwort = ersterknopf(knoepfe);
        if (!aktuellesskript->antworten_.empty()) {
            antwort = aktuellesskript->antworten_.front();
            aktuellesskript->antworten_.pop_front();
        }
        // Recorded before the callback runs, so beimzeigen already finds this message and its
        // answer in meldungen(). The answer has left the queue by then; a further message raised
        // from the callback takes the next one.
        aktuellesskript->meldungen_.push_back({text, fenstertitel, art, knoepfe, antwort});
        if (aktuellesskript->beimzeigen)
            aktuellesskript->beimzeigen();
        return antwort;
    }

    // Without a GUI (command-line helpers) the message goes to stderr and the
    // first button is taken.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return ersterknopf(knoepfe);
    }

    QMessageBox box;
    box.setWindowTitle(fenstertitel);
    // Without this Qt guesses the format and could read a text containing tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(meldungszeilen(text));
    switch (art) {
    case Meldungsart::Information: box.setIcon(QMessageBox::Information); break;
    case Meldungsart::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Meldungsart::Fehler: box.setIcon(QMessageBox::Critical); break;
    case Meldungsart::Frage: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<std::pair<QAbstractButton *, Knopf>> zuordnung;
    for (Knopf k : knopfreihenfolge) {
        if (!(knoepfe & k))
            continue;
        QPushButton *b = box.addButton(knopftext(k), knopfrolle(k));
        zuordnung.emplace_back(b, k);
        // The first button added is the one ersterknopf() returns for the same set, so Enter and
        // an empty script answer alike.
        if (zuordnung.size() == 1)
            box.setDefaultButton(b);
        if (k == KnopfAbbrechen)
            box.setEscapeButton(b);
    }
    box.exec();
    // The pressed button is found by its pointer, because exec() gives no standard button code for
    // buttons added with a text and role.
    for (const auto &[b, k] : zuordnung)
        if (box.clickedButton() == b)
            return k;
    return (knoepfe & KnopfAbbrechen) ? KnopfAbbrechen : ersterknopf(knoepfe);
}

QString meldungszeilen(const QString &text)
{
    QString zeilen = text;
    // Pairs must go before the lone carriage return: otherwise "a\r\nb" would become "a\n\nb", one
    // break shown as two.
    zeilen.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    zeilen.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return zeilen;
}
