/*
 * Keeps the counts in a vector in creation order, with a hash map from fraction id to vector
 * index.
 */
#include "battle/FractionCountTable.h"

int& FractionCountTable::operator[](int fraction) {
    auto [it, made] = _index.try_emplace(fraction, _entries.size());
    if (made) _entries.emplace_back(fraction, 0);
    // The reference holds only until another fraction is added, since the vector may then move its
    // entries.
    return _entries[it->second].second;
}

int FractionCountTable::Get(int fraction) const {
    auto it = _index.find(fraction);
    return it == _index.end() ? 0 : _entries[it->second].second;
}

int FractionCountTable::Sum() const {
    int total = 0;
    for (const auto& entry : _entries) total += entry.second;
    return total;
}

void FractionCountTable::Clear() {
    _entries.clear();
    _index.clear();
}
