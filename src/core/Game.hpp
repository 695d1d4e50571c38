// The one Game object: every piece of game state, as members named as the game names them, on the
// Platform it runs on. Each module keeps its record types in its own header and has one member here.
#pragma once

#include "core/Explosions.hpp"
#include "core/Frame_loop.hpp"
#include "core/Player.hpp"
#include "core/Spritemanager.hpp"
#include "core/Switches.hpp"
#include "core/Tracking.hpp"
#include "core/helpers.hpp"
#include "core/sounds.hpp"
#include "platform/Audio.hpp"
#include "platform/Image.hpp"
#include "platform/Particles.hpp"
#include "platform/Platform.hpp"
#include "platform/Rng.hpp"
#include "platform/Sprite.hpp"

// ---- module record headers: one include line per module, in the module's slot (kept in slot
// order, not sorted)
// clang-format off
#include "core/Ship.hpp"
#include "core/Tower.hpp"
#include "core/Enemy.hpp"
// final enemy:   its state lives in its enemy record (Enemy.hpp includes Final_enemy.hpp)
#include "core/Enemy_damage.hpp"
#include "core/Projectile.hpp"
#include "core/Specialball.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Title.hpp"
#include "campaign/Storyscreens.hpp"
#include "campaign/Crash.hpp"
#include "campaign/Rate_the_game.hpp"
#include "campaign/Tutorial.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "menus/Hud.hpp"
#include "menus/Menus.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Final_screen.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Upgrademenu.hpp"
#include "menus/Infobox.hpp"
#include "menus/XPMenu.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"
#include "technologies/Spelltext.hpp"
#include "saves/Savegame.hpp"
#include "saves/Debug_transfer.hpp"
// clang-format on

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct StartValues {
    double life = 5000;
    double money = 250;
    double crashmoney = 400;
};

struct Game {
    // Runs every module's load step (load_modules); the platform must outlive the game.
    explicit Game(platform::Platform& platform_layer);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The engine layer: display tree, timers, tweens, input, textures, audio, sprites, particles.
    platform::Platform& pf;

    // One random generator for gameplay, seeded from the clock by initialize (tests seed it again).
    // The particle library draws from a stream of its own, so effects never shift gameplay draws.
    platform::Rng rng;

    Switches switches; // debug and tracking switches: set once, never changed by the game

    Screen screen; // screen metrics and device class, from the load step on

    StartValues start_values;

    Clock clock; // clocks, time base and pause bookkeeping

    Layers layers; // the display layers, from initialize on

    // ---- player and event log
    Player player;
    TrackingData tracking_data;

    SpriteCache sprites; // the sprite service and the sheets in use

    SoundState sound; // the audio channels, volumes, loaded effects and the song

    EffectsState effects; // the particle library and its budget

    // ---- module records: one member line per record, in the module's slot
    // clang-format off
    Ship ship; // one record for the whole run, never rebuilt
    Towers towers;    // by slot: 1-8 built towers, 97-99 battleship turrets
    TowerSlots slots; // the eight sockets
    EnemyList enemies;                          // spawn order; the per-frame rules walk it last to first
    platform::StepHandle shield_flash_step;     // moves the enemies' shield flashes every frame
    EnemyTuning enemy_tuning;                   // the enemy tuning numbers that change at run time
    // final enemy:   its balls and takings live in its enemy record (Enemy::boss)
    ProjectileList projectiles, enemy_projectiles; // creation order; the rules walk them newest first
    ProjectilePass projectile_pass;                // open while projectiles_move walks the lists
    std::vector<MobTransition> mobtransitions;     // angry-mob halves in flight, walked last to first
    SpecialballList Specialballs;                  // creation order, walked last to first
    std::vector<Level> levels;            // level n is levels[n - 1]; built once, by init_levels
    CampaignState campaign;               // level and wave progress, the objective credit
    Wave_callbacks wave_callbacks;               // by the names the campaign table gives them
    Objectives objectives;                       // rebuilt at every wave spawn and level start
    TitleCard title_card;
    Storylines storylines; // by name; every line shown at most once until the next reset
    Storyscreens storyscreens;
    Crash crash;
    StoreIds store_ids;                      // the rating prompt's store identifiers
    std::unique_ptr<platform::Alerts> alerts; // native alerts, made when first asked
    Tutorial tutorial;     // the objective banner and the markers
    Infopanels infopanels; // the open info panels
    Hud hud;
    EnemiesLeftBar enemies_left_bar; // shown inside the in-game buttons' group
    GameMenu gamemenu;          // the in-game buttons and the help overlay
    PauseOverlay pause_overlay; // at most one; set while shown
    Loadmenu loadmenu;
    LevelChooser level_chooser; // rebuilt at every opening of the load menu
    FinalScreen final_screen;
    int active_slot_id = 0; // the tower slot of the open ring menu, 0 when none
    Buildmenu buildmenu;
    Upgrademenu upgrademenu;
    Infobox infobox;
    XPMenu xpmenu;
    SpellsBought spells_bought;            // per technology: price and ownership
    Spelleffects spelleffects;             // per technology: the cooldown clock; none counts as ready
    ActiveSpellEffect active_spell_effect; // per technology: the running effect's record, or none
    TechState tech;                        // the tech-tower factors and the aim flags
    Spellmenu spellmenu;                   // the technology bar
    Spelltext spelltext;                   // the instruction banner
    DebugTransfer debug_transfer; // the debug buttons' requests in flight
    // clang-format on
};

} // namespace game
