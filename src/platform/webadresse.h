// Web addresses, in place of handing an address to the shell's default
// browser: only http and https addresses reach the desktop's browser, so an
// address from a setting or a file never makes the desktop run a program.
#pragma once

#include <QString>
#include <QStringList>

// Opens the address in the desktop's browser, or records it while a
// Webadressenaufzeichnung lives; false (nothing opened or recorded) for an
// address that is not a web address.
bool webadresseoeffnen(const QString &adresse);

// While an instance lives, web addresses are recorded instead of opened.
// Instances nest; the innermost one records.
class Webadressenaufzeichnung
{
public:
    Webadressenaufzeichnung();
    ~Webadressenaufzeichnung();
    Webadressenaufzeichnung(const Webadressenaufzeichnung &) = delete;
    Webadressenaufzeichnung &operator=(const Webadressenaufzeichnung &) = delete;

    const QStringList &adressen() const { return adressen_; }

private:
    friend bool webadresseoeffnen(const QString &adresse);
    QStringList adressen_;
    Webadressenaufzeichnung *aeussere_ = nullptr;
};
