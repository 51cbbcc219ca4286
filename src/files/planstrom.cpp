#include "files/planstrom.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"

bool dateipunktimbereich(double x, double y)
{
    return x > -1.0e8 && x < 1.0e8 && y > -1.0e7 && y < 1.0e7;
}

bool dateigroesseimbereich(double groesse)
{
    return groesse > -1.0e8 && groesse < 1.0e8;
}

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

void Planleser::positionsetzen(int64_t position)
{
    position_ = std::clamp<int64_t>(position, 0, groesse());
}

void Planleser::verfuegbarpruefen(int64_t anzahl) const
{
    if (anzahl < 0 || anzahl > groesse() - position_)
        throw Lesefehler("Datenende");
}

const char *Planleser::zeiger(int64_t anzahl)
{
    verfuegbarpruefen(anzahl);
    const char *p = daten_.constData() + position_;
    position_ += anzahl;
    return p;
}

uint8_t Planleser::u8()
{
    return static_cast<uint8_t>(*zeiger(1));
}

uint16_t Planleser::u16()
{
    const auto *p = reinterpret_cast<const uint8_t *>(zeiger(2));
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Planleser::u32()
{
    const auto *p = reinterpret_cast<const uint8_t *>(zeiger(4));
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

float Planleser::f32()
{
    const uint32_t bits = u32();
    float wert;
    std::memcpy(&wert, &bits, 4);
    return wert;
}

double Planleser::f64()
{
    const auto *p = reinterpret_cast<const uint8_t *>(zeiger(8));
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double wert;
    std::memcpy(&wert, &bits, 8);
    return wert;
}

QByteArray Planleser::bytes(int64_t anzahl)
{
    const char *p = zeiger(anzahl);
    return QByteArray(p, anzahl);
}

void Planleser::ueberspringen(int64_t anzahl)
{
    zeiger(anzahl);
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

bool Planleser::endmarkelesen()
{
    const auto *p = reinterpret_cast<const uint8_t *>(zeiger(3));
    return p[0] == endmarke1 && p[1] == endmarke2 && p[2] == endmarke3;
}

// Each number goes in with one append of its little-endian bytes.
void Planschreiber::u16(uint16_t wert)
{
    const char b[2] = {char(wert & 0xFF), char(wert >> 8)};
    daten_.append(b, 2);
}

void Planschreiber::u32(uint32_t wert)
{
    char b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = char((wert >> (8 * i)) & 0xFF);
    daten_.append(b, 4);
}

void Planschreiber::f32(float wert)
{
    uint32_t bits;
    std::memcpy(&bits, &wert, 4);
    u32(bits);
}

void Planschreiber::f64(double wert)
{
    uint64_t bits;
    std::memcpy(&bits, &wert, 8);
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = char((bits >> (8 * i)) & 0xFF);
    daten_.append(b, 8);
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

void Planschreiber::endmarke()
{
    daten_.append("{|}", 3);
}
