#pragma once

#include <functional>

#include <QValidator>

namespace zarvell {

// Lets a line edit take a change only when the rule accepts the text it would then hold.
// Line edits put every change through their validator (typing, pasting, undo), so this
// is the one place where a numeric field refuses input.
class NumericFieldValidator final : public QValidator {
    Q_OBJECT

public:
    using Rule = std::function<bool(const QString& text)>;

    NumericFieldValidator(Rule rule, QObject* parent);

    State validate(QString& text, int& cursor) const override;

private:
    Rule rule_;
};

}  // namespace zarvell
