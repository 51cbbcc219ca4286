// The view table of the drawing: named snapshots of the display (scroll
// position, zoom, display switches, layer and sub-layer visibility, active
// layer and sheet). A drawing holds up to 60; slot 0 is a scratch slot. The
// plan file writes a record as one block, so its byte layout is fixed.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/feld.h"

// One stored view, 63,288 bytes, little-endian. The per-layer arrays hold
// layer l (1..250) at element l - 1 and sub-layer s of layer l at
// foliesichtbar[l - 1][s - 1]. Switches are bytes 0 or 1.
struct tansichtdaten
{
    int32_t ursprungx;             // scroll position, drawing units
    int32_t ursprungy;
    double zoomfaktor;             // 0.0 marks an empty slot
    uint8_t flaechensichtbar;
    uint8_t schraffurensichtbar;
    uint8_t textesichtbar;
    uint8_t bemassungensichtbar;
    uint8_t bitmapssichtbar;
    uint8_t verlaeufesichtbar;
    uint8_t blattrandanzeigen;
    uint8_t stiftfarbenanzeigen;
    uint8_t hilfsliniensichtbar;
    uint8_t editiertebemassunganzeigen;
    uint8_t textvariablenersetzen;
    uint8_t planteilsichtbar[250];
    uint8_t foliesichtbar[250][250];
    uint8_t planteilmodus;
    uint8_t planteilanzeige[250];
    uint8_t planteilfolie[250];
    uint8_t aktivefolie;
    uint8_t aktiverplanteil;
    uint8_t blatt;                 // sheet 1..128
    uint8_t heftrandlinks;
    uint8_t markerpunktesichtbar;
    uint8_t linienstilanzeige;
    uint8_t fuellbytes[4];         // never written by a store
    bool operator==(const tansichtdaten &) const = default;
};

static_assert(offsetof(tansichtdaten, ursprungx) == 0);
static_assert(offsetof(tansichtdaten, ursprungy) == 4);
static_assert(offsetof(tansichtdaten, zoomfaktor) == 8);
static_assert(offsetof(tansichtdaten, flaechensichtbar) == 16);
static_assert(offsetof(tansichtdaten, schraffurensichtbar) == 17);
static_assert(offsetof(tansichtdaten, textesichtbar) == 18);
static_assert(offsetof(tansichtdaten, bemassungensichtbar) == 19);
static_assert(offsetof(tansichtdaten, bitmapssichtbar) == 20);
static_assert(offsetof(tansichtdaten, verlaeufesichtbar) == 21);
static_assert(offsetof(tansichtdaten, blattrandanzeigen) == 22);
static_assert(offsetof(tansichtdaten, stiftfarbenanzeigen) == 23);
static_assert(offsetof(tansichtdaten, hilfsliniensichtbar) == 24);
static_assert(offsetof(tansichtdaten, editiertebemassunganzeigen) == 25);
static_assert(offsetof(tansichtdaten, textvariablenersetzen) == 26);
static_assert(offsetof(tansichtdaten, planteilsichtbar) == 27);
static_assert(offsetof(tansichtdaten, foliesichtbar) == 277);
static_assert(offsetof(tansichtdaten, planteilmodus) == 62777);
static_assert(offsetof(tansichtdaten, planteilanzeige) == 62778);
static_assert(offsetof(tansichtdaten, planteilfolie) == 63028);
static_assert(offsetof(tansichtdaten, aktivefolie) == 63278);
static_assert(offsetof(tansichtdaten, aktiverplanteil) == 63279);
static_assert(offsetof(tansichtdaten, blatt) == 63280);
static_assert(offsetof(tansichtdaten, heftrandlinks) == 63281);
static_assert(offsetof(tansichtdaten, markerpunktesichtbar) == 63282);
static_assert(offsetof(tansichtdaten, linienstilanzeige) == 63283);
static_assert(offsetof(tansichtdaten, fuellbytes) == 63284);
static_assert(sizeof(tansichtdaten) == 63288);

constexpr int ansichtenmaximum = 60;

// The view table: slots 0..60 with their names, and the flags used around it.
// The records live on the heap (61 x 63,288 bytes) and start zeroed.
struct TAnsichtstabelle
{
    Grossfeld<tansichtdaten, ansichtenmaximum> ansichten;
    Feld<QString, ansichtenmaximum> ansichtsnamen;
    uint8_t ansichtaufbau = 0;            // a view is being applied
    uint8_t ansichtenausgabe = 0;         // stored views are printed or exported one after another
    uint8_t ansichtenmanagergezeigt = 0;  // the view manager has been shown once

    // To the fresh state, keeping the records' memory (4 MB).
    void zuruecksetzen() { *this = TAnsichtstabelle{}; }
    bool operator==(const TAnsichtstabelle &) const = default;
};

extern TAnsichtstabelle ansichtstabelle;

// Clears one slot: empty name, zoom 0.0; every other byte stays.
void ansichtloeschen(uint8_t slot);
// Clears slots 1..60, refreshes the view manager and rebuilds the tab bar.
void ansichtenloeschen();
// Exchanges two slots completely, with slot 0 as the go-between.
void tauschen(uint8_t a, uint8_t b);
