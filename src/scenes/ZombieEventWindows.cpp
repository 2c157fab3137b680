/*
 * Builds one canvas with the zombie windows and the two systems that drive them, then wires them
 * to the map's parts. Make loads the settings once and passes them to helpers, which each add
 * window components, fill their fields and return references. Five of the windows are gathered in
 * one list, and the scheduler's two pools are picked from it by object name. At the end all seven
 * windows join the map's own pop-up list, if there is one.
 */
#include "scenes/ZombieEventWindows.h"

#include <string>

#include "events/NukeSystem.h"
#include "events/PopUpEventManager.h"
#include "events/PopUpShower.h"
#include "platform/core/Scene.h"
#include "scenes/EventWindow.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/BaseZombiesEventPopUp.h"
#include "zombies/events/NewZombieFraction.h"
#include "zombies/events/NukeAttack.h"
#include "zombies/events/PanaceaPopUp.h"
#include "zombies/events/SuperDefencePopUp.h"
#include "zombies/events/ZombieEventSettings.h"
#include "zombies/events/ZombieEventStartSystem.h"
#include "zombies/events/ZombieInfectionPopUp.h"
#include "zombies/events/ZombiePopUpsManager.h"
#include "zombies/events/ZombieReHealEvent.h"

namespace ZombieEventWindows {
namespace {
// The name goes to the window and is also the key its price is looked up by, so a rename here must
// be matched in the settings.
template <typename Event>
Event& Priced(UiBuilder& canvas, const char* name, const std::string& title,
              const std::string& story, const EventWindow::Answers& answers,
              const ZombieEventSettings& data) {
    return EventWindow::Priced<Event>(canvas, name, title, story, answers, data.CostOf(name));
}

BaseZombiesEventPopUp& MakeOutbreak(UiBuilder& canvas, const Needs& needs,
                                    const ZombieEventSettings& data) {
    const EventWindow::Window window =
        EventWindow::Make(canvas, "BaseZombiesEventPopUp", "Zombie outbreak!",
                          "The dead rise in a far country and take it whole. Hold your land "
                          "against the horde!");
    auto& outbreak = window.screen.AddComponent<BaseZombiesEventPopUp>();
    outbreak._scale = &needs.scaler;
    outbreak._fractionID = data.OutbreakFractionID;
    outbreak._blockProvincesAmount = data.OutbreakBlockProvincesAmount;
    // The captured variable is itself a reference, so the listener refers to the component and not
    // to a local of this function; it stays valid after the return for as long as the component
    // lives.
    window.box.Button("Ok", "OK", UiAnchors::Center(EventWindow::c_wideButton, {0, -280}))
        .onClick.AddListener([&outbreak] { outbreak.OnOk(); });
    return outbreak;
}

NewZombieFraction& MakeStrain(UiBuilder& canvas, const Needs& needs,
                              const ZombieEventSettings& data) {
    auto& strain = Priced<NewZombieFraction>(
        canvas, "NewZombieFraction", "A new strain!",
        "The zombies mutate: a new horde is about to rise in another country.",
        {"Stop it", "Stop it (watch an ad)", "Let it rise"}, data);
    strain._scale = &needs.scaler;
    strain._blockProvincesAmount = data.StrainBlockProvincesAmount;
    // The base horde's id is given twice, here and as the caller's id below; both come from the
    // same setting and must stay equal.
    strain._baseZombiesFractionID = data.BaseZombiesFractionID;
    strain._zombieFractionToSpawn = data.ZombieFractionToSpawn;
    strain._spawnOnBaseZombieFractionProvinces = data.SpawnOnBaseZombieFractionProvinces;
    strain.SetCallerFractionId(data.BaseZombiesFractionID);
    return strain;
}

NukeAttack& MakeNukeAttack(UiBuilder& canvas, const Needs& needs, const ZombieEventSettings& data) {
    // The story and _provincesToHit read the same setting, so the promise matches the number
    // passed on: a setting of 5 reads "strike 5 zombie provinces" and hands 5 to the window.
    auto& nuke =
        Priced<NukeAttack>(canvas, "NukeAttack", "Nuke the zombies?",
                           "Your generals can strike " + std::to_string(data.ProvincesToHit) +
                               " zombie provinces at once.",
                           {"Strike", "Strike (watch an ad)", "No"}, data);
    nuke._zombieFractionsHandler = &needs.handler;
    nuke._nukeSystem = needs.events.nuke;
    // The movement is a plain pointer in Needs and is passed on as it comes, null included.
    nuke._cameraMovement = needs.movement;
    nuke._provincesToHit = data.ProvincesToHit;
    return nuke;
}

std::vector<Ref<ZombiePopUp>> MakeZombieEvents(UiBuilder& canvas, const Needs& needs,
                                               const ZombieEventSettings& data, Parts& parts) {
    auto& panacea = Priced<PanaceaPopUp>(canvas, "PanaceaPopUp", "A panacea!",
                                         "Scientists offer a cure that stops a zombie horde for " +
                                             std::to_string(data.TurnsToApplyBonusTo) + " turns.",
                                         {"Buy it", "Buy it (watch an ad)", "No"}, data);
    panacea._turnsToApplyBonusTo = data.TurnsToApplyBonusTo;
    // The three turns are words in the text, not a setting, so a change to how long the defence
    // lasts has to be repeated here.
    auto& defence = Priced<SuperDefencePopUp>(
        canvas, "SuperDefencePopUp", "Super defence!",
        "Fortify every one of your provinces against the zombies for three turns.",
        {"Fortify", "Fortify (watch an ad)", "No"}, data);
    defence._zombieFractionsHandler = &needs.handler;
    // Kept under its own type as well, because the returned list only knows the windows by their
    // base type.
    parts.superDefence = &defence;
    auto& infection = Priced<ZombieInfectionPopUp>(
        canvas, "ZombieInfectionPopUp", "Infection!",
        "The plague has reached your land: " + std::to_string(data.ProvincesCountUnderAttack) +
            " of your provinces may turn. Pay for a vaccine?",
        {"Vaccinate", "Vaccinate (watch an ad)", "Let it spread"}, data);
    infection._provincesCountUnderAttack = data.ProvincesCountUnderAttack;
    // The nuke window is created only now, after the other three, yet stands first in the list.
    // That order carries over to the list of all windows but not to the pools, which follow the
    // settings.
    return {&MakeNukeAttack(canvas, needs, data), &panacea, &defence, &infection};
}

// The pool in the designer's order, by the windows' names.
std::vector<Ref<ZombiePopUp>> Pool(const std::vector<Ref<ZombiePopUp>>& events,
                                   const std::vector<std::string>& names) {
    // The outer loop runs over the names, so the settings decide the order: names "PanaceaPopUp",
    // "NukeAttack" give the panacea first although the events hold the nuke first. A name listed
    // twice puts the same window in twice, and a name without a window adds nothing.
    std::vector<Ref<ZombiePopUp>> pool;
    for (const std::string& name : names)
        for (const Ref<ZombiePopUp>& event : events)
            if (event->GetObject().Name() == name) pool.push_back(event);
    return pool;
}
}  // namespace

Parts Make(const Needs& needs) {
    const ZombieEventSettings data = ZombieEventSettings::Load();
    Parts parts;
    UiBuilder canvas =
        UiBuilder::MakeCanvas(needs.scene, "Zombie Events", EventWindow::c_canvasOrder);
    parts.outbreak = &MakeOutbreak(canvas, needs, data);
    std::vector<Ref<ZombiePopUp>> events = MakeZombieEvents(canvas, needs, data, parts);
    // Has to join the events before the pools are picked below, or neither pool could name it.
    events.push_back(&MakeStrain(canvas, needs, data));
    // Stays out of the events list, so naming it in a pool's settings has no effect; it is only
    // added to the list of all windows.
    auto& reHeal = Priced<ZombieReHealEvent>(canvas, "ZombieReHealEvent", "Heal the land?",
                                             "Doctors offer to tend the land the zombies left.",
                                             {"Pay", "Watch an ad", "No"}, data);
    auto& start = canvas.Object().AddComponent<ZombieEventStartSystem>();
    start._zombieEventPopUp = parts.outbreak;
    start._activationProcent = data.ActivationProcent;
    parts.start = &start;
    auto& scheduler = canvas.Object().AddComponent<ZombiePopUpsManager>();
    scheduler._standartPopUpEventManager = needs.events.offers;
    scheduler._zombieFractionsHandler = &needs.handler;
    // Both pools hold references into the same set of windows, so one window may be in both
    // without being built twice.
    scheduler._zombiePopUps = Pool(events, data.ZombiePopUps);
    scheduler._newZombieAppearedPopUps = Pool(events, data.NewZombieAppearedPopUps);
    scheduler._period = data.Period;
    scheduler._offset = data.Offset;
    scheduler._chanceToSpawnNewZombies = data.ChanceToSpawnNewZombies;
    parts.scheduler = &scheduler;
    // Needs every window built by now: the outbreak, the five events and the re-heal window make
    // seven.
    parts.popUps = {parts.outbreak};
    parts.popUps.insert(parts.popUps.end(), events.begin(), events.end());
    parts.popUps.push_back(&reHeal);
    // Appended at the end, so the map's own windows keep their places. Without a shower the
    // windows are still built and returned to the caller.
    if (needs.events.shower)
        needs.events.shower->_popUpsList.insert(needs.events.shower->_popUpsList.end(),
                                                parts.popUps.begin(), parts.popUps.end());
    return parts;
}
}  // namespace ZombieEventWindows
