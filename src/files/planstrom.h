// Byte streams of the own binary files (plans and symbols): a file is read
// either from bytes held in memory or from the file itself through a window
// of a few hundred kilobytes that follows the position (so that a large plan
// is never held whole); a file is assembled in memory and written in one
// piece. Numbers are little-endian without padding; a short text is a length
// byte and that many Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

class QFile;
class QIODevice;

// Raised when a read would pass the end of the data or a count read from the
// file does not fit the bytes that are left. Record readers let it pass to the
// loader, which marks the record as damaged and resynchronises.
class Lesefehler : public std::runtime_error
{
public:
    explicit Lesefehler(const char *was) : std::runtime_error(was) {}
};

// The drawing's range for values read from a file, in drawing units: a point
// lies within |x| < 1e8 and |y| < 1e7, a size (radius, text height, box side)
// within |s| < 1e8; not-a-number and infinity lie outside.
inline bool dateipunktimbereich(double x, double y)
{
    return x > -1.0e8 && x < 1.0e8 && y > -1.0e7 && y < 1.0e7;
}
inline bool dateigroesseimbereich(double groesse)
{
    return groesse > -1.0e8 && groesse < 1.0e8;
}
// The same as a check of a record: a value outside makes the record damaged
// (throws Lesefehler).
void dateipunktpruefen(double x, double y);
void dateigroessepruefen(double groesse);

// The end mark "{|}" behind a record.
constexpr uint8_t endmarke1 = 123, endmarke2 = 124, endmarke3 = 125;

class Planleser
{
public:
    Planleser() = default;
    explicit Planleser(QByteArray daten) { datensetzen(std::move(daten)); }

    // Reads from these bytes (and closes a file read before).
    void datensetzen(QByteArray daten);
    // Reads from a file, opened here, through the window: false (and nothing
    // to read) when the file cannot be opened or its start cannot be read. A
    // file that fails or turns out shorter while it is read ends there.
    bool dateioeffnen(const QString &dateiname);

    // The bytes given to datensetzen (while a file is read: the window's).
    const QByteArray &daten() const { return daten_; }
    int64_t groesse() const { return groesse_; }
    int64_t position() const { return position_; }
    // Moves to a position; clamped to 0..groesse().
    void positionsetzen(int64_t position);
    int64_t rest() const { return groesse() - position_; }
    bool amende() const { return position_ >= groesse(); }

    uint8_t u8() { return static_cast<uint8_t>(*zeiger(1)); }
    int8_t i8() { return static_cast<int8_t>(u8()); }
    uint16_t u16() { return qFromLittleEndian<uint16_t>(zeiger(2)); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() { return qFromLittleEndian<uint32_t>(zeiger(4)); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    float f32()
    {
        const uint32_t bits = u32();
        float wert;
        std::memcpy(&wert, &bits, 4);
        return wert;
    }
    double f64()
    {
        const uint64_t bits = qFromLittleEndian<uint64_t>(zeiger(8));
        double wert;
        std::memcpy(&wert, &bits, 8);
        return wert;
    }
    // n raw bytes; throws when fewer are left (a negative n throws too).
    QByteArray bytes(int64_t anzahl);
    void ueberspringen(int64_t anzahl);
    // u8 length, then that many Windows-1252 bytes.
    QString kurztext();
    // u16 length, then that many Windows-1252 bytes.
    QString langtext();
    // Reads three bytes and tells whether they are "{|}". Throws at the end
    // of the data like every other read.
    bool endmarkelesen()
    {
        const char *p = zeiger(3);
        return p[0] == char(endmarke1) && p[1] == char(endmarke2) && p[2] == char(endmarke3);
    }
    // Throws when fewer than 'anzahl' bytes are left: a count read from the
    // file is checked against the data before anything is allocated for it.
    void verfuegbarpruefen(int64_t anzahl) const
    {
        if (anzahl < 0 || anzahl > groesse_ - position_)
            throw Lesefehler("Datenende");
    }

private:
    // The next 'anzahl' bytes, the position moved past them; they stay valid
    // until the next read.
    const char *zeiger(int64_t anzahl)
    {
        if (anzahl >= 0 && position_ >= fensteranfang_ && anzahl <= fensterende_ - position_) {
            const char *p = daten_.constData() + (position_ - fensteranfang_);
            position_ += anzahl;
            return p;
        }
        return zeigernachladen(anzahl);
    }
    // Outside the window: checks the count and, reading a file, moves the
    // window to the position.
    const char *zeigernachladen(int64_t anzahl);

    QByteArray daten_;             // the bytes, or the window's bytes when reading a file
    std::shared_ptr<QFile> datei_; // the file read through the window, if any
    int64_t fensteranfang_ = 0;    // position of daten_[0]
    int64_t fensterende_ = 0;      // position behind the window
    int64_t groesse_ = 0;
    int64_t position_ = 0;
};

class Planschreiber
{
public:
    // The bytes written so far.
    const QByteArray &daten() const
    {
        daten_.resize(laenge_);
        return daten_;
    }
    int64_t groesse() const { return laenge_; }
    // Back to empty, without a device.
    void leeren()
    {
        daten_.clear();
        laenge_ = 0;
        ausgabe_ = nullptr;
        ausgabefehler_ = false;
    }
    void reservieren(int64_t bytes)
    {
        if (!ausgabe_)
            daten_.reserve(bytes);
    }
    // Sends the bytes to the device as they are written, about a megabyte
    // at a time, instead of keeping them all (daten() then holds only what
    // has not been sent yet); nullptr keeps them again.
    void ausgabesetzen(QIODevice *ausgabe) { ausgabe_ = ausgabe; }
    // Sends what is held to the device; false when any write to it failed.
    bool ausgeben();

    void u8(uint8_t wert) { *platz(1) = static_cast<char>(wert); }
    void i8(int8_t wert) { u8(static_cast<uint8_t>(wert)); }
    void u16(uint16_t wert) { qToLittleEndian(wert, platz(2)); }
    void i16(int16_t wert) { u16(static_cast<uint16_t>(wert)); }
    void u32(uint32_t wert) { qToLittleEndian(wert, platz(4)); }
    void i32(int32_t wert) { u32(static_cast<uint32_t>(wert)); }
    void f32(float wert)
    {
        uint32_t bits;
        std::memcpy(&bits, &wert, 4);
        u32(bits);
    }
    void f64(double wert)
    {
        uint64_t bits;
        std::memcpy(&bits, &wert, 8);
        qToLittleEndian(bits, platz(8));
    }
    void bytes(const QByteArray &bytes) { this->bytes(bytes.constData(), bytes.size()); }
    void bytes(const char *bytes, int64_t anzahl)
    {
        if (anzahl > 0)
            std::memcpy(platz(anzahl), bytes, std::size_t(anzahl));
    }
    // The text in Windows-1252, cut to its first 255 bytes.
    void kurztext(const QString &text);
    // u16 length; the text cut to its first 'hoechstens' bytes (at most 65,535).
    void langtext(const QString &text, int hoechstens = 65535);
    void endmarke()
    {
        char *p = platz(3);
        p[0] = char(endmarke1);
        p[1] = char(endmarke2);
        p[2] = char(endmarke3);
    }

private:
    // Room for the next 'anzahl' bytes, counted as written.
    char *platz(int64_t anzahl)
    {
        if (daten_.size() - laenge_ < anzahl)
            wachsen(anzahl);
        char *p = daten_.data() + laenge_;
        laenge_ += anzahl;
        return p;
    }
    void wachsen(int64_t anzahl);

    // Holds at least laenge_ bytes; those behind laenge_ are room not yet written.
    mutable QByteArray daten_;
    int64_t laenge_ = 0;
    QIODevice *ausgabe_ = nullptr;
    bool ausgabefehler_ = false;
};
