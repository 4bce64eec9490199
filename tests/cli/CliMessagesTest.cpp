// The English form of the shared libraries' messages in kinetra-cli.

#include "cli/CliMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(CliMessages, ReaderAndPlayerMessagesReadInEnglish)
{
    const struct
    {
        const char* polish;
        const char* english;
    } cases[] = {
        {"Błąd odczytu pliku", "cannot read the file"},
        {"Odtwarzacz: Nie można odtworzyć filmu: /x/a b.mp4 (unrecognized file format)",
         "player: cannot play the film: /x/a b.mp4 (unrecognized file format)"},
        {"Odtwarzacz: Nie można otworzyć filmu w ciągu 10 s: a.mp4",
         "player: cannot open the film within 10 s: a.mp4"},
        {"Odtwarzacz: zamiast dekodera \"h264\" użyto: (brak)",
         "player: the decoder \"h264\" was not used, nor any other"},
        {"Odtwarzacz: libmpv odrzucił vd: invalid parameter",
         "player: libmpv refused vd: invalid parameter"},
        {"Odtwarzacz: Nie można załadować biblioteki odtwarzacza libmpv: libmpv.so.2: cannot "
         "open shared object file: No such file or directory",
         "player: cannot load the player library libmpv: libmpv.so.2: cannot open shared object "
         "file: No such file or directory"},
        {"Wartość 3000000000 w polu StartPosition nie mieści się w formacie pliku (od "
         "-2147483648 do 2147483647 ms).",
         "the value 3000000000 of StartPosition does not fit the file format (-2147483648 to "
         "2147483647 ms)"},
        // English texts (the XML reader's) pass unchanged.
        {"XML error in a.scr at offset 3: Error parsing", "XML error in a.scr at offset 3: Error "
                                                          "parsing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnglishMessage(QString::fromUtf8(c.polish)).toStdString(), c.english);
}

} // namespace
