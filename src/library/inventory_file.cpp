/*
 * Loads a whole inventory file under a size cap and decodes it to text, turning failures into
 * exceptions that name the path.
 */
#include "library/inventory_file.h"

#include "library/file_io.h"
#include "library/list_text.h"
#include "library/zarvell_error.h"

namespace zarvell {

std::string ReadInventoryFile(const std::string& path)
{
    const auto bytes = ReadWholeFile(path, ListFileCapacity);
    if (!bytes)
        throw ZarvellError("Cannot open file " + path);
    // Exactly 64 MiB still passes.
    if (bytes->size() > ListFileCapacity)
        throw ZarvellError("The file " + path + " is larger than 64 MiB, more than any inventory of resistors");
    return DecodeText(*bytes);
}

}  // namespace zarvell
