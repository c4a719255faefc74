#pragma once

#include <functional>

namespace zarvell {

// Passes the fraction of a search done on to a progress callback, in steps of a tenth of
// a per cent at least, so a window is not flooded with updates.
class ProgressReporter {
public:
    explicit ProgressReporter(const std::function<void(double)>& progress) : progress_(progress) {}

    void Report(double fraction)
    {
        if (!progress_ || (fraction < reported_ + Step && fraction < 1.0))
            return;
        reported_ = fraction;
        progress_(fraction);
    }

private:
    static constexpr double Step = 0.001;
    const std::function<void(double)>& progress_;
    double reported_ = 0.0;
};

}  // namespace zarvell
