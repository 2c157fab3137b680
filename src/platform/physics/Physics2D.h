// The 2D physics world: moves the bodies each physics step, reports trigger contacts to both
// sides as they begin and end, and answers point, circle and ray queries by layer mask.
// A uniform grid finds the candidate pairs and never looks at pairs that the layer matrix or the
// trigger rule exclude, so hundreds of moving units stay cheap.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/BroadPhaseGrid.h"
#include "platform/physics/RaycastHit2D.h"

class Engine;
class Collider2D;
class Rigidbody2D;

class Physics2D {
public:
    static constexpr int LayerCount = 32;
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Engine&);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The mask that holds only this layer; 0 for a layer outside 0..31.
    static uint32_t LayerBit(int layer);

    // One physics step: moves the bodies, then reports contacts that began and ended.
    void Step(float dt);

    // Layer collision matrix: by default every layer touches every layer.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // The first collider along the ray within distance; a zero direction asks for a collider
    // that contains the origin (distance 0).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                         uint32_t layerMask = AllLayers) const;
    // A collider containing the point, or null.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers) const;
    // Every collider containing the point, in the order they entered the simulation.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = AllLayers) const;
    // A collider touching the circle, or null.
    Collider2D* OverlapCircle(Vector2 centre, float radius, uint32_t layerMask = AllLayers) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                              uint32_t layerMask = AllLayers) const;

    // How the step finds its candidate pairs; the game keeps the default, the benchmarks set the
    // others to measure one against the other.
    void SetBroadPhase(BroadPhaseGrid::Method method) { _grid.method = method; }

    size_t ColliderCount() const { return _colliders.size() - _removedColliders; }
    size_t ContactCount() const { return _contacts.size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Contact {
        uint64_t serialA, serialB;  // serialA < serialB
        Ref<Collider2D> a, b;
    };
    // A pair found touching in this step, by the serials the colliders had then.
    struct Touching {
        uint64_t serialA, serialB;
        Collider2D* a;
        Collider2D* b;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    template <typename T>
    static void CloseGaps(std::vector<T*>& list, size_t& gaps);
    void MoveBodies(float dt);
    void FindTouching();
    bool Touch(uint32_t a, uint32_t b) const;
    static uint8_t GroupOf(int layer, bool trigger) { return uint8_t(layer * 2 + trigger); }
    static uint8_t GroupOf(const Collider2D& c);
    void UpdateGroupMatrix();
    void ReportContacts();
    void SplitContacts();
    void MergeBegun(size_t kept);
    static bool StillAsFound(const Collider2D& c, uint64_t serial);
    static void Notify(Collider2D& self, Collider2D& other, bool began);
    template <typename Match>
    Collider2D* FirstMatch(uint32_t layerMask, Match&& match) const;
    template <typename Match>
    std::vector<Collider2D*> AllMatches(uint32_t layerMask, Match&& match) const;

    // In the order they entered, which is the order of their serials. A removal leaves a null
    // gap until the next step.
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    size_t _removedColliders = 0, _removedBodies = 0;
    std::array<uint32_t, LayerCount> _layerCollides;  // bit b of row a: layers a and b touch
    // The layer matrix and the trigger rule as broad-phase groups, one per layer and triggerness.
    BroadPhaseGrid::GroupMatrix _groupMatrix;
    uint64_t _nextSerial = 1;
    std::vector<Contact> _contacts;  // sorted by (serialA, serialB)

    // Scratch of one step, kept so that a settled world allocates nothing.
    BroadPhaseGrid _grid;
    std::vector<Bounds2D> _boxes;
    std::vector<std::optional<Circle2D>> _circles;
    std::vector<uint8_t> _groups;
    std::vector<BroadPhaseGrid::Pair> _pairs;
    std::vector<Touching> _touching, _began;
    std::vector<Contact> _kept, _ended, _merged;
};
