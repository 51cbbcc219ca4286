// The state of a window's controls as it was recorded, to put them back
// later: which are hidden or disabled, in which control and where they lie,
// their own colours and their largest size, what they show (the value a control edits, the caption of labels and
// buttons, the tool tip, the entries of lists and drop-down boxes) and, of
// its menu commands, which are enabled, shown and checked with their
// captions. The main window records it once its
// controls are built and puts it back when it returns to its start state,
// whatever commands and panels changed since.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QWidget;

class Steuerelementstand
{
public:
    // Records every control below the window, windows of their own and the
    // toolkit's inner parts excepted, and every menu command.
    void aufzeichnen(const QWidget &fenster);
    // Puts back what was recorded, without the controls' signals: the
    // program state is brought back on its own. Controls gone since are
    // skipped.
    void wiederherstellen() const;

private:
    struct Element
    {
        QPointer<QWidget> steuerelement;
        QPointer<QWidget> eltern; // controls the layout moves keep their first place
        bool verborgen, gesperrt;
        std::optional<QRect> lage; // none where a layout places the control
        std::optional<QPalette> farben; // none where it takes its parent's colours
        QSize hoechstmass;
        QVariant wert;  // the control's user property (text, value, checked, chosen entry)
        QVariant titel; // its "text" property where it has one besides
        QString hinweis; // its tool tip, which some controls word after their value
        // The further properties the program's own control classes declare
        // (bounds, steps, decimals of a number field).
        std::vector<std::pair<int, QVariant>> eigenschaften;
    };
    struct Befehl
    {
        QPointer<QAction> befehl;
        bool aktiv, sichtbar, markiert;
        QString text;
    };
    // The entries of a list, kept as copies: panels fill some lists on
    // first use only, and a list filled since must be empty again.
    struct Liste
    {
        QPointer<QListWidget> liste;
        std::vector<std::shared_ptr<const QListWidgetItem>> eintraege;
    };
    struct Auswahleintrag
    {
        QString text;
        QIcon bild;
        QVariant daten;
    };
    struct Auswahlliste
    {
        QPointer<QComboBox> liste;
        std::vector<Auswahleintrag> eintraege;
    };
    void eintraegewiederherstellen() const;
    std::vector<Element> elemente_;
    std::vector<Befehl> befehle_;
    std::vector<Liste> listen_;
    std::vector<Auswahlliste> auswahllisten_;
};
