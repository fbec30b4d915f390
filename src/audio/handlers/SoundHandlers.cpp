/*
 * Turns typed records about popups, slingshots, buttons and birds into event paths and posts them
 * through the audio wrapper. The tables at the top decide which popups stay silent or change the
 * mixer state, and which folder holds a bird's sounds. The handlers keep no state of their own,
 * and their work is done in static methods.
 */
#include "audio/handlers/SoundHandlers.h"

#include "audio/AudioWrapper.h"
#include "audio/BirdAudioKiller.h"
#include "audio/RunningLevel.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "vudid/slingshot/SlingModel.h"

namespace tarnwick {

namespace {

using namespace Constants::Vudid;

// These popups skip the default open and close sounds. Names are compared whole, so the "(Clone)"
// ending is part of the key.
constexpr std::string_view SilentPopups[]
    = {"SoundSettingsPopup(Clone)", "PauseMenuNews(Clone)", "PostGameCompletePopup(Clone)", "ShopLoadingPopup(Clone)"};

// Separate from the silent list: "PauseMenu(Clone)" is only in this table, so it mutes the level
// and still plays the default sounds.
const OrderedMap<std::string_view, std::string_view> PopupStates{{"PauseMenu(Clone)", "MuteLevelAudio"},
    {"ShopMenuPopup(Clone)", "MuteLevelAudio"}, {"TutorialsPopup(Clone)", "DuckLevelAudio"}};

const OrderedMap<UiButtonSoundTag, std::string> UiButtonSoundKeys{
    {UiButtonSoundTag::GeneralSelect, Constants::MenuAudio::GeneralSelect},
    {UiButtonSoundTag::GeneralBack, Constants::MenuAudio::GeneralBack},
    {UiButtonSoundTag::SettingsButton, Constants::MenuAudio::SettingsButton}};

// Several birds may share a folder, as Pellix does with Grumbald and SpaceEgg with Vedoroz.
const OrderedMap<std::string_view, std::string_view> SoundFolders{{Varn, "Varn"}, {Trillo, "Trillo"}, {Zesk, "Zesk"},
    {Dorrow, "Dorrow"}, {Grumbald, "Grumbald"}, {Pellix, "Grumbald"}, {Ovena, "Ovena"}, {Kroo, "Kroo"},
    {Puffina, "Puffina"}, {Rosk, "Rosk"}, {Vedoroz, "Vedoroz"}, {SpaceEgg, "Vedoroz"}, {PowerupTnt, "PowerupTnt"},
    {Wembo, "Wembo"}, {Gorloth, "Gorloth"}, {Quenna, "Quenna"}, {Lyvesh, "Lyvesh"}, {SpaceVarn, "SpaceVarn"},
    {SpaceTrillo, "SpaceTrillo"}, {SpaceZesk, "SpaceZesk"}, {SpaceDorrow, "SpaceDorrow"}};

} // namespace

void PopupAudioHandler::OnPopupEvent(const PopupEventAudioEventArgs& record)
{
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    if (const std::string_view* state = PopupStates.Find(record.PopupName)) {
        // The state set on opening is removed under the same name on closing, so each opening
        // record needs its closing one, or the level stays muted or ducked.
        if (record.OnOpen) {
            audio->SetState(*state);
        } else {
            audio->RemoveState(*state);
        }
    }
    if (std::ranges::count(SilentPopups, record.PopupName) == 0) {
        audio->PostEvent(record.OnOpen ? "UI/Popup/Default/Open" : "UI/Popup/Default/Close");
    }
}

void SlingshotAudioHandler::OnSlingshotEvent(const SlingshotEventAudioEventArgs& record)
{
    AudioWrapper::Instance()->PostEvent(
        "Run/Slingshot/" + EnumName(record.SlingshotModel) + "/" + record.EventName, record.SourceSceneObject);
}

void ButtonAudioHandler::PlayButtonSound(const ButtonAudioEventArgs& record)
{
    // A tag without a row in the table plays nothing.
    if (const std::string* key = UiButtonSoundKeys.Find(record.ButtonSound)) {
        AudioWrapper::Instance()->PostEvent("UI/Buttons/" + *key);
    }
}

std::string ShootableAudioHandler::SoundFolderOf(std::string_view birdName)
{
    const std::string_view* folder = SoundFolders.Find(birdName);
    // Returns a new string, so OnBirdEvent can assign the result to the same BirdName that it
    // passed in as a view.
    return std::string(folder != nullptr ? *folder : birdName);
}

void ShootableAudioHandler::OnBirdEvent(BirdEventAudioEventArgs& record)
{
    // Written back into the record, so whoever else holds it sees the folder in place of the
    // bird's name afterwards. A Pellix "Launch" becomes "SFX/Characters/Grumbald/Launch".
    record.BirdName = SoundFolderOf(record.BirdName);
    if (record.EventName == "Destroy") {
        // Destruction has one shared sound for ordinary levels and one for space levels, whatever
        // the bird. It is registered with a position instead of being posted on the object, and
        // reading that position requires a source object that still exists.
        BirdAudioKiller::Instance()->RegisterEvent(record.SourceSceneObject->GetTransform()->Position2D(),
            IsSpaceLevelRunning() ? "SFX/Characters/Shared/SpaceBirdDestroy" : "SFX/Characters/Shared/BirdDestroy");
    } else {
        AudioWrapper::Instance()->PostEvent(
            "SFX/Characters/" + record.BirdName + "/" + record.EventName, record.SourceSceneObject);
    }
}

} // namespace tarnwick
