/*
 * Holds the fixed list of stickers and hands it out through one function. The data nests two deep:
 * a category has a prefix, an atlas number and its stickers, and a sticker has a name, a source
 * and an emoji id. The list is built on the first call and the same read-only object serves later
 * calls. Nothing here checks the rows, so unique names, valid ids and the right source rest on
 * whoever edits them.
 */
#include "StickerTable.h"

// The art of every sticker. Emoji ids are Fluent Emoji Flat icon names; no emoji serves two Emoji stickers.
// A Drawn sticker comes from drawnSticker() (its subject in the comment); its emoji stands in only when
// nothing is drawn for the name.

namespace assetgen {

namespace {

// Short names keep each row on one line. A row with this source has no fallback in the table, so
// its id must be an icon that exists. The rule against repeats covers only these rows:
// "person-mage" belongs to halloween_15 as an Emoji sticker, yet hats_15 and mustache_14 may name
// it as well because they are Drawn. Before adding an Emoji row, or changing a Drawn row to Emoji,
// search the table for its id among the other Emoji rows.
constexpr ArtSource E = ArtSource::Emoji;
constexpr ArtSource D = ArtSource::Drawn;

} // namespace

// Callers get a reference to one shared object, so they can keep it, or pointers into it, for the
// rest of the run. Categories and stickers come back in the order written here, so moving a row
// changes what a caller sees when it walks the list. The atlas number does not follow that order:
// "new" has 2, the next three have 1, and "flowers" has 2 again. Code that wants the categories of
// one number must go through the whole list rather than stop at the first change.
const std::vector<StickerCategoryArt>& stickerCatalogue() {
    // A local static is built once, on the first call, even when several threads arrive together.
    // The braces fill fields by position: prefix, atlas number, stickers, and inside those name,
    // source, emoji. Name and emoji are both plain C strings, so a mix-up between them between
    // rows compiles without complaint. Each name is the category's prefix, an underscore and a
    // two-digit number that runs from 01 without gaps, as in new_01 to new_34. A new sticker
    // therefore takes the next number at the end of its category, which leaves the existing names
    // alone.
    static const std::vector<StickerCategoryArt> catalogue = {
        {"new",
         2,
         {
             {"new_01", E, "christmas-tree"},
             {"new_02", E, "santa-claus"},
             {"new_03", E, "snowman"},
             {"new_04", E, "wrapped-gift"},
             {"new_05", E, "glowing-star"},
             {"new_06", E, "bell"},
             {"new_07", E, "candy"},
             {"new_08", E, "mrs-claus"},
             {"new_09", E, "snowflake"},
             {"new_10", E, "mantelpiece-clock"},
             {"new_11", E, "partying-face"},
             {"new_12", E, "dizzy"},
             {"new_13", E, "party-popper"},
             {"new_14", E, "deer"},
             {"new_15", E, "candle"},
             {"new_16", E, "ribbon"},
             {"new_17", E, "star"},
             {"new_18", E, "balloon"},
             {"new_19", E, "clinking-glasses"},
             {"new_20", E, "bottle-with-popping-cork"},
             {"new_21", E, "mirror-ball"},
             {"new_22", E, "sled"},
             {"new_23", E, "ice-skate"},
             {"new_24", E, "gloves"},
             {"new_25", E, "scarf"},
             {"new_26", E, "polar-bear"},
             {"new_27", E, "penguin"},
             {"new_28", E, "cookie"},
             {"new_29", E, "hot-beverage"},
             {"new_30", E, "teddy-bear"},
             {"new_31", E, "sparkles"},
             {"new_32", E, "lollipop"},
             {"new_33", E, "shortcake"},
             {"new_34", E, "cold-face"},
         }},
        {"hats",
         1,
         {
             {"hats_01", D, "top-hat"}, // black top hat
             {"hats_02", E, "top-hat"},
             {"hats_03", D, "top-hat"},         // bowler
             {"hats_04", D, "clown-face"},      // jester's cap
             {"hats_05", D, "cowboy-hat-face"}, // cowboy hat
             {"hats_06", D, "cowboy-hat-face"}, // sheriff's hat
             {"hats_07", D, "womans-hat"},      // beret
             {"hats_08", D, "billed-cap"},      // flat cap
             {"hats_09", D, "womans-hat"},      // fedora
             {"hats_10", D, "womans-hat"},      // feathered fedora
             {"hats_11", D, "billed-cap"},      // red cap
             {"hats_12", E, "billed-cap"},
             {"hats_13", D, "scarf"},       // bobble beanie
             {"hats_14", D, "coat"},        // fur hat with ear flaps
             {"hats_15", D, "person-mage"}, // witch's hat
             {"hats_16", D, "womans-hat"},  // sombrero
             {"hats_17", E, "crown"},
             {"hats_18", D, "person-with-crown"}, // imperial crown
             {"hats_19", D, "party-popper"},      // blue party hat
             {"hats_20", D, "partying-face"},     // pink party hat
             {"hats_21", D, "cook"},              // chef's hat
             {"hats_22", D, "pirate-flag"},       // pirate hat
             {"hats_23", D, "military-helmet"},   // viking helmet
             {"hats_24", D, "womans-hat"},        // sun hat
             {"hats_25", D, "person-with-crown"}, // tiara
             {"hats_26", D, "graduation-cap"},    // mortarboard
             {"hats_27", D, "womans-hat"},        // fez
         }},
        {"hairstyles",
         1,
         {
             {"hairstyles_01", D, "person-curly-hair"},  // afro
             {"hairstyles_02", D, "woman-red-hair"},     // bob
             {"hairstyles_03", D, "woman-blonde-hair"},  // long waves
             {"hairstyles_04", D, "woman-red-hair"},     // pigtails
             {"hairstyles_05", D, "person-red-hair"},    // mohawk
             {"hairstyles_06", D, "woman-curly-hair"},   // ringlets
             {"hairstyles_07", D, "woman-white-hair"},   // bun
             {"hairstyles_08", D, "man-curly-hair"},     // quiff
             {"hairstyles_09", D, "person-blonde-hair"}, // spikes
             {"hairstyles_10", D, "person-red-hair"},    // straight fringe
             {"hairstyles_11", D, "woman-red-hair"},     // ponytail
             {"hairstyles_12", D, "woman-blonde-hair"},  // braids
             {"hairstyles_13", D, "clown-face"},         // clown wig
         }},
        {"mustache",
         1,
         {
             {"mustache_01", D, "man-beard"},    // handlebar
             {"mustache_02", D, "man-beard"},    // chevron
             {"mustache_03", D, "man-beard"},    // pencil
             {"mustache_04", D, "old-man"},      // walrus
             {"mustache_05", D, "man-beard"},    // horseshoe
             {"mustache_06", D, "man-beard"},    // imperial
             {"mustache_07", D, "man-beard"},    // curled tips
             {"mustache_08", D, "man-beard"},    // English
             {"mustache_09", D, "man-beard"},    // Fu Manchu
             {"mustache_10", D, "man-beard"},    // spiral tips
             {"mustache_11", D, "man-beard"},    // full beard
             {"mustache_12", D, "person-beard"}, // circle beard
             {"mustache_13", D, "person-beard"}, // Van Dyke
             {"mustache_14", D, "person-mage"},  // wizard's beard
             {"mustache_15", D, "person-beard"}, // mutton chops
             {"mustache_16", D, "person-beard"}, // ginger beard
         }},
        {"flowers",
         2,
         {
             {"flowers_01", E, "rose"},
             {"flowers_02", E, "tulip"},
             {"flowers_03", E, "sunflower"},
             {"flowers_04", E, "cherry-blossom"},
             {"flowers_05", E, "hibiscus"},
             {"flowers_06", E, "blossom"},
             {"flowers_07", E, "bouquet"},
             {"flowers_08", E, "rosette"},
             {"flowers_09", E, "lotus"},
             {"flowers_10", E, "hyacinth"},
         }},
        {"love",
         2,
         {
             {"love_01", E, "red-heart"},
             {"love_02", E, "sparkling-heart"},
             {"love_03", E, "two-hearts"},
             {"love_04", E, "revolving-hearts"},
             {"love_05", E, "heart-with-arrow"},
             {"love_06", E, "heart-with-ribbon"},
             {"love_07", E, "growing-heart"},
             {"love_08", E, "beating-heart"},
             {"love_09", E, "love-letter"},
             {"love_10", E, "kiss-mark"},
             {"love_11", E, "smiling-face-with-heart-eyes"},
             {"love_12", E, "face-blowing-a-kiss"},
             {"love_13", E, "smiling-face-with-hearts"},
             {"love_14", E, "heart-on-fire"},
         }},
        {"glasses",
         1,
         {
             {"glasses_01", D, "sunglasses"},                   // aviators
             {"glasses_02", D, "glasses"},                      // round wire frames
             {"glasses_03", D, "glasses"},                      // cat-eye
             {"glasses_04", D, "smiling-face-with-heart-eyes"}, // heart-shaped
             {"glasses_05", D, "star-struck"},                  // star-shaped
             {"glasses_06", D, "glasses"},                      // 3D glasses
             {"glasses_07", D, "face-with-monocle"},            // monocle
             {"glasses_08", D, "nerd-face"},                    // nerd frames
             {"glasses_09", D, "sunglasses"},                   // shutter shades
             {"glasses_10", E, "sunglasses"},
             {"glasses_11", D, "smiling-face-with-sunglasses"}, // pixel shades
             {"glasses_12", D, "goggles"},                      // ski goggles
             {"glasses_13", E, "glasses"},
             {"glasses_14", D, "goggles"}, // steampunk goggles
         }},
        {"nature",
         2,
         {
             {"nature_01", E, "deciduous-tree"},
             {"nature_02", E, "evergreen-tree"},
             {"nature_03", E, "palm-tree"},
             {"nature_04", E, "cactus"},
             {"nature_05", E, "seedling"},
             {"nature_06", E, "herb"},
             {"nature_07", E, "four-leaf-clover"},
             {"nature_08", E, "maple-leaf"},
             {"nature_09", E, "fallen-leaf"},
             {"nature_10", E, "leaf-fluttering-in-wind"},
             {"nature_11", E, "potted-plant"},
             {"nature_12", E, "mushroom"},
             {"nature_13", E, "tanabata-tree"},
         }},
        {"bird",
         2,
         {
             {"bird_01", E, "bird"},
             {"bird_02", E, "parrot"},
             {"bird_03", E, "owl"},
             {"bird_04", E, "eagle"},
             {"bird_05", E, "dove"},
             {"bird_06", E, "flamingo"},
             {"bird_07", E, "peacock"},
             {"bird_08", E, "swan"},
             {"bird_09", E, "front-facing-baby-chick"},
         }},
        {"weather",
         2,
         {
             {"weather_01", E, "sun"},
             {"weather_02", E, "sun-behind-cloud"},
             {"weather_03", E, "cloud-with-rain"},
             {"weather_04", E, "cloud-with-lightning"},
             {"weather_05", E, "cloud-with-snow"},
             {"weather_06", E, "rainbow"},
             {"weather_07", E, "umbrella-with-rain-drops"},
             {"weather_08", E, "tornado"},
             {"weather_09", E, "wind-face"},
         }},
        {"halloween",
         1,
         {
             {"halloween_01", E, "jack-o-lantern"},
             {"halloween_02", E, "ghost"},
             {"halloween_03", E, "skull"},
             {"halloween_04", E, "skull-and-crossbones"},
             {"halloween_05", E, "bat"},
             {"halloween_06", E, "spider"},
             {"halloween_07", E, "spider-web"},
             {"halloween_08", E, "black-cat"},
             {"halloween_09", E, "coffin"},
             {"halloween_10", E, "headstone"},
             {"halloween_11", E, "crystal-ball"},
             {"halloween_12", E, "magic-wand"},
             {"halloween_13", E, "person-zombie"},
             {"halloween_14", E, "person-vampire"},
             {"halloween_15", E, "person-mage"},
             {"halloween_16", E, "alien-monster"},
             {"halloween_17", E, "ogre"},
             {"halloween_18", E, "goblin"},
             {"halloween_19", E, "clown-face"},
             {"halloween_20", E, "smiling-face-with-horns"},
             {"halloween_21", E, "snake"},
             {"halloween_22", E, "alien"},
             {"halloween_23", E, "face-screaming-in-fear"},
             {"halloween_24", E, "drop-of-blood"},
             {"halloween_25", E, "bone"},
             {"halloween_26", E, "broom"},
             {"halloween_27", E, "blackbird"},
             {"halloween_28", E, "wolf"},
             {"halloween_29", E, "full-moon"},
         }},
        {"things",
         1,
         {
             {"things_01", E, "light-bulb"},    {"things_02", E, "camera"},
             {"things_03", E, "guitar"},        {"things_04", E, "rocket"},
             {"things_05", E, "gem-stone"},     {"things_06", E, "trophy"},
             {"things_07", E, "soccer-ball"},   {"things_08", E, "game-die"},
             {"things_09", E, "microphone"},    {"things_10", E, "alarm-clock"},
             {"things_11", E, "money-bag"},     {"things_12", E, "old-key"},
             {"things_13", E, "magnet"},        {"things_14", E, "kite"},
             {"things_15", E, "yo-yo"},         {"things_16", E, "pizza"},
             {"things_17", E, "ice-cream"},     {"things_18", E, "doughnut"},
             {"things_19", E, "hamburger"},     {"things_20", E, "birthday-cake"},
             {"things_21", E, "popcorn"},       {"things_22", E, "watermelon"},
             {"things_23", E, "cherries"},      {"things_24", E, "video-game"},
             {"things_25", E, "basketball"},    {"things_26", E, "artist-palette"},
             {"things_27", E, "musical-notes"}, {"things_28", E, "hundred-points"},
             {"things_29", E, "fire"},
         }},
        {"accessories",
         1,
         {
             {"accessories_01", D, "necktie"},          // red polka-dot bow tie
             {"accessories_02", D, "necktie"},          // black bow tie
             {"accessories_03", D, "necktie"},          // necktie
             {"accessories_04", D, "ring"},             // hoop earrings
             {"accessories_05", D, "gem-stone"},        // drop earrings
             {"accessories_06", D, "heart-decoration"}, // locket necklace
             {"accessories_07", D, "wood"},             // pipe
             {"accessories_08", D, "prayer-beads"},     // pearls
             {"accessories_09", D, "sports-medal"},     // medal
             {"accessories_10", D, "scarf"},            // scarf
             {"accessories_11", D, "kiss-mark"},        // lips
             {"accessories_12", D, "red-circle"},       // clown nose
             {"accessories_13", D, "triangular-flag"},  // bandana
             {"accessories_14", D, "headphone"},        // headphones
             {"accessories_15", D, "blossom"},          // flower crown
             {"accessories_16", D, "pirate-flag"},      // eye patch
             {"accessories_17", D, "cat-face"},         // cat ears
         }},
    };
    // No copy is made here. The vectors live until the program ends, and the names, prefixes and
    // ids are string literals that last just as long, so the raw pointers in the rows need no
    // owner.
    return catalogue;
}

} // namespace assetgen
