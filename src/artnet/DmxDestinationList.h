#pragma once
// A fixed list of destinations (addresses or host names) as a sink resolves it: each name
// once, when it first resolves; one that does not is tried again at the next call.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TDmxDestinationList
{
public:
    explicit TDmxDestinationList(QStringList names);

    bool IsEmpty() const { return m_names.isEmpty(); }
    // The addresses resolved so far, in the list's order; failed tells each failure's reason.
    std::vector<uint32_t> Resolved(const std::function<void(const QString&)>& failed);

private:
    QStringList m_names;
    std::vector<std::optional<uint32_t>> m_addresses;
};
