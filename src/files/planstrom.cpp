#include "files/planstrom.h"

#include <algorithm>
#include <cstring>

#include <QFile>
#include <QIODevice>

#include "platform/codepage.h"

void dateipunktpruefen(double x, double y)
{
    if (!dateipunktimbereich(x, y))
        throw Lesefehler("Punkt ausserhalb der Zeichnung");
}

void dateigroessepruefen(double groesse)
{
    if (!dateigroesseimbereich(groesse))
        throw Lesefehler("Größe ausserhalb der Zeichnung");
}

namespace {

// Bytes read from a file at a time.
constexpr int64_t fenstergroesse = 256 * 1024;

} // namespace

void Planleser::datensetzen(QByteArray daten)
{
    datei_.reset();
    daten_ = std::move(daten);
    fensteranfang_ = 0;
    fensterende_ = daten_.size();
    groesse_ = daten_.size();
    position_ = 0;
}

bool Planleser::dateioeffnen(const QString &dateiname)
{
    datensetzen(QByteArray());
    auto datei = std::make_shared<QFile>(dateiname);
    if (!datei->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    if (datei->isSequential()) {
        // No size to go by and no going back: read whole.
        QByteArray alles = datei->readAll();
        if (datei->error() != QFileDevice::NoError)
            return false;
        datensetzen(std::move(alles));
        return true;
    }
    datei_ = std::move(datei);
    groesse_ = datei_->size();
    if (groesse_ > 0) {
        // The first window is read here, so that a file that cannot be read
        // at all fails the opening.
        try {
            zeigernachladen(0);
        } catch (const Lesefehler &) {
        }
        if (fensterende_ == 0) {
            datensetzen(QByteArray());
            return false;
        }
    }
    return true;
}

void Planleser::positionsetzen(int64_t position)
{
    position_ = std::clamp<int64_t>(position, 0, groesse());
}

const char *Planleser::zeigernachladen(int64_t anzahl)
{
    verfuegbarpruefen(anzahl);
    if (datei_) {
        // The window moves to the position; a large block gets a window of its own size.
        const int64_t laenge = std::min(std::max(anzahl, fenstergroesse), groesse_ - position_);
        if (daten_.size() > 2 * fenstergroesse && laenge <= fenstergroesse)
            daten_ = QByteArray();
        daten_.resize(laenge);
        int64_t gelesen = 0;
        if (datei_->seek(position_)) {
            while (gelesen < laenge) {
                const int64_t n = datei_->read(daten_.data() + gelesen, laenge - gelesen);
                if (n <= 0)
                    break;
                gelesen += n;
            }
        }
        fensteranfang_ = position_;
        fensterende_ = position_ + gelesen;
        if (gelesen < laenge) {
            // The file failed or became shorter: it ends behind what was read.
            groesse_ = fensterende_;
            verfuegbarpruefen(anzahl);
        }
    }
    const char *p = daten_.constData() + (position_ - fensteranfang_);
    position_ += anzahl;
    return p;
}

QByteArray Planleser::bytes(int64_t anzahl)
{
    const char *p = zeiger(anzahl);
    return QByteArray(p, anzahl);
}

void Planleser::ueberspringen(int64_t anzahl)
{
    verfuegbarpruefen(anzahl);
    position_ += anzahl;
}

QString Planleser::kurztext()
{
    const uint8_t laenge = u8();
    return cp1252zutext(bytes(laenge));
}

QString Planleser::langtext()
{
    const uint16_t laenge = u16();
    return cp1252zutext(bytes(laenge));
}

namespace {

// Bytes a writer with a device keeps before it sends them.
constexpr int64_t ausgabestueck = 1024 * 1024;

} // namespace

void Planschreiber::wachsen(int64_t anzahl)
{
    if (ausgabe_) {
        ausgeben();
        if (daten_.size() < std::max(anzahl, ausgabestueck))
            daten_.resize(std::max(anzahl, ausgabestueck));
        return;
    }
    // Doubles, so that appending stays linear however large the file gets.
    daten_.resize(std::max<int64_t>({laenge_ + anzahl, 2 * int64_t(daten_.size()), 4096}));
}

bool Planschreiber::ausgeben()
{
    if (ausgabe_ && laenge_ > 0) {
        if (ausgabe_->write(daten_.constData(), laenge_) != laenge_)
            ausgabefehler_ = true;
        laenge_ = 0;
    }
    return !ausgabefehler_;
}

void Planschreiber::kurztext(const QString &text)
{
    QByteArray b = textzucp1252(text);
    if (b.size() > 255)
        b.truncate(255);
    u8(static_cast<uint8_t>(b.size()));
    bytes(b);
}

void Planschreiber::langtext(const QString &text, int hoechstens)
{
    QByteArray b = textzucp1252(text);
    const int grenze = std::clamp(hoechstens, 0, 65535);
    if (b.size() > grenze)
        b.truncate(grenze);
    u16(static_cast<uint16_t>(b.size()));
    bytes(b);
}
