#include "platform/drucker.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

namespace {

struct Druckerzustand
{
    std::unique_ptr<QPrinter> drucker;
    bool gesucht = false; // the default printer was looked for
};

Druckerzustand &zustand()
{
    static Druckerzustand z;
    return z;
}

int32_t millimeter(double wert)
{
    return static_cast<int32_t>(std::lround(wert));
}

class Systemdrucker : public Druckerzugang
{
public:
    std::optional<Druckermasse> masse() override
    {
        QPrinter *drucker = aktuellerdrucker();
        if (!drucker)
            return std::nullopt;
        const QPageLayout layout = drucker->pageLayout();
        const QRectF papier = layout.fullRect(QPageLayout::Millimeter);
        const QRectF druckbar = layout.paintRect(QPageLayout::Millimeter);
        Druckermasse m;
        m.physbreite = millimeter(papier.width());
        m.physhoehe = millimeter(papier.height());
        m.druckbreite = millimeter(druckbar.width());
        m.druckhoehe = millimeter(druckbar.height());
        m.versatzx = millimeter(druckbar.left());
        m.versatzy = millimeter(druckbar.top());
        return m;
    }
    void querformatsetzen(bool quer) override
    {
        if (QPrinter *drucker = aktuellerdrucker())
            drucker->setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
};

} // namespace

QPrinter *aktuellerdrucker()
{
    Druckerzustand &z = zustand();
    if (!z.drucker && !z.gesucht) {
        z.gesucht = true;
        QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
        if (drucker.isNull()) {
            const QList<QPrinterInfo> alle = QPrinterInfo::availablePrinters();
            if (!alle.isEmpty())
                drucker = alle.first();
        }
        if (!drucker.isNull())
            z.drucker = std::make_unique<QPrinter>(drucker, QPrinter::HighResolution);
    }
    return z.drucker.get();
}

Druckerzugang &druckerzugang()
{
    static Systemdrucker drucker;
    return drucker;
}

QString aktuellerdruckername()
{
    const QPrinter *drucker = aktuellerdrucker();
    return drucker ? drucker->printerName() : QString();
}

bool druckernachnamewaehlen(const QString &name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    Druckerzustand &z = zustand();
    z.gesucht = true;
    z.drucker = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return true;
}
