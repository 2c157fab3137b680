#include "frontend/LineMesh.h"

#include <cmath>

namespace {
// Past this many texture repeats in one segment the texture is stretched instead of cut, so a
// runaway texture scale cannot make millions of quads.
constexpr float c_maxRepeatsPerSegment = 256;

class Builder {
public:
    Builder(const LineDrawable& line, const LineMesh::ToPixels& toPixels, float pixelsPerUnit,
            const Rect& region)
        : _line(line), _toPixels(toPixels), _ppu(pixelsPerUnit), _region(region) {
        for (size_t i = 1; i < line.points.size(); ++i)
            _total += Vector3::Distance(line.points[i - 1], line.points[i]);
    }

    Mesh Build() {
        if (_line.points.size() < 2 || _total <= 0) return _mesh;
        float distance = 0;
        for (size_t i = 1; i < _line.points.size(); ++i) {
            const float length = Vector3::Distance(_line.points[i - 1], _line.points[i]);
            if (length > 0) Segment(_line.points[i - 1], _line.points[i], distance, length);
            distance += length;
        }
        return std::move(_mesh);
    }

private:
    // Texture position along the line at a distance, in repeats of the region.
    float TextureAt(float distance) const {
        const float along = _line.tile ? distance : distance / _total;
        return along * _line.material.textureScale.x + _line.material.textureOffset.x;
    }

    void Segment(Vector3 a, Vector3 b, float startDistance, float length) {
        const Vector2 pa = _toPixels(a), pb = _toPixels(b);
        const Vector2 dir = (pb - pa).Normalized();
        const Vector2 normal{-dir.y, dir.x};
        const float t0 = TextureAt(startDistance), t1 = TextureAt(startDistance + length);
        const std::vector<float> cuts = Cuts(t0, t1);
        for (size_t i = 1; i < cuts.size(); ++i) {
            const float ta = cuts[i - 1], tb = cuts[i];
            // Both ends of a piece lie in one repeat of the texture.
            const float repeat = std::floor((ta + tb) / 2);
            const float da = i == 1 ? 0 : (ta - t0) / (t1 - t0) * length;
            const float db = i + 1 == cuts.size() ? length : (tb - t0) / (t1 - t0) * length;
            Quad(pa, pb, normal, length, startDistance, da, db, ta - repeat, tb - repeat);
        }
    }

    // The texture positions where the segment is cut: its ends and every whole number between.
    std::vector<float> Cuts(float t0, float t1) const {
        std::vector<float> cuts{t0};
        const bool textured = !_line.material.texture.empty();
        if (textured && t0 != t1 && std::abs(t1 - t0) <= c_maxRepeatsPerSegment) {
            const float step = t1 > t0 ? 1.f : -1.f;
            for (float w = t1 > t0 ? std::floor(t0) + 1 : std::ceil(t0) - 1; (w - t1) * step < 0;
                 w += step)
                cuts.push_back(w);
        }
        cuts.push_back(t1);
        return cuts;
    }

    void Quad(Vector2 pa, Vector2 pb, Vector2 normal, float length, float segmentStart, float d0,
              float d1, float u0, float u1) {
        const Vector2 p0 = pa + (pb - pa) * (d0 / length);
        const Vector2 p1 = pa + (pb - pa) * (d1 / length);
        const float k0 = (segmentStart + d0) / _total, k1 = (segmentStart + d1) / _total;
        const Vector2 n0 = normal * (Width(k0) / 2), n1 = normal * (Width(k1) / 2);
        const Color c0 = Color::Lerp(_line.startColor, _line.endColor, k0);
        const Color c1 = Color::Lerp(_line.startColor, _line.endColor, k1);
        // A negative scale across the line turns the texture over, side for side.
        const float v0 = _line.material.textureScale.y < 0 ? 1.f : 0.f, v1 = 1 - v0;
        _mesh.AddQuad({p0 + n0, c0, Uv(u0, v0)}, {p1 + n1, c1, Uv(u1, v0)},
                      {p1 - n1, c1, Uv(u1, v1)}, {p0 - n0, c0, Uv(u0, v1)});
    }

    float Width(float k) const { return Mathf::Lerp(_line.startWidth, _line.endWidth, k) * _ppu; }
    Vector2 Uv(float u, float v) const {
        return {_region.x + Mathf::Clamp01(u) * _region.width, _region.y + v * _region.height};
    }

    const LineDrawable& _line;
    const LineMesh::ToPixels& _toPixels;
    float _ppu;
    Rect _region;
    float _total = 0;
    Mesh _mesh;
};
}  // namespace

Mesh LineMesh::Build(const LineDrawable& line, const ToPixels& toPixels, float pixelsPerUnit,
                     const Rect& region) {
    return Builder(line, toPixels, pixelsPerUnit, region).Build();
}
