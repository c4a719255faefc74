#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zarvell {

// Keeps the best `capacity` of any number of items offered, by a strict weak order
// `before` (a before b: a is better), in memory for `capacity` items: a heap whose top is
// the worst item kept, so most items of a long search cost one comparison.
template <class Item, class Before>
class BestSelection {
public:
    BestSelection(std::size_t capacity, Before before) : capacity_(capacity), before_(std::move(before)) {}

    // True when the item is kept, for now.
    bool Offer(Item item)
    {
        ++offered_;
        if (capacity_ == 0)
            return false;
        if (heap_.size() < capacity_) {
            heap_.push_back(std::move(item));
            std::push_heap(heap_.begin(), heap_.end(), before_);
            return true;
        }
        if (!before_(item, heap_.front()))
            return false;
        std::pop_heap(heap_.begin(), heap_.end(), before_);
        heap_.back() = std::move(item);
        std::push_heap(heap_.begin(), heap_.end(), before_);
        return true;
    }

    void Clear()
    {
        heap_.clear();
        offered_ = 0;
    }

    [[nodiscard]] std::uint64_t Offered() const { return offered_; }
    [[nodiscard]] std::size_t Size() const { return heap_.size(); }
    // The items kept, in no particular order.
    [[nodiscard]] std::span<const Item> Items() const { return heap_; }

    // The items kept, in no particular order; the selection is empty afterwards.
    [[nodiscard]] std::vector<Item> TakeItems()
    {
        offered_ = 0;
        return std::exchange(heap_, {});
    }

    // The items kept, best first; the selection is empty afterwards.
    [[nodiscard]] std::vector<Item> TakeBestFirst()
    {
        std::sort_heap(heap_.begin(), heap_.end(), before_);
        offered_ = 0;
        return std::exchange(heap_, {});
    }

    // Room for the whole capacity at once, for a selection that will likely fill it:
    // growing by doubling would hold the old items and twice their room at one moment.
    void ReserveCapacity() { heap_.reserve(capacity_); }

private:
    std::size_t capacity_;
    Before before_;
    std::vector<Item> heap_;
    std::uint64_t offered_ = 0;
};

}  // namespace zarvell
