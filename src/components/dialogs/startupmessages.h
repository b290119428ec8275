#pragma once
// The start-up news: a JSON array of message objects ("id", "message", "href", "url") read
// from the update site, handed to the message viewer before the main window appears.
#include "components/dialogs/messagerecord.h"

#include <QByteArray>
#include <QUrl>

#include <vector>

namespace Mivo {
namespace Components {

class StartupMessages
{
public:
    // "/updater/messages.json" on the "UpdateHost" site; invalid when no site is set.
    static QUrl Url();
    // The records of the array's objects, in order. An object without a whole-number "id"
    // is left out (the viewer remembers messages by id); anything but an array gives none.
    static std::vector<MessageRecord> Parse(const QByteArray& json);
    // Fetches and parses the list, blocking while the caller's events run; none when no site
    // is set, on any network, TLS or size failure, or when the site does not answer in time.
    static std::vector<MessageRecord> Fetch();
    static void SetTimeout(int milliseconds);

    // More than this is not a list of news messages.
    static constexpr qint64 kMaximumBytes = 1 << 20;
};

} // namespace Components
} // namespace Mivo
