/*
 * Computes rectangle unions and overlaps, and composes, inverts and applies 2D affine transforms.
 * The matrix operations change the matrix in place, each adding its step after the transform
 * already there, so the order of calls matters.
 */
#include "platform/display/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Rectangle Rectangle::united(const Rectangle& other) const {
    const double l = std::min(x, other.x);
    const double t = std::min(y, other.y);
    const double r = std::max(right(), other.right());
    const double b = std::max(bottom(), other.bottom());
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    // Disjoint or merely touching rectangles give zero size, not negative: (0, 0, 10, 10) and (20,
    // 0, 5, 5) give (20, 0, 0, 0).
    if (r <= l || b <= t) {
        return {l, t, 0.0, 0.0};
    }
    return {l, t, r - l, b - t};
}

void Matrix::concat(const Matrix& m) {
    // All six results are computed before any field is written, since each formula needs the old
    // values; this also lets a matrix be concatenated with itself.
    const double na = a * m.a + b * m.c;
    const double nb = a * m.b + b * m.d;
    const double nc = c * m.a + d * m.c;
    const double nd = c * m.b + d * m.d;
    const double ntx = tx * m.a + ty * m.c + m.tx;
    const double nty = tx * m.b + ty * m.d + m.ty;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

void Matrix::invert() {
    // Scale 2 with tx 10 has determinant 4, and inverts to scale 0.5 with tx -5.
    const double det = a * d - b * c;
    if (det == 0.0 || !std::isfinite(det)) {
        a = b = c = d = 0.0;
        tx = -tx;
        ty = -ty;
        return;
    }
    const double na = d / det;
    const double nb = -b / det;
    const double nc = -c / det;
    const double nd = a / det;
    const double ntx = -(na * tx + nc * ty);
    const double nty = -(nb * tx + nd * ty);
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    // The translation scales too, because scaling comes after it: tx 10 scaled by 2 becomes 20.
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void Matrix::rotate(double radians) {
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    // A quarter turn takes (1, 0) to (0, 1).
    concat(Matrix{cs, sn, -sn, cs, 0.0, 0.0});
}

Rectangle transformRectangle(const Matrix& m, const Rectangle& rect) {
    // All four corners are needed, as rotation can make any of them the extreme: a 10 by 4
    // rectangle at the origin, turned a quarter, spans x -4 to 0 and y 0 to 10.
    const Point p[4] = {m.transformPoint(rect.x, rect.y), m.transformPoint(rect.right(), rect.y),
                        m.transformPoint(rect.x, rect.bottom()),
                        m.transformPoint(rect.right(), rect.bottom())};
    double l = p[0].x, r = p[0].x, t = p[0].y, b = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        r = std::max(r, q.x);
        t = std::min(t, q.y);
        b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

} // namespace platform
