// Cut, copy and paste through the system clipboard, and the frame cut-out.
// Copying writes the selection in the format the setting "Clipboardexport"
// chooses: 0 the own symbol format (the symbol bytes themselves travel on
// the clipboard, so another running program can paste them; the program
// also keeps them in its temporary folder), 1 a vector picture (SVG), 2 a
// picture (PNG), 3 the whole drawing as a plan file. Pasting looks at what
// the clipboard holds and turns it into objects: a picture into a bitmap
// object, a vector picture (SVG) into a metafile object of its own size,
// a plan or symbol into the objects it holds.
#pragma once

#include <QImage>
#include <cstdint>

// Failure code of the last clipboard copy: 1 when writing was interrupted.
extern uint8_t zwischenablagefehler;

// Puts the selection on the clipboard in the mode of the setting; sets
// zwischenablagefehler. The drawing and the view are left exactly as they
// were, also when writing fails.
void zwischenablagekopieren();
// The selection as a picture: rendered through a view whose origin lies 5
// pixels left of and above the selection, at the current zoom.
QImage auswahlbilderzeugen();
// The selection as an SVG picture (2 drawing units margin on every side),
// its stated size that of the selection and margin in millimetres.
QByteArray auswahlsvgerzeugen();

void Ausschneiden1Click();
void Kopieren1Click();
void Einfgen1Click();
// The context-menu twins: clear the context-menu flag first.
void Ausschneiden4Click();
void Kopieren4Click();
void Einfgen2Click();
// Context menu "Als Bild kopieren": one copy as a picture, whatever the setting.
void AlsBildKopieren1Click();
// Frame cut-out: cut or copy the parts inside the dragged frame (or the
// selection's box).
void Ausschneiden2Click();
void Kopieren2Click();
void VerschiebenteilmarkierterObjekte1Click();

// Connects the file tool bar's buttons "Ausschneiden", "Kopieren", "Einfügen".
void zwischenablageknoepfeanschliessen();
