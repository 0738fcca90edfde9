/*
 * Hands out table slots, the most recently freed first, and retires them by raising their
 * generation.
 */
#include "platform/scene/Ref.h"

namespace bk {

Registry::Handle Registry::add(Object* o) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[i].object = o;
    return {i, slots_[i].generation};
}

void Registry::invalidate(Handle h) {
    // A second call with the same handle stops here, so an index can't enter free_ twice.
    if (h.index >= slots_.size() || slots_[h.index].generation != h.generation) return;
    Slot& s = slots_[h.index];
    s.object = nullptr;
    // A handle issued at generation 1 no longer matches once the slot holds 2.
    ++s.generation;
    free_.push_back(h.index);
}

}  // namespace bk
