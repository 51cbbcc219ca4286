// Help topics, in place of the HTML Help runtime: a topic number names a page
// "<number>.html" in the shipped folder "hilfe", shown in one help window.
#pragma once

#include <QString>
#include <vector>

class QTextBrowser;

// What a topic without a page shows.
inline constexpr char keinehilfetext[] = "Zu diesem Thema gibt es keine Hilfe.";

// The page of a topic (its real path), or an empty string when none is shipped.
QString hilfeseite(int thema);

// Shows the topic in the help window (made on first use, then reused and
// brought to the front), or records it while a Hilfeaufzeichnung lives.
void hilfethemazeigen(int thema);

// The help window, or null while none is open.
QTextBrowser *hilfefenster();
// Closes the help window when one is open (the main window goes).
void hilfefensterschliessen();

// One topic asked for, as the recorder keeps it: its number and its page
// (empty when there is none).
struct Gezeigteshilfethema
{
    int thema;
    QString seite;
};

// While an instance lives, topics are recorded instead of shown. Instances
// nest; the innermost one records.
class Hilfeaufzeichnung
{
public:
    Hilfeaufzeichnung();
    ~Hilfeaufzeichnung();
    Hilfeaufzeichnung(const Hilfeaufzeichnung &) = delete;
    Hilfeaufzeichnung &operator=(const Hilfeaufzeichnung &) = delete;

    const std::vector<Gezeigteshilfethema> &themen() const { return themen_; }
    std::vector<int> nummern() const;

private:
    friend void hilfethemazeigen(int thema);
    std::vector<Gezeigteshilfethema> themen_;
    Hilfeaufzeichnung *aeussere_ = nullptr;
};
