/*
 * Stores a plan as a flat list of branches that is searched from the front, with provinces
 * compared by address. Null provinces are refused on entry, so the keys and targets handed out
 * through Branches() are not null.
 */
#include "zombies/ConquerTree.h"

#include <algorithm>

namespace {
bool Holds(const std::vector<ProvincePtr>& list, const Province& province) {
    return std::any_of(list.begin(), list.end(),
                       [&](const ProvincePtr& p) { return p.get() == &province; });
}
}  // namespace

void ConquerTree::AddKey(const ProvincePtr& key) {
    if (key && !HasKey(*key)) _branches.push_back({key, {}});
}

bool ConquerTree::HasKey(const Province& key) const {
    return std::any_of(_branches.begin(), _branches.end(),
                       [&](const Branch& b) { return b.Key.get() == &key; });
}

void ConquerTree::AddTarget(const Province& key, const ProvincePtr& target) {
    // The pointer holds only until the next AddKey, which may move the branches in memory.
    Branch* branch = Find(key);
    // Holds looks in this branch alone; a caller that wants a province planned once in the whole
    // tree asks IsTarget first.
    if (branch && target && !Holds(branch->Targets, *target)) branch->Targets.push_back(target);
}

bool ConquerTree::IsTarget(const Province& province) const {
    return std::any_of(_branches.begin(), _branches.end(),
                       [&](const Branch& b) { return Holds(b.Targets, province); });
}

void ConquerTree::RemoveTarget(const Province& province) {
    for (Branch& branch : _branches)
        std::erase_if(branch.Targets, [&](const ProvincePtr& p) { return p.get() == &province; });
}

int ConquerTree::TargetCount() const {
    int count = 0;
    for (const Branch& branch : _branches) count += int(branch.Targets.size());
    return count;
}

ConquerTree::Branch* ConquerTree::Find(const Province& key) {
    for (Branch& branch : _branches)
        if (branch.Key.get() == &key) return &branch;
    return nullptr;
}
