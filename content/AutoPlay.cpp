// The bot of --autoplay, wired to what a player sees: the bow, the end-of-round screen and its
// buttons, the special-arrow buttons, the tower and the walls.
#include "content/CastleScene.h"
#include "game/rounds/AutoPlayer.h"
#include "platform/engine/Engine.h"

namespace bk {

void buildAutoPlayer(Engine& engine, CastleRefs& refs) {
    GameObject& g = engine.scene().createObject("AutoPlayer");
    auto& bot = g.addComponent<AutoPlayer>();
    bot.feed = engine.inputFeed();
    bot.mainCam = refs.mainCamera;
    bot.endOfRound = refs.endOfRound;
    if (refs.endOfRound) {
        // The tower and the walls when they need it, then the bow, the walls' level, special arrows.
        for (const char* name : {"RepairTowerButton", "RepairWallsButton", "FireRateButton", "StrengthButton",
                                 "UpgradeWallButton", "FireArrowPurchase", "OilArrowPurchase"})
            bot.purchases.push_back(refs.endOfRound->find(name));
        bot.nextRound = refs.endOfRound->find("NextRound");
    }
    bot.menuButtons = refs.menuButtons;
    bot.fireArrowButton = refs.fireArrowButton;
    bot.oilArrowButton = refs.oilArrowButton;
    bot.tower = refs.tower;
    for (auto& w : refs.walls) bot.walls.push_back(w);
}

}  // namespace bk
