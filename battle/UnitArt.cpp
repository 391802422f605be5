/*
 * Builds the battle's figures in code: meshes from simple solids, animation clips, the animator's
 * states, sounds and the prefab that joins them. A unit's index, taken modulo six, picks its type,
 * and with it the outfit, the weapon and the key for the shooting times. The clips address child
 * objects by the names "Figure" and "vfx", so Template has to create them under exactly these
 * names. The side isn't part of the template; PaintSide colours the band on a finished actor.
 */
#include "battle/UnitArt.h"

#include <array>
#include <string>

#include "battle/UnitController.h"
#include "battle/UnitDeadStateMachine.h"
#include "battle/UnitShootStateMachine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "town/scene/MeshAssembler.h"
#include "town/scene/Palette.h"

namespace battle {
namespace {

using engine::Color;
using engine::Vector3;
using vorlApp::town::art::MeshAssembler;
using vorlApp::town::art::Rgb;
using vorlApp::town::art::Sides;
namespace palette = vorlApp::town::art::palette;

// The order is shared with the outfits and with the weapon cases, so a type has to be moved in all
// three places at once. The names are also the keys of the shooting times.
constexpr std::array<const char*, 6> BATTLE_TYPES = {"trooper", "engineer", "support", "assault", "recon", "specops"};

// Colours that Figure builds into the mesh itself, unlike the side's colour, which sits on the
// band's material.
struct Outfit {
    Color jacket;
    Color trousers;
    Color weapon;
};

// NPCs share one dark outfit whatever their index; their weapon still follows it.
Outfit OutfitOf(int index, UnitTemplateType kind)
{
    if (kind == UnitTemplateType::NPC)
        return {Rgb(48, 48, 54), Rgb(36, 36, 40), Rgb(30, 30, 30)};
    static const std::array<Outfit, 6> outfits = {{
        {Rgb(104, 124, 74), Rgb(86, 98, 64), Rgb(50, 44, 40)},
        {Rgb(196, 150, 60), Rgb(96, 84, 60), Rgb(120, 120, 128)},
        {Rgb(96, 110, 86), Rgb(70, 80, 62), Rgb(40, 40, 44)},
        {Rgb(120, 100, 80), Rgb(80, 70, 60), Rgb(56, 50, 46)},
        {Rgb(90, 120, 100), Rgb(70, 90, 76), Rgb(64, 58, 50)},
        {Rgb(44, 46, 52), Rgb(34, 36, 40), Rgb(24, 24, 28)},
    }};
    // Indices past the last type wrap around: 7 gives the second outfit, the engineer's.
    return outfits[static_cast<std::size_t>(index) % outfits.size()];
}

// The weapon, held in front of the chest along +z (the figure faces +z).
void AddWeapon(MeshAssembler& mesh, int index, Color color)
{
    // The cases follow BATTLE_TYPES: 4 is recon's long rifle, and the default serves 5, specops.
    switch (index % 6) {
    case 0: // rifle
        mesh.Block({0.02f, 0.17f, 0.02f}, {0.04f, 0.19f, 0.16f}, color, Sides::All);
        break;
    case 1: // heavy gun on the hip
        mesh.Block({0.03f, 0.13f, 0.0f}, {0.07f, 0.17f, 0.15f}, color, Sides::All);
        // A pack on the back: its front face at z = -0.04 meets the back of the torso built in
        // Figure.
        mesh.Block({-0.05f, 0.14f, -0.07f}, {0.05f, 0.24f, -0.04f}, palette::WOOD_DARK, Sides::All);
        break;
    case 2: // machine gun with a drum
        mesh.Block({0.02f, 0.16f, 0.0f}, {0.05f, 0.19f, 0.18f}, color, Sides::All);
        mesh.Cylinder({0.035f, 0.12f, 0.06f}, 0.025f, 0.04f, 6, color);
        break;
    case 3: // short shotgun
        mesh.Block({0.02f, 0.16f, 0.02f}, {0.05f, 0.19f, 0.12f}, color, Sides::All);
        break;
    case 4: // long rifle
        mesh.Block({0.02f, 0.18f, 0.0f}, {0.035f, 0.195f, 0.22f}, color, Sides::All);
        mesh.Block({0.02f, 0.195f, 0.05f}, {0.035f, 0.21f, 0.09f}, palette::TYRE, Sides::All);
        break;
    default: // compact gun
        mesh.Block({0.02f, 0.17f, 0.03f}, {0.045f, 0.195f, 0.11f}, color, Sides::All);
        break;
    }
}

// Built on the first call and shared by all actors, so it carries no side; each actor brings its
// own material for it.
std::shared_ptr<const engine::Mesh> Band()
{
    static const std::shared_ptr<const engine::Mesh> band = [] {
        MeshAssembler mesh;
        // Helmet or cap, and a band on the left arm: the side's colour.
        mesh.Block({-0.045f, 0.3f, -0.045f}, {0.045f, 0.33f, 0.045f}, palette::WHITE, Sides::All);
        // The torso's side lies at x = -0.06, so the band reaches 0.005 into it and stands out by
        // 0.015.
        mesh.Block({-0.075f, 0.2f, -0.03f}, {-0.055f, 0.23f, 0.03f}, palette::WHITE, Sides::All);
        return mesh.Build("unitBand");
    }();
    return band;
}

std::shared_ptr<const engine::Mesh> Shadow()
{
    static const std::shared_ptr<const engine::Mesh> shadow = [] {
        MeshAssembler mesh;
        // A nearly flat disc at the feet. The mesh is opaque dark; the see-through look comes from
        // the 0.35 alpha of the material in Template.
        mesh.Cylinder({0, 0, 0}, 0.08f, 0.001f, 10, Rgb(20, 20, 20));
        return mesh.Build("unitShadow");
    }();
    return shadow;
}

std::shared_ptr<const engine::Mesh> Flash()
{
    static const std::shared_ptr<const engine::Mesh> flash = [] {
        MeshAssembler mesh;
        mesh.Sphere({0, 0, 0}, 0.025f, 5, 3, Rgb(255, 210, 80));
        return mesh.Build("unitFlash");
    }();
    return flash;
}

// The mesh may be shared between objects, while the callers here make a new material for each one.
engine::GameObject& MeshObject(const std::string& name, engine::GameObject& parent, std::shared_ptr<const engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material)
{
    auto& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(std::move(material));
    return object;
}

using engine::AnimationClip;

std::shared_ptr<const AnimationClip> IdleClip()
{
    static const auto clip = [] {
        auto c = std::make_shared<AnimationClip>("Idle", true);
        // The first and last keys are equal, so the loop closes without a jump; the rise between
        // them is a slow breath of 0.004.
        c->AddPosition("Figure", {{0, {0, 0, 0}}, {0.8f, {0, 0.004f, 0}}, {1.6f, {0, 0, 0}}});
        // Each clip sets the flash itself. Otherwise leaving Shoot in the middle of a flash could
        // leave it lit.
        c->AddActive("vfx", engine::AnimationCurve<bool>::Constant({{0, false}}));
        return std::shared_ptr<const AnimationClip>(c);
    }();
    return clip;
}

std::shared_ptr<const AnimationClip> RunClip()
{
    static const auto clip = [] {
        auto c = std::make_shared<AnimationClip>("Run", true);
        // Two steps per loop of 0.4 seconds: the body is highest at 0.1 and 0.3, while the tilt
        // about z below swings from -4 to 4 degrees and back. The lean of 8 degrees stays
        // constant.
        c->AddPosition("Figure", {{0, {0, 0, 0}}, {0.1f, {0, 0.02f, 0}}, {0.2f, {0, 0, 0}}, {0.3f, {0, 0.02f, 0}}, {0.4f, {0, 0, 0}}});
        c->AddRotation("Figure", {{0, engine::Quaternion::Euler(8, 0, -4)}, {0.2f, engine::Quaternion::Euler(8, 0, 4)},
                                  {0.4f, engine::Quaternion::Euler(8, 0, -4)}});
        c->AddActive("vfx", engine::AnimationCurve<bool>::Constant({{0, false}}));
        return std::shared_ptr<const AnimationClip>(c);
    }();
    return clip;
}

// One loop of shooting as long as the type's loop; the flash and the recoil at its shot moment.
std::shared_ptr<const AnimationClip> ShootClip(const std::string& timingType)
{
    // Both tables are read with at, so timingType must be a key in each. The clip depends on it
    // and is therefore built per call, not kept in a static like the others.
    const float loop = UnitController::shootLoopTime().at(timingType);
    const float shot = UnitController::lastShootTime().at(timingType);
    auto c = std::make_shared<AnimationClip>("Shoot", true);
    c->SetLength(loop);
    // The min calls keep late shots inside the loop. With a loop of 1.0 and a shot at 0.9, the
    // flash goes out at 0.98, the recoil peaks at 0.94, and the return, due at 1.1, is cut to 1.0.
    c->AddActive("vfx", engine::AnimationCurve<bool>::Constant({{0, false}, {shot, true}, {std::min(loop, shot + 0.08f), false}}));
    c->AddPosition("Figure", {{0, {0, 0, 0}}, {shot, {0, 0, 0}}, {std::min(loop, shot + 0.04f), {0, 0, -0.015f}},
                              {std::min(loop, shot + 0.2f), {0, 0, 0}}, {loop, {0, 0, 0}}});
    return c;
}

std::shared_ptr<const AnimationClip> DeadClip()
{
    static const auto clip = [] {
        // Doesn't loop, so the fall plays once.
        auto c = std::make_shared<AnimationClip>("Dead", false);
        c->AddRotation("Figure", {{0, engine::Quaternion::IDENTITY}, {0.5f, engine::Quaternion::Euler(-88, 0, 0)}});
        // Raises the pivot while the body tips over; it sits at the feet, and without the lift
        // half the body's depth would sink into the ground.
        c->AddPosition("Figure", {{0, {0, 0, 0}}, {0.5f, {0, 0.03f, 0}}});
        c->AddActive("vfx", engine::AnimationCurve<bool>::Constant({{0, false}}));
        return std::shared_ptr<const AnimationClip>(c);
    }();
    return clip;
}

// Wires four states to three flags. Idle is the hub: a running unit reaches Shoot by way of Idle,
// whereas a shooting one can break straight into Run. The parameters are added before the
// transitions that name them.
void BuildAnimator(engine::Animator& animator, const std::string& timingType)
{
    using engine::AnimatorConditionMode;
    for (const char* name : {UnitController::ANIMATOR_DEAD_NAME, UnitController::ANIMATOR_SHOOTING_NAME, UnitController::ANIMATOR_RUNNING_NAME})
        animator.AddParameter(name, engine::AnimatorParameterType::Bool);
    engine::AnimatorState& idle = animator.AddState("Idle", IdleClip());
    engine::AnimatorState& run = animator.AddState("Run", RunClip());
    engine::AnimatorState& shoot = animator.AddState("Shoot", ShootClip(timingType));
    engine::AnimatorState& dead = animator.AddState("Dead", DeadClip());
    // The behaviour gets the same key as the clip, so that both work with the same type's times.
    shoot.AddBehaviour<UnitShootStateMachine>().unitType = timingType;
    dead.AddBehaviour<UnitDeadStateMachine>();
    // Death can interrupt any state, and no transition leads out of Dead again.
    animator.AddAnyStateTransition(dead).AddCondition(UnitController::ANIMATOR_DEAD_NAME, AnimatorConditionMode::If);
    idle.AddTransition(run).AddCondition(UnitController::ANIMATOR_RUNNING_NAME, AnimatorConditionMode::If);
    idle.AddTransition(shoot).AddCondition(UnitController::ANIMATOR_SHOOTING_NAME, AnimatorConditionMode::If);
    run.AddTransition(idle).AddCondition(UnitController::ANIMATOR_RUNNING_NAME, AnimatorConditionMode::IfNot);
    shoot.AddTransition(idle).AddCondition(UnitController::ANIMATOR_SHOOTING_NAME, AnimatorConditionMode::IfNot);
    shoot.AddTransition(run).AddCondition(UnitController::ANIMATOR_RUNNING_NAME, AnimatorConditionMode::If);
}

// Gives each sound a child object and source of its own, so a unit's shot, steps and fall are set
// up independently.
engine::AudioSource& Sound(engine::GameObject& actor, const char* name, const char* clip, bool loop)
{
    auto& object = engine::GameObject::Create(name, &actor);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::SoundLibrary::Get(clip));
    source.SetLoop(loop);
    return source;
}

} // namespace

// Stacks the figure from the ground up: legs to 0.13, torso to 0.27, and a head around 0.3 that
// overlaps the torso a little. Each call builds a new mesh.
std::shared_ptr<const engine::Mesh> UnitArt::Figure(int index, UnitTemplateType kind)
{
    const Outfit outfit = OutfitOf(index, kind);
    MeshAssembler mesh;
    mesh.Block({-0.05f, 0, -0.03f}, {-0.008f, 0.13f, 0.03f}, outfit.trousers, Sides::All);
    mesh.Block({0.008f, 0, -0.03f}, {0.05f, 0.13f, 0.03f}, outfit.trousers, Sides::All);
    mesh.Block({-0.06f, 0.13f, -0.04f}, {0.06f, 0.27f, 0.04f}, outfit.jacket, Sides::All);
    mesh.Sphere({0, 0.3f, 0}, 0.045f, 6, 4, palette::SKIN);
    if (kind == UnitTemplateType::NPC) {
        // The gang's hats.
        mesh.Cylinder({0, 0.33f, 0}, 0.06f, 0.008f, 8, palette::TYRE);
        // The crown starts at 0.338, where the brim of 0.008 ends above 0.33.
        mesh.Cylinder({0, 0.338f, 0}, 0.04f, 0.03f, 8, palette::TYRE);
    }
    AddWeapon(mesh, index, outfit.weapon);
    return mesh.Build(std::string(kind == UnitTemplateType::NPC ? "npc_" : "unit_") + BATTLE_TYPES[static_cast<std::size_t>(index) % 6]);
}

std::shared_ptr<const engine::Mesh> UnitArt::Slot()
{
    static const std::shared_ptr<const engine::Mesh> slot = [] {
        MeshAssembler mesh;
        mesh.Cylinder({0, 0, 0}, SLOT_RADIUS, 0.004f, 14, Rgb(250, 250, 245));
        // The coloured disc starts at 0.004, on top of the pale one, so the two faces don't
        // coincide.
        mesh.Cylinder({0, 0.004f, 0}, 0.075f, 0.001f, 14, Rgb(120, 180, 90));
        return mesh.Build("battleSlot");
    }();
    return slot;
}

engine::Prefab UnitArt::Template(int index, UnitTemplateType kind)
{
    const std::string type = BATTLE_TYPES[static_cast<std::size_t>(index) % 6];
    // The builder captures its values by copy, since it may run after Template has returned.
    return engine::Prefab(type, [index, kind, type](engine::GameObject& root) {
        auto& figure = MeshObject("Figure", root, Figure(index, kind), std::make_shared<engine::Material>("unit_" + type));
        // A child of the figure, so it runs, recoils and falls with it. The path "Figure/Band" in
        // PaintSide depends on this nesting.
        MeshObject("Band", figure, Band(), std::make_shared<engine::Material>("unitBand"));
        auto& vfx = MeshObject("vfx", root, Flash(), std::make_shared<engine::Material>("unitFlash"));
        vfx.GetTransform().SetLocalPosition({0.03f, 0.18f, 0.2f});
        // Starts dark; from then on the clips switch it.
        vfx.SetActive(false);
        auto& shadow = MeshObject("Shadow", root, Shadow(), std::make_shared<engine::Material>("unitShadow", Color{1, 1, 1, 0.35f}));
        auto& label = engine::GameObject::Create("UiContainer", &root);
        label.GetTransform().SetLocalPosition({0, FIGURE_HEIGHT + 0.1f, 0});

        auto& agent = root.AddComponent<engine::NavMeshAgent>();
        agent.SetSpeed(0.6f);
        agent.SetStoppingDistance(0.02f);
        agent.SetAngularSpeed(360);
        auto& animator = root.AddComponent<engine::Animator>();
        // NPCs use the type's name here too, so they shoot with the same times as the player's
        // units of that type.
        BuildAnimator(animator, type);
        auto& unit = root.AddComponent<UnitController>();
        // The controller is given pointers to parts of its own actor; the label and the shadow
        // hang on the root and so stay out of the figure's recoil and fall.
        unit.animator = &animator;
        unit.navMeshAgent = &agent;
        unit.shadow = &shadow;
        unit.uiContainer = &label;
        unit.shootingAudioSource = &Sound(root, "ShootSound", "shot", false);
        unit.runAudioSource = &Sound(root, "RunSound", "footsteps", true);
        unit.deadAudioSource = &Sound(root, "DeadSound", "fall", false);
    });
}

void UnitArt::PaintSide(engine::GameObject& actor, bool attacker)
{
    engine::Transform* band = actor.GetTransform().Find("Figure/Band");
    // Actors without a band, such as ones not made by Template, are left as they are.
    if (!band)
        return;
    if (auto* renderer = band->GetGameObject().GetComponent<engine::MeshRenderer>())
        renderer->GetMaterial().SetColor(attacker ? Rgb(70, 120, 215) : Rgb(205, 70, 60));
}

} // namespace battle
