// INI files in place of the platform's INI file class: sections and keys are
// found whatever their case, the order of sections and keys is kept, values are
// raw text (no list splitting, no quoting), the file is Windows-1252 on disk.
// Broken lines are kept as they are and otherwise ignored.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class IniDatei
{
public:
    // Reads the file when it exists; a missing file is an empty INI.
    explicit IniDatei(const QString &dateiname);
    ~IniDatei();
    IniDatei(const IniDatei &) = delete;
    IniDatei &operator=(const IniDatei &) = delete;

    const QString &dateiname() const;

    // Readers: a missing section or key, or a value that does not convert,
    // gives the default.
    QString textlesen(const QString &sektion, const QString &schluessel, const QString &vorgabe) const;
    int32_t ganzzahllesen(const QString &sektion, const QString &schluessel, int32_t vorgabe) const;
    // "0" is false, any other integer true; anything else gives the default.
    bool schalterlesen(const QString &sektion, const QString &schluessel, bool vorgabe) const;
    // Accepts "." and "," as decimal separator.
    double zahllesen(const QString &sektion, const QString &schluessel, double vorgabe) const;

    // Writers change the image in memory; speichern() writes it.
    void textschreiben(const QString &sektion, const QString &schluessel, const QString &wert);
    void ganzzahlschreiben(const QString &sektion, const QString &schluessel, int32_t wert);
    // Writes "1" or "0".
    void schalterschreiben(const QString &sektion, const QString &schluessel, bool wert);
    // Writes the number with the current decimal separator (platform float-to-text form).
    void zahlschreiben(const QString &sektion, const QString &schluessel, double wert);

    bool sektionvorhanden(const QString &sektion) const;
    bool schluesselvorhanden(const QString &sektion, const QString &schluessel) const;
    QStringList sektionen() const;
    // The keys of a section in file order.
    QStringList schluessel(const QString &sektion) const;

    // Writes the file (Windows-1252, CR LF line ends) through a temporary file
    // renamed over the target, creating the folder when missing. False on failure.
    bool speichern();

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};
