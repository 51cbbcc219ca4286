// The files of the macro editor and its colouring: a source (.PSQ) saved
// with the previous version kept as .PSB, the compiled macro (.MAK) written
// from the compiler's token list, the batch compilation of a list of
// sources, the help topic of a command word, and the syntax colouring that
// the compiler's own line tokeniser drives.
#pragma once

#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <functional>

// The backup name of a source: its name without the last four characters
// plus ".PSB" (linie.psq -> linie.PSB).
QString quelltextsicherungsname(const QString &datei);
// The compiled macro's name of a source: without the last four characters
// plus ".MAK".
QString makrodateiname(const QString &datei);

// Reads a source (Windows-1252, lines as they are); false with a German
// reason when it cannot be read.
bool quelltextlesen(const QString &datei, QString &text, QString &fehler);
// Writes a source (Windows-1252, CR LF). An existing file becomes the
// backup first (an older backup is replaced); the file itself is written
// through a temporary file, so a failed write leaves no half file.
bool quelltextschreiben(const QString &datei, const QString &text, QString &fehler);
// Compiles the source and writes the token list, one token per line.
bool makrodateischreiben(const QString &datei, const QString &quelltext, QString &fehler);

// Compiles every listed source that exists into its .MAK (missing files
// are skipped); 'gerade' is told each file's name before it is compiled.
// The number of files written.
int stapeluebersetzen(const QStringList &dateien, const std::function<void(const QString &)> &gerade);

// The help topic of a command word: 20000 + its place in the help order
// (20000 + the number of commands for a word that is none).
int befehlshilfethema(const QString &wort);

// The colouring of the editor: keywords bold, the text of literals blue with
// bold parentheses, comments silver; every line is cut by zeilezerlegen,
// the compiler's own tokeniser.
// Switched off, it leaves every line it formats plain; it stays on its
// document, so that switching it on again recolours the lines in order
// (with the progress of the source check) and not in one pass of its own.
class Makrofaerbung : public QSyntaxHighlighter
{
public:
    explicit Makrofaerbung(QTextDocument *dokument, bool an = true) : QSyntaxHighlighter(dokument), an_(an) {}

    bool an() const { return an_; }
    // Only the switch; the lines take it when they are formatted next.
    void schalten(bool an) { an_ = an; }

protected:
    void highlightBlock(const QString &zeile) override;

private:
    bool an_;
};
