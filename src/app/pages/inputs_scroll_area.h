#pragma once

#include <QScrollArea>

namespace zarvell {

// Holds a calculator tab's inputs. It asks for the room the whole of them needs, so the
// window shows them without scroll bars when it can; made smaller than that, it scrolls
// them instead of making the window larger than the screen.
class InputsScrollArea final : public QScrollArea {
    Q_OBJECT

public:
    InputsScrollArea(QWidget* inputs, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override;
    // The height that shows the whole of the inputs at this width, without scroll bars.
    [[nodiscard]] int HeightFor(int width) const;

Q_SIGNALS:
    // The area was shown, or took this size while shown; sizes it is given while hidden are
    // not yet laid out.
    void Resized(QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace zarvell
