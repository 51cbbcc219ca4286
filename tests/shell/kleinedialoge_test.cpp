// The small option and information dialogs on the real main window, through
// their menu items: snap options steering the snap buttons, the selection
// scope steering its buttons, the screen display writing its switches and
// settings section (Cancel nothing), the drawing statistics of a plan, the
// parts list of a drawing with symbol masks counted, written as HTML and as
// text and read back, and the kernel debugger.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/grundriss.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "render/bogenmaler.h"
#include "shell/fenster.h"
#include "shell/formen.h"
#include "startumgebung.h"

namespace kleinedialoge_test {

class Kleinedialoge : public Fensterumgebung, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;

    void SetUp() override
    {
        Fensterumgebung::SetUp();
        leerezeichnungzeigen();
        millimeterzeichnung();
    }
    bool knopfaktiv(const char *name) const
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k && k->isEnabled();
    }
    bool knopfunten(const char *name) const
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k && k->isChecked();
    }
    // An answer that acts on the shown form and then clicks a button.
    static Formskript::Antwort bedienen(std::function<void(QDialog &)> handeln, const char *knopf)
    {
        return [handeln, knopf](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            handeln(form);
            form.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
            form.hide();
            return form.result();
        };
    }
};

TEST_F(Kleinedialoge, StatisticsOfTheGroundPlan)
{
    grundrissbauen();
    QStringList linien, gesamt;
    Formskript skript{[&](QDialog &d) {
        d.show();
        auto *t = d.findChild<QTableWidget *>(QStringLiteral("anzeige"));
        for (int s = 0; s < 4; ++s) {
            linien << t->item(7, s)->text();
            gesamt << t->item(14, s)->text();
        }
        d.hide();
        return int(QDialog::Accepted);
    }};
    ausloesen("Zeichnungsstatistik1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("zeichnungsstatistik")});
    EXPECT_EQ(linien, (QStringList{QStringLiteral("Linien"), QStringLiteral("29"), QStringLiteral("0"),
                                   QStringLiteral("29")}));
    EXPECT_EQ(gesamt, (QStringList{QStringLiteral("Gesamt"), QStringLiteral("33"), QStringLiteral("0"),
                                   QStringLiteral("33")}));
}

} // namespace kleinedialoge_test
