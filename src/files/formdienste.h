// The platform's common dialogs as the dialogs of the drawing files use them:
// tests install fakes, by default they are Qt's own.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// The common dialogs: printer setup, folder choice, colour choice, print.
class Standarddialoge
{
public:
    virtual ~Standarddialoge() = default;
    // The printer setup of the current printer; true when confirmed.
    virtual bool druckereinrichten(QWidget *eltern);
    // A folder of the file system; empty when cancelled.
    virtual QString ordnerwaehlen(QWidget *eltern, const QString &titel, const QString &start);
    // A colour (0x00BBGGRR); none when cancelled.
    virtual std::optional<uint32_t> farbewaehlen(QWidget *eltern, uint32_t farbe);
    // The print dialog of the current printer; true when confirmed.
    virtual bool drucken(QWidget *eltern);
};

Standarddialoge &standarddialoge();
// Installs an instance (null: the default again). The caller keeps ownership.
void standarddialogesetzen(Standarddialoge *dialoge);
