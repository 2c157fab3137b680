// The battle's count of nodes per fraction id. Entries keep the order in which they were first
// made, which is the order the battle AI hands out its agents in.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

class FractionCountTable {
public:
    // The entry of `fraction`, made at 0 when missing.
    int& operator[](int fraction);
    // The entry, or 0 when missing; makes nothing.
    int Get(int fraction) const;
    bool Contains(int fraction) const { return _index.count(fraction) != 0; }
    int Count() const { return int(_entries.size()); }
    int Sum() const;
    void Clear();

    // (fraction id, count) in the order the entries were made.
    const std::vector<std::pair<int, int>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<int, int>> _entries;
    std::unordered_map<int, std::size_t> _index;
};
