// The per-user folders and the login name, in place of the program folder,
// the user's application data folder, the shared temp folder and the Windows
// user name: settings live under $XDG_CONFIG_HOME, written files under
// $XDG_DATA_HOME, shipped files in the read-only share folder, temporary files
// in a private folder of this run.
#pragma once

#include <QString>

// State of the folder unit: the folder chosen with the "-i" switch (empty: the
// default settings folder).
struct TOrdnerzustand
{
    QString konfigurationsordner;
};
extern TOrdnerzustand ordnerzustand;

// The folders are returned without a trailing "/" and exist when returned
// (created when missing), except programmdatenordner(), which is never written.

// Folder of the settings INI files: $XDG_CONFIG_HOME/zeravin, or the folder set
// with konfigurationsordnersetzen().
QString konfigurationsordner();
// Chooses the settings folder (the "-i" switch); an empty path restores the default.
void konfigurationsordnersetzen(const QString &pfad);
// Folder of the files the program writes: $XDG_DATA_HOME/zeravin.
QString datenordner();
// Folder of the files the program ships: <prefix>/share/zeravin beside the
// installed executable when it exists, else the source tree's data folder.
QString programmdatenordner();
// Private temporary folder of this run (mode 0700, unique name under the
// system's temp folder), removed when the program ends. It holds a session
// mark that the process keeps locked while it runs.
QString tempordner();
// Whether the file lies in the private temporary folder of this run (false
// while that folder has not been made).
bool imtempordner(const QString &datei);
// Removes the private temporary folders that runs of the program left behind
// when they were killed: below 'basis' (empty: the system's temp folder and
// datenordner()), a folder of the name tempordner() gives, owned by this
// user, private, with a session mark whose lock is free and whose process is
// gone. Links are never followed. Returns how many folders went.
int verwaistetempordnerentfernen(const QString &basis = QString());

// The login name of the user running the program.
QString benutzername();

// Finds a file or folder named in a file or a setting below 'ordner': every
// path component is matched case-insensitively (an exact match wins), "\" is
// read as "/". Names that would leave the folder (a ".." component, an absolute
// path, a drive letter) are refused. Returns the real path, or an empty string
// when refused or not found.
QString dateiimordnersuchen(const QString &ordner, const QString &name);

// Finds a file below a folder and its sub-folders (in place of a recursive
// file search): the name's folder part is looked up as dateiimordnersuchen
// does, then its file-name part (case-insensitively; "*" and "?" as
// wildcards) in that folder first, then in its sub-folders, each level in
// alphabetical order. The first file found, or an empty string.
QString dateiunterordnersuchen(const QString &ordner, const QString &name);

// Whether a name from a file, a drawing or the user may become one file name
// inside a folder: not empty, no "..", no "/", "\" or ":", no control
// characters.
bool dateinamesicher(const QString &name);
