/*
 * Words the count of dropped combinations as one results line, with a sentence of its own for
 * zero.
 */
#include "calc/corner_note.h"

namespace zarvell {

std::string BrokenByCornerLine(std::uint64_t broken)
{
    if (broken == 0)
        return "Every corner judged: no combination that the combined tolerances pass fails at a corner.";
    const std::string count = std::to_string(broken);
    // 1 gives "1 combination", "fails" and "is"; 2 gives "2 combinations", "fail" and "are".
    return "Every corner judged: " + count + (broken == 1 ? " combination" : " combinations") +
           " that the combined tolerances pass " + (broken == 1 ? "fails" : "fail") +
           " at a corner and " + (broken == 1 ? "is" : "are") + " left out.";
}

}  // namespace zarvell
