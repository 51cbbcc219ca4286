/*
 * Asks for a file name either through Qt's dialog or, while a script object lives, from that
 * script's queue. dateiwaehlen() looks at the file-wide pointer to the active script first and
 * builds a dialog only when there is none. Script objects form a chain through that pointer: each
 * remembers the one before it and puts it back when destroyed, so they must end in reverse order
 * of their creation.
 */
#include "platform/dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>

namespace {
// The innermost living script, or null when real dialogs are to be shown; not owned here.
Dateiwahlskript *aktivesskript = nullptr;
}

QStringList dateifilterlesen(const QString &filter)
{
    QStringList ergebnis;
    const QStringList teile = filter.split(QLatin1Char('|'));
    // Steps over pairs, so a trailing description without a pattern is dropped.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QStringList muster;
        for (const QString &m : teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // "Bild|*.Bmp" gives "Bild (*.bmp *.BMP)"; a pattern without letters, such as "*.*",
            // is the same in both cases and is entered once.
            const QString klein = m.trimmed().toLower(), gross = m.trimmed().toUpper();
            if (!muster.contains(klein))
                muster << klein;
            if (!muster.contains(gross))
                muster << gross;
        }
        ergebnis << teile[i].trimmed() + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return ergebnis;
}

Dateiwahlergebnis dateiwaehlen(QWidget *eltern, const Dateiwahl &wahl)
{
    Dateiwahlergebnis ergebnis;
    // Preset so that a cancelled dialog hands back the index the caller asked with.
    ergebnis.filterindex = wahl.filterindex;
    if (Dateiwahlskript *skript = aktivesskript) {
        // Recorded before the queue is examined, so a request that finds no answer is still listed
        // in anfragen().
        skript->anfragen_.push_back(wahl);
        if (skript->antworten_.empty())
            return ergebnis;
        // Copied, because a reference to the front would dangle after pop_front().
        const Dateiwahlantwort antwort = skript->antworten_.front();
        skript->antworten_.pop_front();
        if (antwort.dateiname.isEmpty())
            return ergebnis;
        if (wahl.auswahlgeaendert)
            wahl.auswahlgeaendert(antwort.dateiname);
        ergebnis.gewaehlt = true;
        ergebnis.dateiname = antwort.dateiname;
        if (antwort.filterindex > 0)
            ergebnis.filterindex = antwort.filterindex;
        return ergebnis;
    }

    QFileDialog dialog(eltern, wahl.titel, wahl.ordner);
    // Needed for the preview as well: a native dialog offers no widget layout to insert it into.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !wahl.ueberschreibenfragen);
    dialog.setAcceptMode(wahl.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(wahl.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filter = dateifilterlesen(wahl.filter);
    if (!filter.isEmpty()) {
        dialog.setNameFilters(filter);
        // The index is 1-based, the list 0-based; an index out of range leaves the dialog's own
        // initial filter.
        if (wahl.filterindex >= 1 && wahl.filterindex <= filter.size())
            dialog.selectNameFilter(filter[wahl.filterindex - 1]);
    }
    if (!wahl.dateiname.isEmpty())
        dialog.selectFile(wahl.dateiname);

    // The preview goes into a column of its own right of the file list and
    // returns to its owner afterwards.
    QWidget *vorschaueltern = wahl.vorschau ? wahl.vorschau->parentWidget() : nullptr;
    if (wahl.vorschau) {
        if (auto *gitter = qobject_cast<QGridLayout *>(dialog.layout()))
            gitter->addWidget(wahl.vorschau, 0, gitter->columnCount(), gitter->rowCount(), 1);
        wahl.vorschau->show();
        // The file list keeps its width beside the preview.
        const QSize groesse = dialog.sizeHint();
        dialog.resize(groesse.width() + wahl.vorschau->sizeHint().width(), groesse.height());
    }
    if (wahl.auswahlgeaendert)
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, wahl.auswahlgeaendert);

    const bool gewaehlt = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Adding the preview to the grid made it a child of the dialog. It must be taken out before
    // the dialog goes out of scope, or it would be deleted along with it.
    if (wahl.vorschau) {
        wahl.vorschau->hide();
        wahl.vorschau->setParent(vorschaueltern);
    }
    if (gewaehlt) {
        ergebnis.gewaehlt = true;
        ergebnis.dateiname = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        // Found by its text, so of two identical filter entries the first counts. Without filters
        // the search gives -1 and the caller's index stays.
        const int index = filter.indexOf(dialog.selectedNameFilter());
        if (index >= 0)
            ergebnis.filterindex = index + 1;
    }
    return ergebnis;
}

Dateiwahlskript::Dateiwahlskript(std::initializer_list<Dateiwahlantwort> antworten)
    : antworten_(antworten), aeusseres_(aktivesskript)
{
    aktivesskript = this;
}

Dateiwahlskript::~Dateiwahlskript()
{
    aktivesskript = aeusseres_;
}

void Dateiwahlskript::antworten(std::initializer_list<Dateiwahlantwort> antworten)
{
    // Appended behind the answers still waiting, so the order of the queue is kept.
    antworten_.insert(antworten_.end(), antworten);
}
