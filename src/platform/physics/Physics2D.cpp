#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
template <typename T>
std::pair<uint64_t, uint64_t> PairKey(const T& contact) {
    return {contact.serialA, contact.serialB};
}
}  // namespace

Physics2D::Physics2D(Engine&) {
    _layerCollides.fill(AllLayers);
    UpdateGroupMatrix();
}

uint32_t Physics2D::LayerBit(int layer) {
    return layer >= 0 && layer < LayerCount ? 1u << layer : 0u;
}

void Physics2D::Step(float dt) {
    CloseGaps(_bodies, _removedBodies);
    CloseGaps(_colliders, _removedColliders);
    MoveBodies(dt);
    FindTouching();
    ReportContacts();
}

// Units come and go by the dozen each step: one pass closes the gaps instead of a shift of the
// whole list for every removal. The order is kept.
template <typename T>
void Physics2D::CloseGaps(std::vector<T*>& list, size_t& gaps) {
    if (gaps == 0) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->_index = uint32_t(i);
    gaps = 0;
}

void Physics2D::MoveBodies(float dt) {
    for (Rigidbody2D* body : _bodies) body->Advance(dt);
}

// The grid hands out pairs by index, and indices follow serials, so the pairs come in the order
// the contacts are kept in. A circle's place and size are worked out through its object's parents
// once a step, for its box and for all the pairs it is in.
void Physics2D::FindTouching() {
    _boxes.resize(_colliders.size());
    _groups.resize(_colliders.size());
    _circles.resize(_colliders.size());
    for (size_t i = 0; i < _colliders.size(); ++i) {
        const Collider2D& c = *_colliders[i];
        _circles[i] = c.WorldCircle();
        _boxes[i] = _circles[i] ? CircleCollider2D::BoundsOf(*_circles[i]) : c.WorldBounds();
        _groups[i] = GroupOf(c);
    }
    _grid.FindPairs(_boxes, _groups, _groupMatrix, _pairs);
    _touching.clear();
    for (const auto& [i, j] : _pairs) {
        Collider2D* a = _colliders[i];
        Collider2D* b = _colliders[j];
        if (&a->GetObject() == &b->GetObject() || !Touch(i, j)) continue;
        _touching.push_back({a->_serial, b->_serial, a, b});
    }
}

// As a->Overlaps(*b) answers it: b's shape tested against a's circle.
bool Physics2D::Touch(uint32_t a, uint32_t b) const {
    if (_circles[a] && _circles[b]) return CircleCollider2D::Touch(*_circles[b], *_circles[a]);
    return _colliders[a]->Overlaps(*_colliders[b]);
}

// A layer outside 0..31 touches nothing.
uint8_t Physics2D::GroupOf(const Collider2D& c) {
    const int layer = c.Layer();
    return LayerBit(layer) ? GroupOf(layer, c.isTrigger) : BroadPhaseGrid::NoGroup;
}

// Two colliders touch when their layers do and at least one of them is a trigger.
void Physics2D::UpdateGroupMatrix() {
    for (int a = 0; a < LayerCount; ++a) {
        uint64_t triggers = 0, solids = 0;
        for (int b = 0; b < LayerCount; ++b) {
            if (GetIgnoreLayerCollision(a, b)) continue;
            triggers |= uint64_t(1) << GroupOf(b, true);
            solids |= uint64_t(1) << GroupOf(b, false);
        }
        _groupMatrix[GroupOf(a, true)] = triggers | solids;
        _groupMatrix[GroupOf(a, false)] = triggers;
    }
}

// Contacts that ended are reported first, then those that began; a callback may deactivate or
// destroy either side, so every side is checked again just before it is told.
void Physics2D::ReportContacts() {
    SplitContacts();
    for (const Contact& c : _ended) {
        Collider2D* a = c.a.Get();
        Collider2D* b = c.b.Get();
        if (!a || !b) continue;
        Notify(*a, *b, false);
        Notify(*b, *a, false);
    }
    const size_t kept = _contacts.size();
    for (const Touching& t : _began) {
        if (!StillAsFound(*t.a, t.serialA) || !StillAsFound(*t.b, t.serialB)) continue;
        _contacts.push_back({t.serialA, t.serialB, Ref<Collider2D>(t.a), Ref<Collider2D>(t.b)});
        Notify(*t.a, *t.b, true);
        Notify(*t.b, *t.a, true);
    }
    MergeBegun(kept);
}

// Walks the contacts and this step's touching pairs, both in order: the contacts still touching
// stay, the others have ended, and the pairs not yet in contact begin.
void Physics2D::SplitContacts() {
    _kept.clear();
    _ended.clear();
    _began.clear();
    for (size_t old = 0, now = 0; old < _contacts.size() || now < _touching.size();) {
        if (now == _touching.size() ||
            (old < _contacts.size() && PairKey(_contacts[old]) < PairKey(_touching[now])))
            _ended.push_back(std::move(_contacts[old++]));
        else if (old == _contacts.size() || PairKey(_touching[now]) < PairKey(_contacts[old]))
            _began.push_back(_touching[now++]);
        else {
            _kept.push_back(std::move(_contacts[old++]));
            ++now;
        }
    }
    _contacts.swap(_kept);
}

// The contacts kept and those that began are each in order; one merge keeps the whole in order.
void Physics2D::MergeBegun(size_t kept) {
    const auto begun = _contacts.begin() + std::ptrdiff_t(kept);
    _merged.clear();
    std::merge(std::make_move_iterator(_contacts.begin()), std::make_move_iterator(begun),
               std::make_move_iterator(begun), std::make_move_iterator(_contacts.end()),
               std::back_inserter(_merged),
               [](const Contact& x, const Contact& y) { return PairKey(x) < PairKey(y); });
    _contacts.swap(_merged);
    _merged.clear();
    _kept.clear();
    _ended.clear();
}

bool Physics2D::StillAsFound(const Collider2D& c, uint64_t serial) {
    return c.InSimulation() && c._serial == serial;
}

void Physics2D::Notify(Collider2D& self, Collider2D& other, bool began) {
    SceneObject& object = self.GetObject();
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
    const Ref<Collider2D> otherAlive(other);
    // By index: a callback may add components to the object.
    for (size_t i = 0; i < object.Components().size() && otherAlive; ++i) {
        Component* c = object.Components()[i].get();
        SafeCall([&] { began ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other); });
    }
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!LayerBit(layerA) || !LayerBit(layerB)) return;
    auto set = [ignore](uint32_t& row, uint32_t bit) { row = ignore ? row & ~bit : row | bit; };
    set(_layerCollides[size_t(layerA)], LayerBit(layerB));
    set(_layerCollides[size_t(layerB)], LayerBit(layerA));
    UpdateGroupMatrix();
}

// A layer outside 0..31 touches nothing.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!LayerBit(layerA) || !LayerBit(layerB)) return true;
    return (_layerCollides[size_t(layerA)] & LayerBit(layerB)) == 0;
}

template <typename Match>
Collider2D* Physics2D::FirstMatch(uint32_t layerMask, Match&& match) const {
    for (Collider2D* c : _colliders)
        if (c && (c->LayerBit() & layerMask) && match(*c)) return c;
    return nullptr;
}

template <typename Match>
std::vector<Collider2D*> Physics2D::AllMatches(uint32_t layerMask, Match&& match) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : _colliders)
        if (c && (c->LayerBit() & layerMask) && match(*c)) out.push_back(c);
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                uint32_t layerMask) const {
    if (!(distance >= 0)) return {};
    const Vector2 unit = direction.Normalized();
    if (unit == Vector2{}) {
        Collider2D* c = OverlapPoint(origin, layerMask);
        return c ? RaycastHit2D{Ref<Collider2D>(c), origin, 0} : RaycastHit2D{};
    }
    Collider2D* nearest = nullptr;
    float nearestDistance = distance;
    for (Collider2D* c : _colliders) {
        if (!c || !(c->LayerBit() & layerMask)) continue;
        const float d = c->RaycastShape(origin, unit, nearestDistance);
        if (d >= 0 && (!nearest || d < nearestDistance)) {
            nearest = c;
            nearestDistance = d;
        }
    }
    if (!nearest) return {};
    return {Ref<Collider2D>(nearest), origin + unit * nearestDistance, nearestDistance};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    return FirstMatch(layerMask, [point](const Collider2D& c) { return c.OverlapPoint(point); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) const {
    return AllMatches(layerMask, [point](const Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) const {
    return FirstMatch(layerMask,
                      [&](const Collider2D& c) { return c.OverlapCircle(centre, radius); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius,
                                                     uint32_t layerMask) const {
    return AllMatches(layerMask,
                      [&](const Collider2D& c) { return c.OverlapCircle(centre, radius); });
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.InSimulation()) return;
    collider._index = uint32_t(_colliders.size());
    collider._serial = _nextSerial++;
    _colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    if (!collider.InSimulation()) return;
    _colliders[collider._index] = nullptr;
    ++_removedColliders;
    collider._index = Collider2D::kNotInSimulation;
}

void Physics2D::Add(Rigidbody2D& body) {
    if (body._inSimulation) return;
    body._inSimulation = true;
    body._index = uint32_t(_bodies.size());
    _bodies.push_back(&body);
}

void Physics2D::Remove(Rigidbody2D& body) {
    if (!body._inSimulation) return;
    _bodies[body._index] = nullptr;
    ++_removedBodies;
    body._inSimulation = false;
}
