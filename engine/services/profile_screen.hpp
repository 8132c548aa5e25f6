#pragma once
// The local profile's own screen (the "ProfileOverlay" template): a header for
// leaderboards or achievements, a subtitle, a list of rows and a close button; a back
// button when there is a list to go back to. Rows are copies of a row template with an
// "Icon" image, "Title", "Detail", "Value" and "Note" labels and an "Arrow" shown on rows
// that open something, laid out top-down.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Button;
class GameObject;
class Text;

enum class ProfileView { Leaderboards, Achievements };
enum class ProfileIcon { Board, Score, Unlocked, Locked };

struct ProfileRow {
    std::string title, detail, value, note;
    ProfileIcon icon = ProfileIcon::Board;
    std::function<void()> onClick;  // none: the row is not pressable
};

class ProfileScreen : public Behaviour {
  public:
    Ref<GameObject> leaderboardsHeader;
    Ref<GameObject> achievementsHeader;
    Ref<Text> subtitle;
    Ref<GameObject> list;
    PrefabRef rowPrefab;
    float rowHeight = 120;  // canvas units from one row's top to the next
    SpriteRef boardIcon, scoreIcon, unlockedIcon, lockedIcon;
    Ref<Button> closeButton;
    Ref<Button> backButton;

    // Replaces what the screen shows; onBack none hides the back button.
    void Show(ProfileView view, const std::string& subtitleText,
              const std::vector<ProfileRow>& rows, std::function<void()> onBack = {});
    size_t RowCount() const { return rows_.size(); }
    GameObject* Row(size_t i) const { return rows_[i].get(); }

    void Start() override;
    void Reflect(Reflector& r) override;

  private:
    void AddRow(const ProfileRow& row, size_t index);
    const SpriteRef& IconSprite(ProfileIcon icon) const;
    std::vector<Ref<GameObject>> rows_;
};

}  // namespace vh
