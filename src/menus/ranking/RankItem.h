#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace corvenly {

class Image;
class Text;

/// A row of the ranking: an invented player's, or the player's own.
class RankItem : public Component {
public:
    Ref<Image> image_Country;
    Ref<Text> text_Name, text_Rank;
    Ref<Image>
        image_Rank;  ///< the pill of a climb, beside the name above the list; the player's own row only, like `text_Up`
    Ref<Text> text_Up;
    Ref<Text> text_Star;

    /// The names of the invented players.
    static const std::vector<std::string>& array_Name();

    /// Row 0 is the last place. Flag and name are drawn anew every time.
    void SetItemData(int itemIndex);
    /// A row needs no set-up before it is filled.
    void Init() {}
};

}  // namespace corvenly
