#pragma once

#include <optional>

#include <QString>
#include <QUrl>

namespace zarvell {

enum class HelpTarget { HomePage, SupportPage, ContactAuthor };

// The maker's web host and the author's e-mail address, set by whoever publishes a
// release; either may be empty, and then the Help menu offers what the program holds itself.
struct HelpAddresses {
    QString WebHost;
    QString AuthorEmail;
};

// The addresses this program was built with (the build options ZARVELL_WEB_HOST and
// ZARVELL_AUTHOR_EMAIL).
[[nodiscard]] HelpAddresses BuiltInHelpAddresses();

// Where each Help menu item sends the user: the maker's pages over http, or a new mail to
// the author with the subject "ZARVELL"; nothing where the build gave no address.
[[nodiscard]] std::optional<QUrl> HelpLinkUrl(HelpTarget link, const HelpAddresses& addresses);

}  // namespace zarvell
