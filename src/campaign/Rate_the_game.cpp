// The rating prompt: the game pauses as under the pause button, the player is asked, and either
// the store's pop-up opens (the game stays paused) or the game resumes as the pause button would.
#include "campaign/Rate_the_game.hpp"

#include "core/Game.hpp"
#include "menus/Menus.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 6> kindle_models = {
    "Kindle Fire", "WFJWI", "KFTT", "KFOT", "KFJWA", "KFJWI",
};

} // namespace

platform::RateOptions rate_options(const StoreIds& ids, std::string_view model) {
    platform::RateOptions o;
    if (std::find(kindle_models.begin(), kindle_models.end(), model) != kindle_models.end()) {
        o.amazon_app_id = ids.amazon_app_id;
        o.supported_stores = {"amazon"};
        return o;
    }
    o.ios_app_id = model == "iPhone" ? ids.ios_phone_app_id : ids.ios_tablet_app_id;
    o.nook_ean = ids.nook_ean;
    o.supported_stores = {"google", "samsung", "nook"};
    return o;
}

void rate_the_game(Game& g) {
    track(g, "Rate The Game");
    switch_pause(g);
    if (!g.alerts) g.alerts = std::make_unique<platform::Alerts>(g.pf);
    g.alerts->show(std::string(rate_title), std::string(rate_message),
                   {std::string(rate_yes), std::string(rate_no)}, [&g](int index) {
                       if (index == 1)
                           g.alerts->show_rate_popup(rate_options(g.store_ids, g.pf.device().model));
                       else
                           switch_pause(g);
                   });
}

} // namespace game
