// What the operator learns about the DMX output: the player window's line, and a notice the
// first time each reason stops the sends of a show (or of the keep-alive outside one).

#include "show/DmxOutputWatch.h"

#include <gtest/gtest.h>

namespace {

TEST(DmxOutputWatch, EachReasonIsToldOncePerShowAndRecoveryIsShown)
{
    const QString unreachable = "send to 255.255.255.255:6454: Network is unreachable";
    const QString denied = "send to 192.0.2.255:6454: Permission denied";
    const struct
    {
        TDmxOutputState state;
        const char* status;
        bool notice;
    } steps[] = {
        {{false, false, false, {}}, "Wyjście DMX wyłączone w opcjach", false},
        {{true, false, true, unreachable},
         "DMX nie jest wysyłany: wysyłanie do 255.255.255.255:6454: "
         "sieć jest nieosiągalna (brak trasy do adresu)",
         true},
        {{true, false, true, unreachable}, nullptr, false}, // the keep-alive: told once
        {{true, true, true, unreachable}, nullptr, true},   // a show starts: told again
        {{true, true, true, unreachable}, nullptr, false},
        {{true, true, false, {}}, "DMX wysyłany", false},  // sends go out again
        {{true, true, true, unreachable}, nullptr, false}, // the same reason in the same show
        {{true, true, true, denied}, nullptr, true},       // another reason
        {{true, false, true, denied}, nullptr, true},      // the show has ended
    };
    TDmxOutputWatch watch;
    int step = 0;
    for (const auto& s : steps) {
        const TDmxOutputReport report = watch.Update(s.state);
        if (s.status) {
            EXPECT_EQ(report.Status, QString::fromUtf8(s.status)) << step;
        }
        if (s.state.Failing) {
            EXPECT_TRUE(report.Status.startsWith("DMX nie jest wysyłany: ")) << step;
        }
        EXPECT_EQ(report.NoticeText.has_value(), s.notice) << step;
        if (report.NoticeText) {
            EXPECT_TRUE(report.NoticeText->contains(SendFailureText(s.state.Reason))) << step;
        }
        ++step;
    }
}

TEST(DmxOutputWatch, ReasonsAreToldInPolish)
{
    const struct
    {
        const char* reason;
        const char* polish;
    } cases[] = {
        {"UDP port not open", "port UDP nie jest otwarty"},
        {"send to 10.0.0.9:6454: No route to host",
         "wysyłanie do 10.0.0.9:6454: brak trasy do odbiorcy"},
        {"cannot resolve \"desk\": Name or service not known",
         "nie można odnaleźć \"desk\": nie znaleziono adresu o tej nazwie"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendFailureText(c.reason), QString::fromUtf8(c.polish)) << c.reason;
}

} // namespace
