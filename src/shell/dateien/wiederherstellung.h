// The automatic save that a run left behind when it did not end normally
// (killed, crashed, power gone): it is newer than its plan, and the plan as
// last saved lacks the work it holds. Opening the plan offers it; an
// automatic save never replaces such a file before the user has answered for
// it, and the plan is replaced by what was recovered only when the user saves.
#pragma once

#include <QString>

// The automatic-save file of a plan (full path) when it is newer than the
// plan and this run has neither written it nor asked about it; empty
// otherwise.
QString neuereautosave(const QString &plan);

// After the plan was read into the drawing: when a newer automatic save
// exists it is read too, and the user is told what it holds (its time, how
// many objects could be read, what the reader found damaged) and asked
// whether to open it. Ja keeps it as the drawing, under the plan's name and
// marked modified (dateizustand.autosaveuebernommen); a damaged one makes the
// first save over the plan ask (wiederhergestellteersetzen). Nein, and an
// automatic save that cannot be read at all, bring the plan back and keep the
// automatic save under a name of its own beside it. False only when the plan
// could not be read again.
bool neuereautosaveanbieten(const QString &plan);

// Before an automatic save writes 'ziel' for the drawing named 'plan': an
// older run's automatic save that is newer than the plan and not answered for
// is moved aside (and the user told where it went) instead of being
// overwritten or turned into the ".BAK". False when it could not be moved:
// then nothing may be written over it.
bool autosavevorschreiben(const QString &ziel, const QString &plan);
// After an automatic save wrote 'ziel': the file is this run's own.
void autosavegeschrieben(const QString &ziel);

// Before a save writes the drawing under its own name: when the drawing came
// from a damaged automatic save and the save would replace the plan it
// belongs to, the user confirms first. True: go on with the save.
bool wiederhergestellteersetzen();

// The name an automatic save is kept under when it is moved aside: beside it,
// with its time ("plan_autosave_2024-05-01_14-03-22.ZEZ"), the first that is
// free. Empty when none is.
QString beiseitenamebilden(const QString &datei);
