/*
 * Fills a screen template with a list built from plain row data. Each Show switches the header,
 * destroys the rows of the previous call and makes new ones from rowPrefab under list. Row presses
 * and the back button run the callbacks passed in, while the close button, wired once in Start,
 * destroys the screen's own object.
 */
#include "engine/services/profile_screen.hpp"

#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vh {
namespace {
// A template may leave out the child or its Text; the row then simply lacks that label.
void SetLabel(GameObject& row, const char* child, const std::string& text) {
    GameObject* o = row.Find(child);
    if (auto* label = o ? o->GetComponent<Text>() : nullptr) label->text = text;
}
}  // namespace

void ProfileScreen::Start() {
    if (closeButton) closeButton->AddListener([this] { world().Destroy(&gameObject()); });
}

void ProfileScreen::Show(ProfileView view, const std::string& subtitleText,
                         const std::vector<ProfileRow>& rows, std::function<void()> onBack) {
    if (leaderboardsHeader) leaderboardsHeader->SetActive(view == ProfileView::Leaderboards);
    if (achievementsHeader) achievementsHeader->SetActive(view == ProfileView::Achievements);
    if (subtitle) subtitle->text = subtitleText;
    for (Ref<GameObject>& old : rows_) world().Destroy(old.get());
    rows_.clear();
    for (size_t i = 0; i < rows.size(); ++i) AddRow(rows[i], i);
    if (backButton) {
        backButton->gameObject().SetActive(bool(onBack));
        // Show can run many times on the same button; without this, the back actions of earlier
        // calls would run too.
        backButton->RemoveAllListeners();
        if (onBack) backButton->AddListener(std::move(onBack));
    }
}

void ProfileScreen::AddRow(const ProfileRow& row, size_t index) {
    if (!list) return;
    GameObject* o = Instantiate(rowPrefab, list.get());
    if (!o) return;
    rows_.push_back(o);
    // Rows go down as y falls: with rowHeight 120, index 2 lands at -240. x stays as the template
    // has it.
    if (auto* rt = o->GetComponent<RectTransform>())
        rt->anchoredPosition = {rt->anchoredPosition.x, -rowHeight * float(index)};
    SetLabel(*o, "Title", row.title);
    SetLabel(*o, "Detail", row.detail);
    SetLabel(*o, "Value", row.value);
    SetLabel(*o, "Note", row.note);
    if (GameObject* arrow = o->Find("Arrow")) arrow->SetActive(bool(row.onClick));
    GameObject* icon = o->Find("Icon");
    if (auto* image = icon ? icon->GetComponent<Image>() : nullptr)
        image->sprite = IconSprite(row.icon);
    if (auto* button = o->GetComponent<Button>()) {
        button->interactable = bool(row.onClick);
        if (row.onClick) button->AddListener(row.onClick);
    }
}

const SpriteRef& ProfileScreen::IconSprite(ProfileIcon icon) const {
    switch (icon) {
        case ProfileIcon::Score:
            return scoreIcon;
        case ProfileIcon::Unlocked:
            return unlockedIcon;
        case ProfileIcon::Locked:
            return lockedIcon;
        // Board shares the return after the switch, which also gives a value outside the enum a
        // valid reference.
        case ProfileIcon::Board:
            break;
    }
    return boardIcon;
}

// rows_ is left out, because Show builds it at run time.
void ProfileScreen::Reflect(Reflector& r) {
    r.Field("leaderboardsHeader", leaderboardsHeader);
    r.Field("achievementsHeader", achievementsHeader);
    r.Field("subtitle", subtitle);
    r.Field("list", list);
    r.Field("rowPrefab", rowPrefab);
    r.Field("rowHeight", rowHeight);
    r.Field("boardIcon", boardIcon);
    r.Field("scoreIcon", scoreIcon);
    r.Field("unlockedIcon", unlockedIcon);
    r.Field("lockedIcon", lockedIcon);
    r.Field("closeButton", closeButton);
    r.Field("backButton", backButton);
}

}  // namespace vh
