#pragma once
// The workshop's editor, on the object "Workshop" of the Workshop scene. The field is the
// level itself drawn with its templates' sprites; the palette, tools and panels are UI.
//
// - A palette item, pressed and dragged onto the field, places its piece where it is let go;
//   tapped, it arms the kind, and each tap on empty field then places one.
// - A press on a piece selects it and drags it; the selection's tools turn, resize and
//   delete it. A drag on empty field pans; the zoom buttons zoom (4 to 10 half-heights).
// - Snapping (on by default) puts positions on a quarter-unit grid and turns on 15 degrees,
//   and sets a piece let go near the ground on it. The thrower stands on the ground or on
//   one or two stone blocks. A change that would break a limit is
//   refused with a message, so the level always keeps to them.
// - Every change can be undone and redone. Test play saves the level as the draft and plays
//   it by the normal rules; the level's menu button comes back here, to the same level,
//   history, view and selection. The next run of the game starts from that saved draft.
// - Prove runs the checker in a child process (proof_run.hpp) with a progress bar; a level
//   that passes is saved under "My levels" with the thresholds the proof found, and can be
//   shared as a code. An imported code is proven the same way before it is listed.
#include <optional>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/loading_bar.hpp"
#include "engine/ui/text.hpp"
#include "game/localization/text_format.hpp"
#include "game/workshop/edit_history.hpp"
#include "game/workshop/proof_run.hpp"
#include "game/workshop/workshop_level.hpp"

namespace vh {

class WorkshopEditor : public Behaviour {
  public:
    Ref<Camera> cam;
    Ref<GameObject> pieces;   // where the field's pieces are shown
    Ref<GameObject> scenery;  // where the scenery and ground are shown
    Ref<GameObject> palette;  // its items are named "Kind_<id>"
    Ref<GameObject> selectionTools;
    Ref<Text> status;
    Ref<GameObject> snapOn;  // the snap button's "on" mark
    Ref<GameObject> proofPanel;
    Ref<LoadingBar> proofBar;
    Ref<Text> proofText;
    Ref<GameObject> proofClose;
    Ref<GameObject> sharePanel;
    Ref<Text> shareCode;
    Ref<GameObject> importPanel;
    Ref<InputField> importField;
    Ref<Text> importMessage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Button handlers (Workshop.* in the scene file).
    void Arm(const std::string& kind);
    void Undo();
    void Redo();
    void ToggleSnap();
    void ZoomIn();
    void ZoomOut();
    void ToggleScenery();
    void ToggleStand();
    void TurnLeft();
    void TurnRight();
    void Bigger();
    void Smaller();
    void Delete();
    void TestPlay();
    void Prove();
    void CloseProof();
    void Share();
    void CopyCode();
    void ShareCode();
    void Import();
    void PasteCode();
    void ImportCode();
    void ClosePanels();
    void Back();

    static void RegisterActions();
    void Reflect(Reflector& r) override;

    const WorkshopLevel& level() const;

  private:
    Co Ready();
    void FieldInput();
    Vec2 PointerWorld() const;
    std::optional<size_t> PieceAt(Vec2 at) const;
    // Applies a change through the history; refused (with the reason shown) when the
    // result breaks a limit.
    bool Change(const WorkshopLevel& changed);
    void Place(uint8_t kind, Vec2 at);
    WorkshopPiece Snapped(WorkshopPiece p) const;
    void ChangeSelected(int turnSteps, int sizeSteps);
    void Rebuild();
    void ShowScenery();
    void ShowArmed();
    void Say(const LocalizedString& text);
    void PollProof();
    void ProofDone(const ProofResult& result);
    void StartProof(bool importing);
    bool PanelOpen() const;

    ProofRun proof_;
    int dragKind_ = -1;
    bool moving_ = false, panning_ = false, placing_ = false, moved_ = false;
    Vec2 grab_, panFrom_;
    Vec3 camFrom_;
    WorkshopLevel beforeMove_;
    int shownScenery_ = 0;
};

}  // namespace vh
