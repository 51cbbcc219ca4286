// The about box is a start-up form: made with the main window, found by its
// name, and gone with the main window.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/info.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"
#include "shell/formen.h"

namespace infoform_test {

TEST(Startformen, InfoLebtMitDemHauptfenster)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    programmzustandzuruecksetzen();
    konfigurationsordnersetzen(ordner.path());
    LoadSystemTexts();
    QWidget *hauptform = formenerzeugen();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(formsuchen(QStringLiteral("info")), info);
    EXPECT_EQ(info->objectName(), QStringLiteral("info"));
    EXPECT_FALSE(info->isVisible());
    delete hauptform;
    EXPECT_EQ(info, nullptr);
    konfigurationsordnersetzen(QString());
    programmzustandzuruecksetzen();
}

} // namespace infoform_test
