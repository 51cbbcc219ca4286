/*
 * Asks for a colour or folder through Qt's dialogs, or through the script in force when there is
 * one. A script records the question first and then takes its next queued answer. Scripts chain
 * through aeusseres_, so they must be destroyed in reverse order of creation.
 */
#include "platform/standarddialoge.h"

#include <QColorDialog>
#include <QFileDialog>

#include "platform/leinwand.h"

namespace {
Standarddialogskript *aktivesskript = nullptr;

// The next answer of a queue; none when it is empty.
template <typename T>
std::optional<T> naechste(std::deque<T> &antworten)
{
    if (antworten.empty())
        return std::nullopt;
    T antwort = std::move(antworten.front());
    antworten.pop_front();
    return antwort;
}
} // namespace

std::optional<uint32_t> farbewaehlen(QWidget *eltern, uint32_t farbe)
{
    if (Standarddialogskript *skript = aktivesskript) {
        skript->farbfragen_.push_back(farbe);
        // Two layers of optional meet here: the outer is empty when the queue has run out, the
        // inner when a cancel was scripted. Both end up as no colour.
        return naechste(skript->farben_).value_or(std::nullopt);
    }
    // A cancelled dialog returns an invalid colour, which tells it apart from a chosen black.
    const QColor neu = QColorDialog::getColor(farbeinqcolor(farbe), eltern);
    if (!neu.isValid())
        return std::nullopt;
    return qrgbinfarbe(neu.rgb());
}

QString ordnerwaehlen(QWidget *eltern, const QString &titel, const QString &start)
{
    if (Standarddialogskript *skript = aktivesskript) {
        skript->ordnerfragen_.push_back({titel, start});
        return naechste(skript->ordner_).value_or(QString());
    }
    return QFileDialog::getExistingDirectory(eltern, titel, start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

Standarddialogskript::Standarddialogskript() : aeusseres_(aktivesskript)
{
    aktivesskript = this;
}

Standarddialogskript::~Standarddialogskript()
{
    aktivesskript = aeusseres_;
}

void Standarddialogskript::farben(std::initializer_list<std::optional<uint32_t>> antworten)
{
    farben_.insert(farben_.end(), antworten);
}

void Standarddialogskript::ordner(std::initializer_list<QString> antworten)
{
    ordner_.insert(ordner_.end(), antworten);
}
