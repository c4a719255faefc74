#include "app/help/help_links.h"

namespace zarvell {

QUrl HelpLinkUrl(HelpTarget link)
{
    const QString host = QStringLiteral(ZARVELL_WEB_HOST);
    switch (link) {
    case HelpTarget::HomePage:
        return QUrl(QStringLiteral("http://%1/index.htm").arg(host));
    case HelpTarget::SupportPage:
        return QUrl(QStringLiteral("http://%1/downloads/downloads.htm").arg(host));
    case HelpTarget::ContactAuthor:
        return QUrl(QStringLiteral("mailto:%1?subject=ZARVELL").arg(QStringLiteral(ZARVELL_AUTHOR_EMAIL)));
    }
    return {};
}

}  // namespace zarvell
