/*
 * Builds the dialog that lists missing hatch patterns above fixed lines of advice. The constructor
 * creates all widgets and takes the advice from schraffurfehlerhinweise, while fuellen supplies
 * the caption and the names. Until fuellen is called, both caption and list are empty.
 */
#include "files/schraffurfehler.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The sentences are wrapped by hand across entries, so their order matters.
const QStringList &schraffurfehlerhinweise()
{
    static const QStringList zeilen{
        QStringLiteral("Falls diese Zeichnung ursprünglich mit einer Programmversion vor 4.0"),
        QStringLiteral("erstellt wurde, kopieren Sie bitte die Datei schraffur.ini der alten Version"),
        QStringLiteral("in das Startverzeichnis dieses Programms und starten Sie dann das "),
        QStringLiteral("Programm neu."),
        QStringLiteral("Sollte dies nicht den gewünschten Erfolg bringen, legen Sie bitte "),
        QStringLiteral("Schraffuren mit den entsprechenden Namen im Dialog \"Schraffuren.\""),
        QStringLiteral("neu an."),
        QStringLiteral("Sie können auch im Dialog \"Eigenschaften ersetzen\" die fehlenden"),
        QStringLiteral("Schraffuren durch vorhandene Schraffuren ersetzen."),
    };
    return zeilen;
}

Tschraffurfehler::Tschraffurfehler(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("schraffurfehler"));
    setWindowTitle(QStringLiteral("Fehlende Schraffuren"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto *spalte = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    spalte->addWidget(Label1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumSize(337, 153);
    spalte->addWidget(ListBox1);
    // Label1 is the caption, so the advice starts at 2; an added line is numbered and shown
    // without further changes.
    int nummer = 2;
    for (const QString &zeile : schraffurfehlerhinweise()) {
        auto *label = new QLabel(zeile, this);
        label->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        spalte->addWidget(label);
        hinweiszeilen.append(label);
    }
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    spalte->addWidget(Button1, 0, Qt::AlignLeft);
    // Ties the dialog to its size hint, so it grows when fuellen sets a longer caption.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tschraffurfehler::fuellen(const QString &beschriftung, const QStringList &namen)
{
    Label1->setText(beschriftung);
    // Without this a second call would append to the names of the first.
    ListBox1->clear();
    ListBox1->addItems(namen);
}
