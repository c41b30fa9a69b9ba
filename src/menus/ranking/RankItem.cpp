/*
 * Fills a row of the ranking from its index: place and stars are computed, flag and name are drawn
 * at random.
 */
#include "menus/ranking/RankItem.h"

#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/hub/UIController.h"
#include "menus/ranking/Ranking.h"

namespace corvenly {
namespace {

// `choices` must not be empty, or `at` throws.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices.at(size_t(Random::Range(0, int(choices.size()))));
}

}  // namespace

void RankItem::SetItemData(int itemIndex) {
    const Ranking ranking = Ranking::Current();
    // With 1000 places, row 0 reads NO.1000 and row 999 reads NO.1.
    text_Rank->SetText(Ranking::PlaceText(ranking.places - itemIndex));
    text_Star->SetText(std::to_string(ranking.StarsOfRow(itemIndex)));
    image_Country->sprite = AnyOf(UIController::Instance().list_County);
    text_Name->SetText(AnyOf(array_Name()));
}

}  // namespace corvenly
