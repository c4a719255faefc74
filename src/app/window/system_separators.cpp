/*
 * Reads both separators from Qt's system locale as UTF-8 strings; if either is empty, the defaults
 * replace both.
 */
#include "app/window/system_separators.h"

#include <QLocale>

namespace zarvell {

NumberSeparators SystemSeparators()
{
    const QLocale locale = QLocale::system();
    if (locale.groupSeparator().isEmpty() || locale.decimalPoint().isEmpty())
        return {};
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

}  // namespace zarvell
