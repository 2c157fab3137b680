// A zombie fraction's conquer plan: from each of its own provinces (the keys, the main province
// first) the enemy provinces it takes on the next AI turn. Keys and their targets keep the order
// they were added in, which is the order the turn takes them.
#pragma once

#include <vector>

#include "worldmap/model/Province.h"

class ConquerTree {
public:
    struct Branch {
        ProvincePtr Key;
        std::vector<ProvincePtr> Targets;
    };

    // Adds `key` with no targets, unless it is a key already.
    void AddKey(const ProvincePtr& key);
    bool HasKey(const Province& key) const;
    // Adds `target` to the branch of `key` (which must be a key), once.
    void AddTarget(const Province& key, const ProvincePtr& target);
    // `province` is a target of some branch; keys do not count.
    bool IsTarget(const Province& province) const;
    // Takes `province` out of every branch's targets; the keys stay.
    void RemoveTarget(const Province& province);

    const std::vector<Branch>& Branches() const { return _branches; }
    size_t KeyCount() const { return _branches.size(); }
    const Branch& BranchAt(size_t index) const { return _branches[index]; }
    int TargetCount() const;

private:
    Branch* Find(const Province& key);

    std::vector<Branch> _branches;
};
