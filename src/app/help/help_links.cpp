/*
 * Turns a help menu choice into a URL built from the configured addresses, or into nothing when
 * the address it needs is empty.
 */
#include "app/help/help_links.h"

namespace zarvell {

HelpAddresses BuiltInHelpAddresses()
{
    // QStringLiteral takes only literals, so both build options must be defined as quoted strings.
    return {QStringLiteral(ZARVELL_WEB_HOST), QStringLiteral(ZARVELL_AUTHOR_EMAIL)};
}

std::optional<QUrl> HelpLinkUrl(HelpTarget link, const HelpAddresses& addresses)
{
    const QString& host = addresses.WebHost;
    switch (link) {
    case HelpTarget::HomePage:
        if (!host.isEmpty())
            return QUrl(QStringLiteral("http://%1/index.htm").arg(host));
        break;
    case HelpTarget::SupportPage:
        if (!host.isEmpty())
            return QUrl(QStringLiteral("http://%1/downloads/downloads.htm").arg(host));
        break;
    case HelpTarget::ContactAuthor:
        if (!addresses.AuthorEmail.isEmpty())
            return QUrl(QStringLiteral("mailto:%1?subject=ZARVELL").arg(addresses.AuthorEmail));
        break;
    }
    // Reached through the breaks above when the chosen link has no address.
    return std::nullopt;
}

}  // namespace zarvell
