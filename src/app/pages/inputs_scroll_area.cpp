#include "app/pages/inputs_scroll_area.h"

namespace zarvell {

InputsScrollArea::InputsScrollArea(QWidget* inputs, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes from the tab bar straight to the first input; the area scrolls to whichever
    // input has the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(inputs);
}

// QScrollArea's own hint stops at a few dozen lines of text, less than some tabs need.
QSize InputsScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

void InputsScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (isVisible())
        Q_EMIT Resized(size());
}

void InputsScrollArea::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    Q_EMIT Resized(size());
}

int InputsScrollArea::HeightFor(int width) const
{
    const int frame = 2 * frameWidth();
    const int inputs = widget()->heightForWidth(width - frame);
    return (inputs >= 0 ? inputs : widget()->sizeHint().height()) + frame;
}

}  // namespace zarvell
