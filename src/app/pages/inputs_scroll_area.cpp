#include "app/pages/inputs_scroll_area.h"

namespace zarvell {

InputsScrollArea::InputsScrollArea(QWidget* inputs, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(inputs);
}

// QScrollArea's own hint stops at a few dozen lines of text, less than some tabs need.
QSize InputsScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

}  // namespace zarvell
