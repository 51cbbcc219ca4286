// Drops onto the drawing surface from the window's own lists. A list that
// offers its entries to the canvas drags them as data of a MIME type of its
// own (Ziehliste does this for a QListWidget); the taker registered for that
// type receives the data and the drop point in surface pixels. Drags of other
// types (symbol files from outside the program) pass on to whoever else
// takes them.
#pragma once

#include <QByteArray>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <functional>

class QMimeData;
using Ablagenehmer = std::function<void(const QByteArray &daten, QPoint punkt)>;

// Registers the taker of a MIME type on the window's drawing surface; a
// second registration of the type replaces the first.
void ablageanmelden(const QString &mimetyp, Ablagenehmer nehmer);

// Whether a taker is registered for one of the types the data carries.
bool ablageannehmbar(const QMimeData &daten);
// The drop of the data at the point of the surface: the taker of its first
// registered type gets it. False when there is none.
bool ablegen(const QMimeData &daten, QPoint punkt);

// A list whose entries drag onto the drawing surface: a drag carries the
// dragged entry (the current one) as its text in UTF-8 under the type.
class Ziehliste : public QListWidget
{
public:
    Ziehliste(const QString &mimetyp, QWidget *eltern);

    const QString &mimetyp() const { return mimetyp_; }

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &eintraege) const override;

private:
    QString mimetyp_;
};
