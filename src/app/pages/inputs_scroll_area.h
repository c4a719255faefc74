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
};

}  // namespace zarvell
