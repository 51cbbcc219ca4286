// The window's side of Raumfenster: each call goes to the main window.
#include <QAction>
#include <cstdlib>
#include <vector>

#include "shell/fenster/fenster.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"

namespace {

// Installed window sides stand in a list, and the newest is handed out, or one shared do-nothing
// object while the list is empty, so callers need no null check. The adapter class further down
// turns calls into calls on the TFenster it was built with. A window creates its adapter and then
// installs it; from then on it answers until it is signed off or a later one covers it. The list
// holds plain pointers and owns nothing, so a side must be signed off before it is destroyed.
Raumfenster &keinfenster()
{
    static Raumfenster nichts;
    return nichts;
}

std::vector<Raumfenster *> &angemeldet()
{
    static std::vector<Raumfenster *> seiten;
    return seiten;
}

} // namespace

Raumfenster &raumfenster()
{
    return angemeldet().empty() ? keinfenster() : *angemeldet().back();
}

void raumfensteranmelden(Raumfenster &seite)
{
    // Taken out first, so a side installed again moves to the end instead of standing twice: A in
    // [A, B] gives [B, A], and one sign-off removes it.
    std::erase(angemeldet(), &seite);
    angemeldet().push_back(&seite);
}

void raumfensterabmelden(Raumfenster &seite)
{
    // Signing off B from [A, B] makes A current again; a side that is not in the list changes
    // nothing.
    std::erase(angemeldet(), &seite);
}

TZeichnungsansicht &Raumfenster::ansicht() const
{
    TZeichnungsansicht *a = ansichtzeiger();
    // The assertion vanishes in release builds, so the abort below still keeps a null view from
    // being dereferenced.
    Q_ASSERT_X(a, "Raumfenster::ansicht", "no main window");
    if (!a)
        std::abort();
    return *a;
}

class Fensterraumseite : public Raumfenster
{
public:
    explicit Fensterraumseite(TFenster &fenster) : f_(fenster) {}

    QAction *befehl(const QString &name) const override { return f_.befehl(name); }
    void komponenteaktivieren(const QString &name, bool an) override { f_.komponenteaktivieren(name, an); }
    void komponentesichtbar(const QString &name, bool an) override { f_.komponentesichtbar(name, an); }
    void komponentemarkieren(const QString &name, bool an) override { f_.komponentemarkieren(name, an); }
    bool komponenteaktiv(const QString &name) const override { return f_.komponenteaktiv(name); }
    QObject *komponentesuchen(const QString &name) const override { return f_.komponentesuchen(name); }
    void befehlsstandauffrischen() override { f_.fixstatus(); }
    void menuesperren(bool gesperrt) override { gesperrt ? f_.menuaus() : f_.menuein(); }
    void kurzbefehlesperren(bool gesperrt) override { gesperrt ? f_.shortcutsaus() : f_.shortcutsein(); }
    void fokusabgeben() override { f_.setdummyfocus(); }

    bool formbereitstellen(const QString &name) override { return f_.formularbereitstellen(name); }
    QWidget *bedarfsform() const override { return f_.bedarfsformular(); }
    int formzeigen(const char *name) override { return f_.bedarfsformzeigen(name); }
    void hilfethemazeigen(int thema) override
    {
        // Calling an empty std::function throws, hence the test first.
        if (f_.dienste.hilfethemazeigen)
            f_.dienste.hilfethemazeigen(thema);
    }

    // A service not yet filled counts as a failed save: the left side is false and nothing is
    // called.
    bool zeichnungspeichern() override { return f_.dienste.zeichnungspeichern && f_.dienste.zeichnungspeichern(); }
    void neuezeichnung() override
    {
        if (f_.dienste.neuezeichnung)
            f_.dienste.neuezeichnung();
    }
    Fensterdienste *dienste() override { return &f_.dienste; }

    QMainWindow *hauptfenster() const override { return &f_; }

    TZeichnungsansicht *ansichtzeiger() const override { return f_.ansicht_; }

    void oberflaecheauffrischen() override { f_.Timer6Timer(); }
    bool hilfemodusaktiv() const override { return hilfemoduspruefen(); }
    // The leading :: picks the free function; without it this member would call itself endlessly.
    void hilfemodusbeenden() override { ::hilfemodusbeenden(); }

protected:
    QObject *verzeichnet(const QString &name, bool aktion, bool &gehalten) const override
    {
        return f_.komponenteimverzeichnis(name, aktion, gehalten);
    }
    void nachtragen(const QString &name, bool aktion, QObject *erstes) const override
    {
        f_.komponentenachtragen(name, aktion, erstes);
    }

private:
    TFenster &f_;
};

void TFenster::raumseiteanlegen()
{
    raumseite_ = std::make_unique<Fensterraumseite>(*this);
    raumfensteranmelden(*raumseite_);
}
