// The copies the program writes of a plan on the real main window: the
// backup copy, the automatic save with its own backup and the emergency save
// take the plan's permissions, so a private plan leaves no copy that others
// may read; the files of the private temporary folder are the owner's alone.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

#include "files/plandatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/uhr.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/speichern.h"
#include "shell/fenster/shellzustand.h"
#include "startumgebung.h"

namespace privatkopien_test {

// The mode bits of a file (permissions only).
unsigned modus(const QString &datei)
{
    struct stat info{};
    if (::stat(QFile::encodeName(datei).constData(), &info) != 0)
        return 07777;
    return info.st_mode & 07777;
}

// A umask that leaves new files readable by everyone, as most desktops have
// it, and the previous one back afterwards.
class Offeneumask
{
public:
    Offeneumask() : alt_(::umask(022)) {}
    ~Offeneumask() { ::umask(alt_); }
    Offeneumask(const Offeneumask &) = delete;
    Offeneumask &operator=(const Offeneumask &) = delete;

private:
    mode_t alt_;
};

class Privatkopien : public Gemeinsamesfenster
{
protected:
    Offeneumask umask_;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
    }
    QString pfad(const QString &name) const { return QDir(ordner.path()).filePath(name); }
    // One more line in a step of its own, as a tool draws it.
    static void linie(double y)
    {
        undoschrittanlegen();
        Zeichnungsbau::linie({10, y}, {110, y});
        speicher.geaendert = 1;
    }
    // A plan of two lines of the given mode, opened in the window as the
    // user opens it.
    QString privatenplanoeffnen(unsigned rechte)
    {
        neuezeichnunganlegen();
        linie(5);
        linie(25);
        const QString plan = pfad(QStringLiteral("Haus.ZEZ"));
        plandatei.speicherdateiname = plan;
        EXPECT_TRUE(pladateischreiben());
        neuezeichnunganlegen();
        EXPECT_EQ(::chmod(QFile::encodeName(plan).constData(), rechte), 0);
        Meldungsskript meldungen;
        Dateiwahlskript dialog{{plan}};
        ausloesen("ffnen1");
        EXPECT_TRUE(meldungen.texte().isEmpty());
        EXPECT_EQ(Zeichnungsbau::zeichnung().size(), 2u);
        return plan;
    }
};

TEST_F(Privatkopien, SicherheitskopieUndAutosaveFolgenDenRechtenDesPlans)
{
    for (const unsigned rechte : {0600u, 0640u}) {
        SCOPED_TRACE(rechte);
        for (const QString &alt : QDir(ordner.path()).entryList(QDir::Files))
            QFile::remove(pfad(alt));
        const QString plan = privatenplanoeffnen(rechte);
        global.sicherheitskopie = 1;

        // "Zeichnung speichern" over the plan: the old file becomes the backup copy.
        linie(45);
        ausloesen("Sichern1");
        ASSERT_TRUE(QFile::exists(pfad(QStringLiteral("Haus.BAK"))));
        EXPECT_EQ(modus(pfad(QStringLiteral("Haus.BAK"))), rechte);
        EXPECT_EQ(modus(plan), rechte);

        // Two automatic saves: the file of the first becomes the backup of the second.
        Uhrskript uhr(1000000);
        global.autospeichern = 1;
        global.autospeicherintervall = 60000;
        global.letztespeicherung = laufzeitms();
        const int vorher = dateizustand.autosavezaehler;
        for (int mal = 0; mal < 2; ++mal) {
            linie(65 + mal);
            uhr.vorstellen(60001);
            autosave(fenster.get());
        }
        EXPECT_EQ(dateizustand.autosavezaehler, vorher + 2);
        ASSERT_TRUE(QFile::exists(pfad(QStringLiteral("Haus_autosave.ZEZ"))));
        EXPECT_EQ(modus(pfad(QStringLiteral("Haus_autosave.ZEZ"))), rechte);
        ASSERT_TRUE(QFile::exists(pfad(QStringLiteral("Haus_autosave.BAK"))));
        EXPECT_EQ(modus(pfad(QStringLiteral("Haus_autosave.BAK"))), rechte);
        global.autospeichern = 0;
    }
}

TEST_F(Privatkopien, AutosaveUeberEineOffeneAlteKopieWirdPrivat)
{
    // A copy left by an older run, readable by everyone, is replaced by one
    // as private as the plan.
    privatenplanoeffnen(0600);
    const QString kopie = pfad(QStringLiteral("Haus_autosave.ZEZ"));
    QFile alt(kopie);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    ASSERT_EQ(::chmod(QFile::encodeName(kopie).constData(), 0644), 0);
    Uhrskript uhr(1000000);
    global.autospeichern = 1;
    global.autospeicherintervall = 60000;
    global.letztespeicherung = laufzeitms();
    linie(45);
    uhr.vorstellen(60001);
    autosave(fenster.get());
    EXPECT_EQ(dateizustand.autosavezaehler, 1);
    EXPECT_GT(QFileInfo(kopie).size(), 0);
    EXPECT_EQ(modus(kopie), 0600u);
}

TEST_F(Privatkopien, NotsicherungFolgtDenRechtenDesPlans)
{
    privatenplanoeffnen(0600);
    linie(45);
    Meldungsskript meldungen;
    notsicherungspeichern();
    ASSERT_EQ(meldungen.texte().size(), 1);
    const QString notsicherung = pfad(QStringLiteral("Notsicherung.zez"));
    ASSERT_TRUE(QFile::exists(notsicherung));
    EXPECT_EQ(modus(notsicherung), 0600u);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(Privatkopien, DateienImTemporaerenOrdnerGehoerenNurDemBenutzer)
{
    linie(5);
    allesauswaehlen();
    auswahlauswerten();
    ausloesen("Kopieren1");
    ASSERT_TRUE(QFile::exists(shell.clipdatei));
    EXPECT_TRUE(shell.clipdatei.startsWith(tempordner() + QLatin1Char('/')));
    EXPECT_EQ(modus(shell.clipdatei), 0600u);
    EXPECT_EQ(modus(tempordner()), 0700u);
}

} // namespace privatkopien_test
