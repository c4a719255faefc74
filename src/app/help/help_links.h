#pragma once

#include <QUrl>

namespace zarvell {

enum class HelpTarget { HomePage, SupportPage, ContactAuthor };

// Where each Help menu item sends the user: the maker's pages over http, or a new mail to
// the author with the subject "ZARVELL". Host and address are set when the program is built.
[[nodiscard]] QUrl HelpLinkUrl(HelpTarget link);

}  // namespace zarvell
