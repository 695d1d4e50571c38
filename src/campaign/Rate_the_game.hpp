// The rating prompt of the campaign: a pause, a native question, and the store's rate pop-up with
// the identifiers of the store the device belongs to.
#pragma once

#include "platform/Alerts.hpp"

#include <string>
#include <string_view>

namespace game {

struct Game;

inline constexpr std::string_view rate_title = "Please rate the game";
inline constexpr std::string_view rate_message = "Do you want to rate Mothership now?";
inline constexpr std::string_view rate_yes = "Yes, I do!";
inline constexpr std::string_view rate_no = "No, mabye later.";

// The per-store application identifiers: settings of the build, never read from outside.
struct StoreIds {
    std::string ios_tablet_app_id = "1000000001";
    std::string ios_phone_app_id = "1000000002";
    std::string nook_ean = "2940000000001";
    std::string amazon_app_id = "B00000000A";
};

// The store options for this device model.
platform::RateOptions rate_options(const StoreIds& ids, std::string_view model);
// Wave callback.
void rate_the_game(Game& g);

} // namespace game
