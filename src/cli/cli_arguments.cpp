/*
 * Writes a calculator's inputs as the options that bring them back. CliOptionsFor walks the
 * calculator's fields, gathers those that share an option and hands each group to an OptionList,
 * which compares them with a default StoredInputs and adds an option where one is needed. The
 * result follows the order in which the options first appear among the fields.
 */
#include "cli/cli_arguments.h"

#include <algorithm>

#include "library/plain_number.h"

namespace zarvell {
namespace {

// The options of one command, each added only where its input differs from the default.
class OptionList {
public:
    OptionList(const StoredInputs& inputs) : inputs_(inputs) {}

    void Field(const std::vector<const FieldDescription*>& fields)
    {
        // The first field decides how the whole group is written, so the group must not be empty
        // and the order of the description's fields matters.
        const FieldDescription& first = *fields.front();
        if (first.Part == CliPart::Whole && first.Kind == FieldKind::Flag) {
            if (Truth(first))
                options_.push_back({std::string(first.CliOption), std::nullopt});
        } else if (first.Part == CliPart::Special && first.Kind == FieldKind::Flag) {
            Chosen(first, *fields.at(1));
        } else if (first.Part == CliPart::Word) {
            Word(first);
        } else if (first.Part == CliPart::Whole) {
            // The comparison is exact, so even the smallest step away from the default is written.
            if (Number(first) != Number(first, fresh_))
                options_.push_back({std::string(first.CliOption), PlainNumberText(Number(first))});
        } else {
            Window(fields);
        }
    }

    void Arrangement(const CalculatorDescription& calculator)
    {
        const auto arrangement = calculator.InputsIn(inputs_).Arrangement;
        if (arrangement && arrangement != calculator.InputsIn(fresh_).Arrangement)
            options_.push_back({"--arrangement", std::string(FactsOf(*arrangement).CliName)});
    }

    void Fixed(const FixedValues& fixed)
    {
        // Rows count from 0 and names from 1: row 1 fixed at 2700 with 1 % gives "R2=2700:1".
        for (std::size_t row = 0; row < fixed.size(); ++row)
            if (fixed[row].Fixed)
                options_.push_back({"--fix", "R" + std::to_string(row + 1) + "=" + PlainNumberText(fixed[row].Value) +
                                                 ":" + PlainNumberText(fixed[row].TolPercent)});
    }

    // Moves the options out, so it is called once, at the end.
    [[nodiscard]] std::vector<CliOption> Take() { return std::move(options_); }

private:
    [[nodiscard]] double Number(const FieldDescription& field) const { return Number(field, inputs_); }
    [[nodiscard]] static double Number(const FieldDescription& field, const StoredInputs& inputs)
    {
        // Target hands out a reference into inputs it may change; the cast is for reading alone,
        // and nothing is written through it.
        return field.Stored->Target.Number(const_cast<StoredInputs&>(inputs));
    }
    [[nodiscard]] bool Truth(const FieldDescription& field) const
    {
        return field.Stored->Target.Truth(const_cast<StoredInputs&>(inputs_));
    }

    // A flag whose option may name the second flag's choice: "--yield", "--yield uniform".
    void Chosen(const FieldDescription& flag, const FieldDescription& choice)
    {
        if (!Truth(flag))
            return;
        const std::string_view words = flag.CliValue;
        options_.push_back({std::string(flag.CliOption),
                            Truth(choice) ? std::optional<std::string>(words.substr(words.find('|') + 1)) : std::nullopt});
    }

    // The word of a box named by one of two words, where it differs from a fresh start's.
    void Word(const FieldDescription& box)
    {
        const bool ticked = Truth(box);
        // Both directions count: a box that is ticked by default and now clear is written with its
        // first word.
        if (ticked == box.Stored->Target.Truth(const_cast<StoredInputs&>(fresh_)))
            return;
        const std::string_view words = box.CliValue;
        const std::size_t bar = words.find('|');
        options_.push_back({std::string(box.CliOption), std::string(ticked ? words.substr(bar + 1) : words.substr(0, bar))});
    }

    // MIN:MAX, where its box is clear, or, without a box, where either end moved.
    void Window(const std::vector<const FieldDescription*>& fields)
    {
        const FieldDescription* low = nullptr;
        const FieldDescription* high = nullptr;
        const FieldDescription* box = nullptr;
        for (const FieldDescription* field : fields) {
            if (field->Part == CliPart::Low)
                low = field;
            else if (field->Part == CliPart::High)
                high = field;
            else if (field->Part == CliPart::Clears)
                box = field;
        }
        const bool moved = Number(*low) != Number(*low, fresh_) || Number(*high) != Number(*high, fresh_);
        // Reading the option clears the box, so a clear box needs the option even when both ends
        // are at their defaults. A ticked box writes nothing, whatever the ends hold.
        if (box != nullptr ? !Truth(*box) : moved)
            options_.push_back({std::string(low->CliOption), PlainNumberText(Number(*low)) + ":" +
                                                                 PlainNumberText(Number(*high))});
    }

    // Held by reference, so the inputs must outlive the list.
    const StoredInputs& inputs_;
    const StoredInputs fresh_{};
    std::vector<CliOption> options_;
};

}  // namespace

std::vector<CliOption> CliOptionsFor(const CalculatorDescription& calculator, const StoredInputs& inputs)
{
    OptionList options(inputs);
    std::vector<std::string_view> written;
    for (const FieldDescription& field : calculator.Fields) {
        const std::string_view option = field.CliOption;
        // An option shared by several fields, such as a window's two ends and its box, is written
        // once, at its first field.
        if (option.empty() || field.Kind == FieldKind::Choice ||
            std::find(written.begin(), written.end(), option) != written.end())
            continue;
        written.push_back(option);
        // The fields under --fix belong to the fixed rows, which are written from the Fixed inputs
        // instead of field by field. The arrangement has no field option of its own here, so it is
        // written at the same point.
        if (option == "--fix") {
            options.Arrangement(calculator);
            options.Fixed(calculator.InputsIn(inputs).Fixed);
            continue;
        }
        std::vector<const FieldDescription*> fields;
        for (const FieldDescription& each : calculator.Fields)
            if (each.CliOption == option)
                fields.push_back(&each);
        options.Field(fields);
    }
    return options.Take();
}

}  // namespace zarvell
