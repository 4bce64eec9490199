#pragma once
// A large scenario as an edited show has it: the sections spread over 20 tracks, eight points
// each, every 50 ms one after another on a track. The memory and opening benchmarks share it.

#include <QByteArray>
#include <QString>

inline QByteArray LargeScenario(const QString& film, int sections)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<Scenario>\n  <Title>Pamięć</Title>\n"
                     "  <LeftFileName>" +
                     film.toUtf8() + "</LeftFileName>\n  <TimeLinePanels>\n";
    const int tracks = 20;
    for (int t = 0; t < tracks; ++t) {
        xml += "    <TimeLinePanel>\n      <Caption>Ścieżka</Caption>\n      <Sections>\n";
        for (int k = t; k < sections; k += tracks) {
            const int start = (k / tracks) * 50;
            xml += "        <Section><StartPosition>" + QByteArray::number(start) +
                   "</StartPosition><EndPosition>" + QByteArray::number(start + 40) +
                   "</EndPosition><EfectName>Efekt " + QByteArray::number(k % 37) +
                   "</EfectName><DmxChannel>" + QByteArray::number(1 + k % 500) +
                   "</DmxChannel><OriginalLength>40</OriginalLength><PointList>";
            for (int p = 0; p < 8; ++p)
                xml += "<Point><Position>" + QByteArray::number(p * 5) + "</Position><Value>" +
                       QByteArray::number((k * 7 + p * 31) % 256) + "</Value></Point>";
            xml += "</PointList></Section>\n";
        }
        xml += "      </Sections>\n    </TimeLinePanel>\n";
    }
    return xml + "  </TimeLinePanels>\n</Scenario>\n";
}
