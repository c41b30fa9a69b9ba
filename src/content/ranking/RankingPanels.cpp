/*
 * Builds the ranking panel and the profile panel and registers both as templates under their
 * paths. The builders create the widgets and store them in the fields of the panel component,
 * which works with them from then on. List rows and the player's own row get their contents from
 * one helper, so they line up. The flag names are kept in a fixed order that the saved country
 * refers to.
 */
#include "content/ranking/RankingPanels.h"

#include "content/theme/Frames.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "framework/save/SaveData.h"
#include "framework/ui/UIEventListener.h"
#include "menus/ranking/PlayerInfoPanel.h"
#include "menus/ranking/RankItem.h"
#include "menus/ranking/RankPanel.h"

namespace corvenly {
namespace {

constexpr TextId kYourName{"1550"};
constexpr TextId kYourFlag{"1551"};

/// Save files hold positions in this list. A new player flies the fair's own flag.
constexpr const char* kFlags[] = {"fair",     "argentina", "brazil",  "canada",  "china",          "egypt",
                                  "emirates", "france",    "germany", "india",   "indonesia",      "italy",
                                  "japan",    "korea",     "mexico",  "nigeria", "portugal",       "russia",
                                  "spain",    "sweden",    "turkey",  "ukraine", "united_kingdom", "united_states"};
// Catches a flag added or removed without the count in SaveData. It can't catch a changed order,
// which would give players with a saved position another flag.
static_assert(std::size(kFlags) == SaveData::kCountryCount);

constexpr int kNameLength = 16;
constexpr int kRowsInView = 9;
constexpr float kCardWidth = 1000;
// The pitch of 124 is the distance between the same points of two neighbouring rows. The board's
// height and the place of the player's row both depend on it.
constexpr float kRowWidth = 870, kRowHeight = 114, kRowGap = 10, kRowPitch = kRowHeight + kRowGap;

// Fills a row of either kind and returns its component with the text and image fields set. The
// labels start empty.
RankItem& AddRowParts(const kit::Node& row) {
    constexpr float kAboveLip = 7;
    auto& item = row.Add<RankItem>();
    item.text_Rank = row.Label("text_Rank", "", 38).Size(220, 60).At(-296, kAboveLip).Align(Anchor::kLeft);
    item.image_Country = row.Icon("image_Country", icon::kGlobe, 76).At(-136, kAboveLip);
    item.text_Name = row.Label("text_Name", "", 42).Size(330, 64).At(82, kAboveLip).Align(Anchor::kLeft);
    row.Icon("Star", icon::kStar, 62).At(288, kAboveLip + 2);
    item.text_Star = row.Label("text_Star", "", 42).Size(90, 64).At(368, kAboveLip);
    return item;
}

void BuildRow(GameObject& root) {
    const kit::Node row = kit::Node(root).Size(kRowWidth, kRowHeight).Skin(kit::TileArt(Hue::Cream));
    AddRowParts(row);
    // Only the list's rows get plain labels; the player's own row keeps the default style.
    for (const char* label : {"text_Rank", "text_Name", "text_Star"}) row[label].Plain();
}

/// Golden and a little larger than the invented player's row that it covers.
RankItem& AddOwnRow(const kit::Node& board) {
    const kit::Node row = board.Tile("MyRank", Hue::Yellow, kRowWidth, kRowHeight + 6).Scale(1.08f);
    // Counts up from the board's bottom edge to the centre of the row it has to cover: full
    // pitches for the rows below, then half a row. With four rows below that would be 4 * 124 + 57
    // = 553.
    row.At(Anchor::kBottom, 0, RankPanel::kRowsBelow * kRowPitch + kRowHeight / 2);
    return AddRowParts(row);
}

/// The climb's "+N" beside the player's name above the list, where it covers no row. The header row centres the name
/// alone while there is no climb to show.
void AddClimbBadge(const kit::Node& header, RankItem& own) {
    const kit::Node climb = header.Picture("image_Rank", art::kPill, 250, 62).Hidden();
    // The group holds the arrow's place, and the icon inside it does the bobbing.
    climb.Group("Arrow", 70, 70).At(Anchor::kLeft, 20, 4).Icon("Icon", icon::kUpgrade, 76).Bob(5);
    own.image_Rank = climb;
    own.text_Up = climb.Label("text_Up", "", 40).Stretch({62, 2, 18, 2}).Tint(palette::kGreen);
}

void BuildRankPanel(GameObject& root) {
    auto& panel = root.Add<RankPanel>();
    const kit::Dialog card(root, text::kRanking, Hue::Purple, kCardWidth);
    // The child is looked up only after the dialog has been built into the root.
    root.child(0).Add<CanvasGroup>();
    const kit::Node header = card.Row(84, 24);
    panel.palyerName = header.Amount("palyerName", icon::kCrown, "", 84).Size(kRowWidth - 310, 84);

    // Nine rows have eight gaps between them, so one gap is taken off: 9 * 124 - 10 = 1106.
    const Vec2 size(kRowWidth, kRowsInView * kRowPitch - kRowGap);
    const kit::Node board = card.Group("Board", size.x, size.y);
    // The list fills the whole board and runs from the bottom up, which is why the player's row is
    // also placed from the bottom.
    panel.rankListView = board.List("rankListView", size, Template("item_Rank", BuildRow), Flow::BottomToTop, kRowGap);
    panel.rankListView->snap = true;
    panel.rankListView->snapPoint = 0;
    // Gathers speed so that the roll ends with the count.
    panel.curve = [](float seconds) { return std::min(0.6f + 4 * seconds, 2.4f); };
    // Added after the list because it has to lie over it. The badge on the next line needs this
    // row, as it fills two more of its fields.
    panel.MyRank = AddOwnRow(board);
    AddClimbBadge(header, *panel.MyRank);
    UIEventListener::GET(card.CloseButton().At(Anchor::kTopRight, -44, -30).object())
        .OnClick.Add(&panel, &UIBase::PopSelf);
}

void BuildPlayerInfoPanel(GameObject& root) {
    constexpr float kCell = 128, kFlagSize = 112;
    auto& panel = root.Add<PlayerInfoPanel>();
    const kit::Dialog card(root, text::kProfile, Hue::Blue, kCardWidth);
    root.child(0).Add<CanvasGroup>();

    card.Paragraph("NameTitle", kYourName, 1);
    panel.nameInputField = card.Input("nameInputField", kYourName, 860);
    panel.nameInputField->characterLimit = kNameLength;

    card.Paragraph("FlagTitle", kYourFlag, 1);
    const kit::Node well = card.Well("Flags", 870, 600);
    // Six cells of 128 with gaps of 10 take 818 of the well's 870. The 24 flags make four rows,
    // 542 high in a well of 600. A fifth row would need 680.
    panel.countryContent = well.Grid(6, Vec2(kCell), 10).Named("countryContent");
    panel.btn_item_Country = Template("btn_item_Country", [](GameObject& button) {
        kit::Node(button).Size(kCell).Tappable().Icon("Flag", icon::kGlobe, kFlagSize);
    });
    // The marker is a child of the well and not of the grid, so it takes up no cell. It is 18
    // larger than a cell and so sticks out 9 on each side.
    const kit::Node marker = well.Picture("tr_Selected", art::kSelection, kCell + 18, kCell + 18);
    marker.Icon("Check", icon::kCheck, 60).At(Anchor::kBottomRight, -20, 22);
    panel.tr_Selected = marker;
    panel.btn_OK = card.Button("btn_OK", text::kOk);
}

}  // namespace

// Keeps the order of kFlags, so a saved position can index the result directly. The first sprite
// is "flags/fair".
std::vector<Sprite> Flags() {
    std::vector<Sprite> flags;
    for (const char* name : kFlags) flags.emplace_back(std::string("flags/") + name);
    return flags;
}

void RegisterRankingPanels() {
    RegisterTemplate("Prefabs/UI/RankPanel", BuildRankPanel);
    RegisterTemplate("Prefabs/UI/PlayerInfoPanel", BuildPlayerInfoPanel);
}

}  // namespace corvenly
