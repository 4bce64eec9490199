// What pressing an element asks the show starter for.
#include "screen/ElementAction.h"

#include <gtest/gtest.h>

namespace {

struct PressCase
{
    TScreenElementKind kind;
    int action;
    const char* file;
    const char* expected; // "edit FILE", "run FILE", "run " for a button asking for a file, "-"
};

class ElementPressTable : public ::testing::TestWithParam<PressCase>
{
};

TEST_P(ElementPressTable, ActionAndTrimmedFile)
{
    const PressCase c = GetParam();
    TScreenElement element = NewScreenElement(c.kind);
    element.Action = c.action;
    element.FileName = QString::fromUtf8(c.file);
    const std::optional<TElementPress> press = ElementPress(element);
    const QString seen =
        press ? (press->Edit ? "edit " : "run ") + press->FileName : QStringLiteral("-");
    EXPECT_EQ(seen, QString::fromUtf8(c.expected))
        << int(c.kind) << " " << c.action << " '" << c.file << "'";
}

using K = TScreenElementKind;
INSTANTIATE_TEST_SUITE_P(
    Table, ElementPressTable,
    ::testing::Values(PressCase{K::Button, 0, "  /p/rejs.scr ", "run /p/rejs.scr"},
                      PressCase{K::Image, 0, "/p/las.scr", "run /p/las.scr"},
                      PressCase{K::Button, 1, "/p/rejs.scr", "edit /p/rejs.scr"},
                      PressCase{K::Image, 1, "\t/p/las.scr", "edit /p/las.scr"},
                      // other actions ask for nothing, texts and clocks have none
                      PressCase{K::Image, 2, "/p/las.scr", "-"},
                      PressCase{K::Button, -1, "/p/las.scr", "-"},
                      PressCase{K::Text, 0, "/p/las.scr", "-"},
                      PressCase{K::Clock, 1, "/p/las.scr", "-"},
                      // without a file a button asks for one whatever its action; an image
                      // stays silent
                      PressCase{K::Button, 0, " ", "run "}, PressCase{K::Button, 1, "", "edit "},
                      PressCase{K::Button, 7, "", "run "}, PressCase{K::Image, 0, "   ", "-"}));

} // namespace
