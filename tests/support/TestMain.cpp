// The main of the test executables without widgets.
#include "support/TempHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    SetUpTempHome();
    return RUN_ALL_TESTS();
}
