/*
 * Hands out clipboard format numbers by name, turns a number back into its MIME type and tests the
 * clipboard for it. All steps share one name table, so a number above the two system formats is
 * known only after its name was registered in this run.
 */
#include "platform/zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>

namespace {

// Numbers handed out per name; never reset, like the system's registration.
QHash<QString, uint32_t> &formate()
{
    static QHash<QString, uint32_t> tabelle;
    return tabelle;
}

const QClipboard *ablage()
{
    // QClipboard needs a QGuiApplication; with a plain QCoreApplication or none at all the callers
    // get null.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

uint32_t zwischenablageformatregistrieren(const QString &name)
{
    auto &tabelle = formate();
    const auto gefunden = tabelle.constFind(name);
    if (gefunden != tabelle.constEnd())
        return *gefunden;
    // Entries are never removed, so the table size is the next free offset: 0xC000, then 0xC001.
    const uint32_t nummer = 0xC000u + static_cast<uint32_t>(tabelle.size());
    tabelle.insert(name, nummer);
    return nummer;
}

QString zwischenablagemimetyp(uint32_t format)
{
    if (format == zwischenablagebitmap)
        return QStringLiteral("image/png");
    if (format == zwischenablagemetafile)
        return QStringLiteral("image/svg+xml");
    const QString name = formate().key(format);
    if (name.isEmpty())
        return {};
    return QStringLiteral("application/x-zeravin-") + name.toLower();
}

bool zwischenablageformatvorhanden(uint32_t format)
{
    const QClipboard *zwischenablage = ablage();
    if (!zwischenablage)
        return false;
    const QMimeData *daten = zwischenablage->mimeData();
    if (!daten)
        return false;
    if (format == zwischenablagebitmap)
        return daten->hasImage();
    const QString typ = zwischenablagemimetyp(format);
    return !typ.isEmpty() && daten->hasFormat(typ);
}

