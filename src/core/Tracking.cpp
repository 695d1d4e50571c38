// The event log: entries are kept in memory only, and only while TRACKING is on.
#include "core/Tracking.hpp"

#include "core/Game.hpp"
#include "platform/Console.hpp"

namespace game {

// With TRACKING off it returns before any clock or device is read, so calls may stay in busy code.
// Otherwise the entry is filled from device, clocks and ship, then stored.
void track(Game& g, std::string_view event) {
    if (!g.switches.TRACKING) return;
    TrackingEntry e;
    e.deviceID = g.pf.device().unique_id;
    e.system_timer = g.pf.now();
    e.os_clock = platform::processor_seconds();
    e.os_date = platform::date_text();
    e.os_time = platform::calendar_seconds();
    e.game_time = g.clock.game_time;
    // The text is copied because callers such as upgrade_tower pass a temporary string that is
    // gone after the call.
    e.event = std::string(event);
    e.life = g.ship.life;
    e.money = g.ship.money;
    g.tracking_data.push_back(e);
    // Printing follows storing, so PRINT_TRACKING has no effect unless TRACKING is on too.
    if (!g.switches.PRINT_TRACKING) return;
    auto field = [](std::string_view name, const std::string& value) {
        platform::console(std::string(name) + " " + value);
        // An empty line sets each printed field apart.
        platform::console("");
    };
    field("deviceID", e.deviceID);
    field("system-timer", platform::number_text(e.system_timer));
    field("os-clock", platform::number_text(e.os_clock));
    field("os-date", e.os_date);
    field("os-time", platform::number_text(e.os_time));
    field("game-time", platform::number_text(e.game_time));
    platform::console(std::string(25, '='));
    field("event", e.event);
    field("life", platform::number_text(e.life));
    field("money", platform::number_text(e.money));
}

} // namespace game
