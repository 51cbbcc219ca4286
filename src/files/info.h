// The about box "Info": version and build, links to the maker's pages, the
// update search (there is no update server for this program, and the box
// says so), and the configuration commands
// (back up the settings file, restore the backup, return to the basic
// settings). It lives for the whole run and holds the program's shared
// open and save dialogs as descriptions that the file dialog of the platform
// shows; the printer set-up, folder and colour dialogs are the platform's
// (platform/drucker.h, platform/standarddialoge.h).
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QWidget;

// The program's own version number in thousandths (14.040).
constexpr int eigeneversion = 14040;

// The backup of a settings file: its path without the last four characters,
// followed by ".DAT".
QString konfigurationssicherungspfad(const QString &einstellungspfad);

// A shared open or save dialog of the about box.
struct Dateidialogvorgabe
{
    enum Art { Oeffnen, Speichern, Bildoeffnen };
    const char *name;
    Art art;
    const char *titel;
    const char *filter;              // "Text|*.ext|Text|*.ext"
    const char *standarderweiterung; // without the dot; empty for none
};
// The shared file dialogs in the about box's order.
const std::vector<Dateidialogvorgabe> &dateidialoge();
// One of them by component name; null when there is none.
const Dateidialogvorgabe *dateidialog(const QString &name);

// Shows a shared file dialog (through the program's file-dialog layer): the
// file name chosen, empty when cancelled or when no such dialog exists. A save
// dialog appends its default extension to a name without one.
QString gemeinsamendateidialogzeigen(QWidget *eltern, const QString &komponente, const QString &start = QString());

class Tinfo : public QDialog
{
    Q_OBJECT
public:
    explicit Tinfo(QWidget *eltern = nullptr);
    ~Tinfo() override;

    QLabel *Label1;          // product name
    QLabel *Versionlabel;    // version
    QLabel *Buildlabel;      // build
    QTextBrowser *RichEdit1;
    QLabel *Linklabel1;      // the maker's start page
    QLabel *Updatelabel;     // "Nach verfügbaren Updates und Upgrades suchen": says there is no server
    QLabel *Kitlabel;        // credit of the CAD import kit
    QCheckBox *CheckBox1;    // update search at start-up: off and disabled, there is no server
    QPushButton *Button3;    // " Konfiguration sichern"
    QPushButton *Button4;    // "Konfiguration wiederherstellen"
    QPushButton *Button5;    // "Grundeinstellung "
    QPushButton *Button1;    // "&OK"
    QPushButton *Button2;    // "&Hilfe"
    QLabel *Panel1;          // status line with link addresses

    // Scratch control, never shown.
    QTableWidget *StringGrid1;

    void FormShow();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // The user asks for updates: the box tells that there is no update server.
    void UpdatelabelClick();

protected:
    void showEvent(QShowEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QStringList linkadressen_;
};

// The one about box of the run (the form variable `info`); null until made.
extern Tinfo *info;
