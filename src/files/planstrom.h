// Byte streams of the own binary files (plans and symbols): the whole file is
// read into memory and parsed from there, and a file is assembled in memory
// and written in one piece. Numbers are little-endian without padding; a short
// text is a length byte and that many Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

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
bool dateipunktimbereich(double x, double y);
bool dateigroesseimbereich(double groesse);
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
    explicit Planleser(QByteArray daten) : daten_(std::move(daten)) {}

    void datensetzen(QByteArray daten)
    {
        daten_ = std::move(daten);
        position_ = 0;
    }
    const QByteArray &daten() const { return daten_; }
    int64_t groesse() const { return daten_.size(); }
    int64_t position() const { return position_; }
    // Moves to a position; clamped to 0..groesse().
    void positionsetzen(int64_t position);
    int64_t rest() const { return groesse() - position_; }
    bool amende() const { return position_ >= groesse(); }

    uint8_t u8();
    int8_t i8() { return static_cast<int8_t>(u8()); }
    uint16_t u16();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    float f32();
    double f64();
    // n raw bytes; throws when fewer are left (a negative n throws too).
    QByteArray bytes(int64_t anzahl);
    void ueberspringen(int64_t anzahl);
    // u8 length, then that many Windows-1252 bytes.
    QString kurztext();
    // u16 length, then that many Windows-1252 bytes.
    QString langtext();
    // Reads three bytes and tells whether they are "{|}". Throws at the end
    // of the data like every other read.
    bool endmarkelesen();
    // Throws when fewer than 'anzahl' bytes are left: a count read from the
    // file is checked against the data before anything is allocated for it.
    void verfuegbarpruefen(int64_t anzahl) const;

private:
    const char *zeiger(int64_t anzahl);
    QByteArray daten_;
    int64_t position_ = 0;
};

class Planschreiber
{
public:
    QByteArray &daten() { return daten_; }
    const QByteArray &daten() const { return daten_; }
    int64_t groesse() const { return daten_.size(); }
    void leeren() { daten_.clear(); }
    void reservieren(int64_t bytes) { daten_.reserve(bytes); }

    void u8(uint8_t wert) { daten_.append(static_cast<char>(wert)); }
    void i8(int8_t wert) { u8(static_cast<uint8_t>(wert)); }
    void u16(uint16_t wert);
    void i16(int16_t wert) { u16(static_cast<uint16_t>(wert)); }
    void u32(uint32_t wert);
    void i32(int32_t wert) { u32(static_cast<uint32_t>(wert)); }
    void f32(float wert);
    void f64(double wert);
    void bytes(const QByteArray &bytes) { daten_.append(bytes); }
    void bytes(const char *bytes, int64_t anzahl) { daten_.append(bytes, anzahl); }
    // The text in Windows-1252, cut to its first 255 bytes.
    void kurztext(const QString &text);
    // u16 length; the text cut to its first 'hoechstens' bytes (at most 65,535).
    void langtext(const QString &text, int hoechstens = 65535);
    void endmarke();

private:
    QByteArray daten_;
};
