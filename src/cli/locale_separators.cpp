/*
 * Takes the decimal and thousands separators from the environment's numeric locale, and falls back
 * to the default pair, never mixing the two, when either one is empty or the locale cannot be
 * created.
 */
#include "cli/locale_separators.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace zarvell {

NumberSeparators SeparatorsFromEnvironment()
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    NumberSeparators separators{nl_langinfo_l(RADIXCHAR, locale), nl_langinfo_l(THOUSEP, locale)};
    freelocale(locale);
    if (separators.Thousands.empty() || separators.Decimal.empty())
        return {};
    return separators;
}

}  // namespace zarvell
