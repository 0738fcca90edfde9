#pragma once
#include <climits>

namespace bk {

/// Whole-number sums that stop at the ends of int's range instead of wrapping round: a count, a
/// price or a balance that reaches the largest int stays there, and no addition of a positive
/// number makes a value negative. This one is a + b.
constexpr int addSat(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_MAX : INT_MIN;
    return r;
}

/// a − b, held at the ends of int's range.
constexpr int subSat(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_MAX : INT_MIN;
    return r;
}

/// a × b, held at the ends of int's range.
constexpr int mulSat(int a, int b) {
    int r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
    return r;
}

/// A float as a whole number, cut towards zero and held at the ends of int's range (NaN reads 0):
/// what a rule's float becomes when it must count in ints.
inline int truncSat(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace bk
