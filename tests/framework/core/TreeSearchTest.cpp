/*
 * Tells the scene searches apart by the order in which they visit objects. The tree holds two
 * equal parts, one three levels down the first branch and one two levels down the second, so the
 * part that a search returns shows its order. The fixture builds this tree before each test.
 */
#include "framework/core/SceneNodeHelper.h"
#include "framework/core/TransformExtensions.h"
#include "support/EngineTest.h"

namespace corvenly {
namespace {

using namespace TransformExtensions;

struct Marker : Component {};

class TreeSearchTest : public EngineTest {
protected:
    static GameObject& Part(GameObject& parent) {
        GameObject& part = parent.AddChild("part");
        part.SetTag("mark");
        part.Add<Marker>();
        return part;
    }

    // These initialisers run in the order of declaration, so the first branch is added before the
    // second. That makes deep the first match by depth and shallow the first by breadth.
    GameObject& root = GameObject::Create("root");
    GameObject& deep = Part(root.AddChild("first").AddChild("between"));
    GameObject& shallow = Part(root.AddChild("second"));
};

TEST_F(TreeSearchTest, EachSearchKeepsItsOrder) {
    EXPECT_EQ(FindChild_ByTag(root, "mark"), &shallow);
    EXPECT_EQ(FindChild_ByTag(deep, "mark"), &deep);
    EXPECT_EQ(SceneNodeHelper::FindTheChildNode(root, "part"), &deep);
    EXPECT_EQ(FindComponent_BFS<Marker>(root, "part"), shallow.Get<Marker>());
    EXPECT_EQ(FindComponent_DFS<Marker>(root, "part"), deep.Get<Marker>());

    // The new part is the last child of root and is still found before deep, so direct children
    // come first.
    GameObject& direct = Part(root);
    EXPECT_EQ(SceneNodeHelper::FindTheChildNode(root, "part"), &direct);
    EXPECT_EQ(SceneNodeHelper::FindTheChildNode(root, "absent"), nullptr);
    EXPECT_EQ(FindComponent<Marker>(root, "first"), nullptr);
    EXPECT_EQ(FindComponentsInChildren<Marker>(root, false, true).size(), 1u);
}

TEST_F(TreeSearchTest, InactiveBranchesCountOnlyWhenAskedFor) {
    root.At("first").SetActive(false);
    EXPECT_EQ(GetChildByName(root, "part", true, false), &shallow);
    EXPECT_EQ(GetChildByName(root, "part", true, true), &deep);
    EXPECT_EQ(FindComponentsInChildren<Marker>(root, true, false).size(), 1u);
}

}  // namespace
}  // namespace corvenly
