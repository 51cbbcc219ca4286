/*
 * Holds the one printer that the program prints with, and runs the print and page setup dialogs.
 * The printer is looked for on first use and then kept in a shared state, which the choosing,
 * setting and resetting functions replace or empty. That state owns the printer, so a pointer
 * obtained from aktuellerdrucker() is valid only until one of them replaces or drops it. The
 * dialogs work on the printer passed to them, not on the shared one.
 */
#include "platform/drucker.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <memory>

#include "platform/formlauf.h"

namespace {

struct Druckerzustand
{
    std::unique_ptr<QPrinter> drucker;
    // Stays true even when no printer was found, so the lookup is not repeated on each call.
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

// Holds no printer itself but fetches the current one at each call, so a change of printer takes
// effect at once.
class Systemdrucker : public Druckerzugang
{
public:
    std::optional<Druckermasse> masse() override
    {
        QPrinter *drucker = aktuellerdrucker();
        if (!drucker)
            return std::nullopt;
        const QPageLayout layout = drucker->pageLayout();
        // Both rectangles follow the page orientation: A4 in landscape measures 297 by 210.
        const QRectF papier = layout.fullRect(QPageLayout::Millimeter);
        const QRectF druckbar = layout.paintRect(QPageLayout::Millimeter);
        Druckermasse m;
        m.physbreite = millimeter(papier.width());
        m.physhoehe = millimeter(papier.height());
        // Each measure is rounded on its own, so the parts need not add up to the paper: 210 mm
        // with margins of 4.5 gives an offset of 5 and a printable width of 201.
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
        // Without a default printer the first one available is taken; if there is none either, the
        // result stays null.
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
    // An unknown name leaves the current printer as it was.
    if (info.isNull())
        return false;
    Druckerzustand &z = zustand();
    z.gesucht = true;
    z.drucker = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return true;
}

void aktuellendruckersetzen(std::unique_ptr<QPrinter> drucker)
{
    Druckerzustand &z = zustand();
    // Marks the search as done, so that passing null means "no printer" and does not set off a
    // lookup on the next use.
    z.gesucht = true;
    z.drucker = std::move(drucker);
}

void druckerneusuchen()
{
    Druckerzustand &z = zustand();
    z.drucker.reset();
    // Both fields must be cleared: with the flag still set, aktuellerdrucker() would go on
    // returning null.
    z.gesucht = false;
}

bool druckdialogausfuehren(QPrinter &drucker, Druckdialogwahl &wahl)
{
    QPrintDialog dialog(&drucker);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    QAbstractPrintDialog::PrintDialogOptions optionen = QAbstractPrintDialog::PrintToFile;
    if (wahl.auswahlanbieten)
        optionen |= QAbstractPrintDialog::PrintSelection;
    if (wahl.seitenanbieten)
        optionen |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(optionen);
    if (wahl.seitenanbieten) {
        dialog.setMinMax(wahl.ersteseite, wahl.letzteseite);
        dialog.setFromTo(wahl.von, wahl.bis);
    }
    if (wahl.bereichsetzen) {
        switch (wahl.bereich) {
        case Druckbereich::AlleSeiten: dialog.setPrintRange(QAbstractPrintDialog::AllPages); break;
        case Druckbereich::Seitenzahlen: dialog.setPrintRange(QAbstractPrintDialog::PageRange); break;
        case Druckbereich::Auswahl: dialog.setPrintRange(QAbstractPrintDialog::Selection); break;
        }
    }
    // On cancel 'wahl' is left untouched; the fields are written back only after acceptance.
    if (formausfuehren(dialog) != QDialog::Accepted)
        return false;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection: wahl.bereich = Druckbereich::Auswahl; break;
    case QAbstractPrintDialog::PageRange: wahl.bereich = Druckbereich::Seitenzahlen; break;
    // Any other range the dialog reports counts as all pages.
    default: wahl.bereich = Druckbereich::AlleSeiten; break;
    }
    // Copied whatever the range, so the numbers select pages only together with Seitenzahlen.
    wahl.von = dialog.fromPage();
    wahl.bis = dialog.toPage();
    return true;
}

bool druckereinrichtungausfuehren(QPrinter &drucker, QWidget *eltern)
{
    QPageSetupDialog dialog(&drucker, eltern);
    dialog.setObjectName(QStringLiteral("Druckereinstellung"));
    // The accepted page layout is stored by the dialog in the printer passed in.
    return formausfuehren(dialog) == QDialog::Accepted;
}
