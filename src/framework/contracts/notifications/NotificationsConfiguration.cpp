/*
 * Joins the default icon, under its fixed id, with the configured extras into a new list on each
 * call.
 */
#include "framework/contracts/notifications/NotificationsConfiguration.h"

#include <utility>

namespace TessoraCore::Notifications {

namespace {

using Icons = std::vector<NamedNotificationsIcon>;

// `icons` is a copy, so inserting at its front leaves the configuration's own list alone.
Icons Prepend(NamedNotificationsIcon first, Icons icons) {
    icons.insert(icons.begin(), std::move(first));
    return icons;
}

}  // namespace

Icons NotificationsConfiguration::AllSmallIcons() const {
    return Prepend({std::string(DefaultSmallIconId), DefaultSmallIcon}, ExtraSmallIcons);
}

Icons NotificationsConfiguration::AllLargeIcons() const {
    return Prepend({std::string(DefaultLargeIconId), DefaultLargeIcon}, ExtraLargeIcons);
}

}  // namespace TessoraCore::Notifications
