#include "platform/beendensignale.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int leitung[2] = {-1, -1};

std::function<void(int)> &empfaenger()
{
    static std::function<void(int)> aufruf;
    return aufruf;
}

// Runs in the signal handler: write() is async-signal-safe, errno is kept
// for the code the signal interrupted. A full pipe loses the byte, which is
// harmless: a signal already waiting in it ends the program all the same.
void signalbehandeln(int nummer)
{
    const int fehler = errno;
    const unsigned char byte = static_cast<unsigned char>(nummer);
    [[maybe_unused]] const ssize_t geschrieben = ::write(leitung[1], &byte, 1);
    errno = fehler;
}

void signalelesen()
{
    unsigned char byte = 0;
    while (::read(leitung[0], &byte, 1) == 1)
        if (empfaenger())
            empfaenger()(byte);
}

} // namespace

bool beendensignaleabfangen(std::function<void(int signal)> aufruf)
{
    empfaenger() = std::move(aufruf);
    static bool eingerichtet = false;
    if (eingerichtet)
        return true;
    if (!QCoreApplication::instance() || ::pipe2(leitung, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto *melder = new QSocketNotifier(leitung[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [] { signalelesen(); });
    struct sigaction aktion {};
    aktion.sa_handler = signalbehandeln;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &aktion, nullptr) != 0 || ::sigaction(SIGHUP, &aktion, nullptr) != 0)
        return false;
    eingerichtet = true;
    return true;
}
