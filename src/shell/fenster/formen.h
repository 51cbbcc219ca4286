// The forms that live for the whole run, created at start-up in one fixed
// order: the main window first, then the dialogs. Forms not in this table are
// created on demand by name.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

struct Formeintrag
{
    const char *klasse;   // form class
    const char *name;     // form name (object name and form variable)
    QWidget *(*erzeugen)(); // null: none is made at start-up
};

// The start-up forms in their fixed order. A room's form is made by the
// creator its room registers under the form's class name; the forms of the
// layers below the shell are made here.
const std::vector<Formeintrag> &startformen();

// A room gives the creator of one of the table's forms in a static object of
// this type (the shell is linked whole into every program that makes the
// window); the forms it makes have the main window (Fenster) as parent.
struct Startformanmeldung
{
    Startformanmeldung(const char *klasse, QWidget *(*erzeugen)());
};
// The main window (Fenster) as the parent of the start's forms; null before
// it exists.
QWidget *startformeltern();
// The usual creator: a form of class F with the main window as parent, which
// it goes with.
template <class F> QWidget *startformerzeugen()
{
    return new F(startformeltern());
}

// Creates every start-up form that exists, strictly in table order, and returns
// the main form (the first one created).
QWidget *formenerzeugen();

// The program's start: creates the main form and returns it; the other
// start-up forms follow in table order once the main form has painted its
// first picture, so that the window shows without waiting for dialogs it
// does not need (while a file is read or a long operation runs they wait
// for its end). A form asked for by formsuchen() before then is made at
// once.
QWidget *hauptformerzeugen();
// Makes the start-up forms still waiting, in table order (the start does so
// after the first picture; tests may call it).
void startformenvervollstaendigen();

// Brings the main window and the start-up forms back to how
// formenerzeugen() leaves them, under the settings and program state of now:
// the forms after the main window are made anew, the main window keeps its
// controls and takes its start state again (TFenster::startzustandherstellen).
// Returns the main form; null when there is none or when it keeps no record
// of its start (hauptformerzeugen()).
QWidget *formenzuruecksetzen();

// A start-up form by its name; null when it was not created. A form that
// still waits for the start to make it is made now.
QWidget *formsuchen(const QString &name);

// Registers the creator of an on-demand form under its lower-case name (a
// dialog unit does so from its own file); replaces the table's creator of
// that name.
void bedarfsformanmelden(const char *name, QWidget *(*erzeugen)(QWidget *eltern));
// The same from a static object of a room's unit; the usual creator makes a
// form of class F with the given parent.
struct Bedarfsformanmeldung
{
    Bedarfsformanmeldung(const char *name, QWidget *(*erzeugen)(QWidget *eltern))
    {
        bedarfsformanmelden(name, erzeugen);
    }
};
template <class F> QWidget *bedarfsformerzeugen(QWidget *eltern)
{
    return new F(eltern);
}
