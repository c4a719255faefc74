#pragma once

#include <exception>
#include <string>

#include <QStringList>

#include "library/number_format.h"
#include "library/result_sink.h"

class QPlainTextEdit;

namespace zarvell {

// The results area holds at most this many lines from one Calculate: beyond that the
// text editor grows slow and large (a million lines take seconds and most of a gigabyte).
inline constexpr int MaxResultLines = 100000;

// Thrown by the sink to end a search that would give more lines than the results area
// holds; the line saying so is already in the results.
class TResultsFull final : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "results area full"; }
};

// The results text of the window. Lines are gathered and appended in large blocks, never
// one widget update per line; whatever was handed in is in the memo once the sink is gone,
// also when the search ends with an error.
class TMemoResultSink final : public TResultSink {
public:
    TMemoResultSink(QPlainTextEdit& memo, const TSeparators& separators);
    ~TMemoResultSink() override;
    TMemoResultSink(const TMemoResultSink&) = delete;
    TMemoResultSink& operator=(const TMemoResultSink&) = delete;

    void ClearResults() override;
    void AddResult(std::string line) override;

private:
    void Flush();

    QPlainTextEdit& memo_;
    TSeparators separators_;
    QStringList pending_;
    int lines_ = 0;
};

}  // namespace zarvell
