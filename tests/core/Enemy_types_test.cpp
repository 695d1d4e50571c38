// Enemy templates and tuning numbers: the campaign's keys, the settled values, the rules' constraints on
// the chosen values, and agreement with the sprite sheets that the asset generator draws.
#include "core/Enemy_types.hpp"

#include "../../tools/assetgen/Enemy_sheets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Looks a template up by key. An unknown key records a non-fatal failure and yields a
// default-built EnemyType, so a caller can go on reading fields and the test still fails. The
// fallback is static because the function returns a reference, which must not point at a local
// that has gone.
const EnemyType& type_of(std::string_view key) {
    const EnemyType* t = find_enemy_type(key);
    if (!t) ADD_FAILURE() << "no template " << key;
    static const EnemyType none{};
    return t ? *t : none;
}

// Collects the table's keys in a set and compares it with the list written out here, then looks
// each key up through find_enemy_type, so the table and the lookup are tested separately. Adding
// or renaming a template means changing this list too.
TEST(EnemyTypes, EveryCampaignKeyHasATemplateAndNoOther) {
    const std::set<std::string> campaign{
        "robot_plane",       "super_plane", "evade_plane",  "stealth_plane", "scout",
        "specialball_scout", "large_scout", "tank",         "large_tank",    "artillery",
        "large_artillery",   "bomber",      "large_bomber", "mine",          "tutorial_mine",
        "angrymob",          "stealth_gen", "shield",       "final_enemy"};
    std::set<std::string> table;
    for (const EnemyTypeEntry& e : enemy_types) table.emplace(e.key);
    // Set equality works in both directions: a campaign key without a template fails, and so does
    // a template that the list does not name.
    EXPECT_EQ(table, campaign);
    for (const std::string& key : campaign) {
        const EnemyType* t = find_enemy_type(key);
        // Fatal, because the next line dereferences t.
        ASSERT_NE(t, nullptr) << key;
        EXPECT_FALSE(t->image_source.empty()) << key;
    }
    // "plane" is the tag that robot_plane carries and the tail of several keys, but not a key
    // itself, so the lookup has to match whole keys and must not fall back on tags.
    EXPECT_EQ(find_enemy_type("plane"), nullptr);
    EXPECT_EQ(find_enemy_type(""), nullptr);
}

// Widens an optional int to an optional double and keeps an absent value absent, so that a missing
// frame number is not mistaken for frame 0.
std::optional<double> as_number(std::optional<int> v) {
    if (!v) return {};
    return *v;
}

// Numeric fields by name, so that the settled values read as the design table does.
std::optional<double> number(const EnemyType& t, const std::string& field) {
    // Built once, on the first call. The readers capture nothing and take the template as an
    // argument, so one map serves every type. Plain fields are wrapped and always have a value;
    // optional fields are handed on as they are, so their absence reaches the caller. A new field
    // needs a row here before a case can name it.
    static const std::map<std::string, std::function<std::optional<double>(const EnemyType&)>> fields{
        {"life",                  [](const EnemyType& t) { return std::optional(t.life); }                  },
        {"current_life",          [](const EnemyType& t) { return std::optional(t.current_life); }          },
        {"money",                 [](const EnemyType& t) { return std::optional(t.money); }                 },
        {"specialball",           [](const EnemyType& t) { return t.specialball; }                          },
        {"damage",                [](const EnemyType& t) { return std::optional(t.damage); }                },
        {"range",                 [](const EnemyType& t) { return std::optional(t.range); }                 },
        {"cooldown",              [](const EnemyType& t) { return std::optional(t.cooldown); }              },
        {"projectile_adjustment", [](const EnemyType& t) { return std::optional(t.projectile_adjustment); } },
        {"direction",             [](const EnemyType& t) { return std::optional(t.direction); }             },
        {"speed",                 [](const EnemyType& t) { return std::optional(t.speed); }                 },
        {"min_distance",          [](const EnemyType& t) { return std::optional(t.min_distance); }          },
        {"radius",                [](const EnemyType& t) { return std::optional(t.radius); }                },
        {"height",                [](const EnemyType& t) { return std::optional(t.height); }                },
        {"vis_width",             [](const EnemyType& t) { return std::optional(t.vis_width); }             },
        {"width",                 [](const EnemyType& t) { return t.width; }                                },
        {"sheet_w",               [](const EnemyType& t) { return std::optional<double>(t.sheet_w); }       },
        {"sheet_h",               [](const EnemyType& t) { return std::optional<double>(t.sheet_h); }       },
        {"sheet_s_w",             [](const EnemyType& t) { return std::optional<double>(t.sheet_s_w); }     },
        {"sheet_s_h",             [](const EnemyType& t) { return std::optional<double>(t.sheet_s_h); }     },
        {"shield_alpha",          [](const EnemyType& t) { return std::optional(t.shield_alpha); }          },
        {"shield_fadespeed",      [](const EnemyType& t) { return std::optional(t.shield_fadespeed); }      },
        {"explosion_type",        [](const EnemyType& t) { return std::optional<double>(t.explosion_type); }},
        {"evade_counter",         [](const EnemyType& t) { return t.evade_counter; }                        },
        {"evade_radius",          [](const EnemyType& t) { return t.evade_radius; }                         },
        {"evade_cooldown",        [](const EnemyType& t) { return t.evade_cooldown; }                       },
        {"evade_duration",        [](const EnemyType& t) { return t.evade_duration; }                       },
        {"evade_reload_time",     [](const EnemyType& t) { return std::optional(t.evade_reload_time); }     },
        {"evade_startframe",      [](const EnemyType& t) { return as_number(t.evade_startframe); }          },
        {"evade_endframe",        [](const EnemyType& t) { return as_number(t.evade_endframe); }            },
        {"evade_animation_speed", [](const EnemyType& t) { return t.evade_animation_speed; }                },
        {"stealth_cooldown",      [](const EnemyType& t) { return t.stealth_cooldown; }                     },
        {"stealth_duration",      [](const EnemyType& t) { return t.stealth_duration; }                     },
        {"stealth_alpha_speed",   [](const EnemyType& t) { return t.stealth_alpha_speed; }                  },
        {"stealth_reload_time",   [](const EnemyType& t) { return std::optional(t.stealth_reload_time); }   },
    };
    // A misspelt field name adds a failure of its own. Returning an empty value alone would not
    // do, since a row that expects an absent field would then seem to agree.
    const auto f = fields.find(field);
    if (f == fields.end()) {
        ADD_FAILURE() << "no field " << field;
        return {};
    }
    return f->second(t);
}

// Checks values in three ways: the case table goes through number() and can also demand absence,
// the second table holds what the three planes share, and fields that number() does not cover are
// read directly.
TEST(EnemyTypes, SettledValues) {
    struct Case {
        const char* key;
        const char* field;
        std::optional<double> value; // nullopt: the field is absent
    };
    const std::vector<Case> cases{
  // The three planes share look, weapon and movement.
        {"robot_plane",   "life",             1240        },
        {"super_plane",   "life",             148.8       },
        {"stealth_plane", "life",             86.8        },
        {"robot_plane",   "damage",           0           },
        {"super_plane",   "damage",           12          },
        {"stealth_plane", "damage",           8           },
        {"robot_plane",   "range",            0           },
        {"super_plane",   "range",            350         },
        {"stealth_plane", "range",            350         },
        {"robot_plane",   "cooldown",         1000        },
        {"super_plane",   "cooldown",         1000        },
        {"stealth_plane", "cooldown",         1200        },
        {"robot_plane",   "money",            100         },
        {"super_plane",   "money",            5           },
        {"stealth_plane", "money",            2           },
        {"robot_plane",   "specialball",      1           },
        {"super_plane",   "specialball",      0.1         },
        {"stealth_plane", "specialball",      0.05        },
        {"robot_plane",   "min_distance",     650         },
        {"super_plane",   "min_distance",     450         },
        {"stealth_plane", "min_distance",     450         },
        {"robot_plane",   "shield_alpha",     0.114       },
        {"super_plane",   "shield_alpha",     0.114       },
        {"stealth_plane", "shield_alpha",     0.152       },
        {"robot_plane",   "evade_counter",    10000       },
        {"super_plane",   "evade_counter",    10000       },
        {"stealth_plane", "evade_counter",    std::nullopt},
        {"stealth_plane", "evade_radius",     std::nullopt},
        {"robot_plane",   "stealth_cooldown", std::nullopt},
        {"final_enemy",   "life",             1860        },
        {"final_enemy",   "speed",            70          },
        {"final_enemy",   "damage",           71          },
        {"final_enemy",   "range",            900         },
        {"final_enemy",   "radius",           100         },
        {"final_enemy",   "width",            240         },
        {"final_enemy",   "height",           160         },
        {"final_enemy",   "vis_width",        142         },
        {"final_enemy",   "sheet_w",          240         },
        {"final_enemy",   "sheet_h",          160         },
        {"final_enemy",   "sheet_s_w",        240         },
        {"final_enemy",   "sheet_s_h",        160         },
        {"final_enemy",   "shield_alpha",     0.3         },
        {"final_enemy",   "shield_fadespeed", 200         },
        {"final_enemy",   "cooldown",         5000        },
        {"final_enemy",   "money",            400         },
        {"final_enemy",   "specialball",      0.2         },
        {"final_enemy",   "min_distance",     750         },
        {"final_enemy",   "explosion_type",   5           },
        {"final_enemy",   "evade_radius",     std::nullopt},
        {"scout",         "width",            std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = number(type_of(c.key), c.field);
        // Presence is compared before the value, so absent and zero stay different: robot_plane
        // must have a range of 0 but no stealth_cooldown at all. It is fatal because once both
        // sides agree, the single check of v below is enough to dereference both.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.key << " " << c.field;
        if (v) {
            // The tolerance is there for fractions such as 148.8 or 0.114, which have no exact
            // binary form and may differ in the last bits when a template computes them.
            EXPECT_NEAR(*v, *c.value, 1e-9) << c.key << " " << c.field;
        }
    }

    struct PlaneCase {
        const char* field;
        double value;
    };
    // These values are whole numbers, which a double holds exactly, so they are compared with
    // plain equality and no tolerance.
    const std::vector<PlaneCase> plane_common{
        {"speed",                 300},
        {"projectile_adjustment", 15 },
        {"direction",             180},
        {"radius",                20 },
        {"height",                66 },
        {"vis_width",             36 },
        {"sheet_w",               36 },
        {"sheet_h",               66 },
        {"sheet_s_w",             36 },
        {"sheet_s_h",             66 },
        {"shield_fadespeed",      200},
        {"explosion_type",        1  },
    };
    for (const char* key : {"robot_plane", "super_plane", "stealth_plane"}) {
        const EnemyType& t = type_of(key);
        // number() returns an optional, and an empty optional never equals a plain double, so a
        // missing field fails here without a presence check of its own.
        for (const PlaneCase& c : plane_common)
            EXPECT_EQ(number(t, c.field), c.value) << key << " " << c.field;
        EXPECT_EQ(t.kind, EnemyLayer::air) << key;
        EXPECT_EQ(t.projectile_type, ProjectileKind::red_laser) << key;
        EXPECT_EQ(t.image_source, "images/Sheets/plane.png") << key;
        EXPECT_EQ(t.image_source_shadow, "images/Sheets/plane-shadow.png") << key;
    }
    // stealth_plane is left out because the case table above requires its evade_counter and
    // evade_radius to be absent.
    for (const char* key : {"robot_plane", "super_plane"}) {
        const EnemyType& t = type_of(key);
        EXPECT_EQ(t.evade_radius, 150) << key;
        EXPECT_EQ(t.evade_cooldown, 1000) << key;
        EXPECT_EQ(t.evade_duration, 200) << key;
        EXPECT_EQ(t.evade_startframe, 5) << key;
        EXPECT_EQ(t.evade_endframe, 30) << key;
        EXPECT_EQ(t.evade_animation_speed, 200) << key;
    }
    // Here robot_plane is left out, since its stealth_cooldown must be absent. super_plane is in
    // both lists and so carries both abilities.
    for (const char* key : {"super_plane", "stealth_plane"}) {
        const EnemyType& t = type_of(key);
        EXPECT_EQ(t.stealth_cooldown, 2000) << key;
        EXPECT_EQ(t.stealth_duration, 2000) << key;
        EXPECT_EQ(t.stealth_alpha_speed, 800) << key;
    }
    EXPECT_EQ(type_of("robot_plane").civilian, true);
    // The comparison is with nullopt, not false: a template that sets civilian to false explicitly
    // would fail, although a reader might treat the two alike.
    EXPECT_EQ(type_of("super_plane").civilian, std::nullopt);
    EXPECT_EQ(type_of("stealth_plane").civilian, std::nullopt);

    // The final enemy's additional values sit in one object outside EnemyType, so they are read
    // directly. Some describe a starting state, such as first_appearance being true and
    // so_far_killed_value being 0.
    EXPECT_EQ(final_enemy_fields.intercooldown, 600);
    EXPECT_EQ(final_enemy_fields.barrel, 1);
    EXPECT_TRUE(final_enemy_fields.first_appearance);
    EXPECT_FALSE(final_enemy_fields.stand);
    EXPECT_EQ(final_enemy_fields.appearance_duration, 20000);
    EXPECT_EQ(final_enemy_fields.special_cooldown, 8000);
    EXPECT_EQ(final_enemy_fields.special_speed, 400);
    EXPECT_EQ(final_enemy_fields.towers_kill_value, 7300);
    EXPECT_EQ(final_enemy_fields.so_far_killed_value, 0);
}

// Looks each row's tag up again and expects that row's own name. If two rows shared a tag under
// different names, the lookup could return just one of them and the other row would fail.
TEST(EnemyTypes, EveryTagHasOneRowAndOneName) {
    std::set<std::string_view> names;
    for (const EtypeRow& r : etype_rows) {
        EXPECT_EQ(etype_row(r.etype).name, r.name);
        // insert reports false in second when the name is already in the set, which is how a
        // repeated name shows up.
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
    }
    EXPECT_EQ(etype_name(Etype::final_enemy), "final_enemy");
}

// Pins each key's tag and layer, then the values that every template must start with. Key and tag
// differ in two rows only: robot_plane is tagged plane, and tutorial_mine shares the tag mine.
TEST(EnemyTypes, TagsKindsAndExplicitDefaults) {
    struct Case {
        const char* key;
        const char* etype;
        const char* kind;
    };
    // Every type a rule names carries its key as tag; the mine rules also reach the tutorial mine.
    const std::vector<Case> cases{
        {"robot_plane",       "plane",             "air"   },
        {"super_plane",       "super_plane",       "air"   },
        {"stealth_plane",     "stealth_plane",     "air"   },
        {"evade_plane",       "evade_plane",       "air"   },
        {"scout",             "scout",             "air"   },
        {"specialball_scout", "specialball_scout", "air"   },
        {"large_scout",       "large_scout",       "air"   },
        {"bomber",            "bomber",            "air"   },
        {"large_bomber",      "large_bomber",      "air"   },
        {"tank",              "tank",              "ground"},
        {"large_tank",        "large_tank",        "ground"},
        {"artillery",         "artillery",         "ground"},
        {"large_artillery",   "large_artillery",   "ground"},
        {"mine",              "mine",              "ground"},
        {"tutorial_mine",     "mine",              "ground"},
        {"angrymob",          "angrymob",          "ground"},
        {"stealth_gen",       "stealth_gen",       "ground"},
        {"shield",            "shield",            "ground"},
        {"final_enemy",       "final_enemy",       "ground"},
    };
    for (const Case& c : cases) {
        const EnemyType& t = type_of(c.key);
        EXPECT_EQ(etype_name(t.etype), c.etype) << c.key;
        // The string_view makes this a comparison of text; comparing the two char pointers would
        // test addresses instead. Any text other than "air" in the kind column stands for ground.
        EXPECT_EQ(t.kind, std::string_view(c.kind) == "air" ? EnemyLayer::air : EnemyLayer::ground) << c.key;
    }
    // Runs over the whole table, so a new template is held to these starting values and ranges
    // without being listed here.
    for (const EnemyTypeEntry& e : enemy_types) {
        const EnemyType& t = e.type;
        EXPECT_EQ(t.mode, "move") << e.key;
        EXPECT_FALSE(t.freezed) << e.key;
        EXPECT_FALSE(t.invisible) << e.key;
        EXPECT_EQ(t.reload_time, 0) << e.key;
        EXPECT_EQ(t.evade_reload_time, 0) << e.key;
        EXPECT_EQ(t.stealth_reload_time, 0) << e.key;
        // Exact equality: a template starts at full life, so changing life means changing
        // current_life with it.
        EXPECT_EQ(t.current_life, t.life) << e.key;
        EXPECT_GT(t.life, 0) << e.key;
        EXPECT_EQ(t.direction, 180) << e.key;
        EXPECT_GT(t.radius, 0) << e.key;
        EXPECT_GT(t.speed, 0) << e.key;
        EXPECT_GE(t.explosion_type, 1) << e.key;
        EXPECT_LE(t.explosion_type, 5) << e.key;
        EXPECT_GT(t.shield_alpha, 0) << e.key;
        EXPECT_LE(t.shield_alpha, 1) << e.key;
        EXPECT_GT(t.shield_fadespeed, 0) << e.key;
        // The final enemy is exempt from the projectile rule, so its projectile_type is neither
        // required nor limited here.
        if (e.key != "final_enemy") {
            const std::set<ProjectileKind> kinds{ProjectileKind::red_laser, ProjectileKind::red_double_laser,
                                                 ProjectileKind::missile, ProjectileKind::blue_double_laser,
                                                 ProjectileKind::cannon_white};
            // Fatal, since the lines below dereference projectile_type, both in the check and in
            // its failure message.
            ASSERT_TRUE(t.projectile_type) << e.key;
            EXPECT_TRUE(kinds.contains(*t.projectile_type))
                << e.key << " fires " << projectile_kind_name(*t.projectile_type);
        }
    }
    // The large flag belongs to the tag's row, not to the template, so it is reached through
    // etype. The loop demands the flag on these four and says nothing about the other tags.
    for (const char* key : {"large_scout", "large_bomber", "large_tank", "large_artillery"})
        EXPECT_TRUE(etype_row(type_of(key).etype).large) << key;
}

// Wave placement on a 4:3 tablet: a wave fits floor((H - |dy|) / h) enemies, one fewer when that is even
// and the formation is "claw", "s" or "s2"; dy is 0 for a centred wave, else anything from -49 to 50.
constexpr double playable_height = 688;
// With the planes' height of 66 and no shift, 688 / 66 is 10.4, so 10 fit, or 9 when the count
// must be odd. A shift of 50 either way leaves 638 and 9 fit. A unit too tall to fit gives 0,
// which counts as even and becomes -1, so it still fails a check for at least 1.
int wave_fit(double h, double dy, bool odd_only) {
    int fit = static_cast<int>(std::floor((playable_height - std::abs(dy)) / h));
    if (odd_only && fit % 2 == 0) --fit;
    return fit;
}

TEST(EnemyTypes, HeightsKeepTheCampaignsLargeWavesAsDesigned) {
    // Together the two bounds below leave a narrow band for the mine's height: fewer than 25 in
    // 688 px needs more than 27.52 px, and at least 20 in the 638 px left by a shift of 50 needs
    // at most 31.9 px.
    const double mine = type_of("mine").height;
    // The crash barrage of 25 mines (level 3) must overflow the screen whatever its shift ...
    EXPECT_LT(wave_fit(mine, 0, false), 25);
    // ... while the closing barrages of 20 mines (level 21) always fit.
    EXPECT_GE(wave_fit(mine, 50, false), 20);
    // The bounds above measure only the ordinary mine; this equality carries them over to the
    // tutorial one.
    EXPECT_EQ(type_of("tutorial_mine").height, mine);
    // The centred line of 13 dodging planes (level 8), the centred chaos of 10 scouts (level 6) and the
    // centred "s" of 9 bombers (level 11) are placed whole.
    EXPECT_GE(wave_fit(type_of("evade_plane").height, 0, false), 13);
    // Ten in 688 px allows a height of up to 68.8 px.
    EXPECT_GE(wave_fit(type_of("scout").height, 0, false), 10);
    // With odd_only a fit of 10 drops to 9, which still passes, so the limit is 688 / 9, about
    // 76.4 px.
    EXPECT_GE(wave_fit(type_of("bomber").height, 0, true), 9);
    // Uses the largest shift and the odd-only rule together, the tightest case, so at least one
    // unit of each type can be placed in any wave.
    for (const EnemyTypeEntry& e : enemy_types) EXPECT_GE(wave_fit(e.type.height, 50, true), 1) << e.key;
}

// The ship's shield circle, fixed on every device, and the firing test of the enemies against it.
constexpr double shield_x = -170, shield_y = 300, shield_radius = 550;
// Distance between the two centres less both radii: 0 when the circles touch, negative when they
// overlap. The enemy's own radius counts, so enlarging a unit brings it into range sooner.
double gap_to_shield(const EnemyType& t, double x, double y) {
    return std::hypot(x - shield_x, y - shield_y) - (t.radius + shield_radius);
}

TEST(EnemyTypes, StopLinesAndRangesFitTheFiringRules) {
    for (const EnemyTypeEntry& e : enemy_types) {
        const EnemyType& t = e.type;
        // The robot plane and the stealth generator are held to different rules after this loop.
        // The final enemy is skipped here and meets only the right-edge check at the end.
        if (e.key == "final_enemy" || e.key == "robot_plane" || e.key == "stealth_gen") continue;
        // A mine stops exactly on its line and must blast before; the others stop up to 100 px further
        // right and must still reach the shield from the top and the bottom of the playable height.
        const double farthest = t.etype == Etype::mine ? t.min_distance : t.min_distance + min_distance_rnd;
        // The top and bottom edges lie farthest from the shield's centre at y 300, so heights
        // between them are covered too. For a super plane stopping at 450 + 100 = 550, the gap is
        // 780 - 570 = 210 at y 0 and about 248 at y 688, both under its range of 350.
        for (double y : {0.0, playable_height})
            EXPECT_LT(gap_to_shield(t, farthest, y), t.range) << e.key << " at y " << y;
    }
    // The robot plane never fires; the unarmed stealth generator stays out of its own range.
    EXPECT_EQ(type_of("robot_plane").range, 0);
    const EnemyType& generator = type_of("stealth_gen");
    EXPECT_EQ(generator.damage, 0);
    // This is the closest the generator stops: the random addition is at least 1, and at shield_y
    // the vertical distance is zero. Moving its line left or raising its range or radius can break
    // the check.
    EXPECT_GE(gap_to_shield(generator, generator.min_distance + 1, shield_y), generator.range);
    // Stop lines stay short of the view's right edge, which would otherwise pull them back.
    for (const EnemyTypeEntry& e : enemy_types)
        EXPECT_LE(e.type.min_distance + min_distance_rnd, 1024 - 50) << e.key;
}

// Each ability has one field that switches its check on, and the fields used along with it must
// then be present. Types without the ability may leave them empty.
TEST(EnemyTypes, AbilityFieldsAreCompleteWhereTheRulesNeedThem) {
    for (const EnemyTypeEntry& e : enemy_types) {
        const EnemyType& t = e.type;
        if (t.evade_radius) {
            // These test presence, not size: an optional that holds 0 still counts as set.
            EXPECT_TRUE(t.evade_cooldown && t.evade_duration) << e.key;
            EXPECT_TRUE(t.evade_startframe && t.evade_endframe && t.evade_animation_speed) << e.key;
        }
        // An absent deploy and an explicit false are treated alike, so only types that really
        // deploy need the three fields.
        if (t.deploy.value_or(false)) {
            EXPECT_TRUE(t.deploy_startframe && t.deploy_endframe && t.deploy_animation_speed) << e.key;
        }
        // An absent cooldown reads as 0, so a template may either omit it or set it to 0 and needs
        // no stealth_duration in both cases.
        if (t.stealth_cooldown.value_or(0) > 0) {
            EXPECT_TRUE(t.stealth_duration) << e.key;
        }
        // A mine's blast is kept from repeating during its 100 ms death fade only by its cooldown.
        if (t.etype == Etype::mine) {
            EXPECT_GT(t.cooldown, 100) << e.key;
        }
        // Splitting belongs to the angry mob alone; giving another type divide_max or lifelevels
        // fails here.
        if (e.key != "angrymob") {
            EXPECT_FALSE(t.divide_max.has_value()) << e.key;
            EXPECT_TRUE(t.lifelevels.empty()) << e.key;
        }
    }
    EXPECT_TRUE(type_of("evade_plane").evade_radius.has_value());
    // TuningNumbers expects 0.1 to become 0.16, so the modifier is about 1.6 and this scout's
    // specialball has to be at least 0.625. Lowering the modifier raises that limit.
    EXPECT_GE(*type_of("specialball_scout").specialball * SPECIAL_MODIFIER, 1);
    EXPECT_FALSE(type_of("mine").specialball.has_value());

    const EnemyType& mob = type_of("angrymob");
    // Fatal, because the checks below dereference these optionals.
    ASSERT_TRUE(mob.divide_count && mob.divide_max && mob.divide_time && mob.divide_range);
    EXPECT_EQ(*mob.divide_count, 0);
    // With a range of 2, floor(d / 2) is 1 and the span 1 to 1 still holds a value; with a range
    // of 1 it would be 1 to 0, which is empty.
    EXPECT_GE(*mob.divide_range, 2); // halves land 1 to floor(d / 2) px off their line
    // A strong mob splits 6 times; each generation needs its life entry.
    EXPECT_GE(mob.lifelevels.size(), 6u);
    // Applies on top of the fixed minimum of six: raising divide_max past the length of lifelevels
    // means adding life entries as well.
    EXPECT_GE(mob.lifelevels.size(), static_cast<std::size_t>(*mob.divide_max));
    for (double life : mob.lifelevels) EXPECT_GE(life, 1);
    EXPECT_EQ(mob.image_link_low, "images/Sheets/angrymob_low.png");
}

// The game's templates and the generator's sheet table hold the same sizes and frames separately
// and are joined here by key. A change to a sheet therefore has to be made in both places.
TEST(EnemyTypes, SheetsMatchTheAssetGenerator) {
    for (const EnemyTypeEntry& e : enemy_types) {
        const EnemyType& t = e.type;
        const EnemySheet* s = find_enemy_sheet(e.key);
        // Fatal, as s is dereferenced in each check that follows; a template without a sheet row
        // ends the test at that key.
        ASSERT_NE(s, nullptr) << e.key;
        EXPECT_EQ(t.image_source, s->sheet) << e.key;
        EXPECT_EQ(t.sheet_w, s->frame_w) << e.key;
        EXPECT_EQ(t.sheet_h, s->frame_h) << e.key;
        EXPECT_EQ(t.image_source_shadow, s->shadow) << e.key;
        EXPECT_EQ(t.sheet_s_w, s->shadow_w) << e.key;
        EXPECT_EQ(t.sheet_s_h, s->shadow_h) << e.key;
        EXPECT_EQ(t.image_link_low.value_or(""), s->low) << e.key;
        EXPECT_EQ(t.height, s->height) << e.key;
        // An absent frame number reads as 0, so the generator's row must hold 0 wherever the
        // template has none. The same goes for the three checks after this one.
        EXPECT_EQ(t.evade_startframe.value_or(0), s->evade_startframe) << e.key;
        EXPECT_EQ(t.evade_endframe.value_or(0), s->evade_endframe) << e.key;
        EXPECT_EQ(t.deploy_startframe.value_or(0), s->deploy_startframe) << e.key;
        EXPECT_EQ(t.deploy_endframe.value_or(0), s->deploy_endframe) << e.key;
        if (t.evade_startframe) {
            // The sum treats evade_endframe as a number of frames, not as the last index: a start
            // of 5 with 30 ends on frame 5 + 30 - 1 = 34, so the sheet needs at least 34 frames.
            // Moving the start later needs a longer sheet or a smaller count.
            EXPECT_LE(*t.evade_startframe + *t.evade_endframe - 1, s->frames)
                << e.key << " spins past its sheet";
        }
        if (t.deploy_startframe) {
            // The same sum as for the spin: deploy_endframe counts frames from deploy_startframe
            // on.
            EXPECT_LE(*t.deploy_startframe + *t.deploy_endframe - 1, s->frames)
                << e.key << " unfolds past its sheet";
        }
    }
}

TEST(EnemyTypes, TuningNumbers) {
    EXPECT_DOUBLE_EQ(damage_adjustment_at_load, 1.4);
    struct Case {
        bool easy;
        bool phone;
        double factor;
    };
    // Each element spells out Case so that the braces form a list the loop can deduce. The numbers
    // show that the two settings multiply: a phone raises either factor by 1.15, as in 0.91 * 1.15
    // = 1.0465, and easy is 0.65 of hard.
    for (const Case& c : {
             Case{true,  false, 0.91  },
             Case{true,  true,  1.0465},
             Case{false, false, 1.4   },
             Case{false, true,  1.61  }
    })
        EXPECT_NEAR(difficulty_damage_adjustment(c.easy, c.phone), c.factor, 1e-12) << c.easy << c.phone;

    // A super plane of wave level 10 in level 5 on Hard on a tablet.
    const EnemyType& plane = type_of("super_plane");
    // 368.76 / 148.8 is about 2.478, which over ten levels means a factor near 1.095 for each. The
    // tolerance is wide because the expected life is rounded to two decimals.
    EXPECT_NEAR(plane.life * std::pow(enemy_level_multiplicator, 10), 368.76, 0.005);
    EXPECT_NEAR(plane.damage * difficulty_damage_adjustment(false, false), 16.8, 1e-12);
    // Level 5 gives (5 + 49) / 50 = 1.08, so the reward is 5 * 1.2 * 1.08 = 6.48. By the same
    // formula level 1 gives exactly 1, the factor expected at load below.
    EXPECT_NEAR(plane.money * 1.2 * (5 + 49) / 50.0, 6.48, 1e-12);
    EXPECT_NEAR(*plane.specialball * SPECIAL_MODIFIER, 0.16, 1e-12);
    // The two speed factors are checked only through their product, 2.55 / 300 = 0.0085, so one
    // may change if the other makes up for it.
    EXPECT_NEAR(plane.speed * speed_adjustment * speed_reduction, 2.55, 1e-12);
    // A negative exponent scales down: two levels lower is 1 / 1.095 squared, about 0.834.
    EXPECT_NEAR(std::pow(enemy_level_multiplicator, -2), 0.834, 0.0005);

    const LevelMoneyAdjustment at_load;
    EXPECT_EQ(at_load.level, 1);
    EXPECT_EQ(at_load.factor, 1);
    // Shadows are off until switched on, which is why the spawn tests that look at shadows call
    // set_enemy_shadows_visible first.
    EXPECT_FALSE(enemy_shadows_at_load);
    // The spawn tests write the offsets 18 and 9 out again in look_cases, so changing either
    // constant means changing that table too.
    EXPECT_EQ(shadow_shift_air, 18);
    EXPECT_EQ(shadow_shift_ground, 9);
    // The angry mob spawn test relies on this limit: its first five mobs animate and the sixth
    // stands still.
    EXPECT_EQ(max_mob_animation, 5);
    EXPECT_EQ(money_adjustment, 1);
}

} // namespace
} // namespace game
