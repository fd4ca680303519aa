#pragma once

namespace platform {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }
    // Edges on the left and top count as inside, those on the right and bottom do not.
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool contains(Point p) const { return contains(p.x, p.y); }
    // Smallest rectangle holding both; an empty operand still counts with its corner.
    Rectangle united(const Rectangle& other) const;
    Rectangle intersection(const Rectangle& other) const;
    bool operator==(const Rectangle&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    static Matrix identity() { return {}; }
    void setIdentity() { *this = Matrix{}; }
    // Applies `after` following this transform: result(p) = after(this(p)).
    void concat(const Matrix& after);
    Matrix concatenated(const Matrix& after) const {
        Matrix m = *this;
        m.concat(after);
        return m;
    }
    // A singular matrix has no inverse; it becomes one that maps every point to a
    // single spot, so callers get finite numbers rather than NaN.
    void invert();
    Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    Point transformPoint(double px, double py) const {
        return {a * px + c * py + tx, b * px + d * py + ty};
    }
    Point transformPoint(Point p) const { return transformPoint(p.x, p.y); }
    // Applies only the linear part, without translation.
    Point deltaTransformPoint(double px, double py) const {
        return {a * px + c * py, b * px + d * py};
    }
    bool operator==(const Matrix&) const = default;
};

// Bounds of `rect` after transforming its four corners by `m`.
Rectangle transformRectangle(const Matrix& m, const Rectangle& rect);

} // namespace platform
