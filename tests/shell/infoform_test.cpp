// The about box is a start-up form: made with the main window, found by its
// name, and gone with the main window.
#include <gtest/gtest.h>

#include "files/info.h"
#include "shell/fenster/formen.h"
#include "shell/startumgebung.h"

namespace infoform_test {

using Startformen = Eigenesfenster;

TEST_F(Startformen, InfoLebtMitDemHauptfenster)
{
    QWidget *hauptform = formenerzeugen();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(formsuchen(QStringLiteral("info")), info);
    EXPECT_EQ(info->objectName(), QStringLiteral("info"));
    EXPECT_FALSE(info->isVisible());
    delete hauptform;
    EXPECT_EQ(info, nullptr);
}

} // namespace infoform_test
