// The Windows-1252 code page, in place of the system's 8-bit code page (Qt 6.4
// brings no codec for it). Every 8-bit text file of the program goes through
// this one 256-entry table.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// One byte to its character. The five bytes without a character of their own
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control characters of the same
// number, as Windows does, so every byte survives a round trip.
QChar cp1252zuzeichen(unsigned char byte);

// One character to its byte; '?' when the code page has none. 'gefunden'
// tells whether the character has a byte of its own.
char zeichenzucp1252(QChar zeichen, bool *gefunden = nullptr);

QString cp1252zutext(const QByteArray &bytes);
// Each character without a byte (a surrogate pair counts as one) becomes '?'.
QByteArray textzucp1252(const QString &text);
