// Text metrics without a canvas, the fixed measure for tests, and the
// mapping of the Windows font names to their installed metric twins.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <tuple>

#include "platform/leinwandbild.h"
#include "platform/schriftmass.h"

namespace {

// Builds the font description the tests measure with. A negative hoehe is the letter size in
// pixels, as -20 becoming pixelSize 20 shows, while a positive one is the height of the whole
// line, so 23 measures 23 high.
Leinwandschrift schrift(const char *name, int32_t hoehe, int32_t gewicht = 400)
{
    Leinwandschrift s;
    s.name = QString::fromLatin1(name);
    s.hoehe = hoehe;
    s.gewicht = gewicht;
    return s;
}

TEST(Schriftmass, WindowsNamenFindenIhreZwillinge)
{
    const std::tuple<const char *, const char *> paare[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial Narrow", "Liberation Sans Narrow"},
    };
    for (auto [name, zwilling] : paare) {
        SCOPED_TRACE(name);
        const QFont f = schriftinqfont(schrift(name, -20));
        EXPECT_EQ(f.family(), QString::fromLatin1(name)); // the name stays as chosen
        // QFontInfo reports the font found on this machine, not the one asked for, so this needs
        // the Liberation fonts installed.
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(zwilling));
        EXPECT_EQ(f.pixelSize(), 20);
    }
}

TEST(Schriftmass, QtMassWaechstMitTextHoeheUndGewicht)
{
    Schriftmassqt mass;
    const QSize a = mass.textgroesse(schrift("Arial", -12), QStringLiteral("Wand"));
    const QSize b = mass.textgroesse(schrift("Arial", -12), QStringLiteral("Wandstärke"));
    const QSize c = mass.textgroesse(schrift("Arial", -24), QStringLiteral("Wand"));
    const QSize d = mass.textgroesse(schrift("Arial", -24, 700), QStringLiteral("Wand"));
    EXPECT_GT(a.width(), 0);
    EXPECT_GT(b.width(), a.width());
    // Height comes from the font alone; the longer text with its umlaut must not raise the line.
    EXPECT_EQ(b.height(), a.height());
    EXPECT_GT(c.width(), a.width());
    EXPECT_GT(c.height(), a.height());
    EXPECT_GT(d.width(), c.width());
    EXPECT_EQ(mass.textgroesse(schrift("Arial", -12), QString()).width(), 0);
    // The convenience form with name, height, weight and italic.
    EXPECT_EQ(mass.textgroesse(QStringLiteral("Arial"), -12, 400, false, QStringLiteral("Wand")), a);
    // Arial measures as its metric twin.
    EXPECT_EQ(mass.textgroesse(schrift("Liberation Sans", -30), QStringLiteral("Maßkette 1,25")),
              mass.textgroesse(schrift("Arial", -30), QStringLiteral("Maßkette 1,25")));
}

TEST(Schriftmass, FestesMassFuerTests)
{
    Schriftmassfest fest;
    const std::tuple<Leinwandschrift, QString, QSize> faelle[] = {
        {schrift("Arial", -10), QStringLiteral("Wand"), QSize(20, 12)},
        {schrift("Arial", -10, 700), QStringLiteral("Wand"), QSize(24, 12)},
        {schrift("Arial", -7), QStringLiteral("ab"), QSize(8, 8)},
        {schrift("Arial", 23), QStringLiteral("x"), QSize(10, 23)},
        {schrift("Arial", -10), QString(), QSize(0, 12)},
    };
    for (const auto &[s, text, erwartet] : faelle) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fest.textgroesse(s, text), erwartet);
    }
}

TEST(Schriftmass, ErsetzbarFuerAlleLeinwaende)
{
    Schriftmassfest fest;
    QImage bild(10, 10, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    leinwand.schriftsetzen(schrift("Arial", -10));
    // The canvas already has its font when the measure is swapped, so the next size is right only
    // if it asks for the current measure on each call.
    schriftmasssetzen(&fest);
    EXPECT_EQ(&schriftmass(), &fest);
    EXPECT_EQ(leinwand.textgroesse(QStringLiteral("Wand")), QSize(20, 12));
    // Must come before fest goes out of scope, or the global measure would point to a dead object
    // in later tests.
    schriftmasssetzen(nullptr);
    EXPECT_NE(&schriftmass(), &fest);
    EXPECT_GT(leinwand.textbreite(QStringLiteral("Wand")), 0);
}

} // namespace
