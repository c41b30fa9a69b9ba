#pragma once

#include "framework/core/NamedEnum.h"

namespace corvenly {

// clang-format off
/// The sounds. A clip is the resource "Audio/" followed by the name; the numbers count from 0.
NAMED_ENUM(AudioType,
    抽卡,  // card draw
    开箱,  // box opening
    星星出现,  // star appears
    球破,  // ball bursts
    玩具,  // toy
    汽水,  // soda
    稻草人,  // scarecrow
    南瓜炸弹,  // pumpkin bomb
    枪械升级,  // weapon upgrade
    水果破碎,  // fruit bursts
    盒子破碎,  // box breaks
    玻璃破碎,  // glass breaks
    击中铁质物体,  // hit on an iron object
    击中木制物体,  // hit on a wooden object
    石头,  // stone
    手枪开火,  // pistol shot
    击中木板,  // hit on a plank
    击中金属片,  // hit on sheet metal
    击中水泥,  // hit on concrete
    木头击中,  // wood hit
    子弹击中杆子,  // bullet hits a pole
    子弹击中铁板,  // bullet hits an iron plate
    主界面BGM,  // menu music
    打中动物,  // animal hit
    环境音,  // ambience
    蝙蝠,  // bat
    切换,  // switch
    FINISH,
    胜利1,  // victory, second version
    失败,  // failure
    奖杯获得,  // trophy won
    获得钱,  // money gained
    按钮点击,  // button click
    星星达成,  // star reached
    Ready,
    Go,
    GetBullet,
    BGM,
    爆炸,  // explosion
    炸到铁,  // blast on iron
    砖头破,  // brick breaks
    合并球,  // balls merge
    胜利,  // victory jingle
    石头破碎,  // stone breaks
    开炮,  // cannon shot
    合并炸弹,  // bombs merge
    球撞击,  // ball impact
    生成球,  // ball spawned
    金币不足,  // not enough coins
    打碎饼干,  // biscuit breaks
    获得球,  // ball gained
    准备,  // get ready
    星星,  // star
    点击升级,  // upgrade tapped
    摇奖,  // lottery spins
    固定,  // reel stops
    发奖品,  // prize paid
    啥都没中奖,  // no prize
    三选一界面弹出,  // pick-one-of-three offer opens
    炸到摇奖机  // blast reaches the lottery machine
);
// clang-format on

}  // namespace corvenly
