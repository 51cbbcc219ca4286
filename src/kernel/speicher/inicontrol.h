// IniControl: conversion between the list values of INI files and arrays of
// numbers. A list holds its items each followed by ";" (0.18;0.25;0.35;);
// numbers read the same with a decimal point or a decimal comma.
//
// The list routines fill the array from index 0, one element per item, and
// stop after element anzahl - 1, at the end of the array (a longer list is cut
// there, nothing is written past it), or when fewer than two characters or no
// ";" are left (a last item without ";" is ignored). They always return true.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

// Each item through dezimaltextlesen; its Konvertierungsfehler passes to the caller.
bool kommazahlenlesen(const QString &liste, std::span<double> werte, int anzahl);
// Elements 0 .. anzahl - 1 in fixed-point form with 2 decimals (7 significant
// digits at most) and the current decimal separator, each followed by ";".
bool kommazahlenschreiben(QString &liste, std::span<const double> werte, int anzahl);
// Sets elements 0 .. anzahl - 1 to 0, then reads the items as integers; an item
// that is empty or no integer leaves its element at 0.
bool ganzzahlenlesen(const QString &liste, std::span<int32_t> werte, int anzahl);
// Elements 0 .. anzahl - 1 in decimal, each followed by ";".
bool ganzzahlenschreiben(QString &liste, std::span<const int32_t> werte, int anzahl);

// The next three convert each item as an integer and throw Konvertierungsfehler
// for an item that is empty or no integer (the elements before it are filled).
// An element becomes 1 when its item is 1, else 0.
bool schalterlesen(const QString &liste, std::span<uint8_t> werte, int anzahl);
// An element receives the low byte of its item.
bool bytewertelesen(const QString &liste, std::span<uint8_t> werte, int anzahl);
// An element receives its item as a 32-bit colour value.
bool farblistelesen(const QString &liste, std::span<uint32_t> werte, int anzahl);

// True when the key's value in the INI file equals 'version' exactly (case
// counts); a missing file, section or key reads as "keine Version".
bool iniversionpruefen(const QString &dateiname, const QString &sektion, const QString &schluessel,
                       const QString &version);
