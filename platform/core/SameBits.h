#pragma once
#include <cstring>
#include <type_traits>

namespace bk {

/// Whether two values hold the same bits: −0 and +0 differ, a NaN equals itself. What a value
/// kept for a pure function's input is compared by, so that the kept result is the one the
/// function would give.
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// A pure function's last input and result: asked again with the same input (to the bit), it
/// gives the kept result instead of working it out again.
template <class In, class Out>
struct Last {
    In in{};              ///< the last input
    Out out{};            ///< the result for it
    bool known = false;   ///< whether a result is kept yet
    /// f(x), worked out only when x differs (to the bit) from the last input.
    template <class F>
    const Out& operator()(const In& x, F f) {
        if (!known || !sameBits(in, x)) {
            in = x;
            out = f(x);
            known = true;
        }
        return out;
    }
};

}  // namespace bk
