#pragma once

#include <memory>
#include <optional>
#include <string>

#include "calc/build_model.h"
#include "calculators/gain/gain_inputs.h"
#include "engine/result_sink.h"
#include "engine/search_options.h"
#include "library/number_format.h"
#include "library/resistor_table.h"

namespace zarvell {

// Why the gain search would stop before searching (a design check that cannot apply),
// worded as its first results line after "Error - "; nothing when it would search.
[[nodiscard]] std::optional<std::string> GainInputFault(const GainInputs& inputs);

// Why no amplifier of this kind has this gain (a non-inverting one's is above 1, an
// inverting one's magnitude above 0); empty when one can.
[[nodiscard]] std::optional<std::string> UnreachableGain(const GainInputs& inputs);

// Lists every combination whose gain, 1 + Rf/Rg or Rf/Rg, stays within gain × (1 ± tol)
// at every corner of its parts' tolerances, in the divider's arrangements and order (see
// RunSearch for the options). Throws FloatError when the gain window overflows (before the
// results are cleared) or when combining resistors fails (the lines already written stay).
void CalculateGain(const GainInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                   ResultSink& sink, const SearchOptions& options = {});

// The calculator's requirement for single builds, for the yield of its records after a search.
[[nodiscard]] std::shared_ptr<const BuildModel> GainBuildModel(const GainInputs& inputs);

}  // namespace zarvell
