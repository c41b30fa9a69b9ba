/*
 * Supplies the names for the rows of the ranking, each either a given name or a surname, not both
 * together. The list is put together on the first call and kept for the rest of the run.
 * `RankItem::SetItemData` draws from it at random, so its order has no meaning and one name can
 * turn up in several rows.
 */
#include "menus/ranking/RankItem.h"

namespace corvenly {
namespace {

constexpr const char* kGivenNames[] = {
    "Abby",   "Adam",   "Aiden",  "Alice",  "Amber", "Amy",   "Andy",   "Anna",   "Archie", "Arthur", "Ava",   "Bella",
    "Ben",    "Beth",   "Billy",  "Bonnie", "Bruce", "Caleb", "Carla",  "Carl",   "Chloe",  "Chris",  "Clara", "Cody",
    "Colin",  "Daisy",  "Dan",    "Dean",   "Diana", "Dora",  "Dylan",  "Eddie",  "Edith",  "Ella",   "Elsie", "Emma",
    "Eric",   "Ethan",  "Eve",    "Faith",  "Felix", "Fiona", "Flora",  "Frank",  "Fred",   "Gail",   "Gary",  "Gemma",
    "George", "Grace",  "Greg",   "Hannah", "Harry", "Hazel", "Heidi",  "Henry",  "Holly",  "Hugo",   "Ian",   "Iris",
    "Isaac",  "Ivy",    "Jack",   "Jade",   "Jake",  "Jane",  "Jasper", "Jenny",  "Joel",   "Judy",   "Julia", "Kate",
    "Keith",  "Kevin",  "Kim",    "Kyle",   "Laura", "Leo",   "Lewis",  "Lily",   "Logan",  "Lucy",   "Luke",  "Mabel",
    "Mark",   "Martha", "Max",    "Megan",  "Mia",   "Miles", "Molly",  "Nancy",  "Ned",    "Neil",   "Nina",  "Noah",
    "Nora",   "Olive",  "Oscar",  "Owen",   "Paul",  "Pearl", "Penny",  "Peter",  "Poppy",  "Quinn",  "Ralph", "Rita",
    "Robin",  "Rose",   "Ruby",   "Sam",    "Sarah", "Scott", "Simon",  "Sophie", "Tess",   "Toby",   "Tom",   "Vera",
    "Victor", "Violet", "Walter", "Wendy",  "Will",  "Zoe"};

// A surname is a stem and an ending.
constexpr const char* kStems[] = {"Alder", "Ash",   "Bar",  "Black", "Brad", "Bram",  "Brook", "Carl",  "Clay", "Cran",
                                  "Dun",   "Elm",   "Fair", "Fern",  "Fox",  "Glen",  "Gold",  "Green", "Hart", "Haw",
                                  "Hazel", "Kings", "Lang", "Lin",   "Mar",  "Mill",  "Nor",   "Oak",   "Pem",  "Red",
                                  "Rad",   "Rose",  "Stan", "Stock", "Sum",  "Thorn", "Under", "Wake",  "West", "Win"};
// Endings are lower case and joined on without a space: "Ash" and "ford" give "Ashford". A new
// ending adds one name for each stem.
constexpr const char* kEndings[] = {"bridge", "bury", "by",   "combe", "croft", "dale",  "field", "ford", "gate",
                                    "hurst",  "ley",  "more", "shaw",  "ton",   "ville", "well",  "wood", "worth"};

}  // namespace

const std::vector<std::string>& RankItem::array_Name() {
    // A static local is initialised once, on the first call, even if several threads arrive
    // together. The returned reference stays valid until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all(std::begin(kGivenNames), std::end(kGivenNames));
        // Each stem meets each ending: 40 times 18 gives 720 surnames after the 126 given names,
        // 846 in all. A draw therefore yields a surname about 85 times in 100.
        for (const char* stem : kStems)
            for (const char* ending : kEndings) all.push_back(std::string(stem) + ending);
        return all;
    }();
    return names;
}

}  // namespace corvenly
