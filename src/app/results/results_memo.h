#pragma once

#include "records/results_queue.h"

class QPlainTextEdit;

// The window's end of the results queue: its lines go into the results text.
namespace zarvell {

// Appends the lines taken from the queue to the results text in one block, clearing it
// first if the search did.
void AppendResults(QPlainTextEdit& memo, const QueuedResults& results);

}  // namespace zarvell
