// The open dialog's preview: the picture stored in a plan's head, and the
// panel that shows it while the user moves through the file list.
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "files/planoeffnendialog.h"
#include "files/plandatei.h"
#include "platform/dateiwahl.h"
#include "planzeichnung.h"

namespace planoeffnendialog_test {

// Checks that the picture in a plan's head can be read back and that the open dialog shows it.
// SetUp draws lines, saves them as mitbild.ZEZ and keeps the bytes in plan; the tests derive
// damaged or differently named copies from these bytes and write them with ablegen. Such edits
// find the picture through bildgroesseposition. The dialog tests then use the same files, either
// by direct calls of SelectionChange or through a scripted file choice.
class Planvorschautest : public Planzeichnung
{
protected:
    // A plan with a preview, as the writer makes it.
    QByteArray plan;
    void SetUp() override
    {
        Planzeichnung::SetUp();
        planzeichnung::linienanlegen();
        plan = speichernnach(QStringLiteral("mitbild.ZEZ"));
    }
    QString ablegen(const QString &name, const QByteArray &daten)
    {
        EXPECT_TRUE(planzeichnung::dateischreiben(pfad(name), daten));
        return pfad(name);
    }
    // Offset of the preview's size field: 16 head bytes, the pen count and
    // the pen widths.
    int bildgroesseposition() const { return 17 + static_cast<uint8_t>(plan[16]) * 8; }
};

TEST_F(Planvorschautest, GeschriebenerPlanZeigtSeinBild)
{
    const auto vorschau = planvorschaulesen(pfad(QStringLiteral("mitbild.ZEZ")));
    ASSERT_TRUE(vorschau.has_value());
    EXPECT_EQ(vorschau->bild.size(), QSize(planvorschaugroesse, planvorschaugroesse));
    EXPECT_EQ(vorschau->signatur, QStringLiteral("ZEI.01"));
    EXPECT_EQ(vorschau->unterversion, plaschreibunterversion);
}

TEST_F(Planvorschautest, OhneBildKeineVorschau)
{
    const int position = bildgroesseposition();
    // The end mark stands where the size field would be; the zeros behind it keep the file from
    // simply being too short.
    QByteArray ohnebild = plan.left(position) + QByteArray("{|}") + QByteArray(20, '\0');
    // The size field is intact, but only 496 bytes of the picture follow it.
    QByteArray abgeschnitten = plan.left(position + 500);
    QByteArray riesig = plan;
    // The four bytes are little-endian: 0x000F4240 is 1,000,000, while only 500 bytes remain after
    // the cut below.
    riesig[position] = '\x40';
    riesig[position + 1] = '\x42';
    riesig[position + 2] = '\x0F'; // 1,000,000 bytes announced
    riesig[position + 3] = '\0';
    riesig.truncate(position + 4 + 500);
    QByteArray altesignatur = plan;
    // Overwrites the six signature characters at bytes 1 to 6 with others of the same length, so
    // the offsets behind them stay valid.
    altesignatur.replace(1, 6, "tE1.02");
    QByteArray keinbmp = plan;
    // The first picture byte follows the 4-byte size field; a BMP has to begin with "BM".
    keinbmp[position + 4] = 'X';
    // "fremd.VVG" holds the unchanged good plan, so the file ending alone refuses it. "kurz.ZEZ"
    // ends inside the 16 head bytes.
    const std::pair<const char *, QByteArray> faelle[] = {
        {"ohnebild.ZEZ", ohnebild}, {"abgeschnitten.ZEZ", abgeschnitten}, {"riesig.PLA", riesig},
        {"alt.ZEZ", altesignatur}, {"keinbmp.ZEZ", keinbmp}, {"fremd.VVG", plan}, {"kurz.ZEZ", plan.left(10)},
    };
    for (const auto &[name, daten] : faelle)
        EXPECT_FALSE(planvorschaulesen(ablegen(QString::fromLatin1(name), daten)).has_value()) << name;
    EXPECT_FALSE(planvorschaulesen(pfad(QStringLiteral("fehlt.ZEZ"))).has_value());
    // The counterpart to the refusals: the same bytes under a lower-case ending are accepted.
    EXPECT_TRUE(planvorschaulesen(ablegen(QStringLiteral("klein.pla"), plan)).has_value());
}

TEST_F(Planvorschautest, PanelFolgtDerAuswahlUndBehaeltBildBeiOrdnern)
{
    const QString ohnebild = ablegen(QStringLiteral("leer.ZEZ"), plan.left(bildgroesseposition()) + "{|}");
    TOpenPLADialog dialog;
    dialog.SelectionChange(pfad(QStringLiteral("mitbild.ZEZ")));
    EXPECT_FALSE(dialog.Image1->isHidden());
    EXPECT_TRUE(dialog.Beschriftung->text().isEmpty());
    EXPECT_TRUE(dialog.Kopfangaben->text().contains(QStringLiteral("ZEI.01")));
    // The folder has to follow a file with a picture, otherwise there would be no preview to keep.
    dialog.SelectionChange(ordner->path());
    EXPECT_FALSE(dialog.Image1->isHidden()) << "a folder keeps the last preview";
    dialog.SelectionChange(ohnebild);
    EXPECT_TRUE(dialog.Image1->isHidden());
    EXPECT_EQ(dialog.Beschriftung->text(), QStringLiteral("Kein Vorschaubild"));
}

TEST_F(Planvorschautest, DialogStartetOhneDateinamenUndMeldetDieWahl)
{
    TOpenPLADialog dialog;
    // Holds two answers: the first picks the file with filter 2, the empty second one cancels. The
    // two Execute calls below use them in this order.
    Dateiwahlskript wahl{{pfad(QStringLiteral("mitbild.ZEZ")), 2}, {}};
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName, pfad(QStringLiteral("mitbild.ZEZ")));
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_FALSE(dialog.Image1->isHidden()) << "the scripted click previews the file";
    EXPECT_FALSE(dialog.Execute(nullptr));
    // Cancelling clears the name, so the file chosen in the first run does not linger.
    EXPECT_TRUE(dialog.FileName.isEmpty());
    ASSERT_EQ(wahl.anfragen().size(), 2u);
    // The second request starts without a name although the first run ended with a chosen file.
    EXPECT_TRUE(wahl.anfragen()[1].dateiname.isEmpty());
    EXPECT_EQ(wahl.anfragen()[0].vorschau, dialog.PicturePanel);
    // Only the kinds the open path reads are offered: plans, PLA, backups
    // and the older VVG and DVG drawings.
    const QStringList filter = dateifilterlesen(dialog.Filter);
    ASSERT_EQ(filter.size(), 6);
    EXPECT_EQ(filter[2], QStringLiteral("Backup-Dateien (*.BAK) (*.bak *.BAK)"));
    EXPECT_TRUE(filter[3].startsWith(QStringLiteral("VVG-Dateien")));
    EXPECT_TRUE(filter[4].startsWith(QStringLiteral("DVG-Dateien")));
    EXPECT_TRUE(filter[5].contains(QStringLiteral("*.dvg")));
}

} // namespace planoeffnendialog_test
