#pragma once
#include <algorithm>
#include <array>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    // Smallest rectangle holding both; an empty side is ignored.
    Rect united(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
        return {l, t, r - l, b - t};
    }
};

// A 3x3 projective matrix, row-major, acting on column vectors (x, y, 1).
// Plain 2D transforms are its affine case; a fixed 3D pose seen through a
// perspective projection is a homography of the object's plane, so one type
// serves drawing and hit-testing for both.
class Matrix {
public:
    Matrix() : m_{1, 0, 0, 0, 1, 0, 0, 0, 1} {}
    explicit Matrix(const std::array<double, 9>& m) : m_(m) {}

    static Matrix translate(double tx, double ty) { return Matrix({1, 0, tx, 0, 1, ty, 0, 0, 1}); }
    static Matrix scale(double sx, double sy) { return Matrix({sx, 0, 0, 0, sy, 0, 0, 0, 1}); }
    static Matrix rotateDegrees(double deg) {
        double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
        return Matrix({c, -s, 0, s, c, 0, 0, 0, 1});
    }

    Matrix operator*(const Matrix& o) const {
        std::array<double, 9> r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r[i * 3 + j] += m_[i * 3 + k] * o.m_[k * 3 + j];
        return Matrix(r);
    }

    Point apply(Point p) const {
        double w = m_[6] * p.x + m_[7] * p.y + m_[8];
        if (std::abs(w) < 1e-12) w = 1e-12;
        return {(m_[0] * p.x + m_[1] * p.y + m_[2]) / w, (m_[3] * p.x + m_[4] * p.y + m_[5]) / w};
    }

    // False when the matrix is singular (a zero scale): nothing maps back.
    bool inverse(Matrix& out) const {
        const auto& a = m_;
        double c00 = a[4] * a[8] - a[5] * a[7], c01 = a[5] * a[6] - a[3] * a[8], c02 = a[3] * a[7] - a[4] * a[6];
        double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
        if (std::abs(det) < 1e-12) return false;
        double inv = 1.0 / det;
        out = Matrix({c00 * inv, (a[2] * a[7] - a[1] * a[8]) * inv, (a[1] * a[5] - a[2] * a[4]) * inv,
                      c01 * inv, (a[0] * a[8] - a[2] * a[6]) * inv, (a[2] * a[3] - a[0] * a[5]) * inv,
                      c02 * inv, (a[1] * a[6] - a[0] * a[7]) * inv, (a[0] * a[4] - a[1] * a[3]) * inv});
        return true;
    }

    bool isAffine() const { return m_[6] == 0 && m_[7] == 0 && m_[8] == 1; }
    const std::array<double, 9>& values() const { return m_; }

private:
    std::array<double, 9> m_;
};

}  // namespace rt
