/*
 * Brings a level into play and gives tests the means to lay pieces on its field and to check its
 * lists. Play() starts a row, Decline() gets past the start offer, and PlayEmpty() uses both and
 * then clears the field. Put() registers pieces as the game's own code expects them. Live() and
 * ExpectListsSound() find pieces by way of their shadows and not through the lists, so the lists
 * can be checked against them.
 */
#include "ballmode/field/FieldTest.h"

#include "ballmode/pieces/Shadows.h"
#include "engine/ui/RectTransform.h"

namespace corvenly {

void FieldTest::Play(const BallLevelData& row) {
    // Starts the game just once, so a test can play several rows or start it with settings of its
    // own.
    if (!driver) Start(GameMode::ball);
    game().addShizixingPersentReal = 0;
    // The row has to be in place before the button is pressed, because the level is built from it.
    field().initBallLevelData = row;
    driver->Tap("btn_Play");
}

void FieldTest::Decline() {
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->CanTap("closeStartADPanelButton"); }, 15));
    driver->Wait(0.3f);
    driver->Tap("closeStartADPanelButton");
    driver->Wait(0.3f);
}

void FieldTest::PlayEmpty(BallLevelData row) {
    // These two overwrite whatever the caller's row says, so tests can rely on one stone and 30
    // shots.
    row.Stone1 = 1;
    row.Bulletnum = 30;
    Play(row);
    Decline();
    // Loops over a copy, because Remove() takes pieces out of the list itself.
    for (const Ref<GameObject>& piece : PieceList(field().allExitStoneDic)) {
        // The stone list also holds pieces that are not stones, such as the star balls.
        if (piece->tag() != arenatag::kStone) {
            field().Remove(*piece);
            continue;
        }
        // Without simulation the stone neither falls nor gets pushed, and stays where it is hung.
        piece->Need<Rigidbody2D>().simulated = false;
        piece->SetPosition({-4.4f, 9, 0});
    }
}

GameObject& FieldTest::Put(const Template& piece, Vec2 place) {
    // A shadow of the piece's own size.
    GameObject& sample = Instantiate(piece);
    const Vec2 size = RectOf(sample).size();
    sample.SetActive(false);
    Destroy(sample);
    const Template shadow(piece.name() + "TestShadow", [size](GameObject& root) {
        RectOf(root).SetSize(size);
        root.Add<FollowObj>();
    });

    GameObject& put = field().Place(piece, shadow, Vec3(place, 0));
    put.Need<Rigidbody2D>().gravityScale = 0;
    auto& hit = put.Need<ChecklittlebollHit>();
    // The fields below mark the piece as one that has already arrived. The order number rises with
    // each piece, so no two share one.
    hit.SetExitTIME();
    hit.isInitedBoll = true;
    hit.spwanOrder = ++field().SpwanOder;
    // The type picks the list: balls, then bombs, then NONE for stones, and what remains goes with
    // the slot machines.
    PieceList& list = IsBall(hit.myType)             ? field().allExitxiaoqiuDic
                      : IsBomb(hit.myType)           ? field().allExitZHAYAODic
                      : hit.myType == BollEnum::NONE ? field().allExitStoneDic
                                                     : field().allExitYAOJIANGJI;
    list.push_back(put);
    return put;
}

namespace {

std::vector<GameObject*> PiecesInPlay() {
    std::vector<GameObject*> pieces;
    // A piece counts as in play while it has a shadow, which leaves out those without one.
    for (auto* piece : FindComponents<FollowShadow>())
        if (piece->followShadow) pieces.push_back(&piece->object());
    return pieces;
}

}  // namespace

std::vector<GameObject*> FieldTest::Live(const Template& piece) {
    std::vector<GameObject*> live = PiecesInPlay();
    // Pieces carry their template's name with "(Clone)" added, and the whole name must match.
    std::erase_if(live, [&](const GameObject* object) { return object->name() != piece.name() + "(Clone)"; });
    return live;
}

void FieldTest::ExpectListsSound() {
    std::vector<GameObject*> listed;
    for (const PieceList& list : {field().allExitxiaoqiuDic, field().allExitZHAYAODic, field().allExitStoneDic,
                                  field().allExitYAOJIANGJI, field().allExploadStoneDic})
        for (const Ref<GameObject>& piece : list) listed.push_back(piece.get());
    // Compares regardless of order but with number, so a piece listed twice fails as much as a
    // missing one.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(PiecesInPlay()));
    EXPECT_EQ(FindComponents<FollowObj>().size(), listed.size()) << "one shadow each";
}

}  // namespace corvenly
