// Message boxes (in place of the platform's message dialogs). Every message the
// program shows goes through meldungzeigen(), so tests can answer by script
// and nothing ever blocks a headless run.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

enum class Meldungsart { Keine, Information, Warnung, Fehler, Frage };

enum Knopf : unsigned {
    KnopfKeiner = 0,
    KnopfOk = 1u << 0,
    KnopfAbbrechen = 1u << 1,
    KnopfJa = 1u << 2,
    KnopfNein = 1u << 3,
    KnopfWiederholen = 1u << 4,
    KnopfIgnorieren = 1u << 5,
    KnopfAlle = 1u << 6,
};
using Knoepfe = unsigned;

// Shows a modal message box with German buttons and returns the button pressed.
// Closing the box without a button counts as Abbrechen when offered, else as the
// first button offered.
Knopf meldungzeigen(const QString &text, Meldungsart art = Meldungsart::Information,
                    Knoepfe knoepfe = KnopfOk, const QString &titel = QString());

// One shown message, as the scripted layer records it.
struct Gezeigtemeldung
{
    QString text;
    QString titel;
    Meldungsart art;
    Knoepfe knoepfe;
    Knopf antwort;
};

// While an instance lives, messages are not shown but recorded and answered from
// the queue; an empty queue answers with the first button offered (Ok, Ja, ...).
// Instances nest; the innermost one answers.
class Meldungsskript
{
public:
    explicit Meldungsskript(std::initializer_list<Knopf> antworten = {});
    ~Meldungsskript();
    Meldungsskript(const Meldungsskript &) = delete;
    Meldungsskript &operator=(const Meldungsskript &) = delete;

    void antworten(std::initializer_list<Knopf> antworten);
    const std::vector<Gezeigtemeldung> &meldungen() const { return meldungen_; }
    QStringList texte() const;
    // Runs at each message when the box would be shown (a test looks at the
    // windows as they are meanwhile).
    std::function<void()> beimzeigen;

private:
    friend Knopf meldungzeigen(const QString &, Meldungsart, Knoepfe, const QString &);
    std::deque<Knopf> antworten_;
    std::vector<Gezeigtemeldung> meldungen_;
    Meldungsskript *aeusseres_ = nullptr;
};

// The first button of a set in the order Ok, Ja, Nein, Abbrechen, Wiederholen, Ignorieren, Alle.
Knopf ersterknopf(Knoepfe knoepfe);

// The text as a message box shows it: the program's texts break lines with a
// carriage return alone or with CR and LF in either order; each becomes one
// line feed.
QString meldungszeilen(const QString &text);
