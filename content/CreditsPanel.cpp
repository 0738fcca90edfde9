/*
 * Builds the scrolling credits list and the two buttons that lead into and out of it. One running
 * height, `y`, drives the layout: each heading or row is placed at `y` below the list's top, then
 * `y` grows by that piece's fixed height. The helpers `line` and `block` turn such a height into
 * an anchored rectangle. The list's own size is set last, from the final `y`, and the panel is
 * left inactive until it is opened.
 */
#include <string>

#include "content/Credits.h"
#include "content/MenuParts.h"
#include "game/flow/Credits.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollArea.h"

namespace bk {

namespace {

// Heights of the list's pieces, canvas units.
constexpr float kIntroHeight = 230, kSectionHeight = 120, kRowHeight = 224, kPad = 24;

/// A text at a height below its parent's top, across the part of its width from `from` to `to`.
Text& line(Scene& scene, const std::string& name, GameObject& parent, const std::string& s, int size, float top,
           float height, TextAlign align = TextAlign::Left, float from = 0, float to = 1) {
    GameObject& g = scene.createObject(name, &parent);
    auto& rt = g.addComponent<RectTransform>();
    // Both anchors lie on the parent's top edge, so `top` is a distance downwards and is negated
    // below.
    rt.anchorMin = {from, 1};
    rt.anchorMax = {to, 1};
    rt.pivot = {0.5f, 1};
    // The width is relative to the anchored span: 48 less, centred, leaves 24 free at each side.
    rt.sizeDelta = {-2 * kPad, height};
    rt.anchoredPosition = {0, -top};
    auto& t = g.addComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.align = align;
    return t;
}

/// A block of the list (its rows hang below it) at a height below the list's top.
GameObject& block(Scene& scene, const std::string& name, GameObject& list, float top, float height) {
    GameObject& g = scene.createObject(name, &list);
    auto& rt = g.addComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, height};
    rt.anchoredPosition = {0, -top};
    return g;
}

}  // namespace

GameObject& buildCreditsPanel(Scene& scene, GameObject& options) {
    // A sibling of the options panel, not its child, so hiding that one does not hide this one.
    GameObject& panel = scene.createObject("CreditsPanel", options.parent());
    panel.addComponent<RectTransform>().stretch(30);
    menu::backdrop(panel, menu::kPanel);
    auto& credits = panel.addComponent<Credits>();
    credits.optionsObj = &options;
    credits.creditsObj = &panel;

    Text& title = menu::text(scene, "Title", panel, "Credits", 96, {0.5f, 1}, {800, 130}, {0, -30}, FontFace::Title);
    title.color = menu::kGold;
    menu::button(scene, "BackButton", panel, "Back", {0.5f, 0}, {340, 140}, {0, 30},
                 menu::call(credits, &Credits::ExitCredits), 66);

    // The list fills the panel between the title (30 to 160 below its top) and the back button
    // (30 to 170 above its bottom).
    constexpr float kTop = 175, kBottom = 180;
    GameObject& area = scene.createObject("List", &panel);
    auto& areaRect = area.addComponent<RectTransform>().stretch();
    areaRect.sizeDelta = {-40, -(kTop + kBottom)};
    // Uneven margins shift the centre: (180 - 175) / 2 moves the area up 2.5, leaving 175 free
    // above and 180 below.
    areaRect.anchoredPosition = {0, (kBottom - kTop) / 2};
    menu::backdrop(area, {0, 0, 0, 0.25f}, 18);
    auto& scroll = area.addComponent<ScrollArea>();
    GameObject& list = scene.createObject("Content", &area);
    credits.list = &area;
    scroll.content = &list;

    float y = kPad;
    GameObject& intro = block(scene, "Intro", list, y, kIntroHeight);
    line(scene, "Code", intro, "Bowkeep: code by The Bowkeep developers, MIT licence.", 44, 0, 70);
    line(scene, "Assets", intro,
         "The sounds, fonts and icons below come from the people named, under their licences; the "
         "copyright file that comes with the game holds the licences' full texts.",
         36, 80, 140);
    y += kIntroHeight;
    std::string section;
    int n = 0;
    for (const AssetCredit& c : assetCredits()) {
        // Compares text, not pointers. A heading appears whenever the section changes, so rows of
        // one section must be consecutive or its heading repeats.
        if (c.section != section) {
            section = c.section;
            Text& t = line(scene, "Section " + section, list, section, 64, y, kSectionHeight, TextAlign::Center);
            t.font = FontFace::Title;
            t.color = menu::kGold;
            y += kSectionHeight;
        }
        // `n` runs on across sections, so each row's object name is unique.
        GameObject& row = block(scene, "Credit" + std::to_string(++n), list, y, kRowHeight);
        Text& name = line(scene, "Name", row, c.name, 44, 0, 64, TextAlign::Left, 0, 0.6f);
        name.color = menu::kGold;
        line(scene, "Licence", row, c.licence, 40, 0, 64, TextAlign::Right, 0.6f, 1);
        line(scene, "Author", row, std::string("by ") + c.author, 38, 64, 56);
        // The last line of the row ends at 120 + 94 = 214, inside the row height of 224; a taller
        // line needs a larger `kRowHeight`.
        line(scene, "Origin", row, c.origin, 34, 120, 94).color = {0.85f, 0.82f, 0.75f, 1};
        y += kRowHeight;
    }
    auto& rt = list.addComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    // The height is known only after the loop. One section with one row gives 24 + 230 + 120 + 224
    // + 24 = 622.
    rt.sizeDelta = {0, y + kPad};
    rt.anchoredPosition = {};

    panel.setActive(false);
    // The options panel's way in, beside its back button.
    menu::button(scene, "CreditsButton", options, "Credits", {1, 0}, {220, 120}, {-20, 50},
                 menu::call(credits, &Credits::EnterCredits), 52);
    return panel;
}

}  // namespace bk
