// Designer data: one file per subsystem under Resources/Data. Every value has a sibling key
// named after it with "_doc" appended that says what it is for; loaders skip "_doc" keys.

import { round } from './output.mjs';

// entries: [key, value, doc] triples; a nested object may itself come from doc().
export function doc(summary, entries) {
  const out = { _doc: summary };
  for (const [key, value, text] of entries) {
    out[key] = value;
    if (text) out[`${key}_doc`] = text;
  }
  return out;
}

const grey = [0.55, 0.55, 0.55, 1];

// Levels ramp over the first forty battles, then a plateau with a gentle wave so that the
// table wraps (rows repeat past its end) only after a hundred levels.
export function balanceRows() {
  const rows = [];
  for (let level = 0; level < 100; level++) {
    const t = Math.min(1, level / 40);
    const wave = level >= 40 ? 0.05 * Math.sin(level * 0.7) : 0;
    const breather = level > 0 && level % 5 === 4 && level < 40 ? 0.85 : 1;
    const r = (v) => Math.round(v * 100) / 100;
    // Past level 28 the AI's pace and its turn on the player rise at a quarter of the rate: at
    // the full rate the bot's win rate fell to about half over levels 30-40, below the band the
    // lab holds levels to.
    const paced = t <= 0.7 ? t : 0.7 + (t - 0.7) * 0.25;
    rows.push({
      EnemyAgression: r(Math.min(0.95, (0.15 + 0.65 * t + wave) * breather)),
      // The AI turns on the player early and moves often: a battle lasts about 15 s, so an AI
      // that waits 3 s between moves hardly moves at all.
      EnemyToPlayerAgression: r(Math.min(0.9, (0.05 + 0.85 * paced ** 0.6 + wave) * breather)),
      EnemyReaction: r(Math.max(0.7, 4.5 - 4.0 * paced ** 0.35 - wave * 4)),
      EnemyStartUnits: 10 + Math.round(10 * t),
      EnemyGrowValue: r((0.55 + 0.75 * t + wave) * breather),
      EnemyCount: Math.min(4, Math.floor(level / 8)),
      // Until the AI may take the player's last base the bot cannot lose: from level 10 on it
      // can, so the levels past the first ten all carry a risk.
      CanKillPlayer: level >= 10,
    });
  }
  return rows;
}

export function battleData() {
  return doc('Battle: the balance table and the values the battle scene sets.', [
    ['BalanceSave', doc('The balance table; a battle at level L uses row L mod rows (its enemy production rate row min(L, rows - 1)).', [
      ['Levels', balanceRows(), 'Rows of LevelBalanceSave: EnemyAgression and EnemyToPlayerAgression are chances in 0..1, EnemyReaction seconds between AI moves, EnemyStartUnits units (kept, read by nothing), EnemyGrowValue enemy units per second, EnemyCount unowned provinces that may turn viking, CanKillPlayer whether the AI may attack the player\'s last node. Early rows are gentle (no attacks on the last node before level 10), every fifth early row is a breather.'],
    ])],
    ['UnitSpeed', 1.0, 'Unit template Speed; a unit flies at (Speed + 1) x 0.8 world units per second.'],
    ['UnitRingSize', 60, 'PoolUnits ring size: units made at the battle start and reused.'],
    ['ArrowCount', 40, 'ArrowPool size: aiming lines made at the battle start.'],
    ['NodeLayer', 8, 'Physics layer of the node colliders that the battle input ray-casts against.'],
    ['AreaMinCount', 6, 'LevelGenerator _minCount: a battle area holds more provinces than this.'],
    ['AreaMaxCount', 10, 'LevelGenerator _maxCount: a battle area holds at most this many provinces.'],
    ['GreyColor', grey, 'BackNeiborRegionsToGray _defColor: RGBA the regions around a battle are painted with.'],
    ['ProgressBarEnabled', true, 'ProgressBarGameManager Enable: whether the node-share bar is shown in battle; on, so the player sees the balance of forces at a glance.'],
  ]);
}

export function worldmapData(bounds, worldParts) {
  const [minX, minY, maxX, maxY] = bounds;
  return doc('World map: camera, markers and map objects set in the world-map scene.', [
    ['CameraStartSize', 1.75, 'Orthographic size the campaign start puts the camera at.'],
    ['SeaColor', [0.17, 0.37, 0.58, 1], 'Background colour of the map camera, the sea: blue, so the black battle board and the grey land around it stand out.'],
    ['CameraCurve', [[0, 0], [0.25, 0.1], [0.5, 0.5], [0.75, 0.9], [1, 1]], 'CameraToRegion animationCurve: the easing of every scripted camera move as [progress, share of the way] keys, straight between keys.'],
    ['CameraFramingSpeed', 0.35, 'CameraToRegion: progress per second of the move that frames a battle area (lasts about 1 / speed seconds).'],
    ['CameraBannerLine', 0, 'Banner space: height of the banner strip kept clear at the bottom of the screen, viewport units; 0 because the game shows no banner.'],
    ['BallsNearFarThreshold', 3.5, 'ScaleRegionBallsSystem _hight: camera size between the near view (province objects) and the far view (hideable balls).'],
    ['ZoomModifierSpeed', 0.1, 'CameraZoom zoomModifierSpeed.'],
    ['ZoomMinSize', 1, 'CameraZoom minSize: nearest orthographic size.'],
    ['ZoomMaxSize', 12, 'CameraZoom maxSize: farthest orthographic size; 12 shows the whole map on a portrait phone.'],
    ['ZoomButtonMinSize', 1.2, 'CameraZoom: nearest size the zoom buttons go to, before the flags and balls turn to blur.'],
    ['ZoomButtonMaxSize', 3.5, 'CameraZoom: farthest size the zoom buttons go to, where provinces and attack markers are still readable (attack markers about 44 px tall in the 1080x1920 frame; the far view of the kings starts there, at BallsNearFarThreshold; the wheel and the pinch go on to ZoomMaxSize).'],
    ['ZoomButtonStep', 0.75, 'CameraZoom: share of the camera size one zoom-button press moves, times ZoomModifierSpeed and the step multiplier (size 10 steps to 9.25).'],
    ['ZoomButtonSpeed', 3, 'CameraZoom: progress per second of the zoom button\'s camera move.'],
    ['DragSpeedIndex', 0.04, 'RegionMapMovement _speedIndex.'],
    ['DragBounds', [minX, minY, round(maxX - minX), round(maxY - minY)], 'RegionMapMovement _cameraRectMax: the map\'s extent as [x, y, width, height] in world units (its lower left corner and size); the camera\'s centre keeps inside it, so a drag never carries the view out over empty ocean.'],
    ['OpeningZoom', doc('CamIn, the opening zoom.', [['Size', 1.75, 'size the curve is scaled by'], ['Time', 3, 'seconds'], ['StartSize', 10, 'camera size when the zoom starts'], ['Curve', [[0, 5.714], [0.75, 2.5], [1.5, 1.4], [3, 1]], '[seconds, size / Size] keys, straight between keys']])],
    ['MarkerMaxOffset', [0.42, 0.45], 'MapMarker MaxOffsetX and MaxOffsetY in viewport units.'],
    ['PlayerMarkerFromLevel', 3, 'PlayerMarker: the first level on which the edge marker of the player\'s king is shown.'],
    ['WorldPartTapDelay', 0.5, 'WorldPart delay: longest press in seconds that still jumps.'],
    ['MapMusic', 'map', 'Clip the map camera plays on the world map (switched off by the Music setting; battles switch to their own).'],
    ['WorldParts', worldParts, 'WorldPart objects: Name, ToPart (world position to look at) and Radius (world units of the tappable circle around it).'],
    ['DecorativeBall', doc('SpawnerDecarativeUnitRegions: the look of the decorative balls.', [['Hat', 'No Hat', 'hat asset name'], ['Face', 'Plain', 'face asset name']])],
    ['AiTurn', doc("The world AI turn between battles: AIGlobalMapManager and its parts.", [['IncomeUpgradeShare', 0.25, "BotProvinceUpgrade: an upgrade attempt raises the income level when its random value is at most this, else the power level (so 3 in 4 raise power)"], ['EnemyAttackChance', 0.05, "EnemyAttackPlayerGlobalManager: chance per visit of the map that the enemy-attack window is queued, when no other window waits (1 in 20)"]])],
    ['LogicOverrides', [{ FractionIDToOverride: 67, LogicToOverride: 'Zombie67' }, { FractionIDToOverride: 68, LogicToOverride: 'Zombie68' }], 'AIGlobalMapManager _logicOverrideArray, ascending ids; the logic names are the zombie logics of zombies.json.'],
    ['Campaign', doc('RegionFractionsSystem: the camera moves of the campaign and the king balls.', [
      ['OpeningZoomSpeed', 1.7, 'speed of the opening camera move at the campaign start (progress per second); skipped after a reload from inside the game'],
      ['CaptureZoomSize', 2.5, 'orthographic size of the camera move onto a viking province taken without battle'],
      ['CaptureZoomSpeed', 3.7, 'speed of that move; the capture completes when it ends'],
      ['HomeMoveSpeed', 2, 'speed of the home button\'s camera move back over the player\'s king, at CameraStartSize'],
      ['LinkTapCameraSpeed', 1, 'RegionLinker: speed of the camera move to the far end of a tapped link'],
      ['KingBallScale', 0.3, 'share of the king-ball template\'s scale a new king ball gets (the zoom scaler rescales it once the map is ready)'],
    ])],
    ['MapObjects', doc('Templates of the world map\'s objects: atlas sprites and sizes in world units.', [
      ['BallSprite', 'ui-circle', 'atlas sprite of a map ball until a painter puts a flag on it'],
      ['KingBallRadius', 2.4, 'radius of a king ball at scale 1 (the zoom scaler keeps king balls at 0.027 x camera size, at most 0.0837)'],
      ['DecorativeBallRadius', 0.12, 'radius of a decorative ball at scale 1, before its 0.45 scale'],
      ['MarkerSprite', 'ui-marker', 'atlas sprite of the attack marker on a target province, tinted in the player\'s colour unless that is too like the province\'s'],
      ['MarkerSize', 0.16, 'height of the attack marker'],
      ['MarkerRimColor', [0.08, 0.08, 0.1, 1], 'RGBA of the dark rim drawn around every attack marker, so its edge shows on a province of any colour'],
      ['MarkerRimScale', 1.3, 'height of that rim as a share of the marker\'s height'],
      ['MarkerMinContrast', 25, 'least CIEDE2000 difference (normal vision) between an attack marker\'s tint and its province\'s colour: a marker whose player colour is nearer takes the first of MarkerFallbackTints that is this far, else the farthest of them'],
      ['MarkerFallbackTints', [[1, 1, 1, 1], [0.1, 0.1, 0.12, 1]], 'RGBA tints an attack marker wears, in this order of preference, where the player\'s colour is too like its province\'s (white or near black: one of the two stands apart from any colour)'],
      ['AttackButtonRadius', 0.14, 'radius of the tappable circle of an attack button up close'],
      ['AttackButtonMinTapPixels', 88, 'least width of an attack button\'s tappable circle in the 1080x1920 frame (about 7 mm on a phone): farther out than AttackButtonRadius allows, the circle grows with the camera\'s size'],
      ['LockSprite', 'ui-lock', 'atlas sprite shown at a link end while the link is not the player\'s'],
      ['OpenSprite', 'ui-open', 'atlas sprite shown at a link end while the link is the player\'s'],
      ['LinkSignSize', 0.12, 'height of a link end\'s lock or open sign'],
      ['LinkColor', [1, 1, 1, 0.6], 'RGBA of the line drawn between the two ends of a link'],
      ['LinkWidth', 0.02, 'width of that line'],
      ['PlayerOutlineColor', [1, 0.95, 0.35, 1], 'RGBA of the line along the border of the player\'s country: bright, so the country stands out whatever its flag\'s colour'],
      ['PlayerOutlineWidth', 0.025, 'width of that line'],
      ['InvasionMarkSize', 0.08, 'height of the invasion mark at scale 1; the zoom scaler scales it by the camera size, at most 2'],
      ['InvasionColor', [0.9, 0.15, 0.1, 1], 'RGBA of the invasion mark on a province the AI took from the player'],
    ])],
  ]);
}

export function economyData() {
  return doc('Economy: values the upgrade panels and reward windows set.', [
    ['UpgradeButtonsUseAd', { Production: true, StartUnit: true, SkinUnlock: true, province_power_upgrade: true, province_income_upgrade: false, DEFENCE_UPGRADE: true }, 'UpgradeDisplayer _useAd per UpgradeCode: whether a rewarded ad may replace the payment.'],
    ['BuyColor', [0.3, 0.75, 0.35, 1], 'UpgradeDisplayer _buyColor.'],
    ['AdsColor', [0.95, 0.65, 0.15, 1], 'UpgradeDisplayer _adsColor.'],
    ['NoMoneyColor', [0.75, 0.75, 0.75, 1], 'SkinBuyDisplayer _noColor.'],
    ['ProvinceTagColor', [0.2, 0.2, 0.2, 0], 'ProvinceUpgradeSystem _tagColor, added to the selected province.'],
    ['ProvinceMarkersFromLevel', 2, 'OpenOnSomeLevel _openWithLevel of the province markers: the level from which they show.'],
    ['WinMultipliers', [3, 5, 7], 'OnWinBonusReward _multLine.'],
    ['GiftCountToTake', 3, 'GiftMenu _countToTake.'],
    ['GiftLevelOffset', 1, 'GiftMenu _levelOffset.'],
    ['GiftPopUps', ['TakeProvEvent', 'ExtraMoney', 'FlagComplectPanel', 'SkinPackShop'], 'GiftMenu _popUps, in order.'],
    ['GiftExtraPopUp', 'ExtraMoney', 'GiftMenu _extraPopUp, the fallback.'],
    ['GiftOpenElementColor', [1, 0.8, 0.2, 1], 'GiftMenu _openElementColor.'],
  ]);
}

export function eventsData(revolutions) {
  const cost = (value, text) => doc(text, [['Cost', value, 'MoneyCostEvent _cost in money']]);
  return doc('Map events: the event pool, costs and the revolutions.', [
    ['EventPool', ['GiveProvEvent', 'MoneyCrisisEvent', 'VirusEvent', 'TakeProvEvent', 'NukeWarEvent', 'NewCountryEvent'], 'PopUpEventManager _events, in order.'],
    ['GiveProvEvent', cost(600, 'A neighbour buys a province: the sum paid to the player.')],
    ['MoneyCrisisEvent', cost(300, 'Money crisis: the price of avoiding it.')],
    ['VirusEvent', cost(300, 'Virus: the price of avoiding it.')],
    ['TakeProvEvent', cost(500, 'Buy a neighbouring province: its price.')],
    ['NukeWarEvent', cost(400, 'Nuclear war: the price shown to prevent it.')],
    ['NukeTagColor', [0.2, 0.2, 0.2, 0], 'NukeSystem _tagColor, added to the selected target.'],
    ['Revolutions', revolutions, 'NewCountryEvent _revolutions: ToFraction (fraction id), PlaceRegion (region name), PlaceProvince (index in that region). Each gives a province to a country that does not own it at start.'],
  ]);
}

export function zombiesData() {
  const logic = (fraction, level) => doc('ZombieAILogic of one zombie fraction.', [
    ['ZombieFractionID', fraction, '_zombieFractionID'],
    ['AgressionLevel', level, '_agressionLevel: provinces planned per visit at curve value 1'],
    ['AggressionCurve', [[0, 1], [1, 0]], '_aggressionCurve keys [x, y], linear between keys, x = zombie share of all provinces'],
  ]);
  return doc('Zombie outbreak: AI settings, the outbreak threshold and the zombie events.', [
    ['Logics', { Zombie67: logic(67, 17), Zombie68: logic(68, 14) }, 'The two zombie logics by name (named in worldmap.json LogicOverrides).'],
    ['ActivationProcent', 0.25, 'ZombieEventStartSystem _activationProcent: share of all provinces the player must hold to start the outbreak.'],
    ['Period', 8, 'ZombiePopUpsManager _period (levels).'],
    ['Offset', 1, 'ZombiePopUpsManager _offset.'],
    ['ChanceToSpawnNewZombies', 0.75, 'ZombiePopUpsManager _chanceToSpawnNewZombies.'],
    ['ZombiePopUps', ['NukeAttack', 'PanaceaPopUp', 'SuperDefencePopUp', 'ZombieInfectionPopUp'], '_zombiePopUps.'],
    ['NewZombieAppearedPopUps', ['NewZombieFraction'], '_newZombieAppearedPopUps.'],
    ['BaseZombiesEventPopUp', doc('The outbreak window.', [['BlockProvincesAmount', 10, '_blockProvincesAmount'], ['FractionID', 67, '_fractionID']])],
    ['NewZombieFraction', doc('A new strain.', [['Cost', 800, '_cost'], ['BlockProvincesAmount', 10, '_blockProvincesAmount'], ['BaseZombiesFractionID', 67, '_baseZombiesFractionID'], ['ZombieFractionToSpawn', 68, '_zombieFractionToSpawn'], ['SpawnOnBaseZombieFractionProvinces', false, '_spawnOnBaseZombieFractionProvinces']])],
    ['NukeAttack', doc('Paid strike on zombie provinces.', [['Cost', 700, '_cost'], ['ProvincesToHit', 3, '_provincesToHit']])],
    ['PanaceaPopUp', doc('Panacea.', [['Cost', 600, '_cost'], ['TurnsToApplyBonusTo', 5, '_turnsToApplyBonusTo']])],
    ['SuperDefencePopUp', doc('Super defence of all player provinces.', [['Cost', 900, '_cost']])],
    ['ZombieInfectionPopUp', doc('Infection.', [['Cost', 500, '_cost'], ['ProvincesCountUnderAttack', 3, '_provincesCountUnderAttack']])],
    ['ZombieReHealEvent', doc('Re-heal (no effect of its own).', [['Cost', 300, '_cost']])],
    ['ZombieDefenceUpgrade', doc('The zombie defence of one province in the province panel.', [['Cost', 1000, 'Cost: its price in money']])],
    ['Front', doc('How the zombie front shows on the map.', [
      ['ArrowTexture', 'ui-arrow-strip', 'AggressionArrow line texture (atlas sprite), repeated along the arrow'],
      ['ArrowWidth', 0.05, 'AggressionArrow line width (world units)'],
      ['ArrowColor', [0.47, 0.78, 0.2, 1], 'AggressionArrow line tint'],
      ['ArrowSpeed', 1, 'AggressionArrow _animationSpeed: texture scroll per second'],
      ['FortificationSprite', 'ui-fortification', 'FortificationDrawer _fortificationMarker sprite (atlas)'],
      ['FortificationSize', 0.14, 'fortification height (world units)'],
      ['FortificationOffset', [0.23, 0], 'where a fortification stands from its province\'s centre (world units): to the right of the province\'s marker, so both show (the marker\'s body reaches 0.133 from the centre at its largest, the fortification 0.08 each side of its own)'],
    ])],
  ]);
}

export function skinsData() {
  return doc('Skins: the painters and places the scenes set.', [
    ['NeutralSkin', doc('SkinSystem _nuteralSkin: painter of neutral nodes.', [['Body', 'special-neutral', 'body asset name'], ['Hat', 'No Hat', 'hat asset name'], ['Face', 'Plain', 'face asset name']])],
    ['BattleVikingPack', 'Vikings', 'SkinSystem _vikingPack: pack of the battle\'s viking fraction (999).'],
    ['SkinMenuPlaces', [[0, -300, 0], [0, 0, 0]], 'SkinMenuMover _points: local positions of the skin menu panel in canvas pixels.'],
  ]);
}

// Every box kind can give any flag as well as its own hats and faces, so the room check (the
// box's skins less three per shelved box less every unlocked skin) counts the hats and faces
// still locked: the flags are all unlocked by the skin menu.
export function lootboxesData(flagNames) {
  const box = (name, icon, h, m, hats, faces) => ({ Name: name, Icon: icon, OpenTime: { Hours: h, Minutes: m, Seconds: 0 }, HatSkins: hats, FaceSkins: faces, BodySkins: flagNames });
  return doc('Loot boxes: the box library and the shelf.', [
    ['Boxes', [
      box('Wooden Chest', 'chest-wood', 0, 5, ['Cap', 'Beanie', 'Headband', 'Beret', 'Party Hat', 'Top Hat', 'Fez', 'Sombrero', 'Cowboy Hat', 'Chef Hat'], ['Happy', 'Sleepy', 'Wink', 'Sad', 'Surprised', 'Angry', 'Cool', 'Nerd', 'Dizzy', 'Love']),
      box('Silver Chest', 'chest-silver', 1, 0, ['Top Hat', 'Fez', 'Sombrero', 'Cowboy Hat', 'Chef Hat', 'Bowler Hat', 'Helmet'], ['Angry', 'Cool', 'Nerd', 'Dizzy', 'Love', 'Crazy']),
      box('Golden Chest', 'chest-gold', 4, 0, ['Crown', 'Viking Helmet', 'Wizard Hat', 'Pirate Hat', 'Santa Hat', 'Graduation Cap'], ['Evil', 'Cyclops', 'Starstruck', 'Robot', 'Zombie']),
    ], 'LootBoxesLib _boxes: Name (stored key, never change), Icon (atlas sprite), OpenTime, and the hat, face and body asset names it can give (every flag, so the room check counts locked hats and faces).'],
    ['ShelfCapacity', 3, 'Shelf _capacity: number of slots.'],
    ['OfferedBox', 'Wooden Chest', 'LootBoxOfferWindow _lootBox: the box kind offered.'],
    ['OpenFirstChestForFree', true, 'LootBoxOfferWindow _openFirstChestForFree.'],
    ['OfferEveryWonBattles', 3, 'LootBoxOfferTrigger _period: the map offers a box after every this many won battles.'],
    ['DefaultRewardTiers', { Common: ['chest-wood'], Rare: ['chest-silver'], Legendary: ['chest-gold'] }, 'DefaultRewardsHandler picture tiers (atlas sprites).'],
  ]);
}

export function selectionData(countryList, fractionNames) {
  return doc('Country selection: the country list and the selection scene\'s values.', [
    ['CountryList', countryList, 'FractionsList _fullDropdownList in display order: Name (before display formatting), Id (fraction id; 3 for countries without land on the map), Skin (body asset name), Priority (higher first; below -1 hidden).'],
    ['BallsOverallScaleFactor', 1, 'StartBallsSpawner _overallScaleFactor, multiplies the ball template\'s scale.'],
    ['BallSettings', fractionNames.map((name) => ({ Name: name, Offset: [0, 0], ScaleFactor: 1 })), 'StartBallsSpawner _settings: one per fraction id, in id order.'],
    ['BallRadius', 0.2, 'Radius in world units of a selection ball at scale 1, before StartBallsSpawner scales it (x1 to x2 by province count).'],
    ['CameraZoomTime', 0.8, 'StartCameraZoom _zoomTime in seconds.'],
    ['CameraTargetSize', 2.5, 'StartCameraZoom _targetCameraSize.'],
    ['CameraOffset', [0, -0.9, 0], 'StartCameraZoom _offset: below the country, so it lands in the middle of the map strip above the country list.'],
    ['MaskAnimationTime', 0.4, 'SelectorMask _animationTime in seconds.'],
    ['MaskTargetAlpha', 0.8, 'SelectorMask _targetAlpha.'],
    ['MaskColor', [0.02, 0.03, 0.06, 0], 'SelectorMask veil RGBA before its fade (the fade sets the alpha).'],
    ['CameraStartPosition', [2, 1], 'Where the selection camera looks when the scene opens (world units): Europe and North Africa in the map strip above the country list.'],
    ['CameraStartSize', 8, 'Orthographic size of the selection camera when the scene opens.'],
  ]);
}

export function paletteData(safePalette) {
  return doc('Territory colours: the rules the asset check holds them to, and the colour-blind safe palette.', [
    ['NeighbourDifference', 10, 'Smallest CIEDE2000 difference between the flag colours of two neighbouring AI countries (normal eye): below it they read as one country.'],
    ['SafeNeighbourDifference', 12, 'Smallest CIEDE2000 difference between two neighbours in the safe palette, to the normal eye and under simulated protanopia, deuteranopia and tritanopia (full severity).'],
    ['SafePalette', safePalette, 'Territory colour [r, g, b, a] by fraction id when the colour-blind safe colours are on; null where the fraction keeps its flag colour (the player, the zombies). Computed over the neighbour graph by the content pipeline.'],
  ]);
}

export function shellData() {
  return doc('Application shell: tutorials, level gates and panels.', [
    ['Tutorials', [
      { Name: 'TutorialProvinceUpgrade', ShowOnLevel: 2, Key: 'TutorialProvinceUpgrade', MaxOffset: [0.4, 0.42] },
      { Name: 'TutorialNukeWar', ShowOnLevel: 4, Key: 'TutorialNukeWar', MaxOffset: [0.4, 0.42] },
    ], 'TutorialComp ShowOnLevel, _uniqueTutorialKey and MaxOffsetX/MaxOffsetY per step tutorial.'],
    ['TutorialArrowTimer', 2, 'TutorialArrow timer in seconds.'],
    ['TutorialArrowCurve', [[0, 0], [1.5, 1]], 'TutorialArrow animationCurve: the share of the way from the player\'s node to the node to attack over a run\'s seconds, as [time, share] keys; held at the end until the run starts again.'],
    ['TapTutorialLevel', 1, 'TapConquereTutorial: the level whose map visit shows the hand over an attack button, until the first attack tap (the first battle, at level 0, starts by itself).'],
    ['LevelGates', { NukeButton: 3, SkinShopButton: 1, LootBoxShelf: 2, ProvinceUpgrades: 2 }, 'OpenOnSomeLevel _openWithLevel of the map buttons: shown from that level on.'],
    ['PanelSpeed', 3, 'CanvasGroupShowUp _speed.'],
    ['SmoothAppearanceTimer', 2, 'SmoothAppearance _timer in seconds.'],
    ['PanelCurve', [[0, 0], [1, 1]], 'CanvasGroupShowUp _curve: the panel opacity over fade time as [time, opacity] keys, straight between keys and held before the first and after the last.'],
    ['InterstitialSpacingSeconds', 40, 'EndStageController: the end of a battle requests an interstitial only when more seconds than this have passed since the last ad.'],
    ['MenuFadeSeconds', 0.5, 'MenuUI LoadGame: seconds the fade plays before the Gameplay scene loads.'],
    ['SettingsColors', [[0.62, 0.62, 0.62, 1], [0.36, 0.78, 0.38, 1]], 'MenuUI ActiveColor: the settings buttons\' colour when off [0] and when on [1].'],
    ['UnlockAllSkinCount', 100, 'MenuUI UnlockAll: the HatsCount and FacesCount it stores.'],
    ['CheatMoney', 50000, 'CheatCommand: the money it adds when it starts.'],
    ['MenuMusic', 'map', 'Menu scene: the clip the main camera plays (switched off by the Music setting).'],
    ['TapSound', 'tap', 'Clip every button press plays once, in every scene.'],
    ['WinSound', 'win', 'Clip the win screen plays once as it shows.'],
    ['LoseSound', 'loss', 'Clip the lose screen plays once as it shows.'],
    ['ReplaySpeeds', [1, 4], 'The end screen\'s Watch again: the speeds its toggle steps through (times the recorded pace), the first one as the replay starts.'],
    ['NotificationChannel', { Id: 'borderfall_main', Name: 'Borderfall', Description: 'Chests and world events' }, 'Local notification channel settings.'],
  ]);
}

export function adsData() {
  return doc('Advertising: the ad manager\'s switches.', [
    ['Adapter', 'Hexafold', 'Which adapter the boot scene attaches: Hexafold (publisher kit) or AppLovin (direct).'],
    ['LateInit', false, 'AdsWork LateInit: wait 0.66 s before Init.'],
    ['AllowAutoInit', true, 'AdsWork _allowAutoInit.'],
    ['UseInterstitial', false, 'AdsWork UseInterstitial (interstitials are never shown in this game).'],
    ['UseRewarded', true, 'AdsWork UseRewarded.'],
    ['UseBanner', false, 'AdsWork UseBanner.'],
    ['AllowCrossAd', false, 'AdsWork AllowCrossAd.'],
    ['AllowInterstitialLongLoad', false, 'AdsWork AllowInterstitialLongLoad.'],
    ['AllowRewadedLongLoad', true, 'AdsWork AllowRewadedLongLoad: wait on a loading screen for a rewarded ad.'],
  ]);
}

// The balls' small moves. Sizes are in ball sizes (half the height of the ball's largest
// picture), so one table fits a battle node, a unit, a king ball and a preview ball alike.
export function animationData() {
  const tween = (shape, duration, sizes, text) => ({ _doc: text, Shape: shape, Duration: duration, ...sizes });
  return doc('Animation: the moves the front end draws for each animation controller\'s parameters. Shapes: Breathe, Sway, Lunge, Shake, Wobble, Hop; Duration in seconds (one cycle when Loop); Scale a share of the rest size, Lift and Shift in ball sizes, Angle in degrees, Frequency per second, Flash 0..1 towards FlashColor (RGBA).', [
    ['Controllers', {
      Ball: doc('Battle nodes, king balls and the preview balls of the selection and the skin menu.', [
        ['Rest', tween('Breathe', 2.6, { Loop: true, Scale: 0.035 }), 'Loops underneath everything else, each ball at its own phase.'],
        ['Triggers', {
          Attack: tween('Lunge', 0.4, { Scale: 0.16, Lift: 0.22 }, 'A send: squash, then spring at the target.'),
          Hit: tween('Shake', 0.3, { Scale: 0.08, Shift: 0.1, Frequency: 22, Flash: 0.55, FlashColor: [1, 1, 1, 1] }, 'A hostile arrival: a jolt and a white flash; a stream of arrivals keeps it shaking.'),
          Win: tween('Hop', 0.55, { Loop: true, Scale: 0.1, Lift: 0.35 }, 'A win screen ball cheers, hopping for as long as it is shown.'),
        }, 'Moves from the trigger\'s latest firing; firing again restarts them.'],
        ['Integers', {
          Idle: {
            0: tween('Sway', 1, { Angle: 9, Shift: 0.04 }, 'Idle pose: a look to one side and the other.'),
            1: tween('Hop', 0.5, { Scale: 0.06, Lift: 0.14 }, 'Idle pose: a little hop.'),
            2: tween('Breathe', 1, { Scale: 0.12 }, 'Idle pose: a deep breath.'),
          },
        }, 'Moves from the time the integer took the value; the values not listed (the rest value 10) add nothing.'],
      ]),
      Unit: doc('Units flying between nodes.', [
        ['Triggers', {
          Fight: tween('Wobble', 2, { Scale: 0.12, Angle: 14, Frequency: 5 }, 'Two units that met rock and squash until they vanish (the fight lasts 2 s).'),
        }, 'Moves from the trigger\'s latest firing.'],
      ]),
    }, 'Animation controllers by the name an animator gives as its controller.'],
  ]);
}
