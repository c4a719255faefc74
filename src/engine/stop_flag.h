#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace zarvell {

// A request to stop a search, shared between whoever may ask for it (a Cancel button) and
// the search, which looks at it often. Ours rather than std::stop_token, so that every
// build of the core, the WebAssembly one included, has it.
class StopToken {
public:
    // A token no one can stop.
    StopToken() = default;

    [[nodiscard]] bool StopRequested() const { return flag_ && flag_->load(std::memory_order_relaxed); }

private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const std::atomic<bool>> flag_;
};

// Asks once for a stop, which every token it handed out sees from then on, on any thread.
class StopSource {
public:
    StopSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    void RequestStop() { flag_->store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool StopRequested() const { return flag_->load(std::memory_order_relaxed); }
    [[nodiscard]] StopToken Token() const { return StopToken(flag_); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace zarvell
