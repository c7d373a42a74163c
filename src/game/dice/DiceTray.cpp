/*
 * Builds the tray, the thrown dice, the kept row and the roll button from a layout given in
 * reference pixels. Build creates the three groups first and then links their controllers, since
 * the links need all of them to exist. World objects go through ToWorld or ReferenceToWorld, while
 * the button stays in interface pixels. BuildMatch adds a driver and its dice mode on top of a
 * finished tray.
 */
#include "game/dice/DiceTray.h"

#include "apphelpers/Palette.h"
#include "game/GameMasterController.h"
#include "game/dice/Dice.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDice.h"
#include "game/dice/RollDiceController.h"
#include "game/SpriteAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <string>

namespace brindo {
namespace {

constexpr int DICE_COUNT = 5;
constexpr float DIE_PIXELS = 160;

// The reference layout, in pixels from the top-left of the 1080 × 1920 screen.
constexpr Vector2 TRAY_CENTER{540, 1180};
// The rim is uneven: with FELT_SIZE centred FELT_RAISE above the middle, it is 29 px at the top
// (310 - 281), 44 px at the bottom (310 - 266) and 36 px at each side.
constexpr Vector2 TRAY_SIZE{1040, 620};
// The felt inside the rim, as the tray picture is drawn at TRAY_SIZE.
constexpr Vector2 FELT_SIZE{968, 547};
// Applied to both the walls and the parent of the thrown dice, which must share one centre or
// throws would start off the middle of the felt.
constexpr float FELT_RAISE = 7.5f;
// The walls grow outward from the felt's edge, so changing this does not narrow the play area.
constexpr float WALL_THICKNESS = 200;
constexpr Vector2 KEPT_ROW_CENTER{540, 1590};
// Leaves 50 px between dice of 160 px. The outer dice are centred at x = 120 and 960, which leaves
// 40 px to either screen edge.
constexpr float KEPT_SLOT_SPACING = 210;
// Up and to the right of the die's centre. The badge ends 76 + 36 = 112 px out, just short of the
// neighbour's hold frame, which begins at 210 - 96 = 114 px.
constexpr Vector2 HOLD_BADGE_OFFSET{76, 62};
constexpr float HOLD_BADGE_PIXELS = 72;
constexpr float HOLD_FRAME_PIXELS = 192;

// Throws place a die up to 2 × 1.5 tray units from the centre; a tray unit
// of 0.6 m keeps every start inside the felt.
constexpr float TRAY_UNIT = 0.6f;
// In metres, because BuildThrownDie cancels the tray unit's scale on the die that carries the
// collider.
constexpr float DIE_RADIUS = 0.36f;
constexpr float DIE_MASS = 3;
constexpr float DIE_DRAG = 2;
constexpr float DIE_ANGULAR_DRAG = 1;
constexpr float DIE_BOUNCINESS = 0.45f;
constexpr float WALL_BOUNCINESS = 0.55f;
// The four tumble frames take about 0.29 s a round, and the two frames of a landing state about
// 0.14 s.
constexpr float TUMBLE_FRAMES_PER_SECOND = 14;

// Drawing order of the world pictures.
constexpr int TRAY_ORDER = 0;
// A higher order is drawn on top: the frame lies over the kept die, the badge over the frame, and
// a thrown die over the whole kept row.
constexpr int KEPT_DIE_ORDER = 5;
constexpr int HOLD_FRAME_ORDER = 6;
constexpr int HOLD_BADGE_ORDER = 7;
constexpr int THROWN_DIE_ORDER = 20;

// The roll button at the bottom of the screen, in reference pixels.
constexpr Vector2 ROLL_BUTTON_SIZE{560, 220};
constexpr float ROLL_BUTTON_BOTTOM = 12;
// The button's face is 10 px above the middle of its picture (the rim is below).
constexpr float ROLL_FACE_RAISE = 10;
// The icon covers x from -226 to -114 and the lamps from 38 to 242, so both stay within the
// button's half width of 280.
constexpr Vector2 ROLL_ICON_POSITION{-170, ROLL_FACE_RAISE};
constexpr float ROLL_ICON_PIXELS = 112;
constexpr float LAMP_PIXELS = 64;
constexpr float FIRST_LAMP_X = 70;
constexpr float LAMP_SPACING = 70;

float ToWorld(float pixels) { return pixels / DiceTray::PIXELS_PER_UNIT; }
Vector2 ToWorld(Vector2 pixels) { return pixels / DiceTray::PIXELS_PER_UNIT; }

std::shared_ptr<Sprite> DiceSprite(const std::string& name) { return Sprites::Load("Dice/" + name); }

// Takes its size in reference pixels and converts it here, so callers must not pass world units.
SpriteRenderer& AddPicture(GameObject& object, const std::string& spritePath, Vector2 pixels, int sortingOrder)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprites::Load(spritePath);
    renderer.size = ToWorld(pixels);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

GameObject& CreatePicture(const std::string& name, Transform& parent, const std::string& spritePath, Vector2 pixels,
                          int sortingOrder)
{
    GameObject& object = GameObject::Create(name, &parent);
    AddPicture(object, spritePath, pixels, sortingOrder);
    return object;
}

// Builds four boxes around the felt whose inner faces lie on its edge. In pixels, the top wall's
// centre is at 273.5 + 100 = 373.5, so its lower face is at 273.5, half the felt's height.
GameObject& BuildWalls(Transform& tray)
{
    GameObject& walls = GameObject::Create("TrayWalls", &tray);
    walls.transform().SetLocalPosition({0, ToWorld(FELT_RAISE), 0});
    const Vector2 half = ToWorld(FELT_SIZE) * 0.5f;
    const float thickness = ToWorld(WALL_THICKNESS);
    // Each wall is longer than its side of the felt by two thicknesses (968 + 400 = 1368 px
    // across), so the walls overlap at the corners and leave no gap for a die.
    const float across = ToWorld(FELT_SIZE.x) + 2 * thickness;
    const float along = ToWorld(FELT_SIZE.y) + 2 * thickness;
    const struct {
        const char* name;
        Vector2 center;
        Vector2 size;
    } sides[] = {
        {"Top", {0, half.y + thickness / 2}, {across, thickness}},
        {"Bottom", {0, -half.y - thickness / 2}, {across, thickness}},
        {"Left", {-half.x - thickness / 2, 0}, {thickness, along}},
        {"Right", {half.x + thickness / 2, 0}, {thickness, along}},
    };
    for (const auto& side : sides) {
        GameObject& wall = GameObject::Create(side.name, &walls.transform());
        wall.transform().SetLocalPosition(side.center);
        auto& box = wall.AddComponent<BoxCollider2D>();
        box.SetSize(side.size);
        box.SetBounciness(WALL_BOUNCINESS);
    }
    // The walls start inactive; BuildTray hands them to the roller as colliderObj.
    walls.SetActive(false);
    return walls;
}

// Adds one looping tumble and six landing states, "to1" to "to6". A landing begins with the last
// tumble frame and ends on its face: "to4" shows dice_roll_3, then dice_4.
void AddDiceStates(SpriteAnimator& animator)
{
    std::vector<std::shared_ptr<Sprite>> tumble;
    for (int frame = 0; frame < 4; ++frame) tumble.push_back(DiceSprite("dice_roll_" + std::to_string(frame)));
    animator.AddState({.name = "roll", .frames = tumble, .framesPerSecond = TUMBLE_FRAMES_PER_SECOND,
                       .loop = AnimatorLoop::Loop});
    for (int face = 1; face <= 6; ++face) {
        animator.AddState({.name = "to" + std::to_string(face),
                           .frames = {tumble.back(), DiceSprite("dice_" + std::to_string(face))},
                           .framesPerSecond = TUMBLE_FRAMES_PER_SECOND,
                           .loop = AnimatorLoop::Once});
    }
}

// Splits a die in two: the holder carries RollDice, and its child carries the picture, the body,
// the collider and Dice. The child's scale of 1 / 0.6 cancels the parent's 0.6, while the holder's
// position is still measured in tray units.
RollDice& BuildThrownDie(Transform& parent, int index)
{
    GameObject& holder = GameObject::Create("RollDice" + std::to_string(index), &parent);
    GameObject& die = GameObject::Create("Dice", &holder.transform());
    // Undo the tray unit, so that the die keeps its size in metres.
    die.transform().SetLocalScale(Vector3::One() / TRAY_UNIT);
    AddPicture(die, "Dice/dice_roll_0", {DIE_PIXELS, DIE_PIXELS}, THROWN_DIE_ORDER);
    AddDiceStates(die.AddComponent<SpriteAnimator>());
    auto& body = die.AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by forces or collisions, so the die stays put until its body
    // type is changed.
    body.SetBodyType(RigidbodyType2D::Kinematic);
    // The tray is seen from above, so gravity would drag the dice towards the bottom of the
    // screen. Drag is what slows them instead.
    body.SetGravityScale(0);
    body.SetMass(DIE_MASS);
    body.SetDrag(DIE_DRAG);
    body.SetAngularDrag(DIE_ANGULAR_DRAG);
    auto& collider = die.AddComponent<CircleCollider2D>();
    collider.SetRadius(DIE_RADIUS);
    collider.SetBounciness(DIE_BOUNCINESS);
    auto& roll = holder.AddComponent<RollDice>();
    roll.dice = &die.AddComponent<Dice>();
    return roll;
}

RollDiceController& BuildTray(Transform& worldParent)
{
    GameObject& tray = GameObject::Create("DiceTray", &worldParent);
    tray.transform().SetLocalPosition(DiceTray::ReferenceToWorld(TRAY_CENTER));
    CreatePicture("Tray", tray.transform(), "Dice/tray", TRAY_SIZE, TRAY_ORDER);
    auto& controller = tray.AddComponent<RollDiceController>();
    controller.colliderObj = &BuildWalls(tray.transform());
    GameObject& thrown = GameObject::Create("ThrownDice", &tray.transform());
    thrown.transform().SetLocalPosition({0, ToWorld(FELT_RAISE), 0});
    // Scales the positions of the holders below it: 2 tray units become 1.2 m.
    thrown.transform().SetLocalScale(Vector3::One() * TRAY_UNIT);
    for (int i = 0; i < DICE_COUNT; ++i) controller.rollDiceList.push_back(&BuildThrownDie(thrown.transform(), i));
    return controller;
}

// Prepares the bounce a kept die makes when a face arrives.
TweenAnimation& AddLandingPunch(GameObject& object)
{
    auto& punch = object.AddComponent<TweenAnimation>();
    punch.animationType = TweenAnimationType::PunchScale;
    punch.endValueV3 = {0.18f, 0.18f, 0};
    punch.duration = 0.25f;
    punch.vibrato = 6;
    punch.elasticity = 0.6f;
    // The tween waits for FinalDice::SetDice to restart it, and it must outlive its first run
    // because the same one is restarted for later faces.
    punch.autoPlay = false;
    punch.autoKill = false;
    return punch;
}

// Groups frame and badge under one object, so that FinalDice shows or hides both with a single
// SetActive. As a child of the die, the marker also follows its movement and its punch.
GameObject& BuildHoldMarker(Transform& die)
{
    GameObject& hold = GameObject::Create("Hold", &die);
    CreatePicture("HoldFrame", hold.transform(), "Dice/hold_frame", {HOLD_FRAME_PIXELS, HOLD_FRAME_PIXELS},
                  HOLD_FRAME_ORDER);
    GameObject& badge = CreatePicture("HoldBadge", hold.transform(), "Dice/hold",
                                      {HOLD_BADGE_PIXELS, HOLD_BADGE_PIXELS}, HOLD_BADGE_ORDER);
    badge.transform().SetLocalPosition(ToWorld(HOLD_BADGE_OFFSET));
    hold.SetActive(false);
    return hold;
}

FinalDice& BuildKeptDie(Transform& slot)
{
    GameObject& object = GameObject::Create("FinalDice", &slot);
    auto& dice = object.AddComponent<FinalDice>();
    // Entry 0 is the empty slot and the others are stored by face value, as SetDice expects.
    // Starting with entry 0 active matches the die's initial face of 0.
    for (int face = 0; face <= 6; ++face) {
        const std::string picture = face == 0 ? "Dice/slot" : "Dice/dice_" + std::to_string(face);
        GameObject& faceObject = CreatePicture("Face" + std::to_string(face), object.transform(), picture,
                                               {DIE_PIXELS, DIE_PIXELS}, KEPT_DIE_ORDER);
        faceObject.SetActive(face == 0);
        dice.diceObjs[static_cast<std::size_t>(face)] = &faceObject;
    }
    dice.holdObj = &BuildHoldMarker(object.transform());
    dice.setDiceAni = &AddLandingPunch(object);
    dice.tapCollider = &object.AddComponent<BoxCollider2D>();
    // The tap area covers the die's 160 px square, so a tap in the gap between two dice reaches
    // neither.
    dice.tapCollider->SetSize(ToWorld(Vector2{DIE_PIXELS, DIE_PIXELS}));
    return dice;
}

FinalDiceController& BuildKeptRow(Transform& worldParent)
{
    GameObject& row = GameObject::Create("KeptRow", &worldParent);
    row.transform().SetLocalPosition(DiceTray::ReferenceToWorld(KEPT_ROW_CENTER));
    auto& controller = row.AddComponent<FinalDiceController>();
    std::vector<FinalDice*> dice;
    for (int i = 0; i < DICE_COUNT; ++i) {
        // The die is a child of its slot, so FinalDiceController::Reset can bring it home by
        // zeroing its local position.
        GameObject& slot = GameObject::Create("Slot" + std::to_string(i), &row.transform());
        // Centres the row on the middle die: i - 2 gives offsets of -420, -210, 0, 210 and 420 px.
        slot.transform().SetLocalPosition({ToWorld(KEPT_SLOT_SPACING * static_cast<float>(i - DICE_COUNT / 2)), 0, 0});
        controller.finalDicePosTransform.push_back(&slot.transform());
        dice.push_back(&BuildKeptDie(slot.transform()));
    }
    controller.SetFinalDiceList(std::move(dice));
    return controller;
}

Image& CreateFixedImage(const std::string& name, Transform& parent, const std::string& spritePath, Vector2 size,
                        Vector2 position, Color color = Color::White())
{
    Image& image = UIFactory::CreateImage(name, parent, Sprites::Load(spritePath), color);
    image.rectTransform().Place({0.5f, 0.5f}, size, position);
    // The icon and the lamps lie over the button's face, and as raycast targets they would catch
    // presses meant for it.
    image.raycastTarget = false;
    return image;
}

// Builds the button as a root with the controller, a face that takes the clicks, and a blind above
// it.
RollButtonController& BuildRollButton(RectTransform& uiParent)
{
    RectTransform& root = UIFactory::CreateRect("RollButton", uiParent);
    root.Place({0.5f, 0}, ROLL_BUTTON_SIZE, {0, ROLL_BUTTON_BOTTOM});
    auto& group = root.gameObject().AddComponent<CanvasGroup>();
    auto& controller = root.gameObject().AddComponent<RollButtonController>();
    controller.canvasGroup = &group;

    Image& face = UIFactory::CreateImage("BtnRoll", root, Sprites::Load("UI/btn_roll"));
    face.rectTransform().Stretch();
    controller.btnRoll = &face.gameObject().AddComponent<Button>();
    // Captures the controller by reference; it sits on the root object, above the button in the
    // hierarchy.
    controller.btnRoll->onClick.AddListener([&controller] { controller.OnClock_Roll(); });
    CreateFixedImage("Icon", face.transform(), "UI/icon_dice", {ROLL_ICON_PIXELS, ROLL_ICON_PIXELS},
                     ROLL_ICON_POSITION, Palette::INK);
    // The lamps start lit, at x = 70, 140 and 210, which leaves 6 px between them.
    for (int i = 0; i < 3; ++i) {
        const Vector2 position{FIRST_LAMP_X + LAMP_SPACING * static_cast<float>(i), ROLL_FACE_RAISE};
        controller.imageRollCountBg.push_back(&CreateFixedImage("Lamp" + std::to_string(i), face.transform(),
                                                                "UI/lamp_on", {LAMP_PIXELS, LAMP_PIXELS}, position));
    }
    // Entry 0 is the lit picture and entry 1 the dark one; the order matters to whoever indexes
    // the list.
    controller.spriteRollCountBg = {Sprites::Load("UI/lamp_on"), Sprites::Load("UI/lamp_off")};

    // Created after the face, so as the later sibling it is drawn over the face with its icon and
    // lamps.
    Image& blind = UIFactory::CreateImage("Blind", root, Sprites::Load("UI/btn_roll_blind"));
    blind.rectTransform().Stretch();
    controller.blindObj = &blind.gameObject();
    blind.gameObject().SetActive(false);
    return controller;
}

} // namespace

// Moves the origin to the screen's centre (540, 960) and flips y, which runs down in the reference
// and up in the world. The tray's centre (540, 1180) becomes x = 0 and y = -220 / PIXELS_PER_UNIT.
Vector3 DiceTray::ReferenceToWorld(Vector2 referencePixels)
{
    return {(referencePixels.x - 540) / PIXELS_PER_UNIT, (960 - referencePixels.y) / PIXELS_PER_UNIT, 0};
}

// The result holds references to components owned by their game objects, so it is valid only while
// those objects exist.
DiceTray DiceTray::Build(Transform& worldParent, RectTransform& uiParent)
{
    DiceTray tray{BuildTray(worldParent), BuildKeptRow(worldParent), BuildRollButton(uiParent)};
    tray.rollDiceController.finalDiceController = &tray.finalDiceController;
    tray.rollDiceController.rollButtonController = &tray.rollButtonController;
    tray.finalDiceController.rollButtonController = &tray.rollButtonController;
    return tray;
}

DiceTray::Match DiceTray::BuildMatch(Transform& parent) const
{
    GameObject& object = GameObject::Create("GameMaster", &parent);
    auto& driver = object.AddComponent<GameMasterController>();
    // The page pointer of the dice mode stays null here. Until a page stores itself there, the
    // mode finds no score sheet, and NewGame would run without one.
    auto& dice = object.AddComponent<DiceMatchController>();
    dice.finalDiceController = &finalDiceController;
    dice.rollDiceController = &rollDiceController;
    driver.gameMode = &dice;
    return {driver, dice};
}

} // namespace brindo
