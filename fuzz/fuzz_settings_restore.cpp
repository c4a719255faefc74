// Any bytes as a settings file: everything that can be restored from it, as the window
// and zarvell-cli restore it.
#include <cstddef>
#include <cstdint>

#include "settings/apply_stored_values.h"
#include "settings/window_placement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zarvell::IniFile ini = zarvell::IniFile::Parse({reinterpret_cast<const char*>(data), size});
    if (!zarvell::HasRestorableSettings(ini))
        return 0;
    (void)zarvell::ReadPlacement(ini, {1024, 768, 96}, {232, 99, 1019, 905});
    zarvell::StoredInputs inputs;
    zarvell::ApplyStoredValues(zarvell::ReadStoredValues(ini), inputs);
    zarvell::IniFile copy = zarvell::IniFile::Parse(ini.Text());
    copy.EraseSection("Misc");
    return 0;
}
