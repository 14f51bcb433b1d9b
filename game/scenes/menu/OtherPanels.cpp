// The panels that sit further down the scene: inventory and its detail view, codes, support,
// scores, the confirmations, the loading and shut-down screens, and the house advert.
#include <string>

#include "engine/assets/Resources.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ui/UiImage.hpp"
#include "engine/render/ui/UiInputField.hpp"
#include "engine/render/ui/UiText.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/render/ui/UiButton.hpp"
#include "engine/settings/StoredSettings.hpp"
#include "game/languages/LanguageTable.hpp"
#include "game/menu/MenuPanelTable.hpp"
#include "game/storage/StoredKeys.hpp"
#include "game/menu/MenuNames.hpp"
#include "game/menu/Przycisk2.hpp"
#include "game/online/LadowanieDanychZBazyDanych.hpp"
#include "game/online/OnlineNames.hpp"
#include "game/online/panels/ListScroll.hpp"
#include "game/menu/inventory/USTAWPRZYCISKSPRZEDAZY.hpp"
#include "game/scenes/menu/MenuPanels.hpp"
#include "game/scenes/menu/MenuRows.hpp"
#include "game/shared/StatusIcons.hpp"
#include "game/support/SupportNames.hpp"

namespace zorvik::menuscene {

using engine::GameObject;
using namespace menurows;
namespace msg = menu::msg;
using menu::Panel;
using menu::panelOf;

namespace {

// Height of the bottom row of buttons. A `kButton` is 0.85 high, so its lower edge is at -4.1 -
// 0.425 = -4.525, inside the 4.95 that must be visible on every screen.
constexpr float kCloseY = -4.1f;

// Makes an empty field of 7 by 0.8 units, slightly nearer than the captions; the placeholder and
// any end-of-edit handler are added by the caller.
GameObject& inputField(MenuBuild& b, GameObject& parent, const std::string& name, engine::Vector2 at, int limit) {
    GameObject& o = b.scene.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, -0.05f});
    auto& field = o.addComponent<engine::UiInputField>();
    field.width = 7;
    field.height = 0.8f;
    field.fontSize = 0.32f;
    field.characterLimit = limit;
    return o;
}

// The placeholder speaks the language stored when the scene is built.
void placeholderRow(MenuBuild& b, GameObject& field, int row) {
    int column = b.scene.engine().settings().getInt(kWybranyJezyk);
    // A row without text in the stored language falls back to the Polish column, and to an empty
    // placeholder if that has none either. The result is copied into the field once, so a later
    // language change does not reach it through this function.
    auto text = shownLanguageCell(column, row);
    if (!text) text = shownLanguageCell(kPolishColumn, row);
    field.getComponent<engine::UiInputField>()->placeholder = std::string(text.value_or(""));
}

// A question with a "yes" and a "no" control.
void question(MenuBuild& b, const std::string& name, engine::Vector2 at, int extraRow, const std::string& yes,
              int yesRow, std::string_view yesMessage, const std::string& no, std::string_view noMessage,
              engine::MessageArg yesArg = {}) {
    // The heading is always the "are you sure" row and the "no" caption always the cancel row;
    // callers vary the optional line (`extraRow` below 0 leaves it out), the "yes" caption and the
    // messages. The buttons are 4.6 wide at -2.8 and 2.8, which leaves a gap of one unit between
    // them.
    GameObject& p = b.panel(name, at);
    b.text(p, name + " Question", kAreYouSure, {0, 2.2f}, kTitleSize, 14);
    if (extraRow >= 0) b.text(p, name + " Text", extraRow, {0, 1.0f}, kBodySize, 14);
    b.button(p, yes, yesRow, {-2.8f, -1.0f}, kButton, b.toMenu(yesMessage, std::move(yesArg)));
    b.button(p, no, kCancel, {2.8f, -1.0f}, kButton, b.toMenu(noMessage));
}

}  // namespace

void buildInventoryPanels(MenuBuild& b, Przycisk2& menu) {
    // The pictures are cloned far behind the widgets (depth 74), so the backdrop lies farther still.
    GameObject& p = b.panel("ItemsPanel", panelOf(Panel::Inventory).camera, 90);
    // The same message is sent by the cancel button of the sell-all question below, so its handler
    // has to serve both opening and closing.
    b.button(p, "ZapytanieSprzedaj", kSellAll, {6.0f, 4.3f}, {3.4f, 0.8f}, b.toMenu(msg::kZapytanieSprzedaj));
    b.button(p, "CloseItems", kReturn, {6.0f, -4.3f}, {3.4f, 0.8f}, b.toMenu(msg::kOtworzZamknijPrzedmioty));
    // The detail view, where an enlarged picture goes.
    GameObject& detail = b.panel("ItemDetailPanel", panelOf(Panel::ItemDetail).camera, 90);
    // Untagged, like the sale price below, so the language relay does not reset what is shown for
    // an item.
    GameObject& description = b.text(detail, std::string(menu::kDescriptionObject), kMissingDescription, {0, -1.2f},
                                      kBodySize, 15, false);
    // Centred at -1.2, the box runs from 0 down to -2.4 and ends just above the price's box, whose
    // top is at -3.0 + 0.45 = -2.55.
    description.getComponent<engine::UiText>()->height = 2.4f;
    b.text(detail, std::string(menu::kSalePriceObject), kSellingPrice, {-3, -3.0f}, kBodySize, 6, false);
    // Built without a click because the message has to go to the button itself, which does not
    // exist until this call returns; the click is set once the selling behaviour is attached.
    GameObject& sell = b.button(detail, std::string(menu::kSellButtonObject), kSellItem, {3, -3.0f}, kButton, {});
    sell.addComponent<USTAWPRZYCISKSPRZEDAZY>();
    sell.getComponent<engine::UiButton>()->onClick = MenuBuild::send(sell, msg::kSprzedaj);
    // "Yes" sells everything; "no" sends the message that opened the question.
    question(b, "SellAllPanel", panelOf(Panel::SellAllQuestion).camera, kSellAll,
             "SprzedajWszystkiePrzedmioty", kSellAll, msg::kSprzedajWszystkiePrzedmioty, "CancelSellAll",
             msg::kZapytanieSprzedaj);
    (void)menu;
}

void buildCodesAndSupportPanels(MenuBuild& b) {
    // Two objects answer this panel: checking a code goes to the support object, while closing
    // goes to the menu controller.
    GameObject& codes = b.panel("CodesPanel", panelOf(Panel::Codes).camera);
    b.text(codes, "Codes Title", kCodeTitle, {0, 4.3f}, kTitleSize, 14);
    b.text(codes, "Codes Internet", kCodeNeedsInternet, {0, 3.3f}, kBodySize, 14);
    placeholderRow(b, inputField(b, codes, std::string(support::kCodeField), {-1, 1.8f}, 64), kCodePlaceholder);
    // The object names here come from the support constants rather than literals; keep them so, or
    // a name changed there no longer matches the widget built here.
    b.button(codes, std::string(support::kCheckButton), kCodeCheck, {-1, 0.6f}, kWideButton,
             b.send(b.support, support::msg::kSprawdzKod));
    b.text(codes, "Codes Correctness", kCodeCorrectness, {-1, -0.6f}, kBodySize, 8);
    // Starts with the waiting picture. At x 4.2 and 1.2 wide it begins at 3.6, clear of the text
    // beside it, which ends at -1 + 4 = 3.
    b.image(codes, std::string(support::kCodeIcon), icons::kWaiting, {4.2f, -0.6f}, {1.2f, 1.2f});
    b.button(codes, std::string(support::kCloseCodesButton), kReturn, {0, kCloseY}, kButton,
             b.toMenu(msg::kOtworzZamknijKody));
    // Why a check failed (no internet, another error); shown by the support behaviour.
    b.text(codes, std::string(support::kCodeStatus), kNoInternet, {-1, -1.7f}, kBodySize, 14, false);

    // Unlike the codes panel, both buttons here, the closing one included, send to the support
    // object and not to the menu controller.
    GameObject& support = b.panel("SupportPanel", panelOf(Panel::Support).camera);
    b.text(support, "Support Title", kSupportTitle, {0, 4.3f}, kBodySize * 1.4f, 15);
    GameObject& text = b.text(support, "Support Text", kSupportText, {0, 2.7f}, kBodySize * 0.9f, 15);
    // The default would be three lines of 0.27, or 0.81 units; this text needs more, and 2.2
    // around y 2.7 covers 1.6 to 3.8.
    text.getComponent<engine::UiText>()->height = 2.2f;
    b.text(support, "Support List", kSupportList, {0, 1.2f}, kBodySize * 0.9f, 15);
    // The device's parameters; its own behaviour writes them.
    GameObject& info =
        b.text(support, std::string(support::kDeviceInfoObject), -1, {0, -0.9f}, kBodySize * 0.7f, 15, false);
    // Three times the 0.21 font size would give 0.63 units, too little for a list of parameters; 3
    // units around -0.9 cover 0.6 down to -2.4.
    info.getComponent<engine::UiText>()->height = 3;
    b.button(support, std::string(support::kSendButton), kSupportSend, {-2.8f, kCloseY}, kButton,
             b.send(b.support, support::msg::kSlij));
    b.button(support, "CloseSupport", kReturn, {2.8f, kCloseY}, kButton,
             b.send(b.support, support::msg::kZapytanieSlij));
    // Why an upload failed; shown by the support behaviour, which brings the player back here.
    b.text(support, std::string(support::kUploadStatus), kNoInternet, {0, kCloseY + 0.8f}, kBodySize, 15, false);
    // This panel has a text and no button, so the player has no control here to leave it with; the
    // support behaviour must move on from it.
    GameObject& waiting = b.panel("SupportWaitingPanel", panelOf(Panel::SupportWaiting).camera);
    GameObject& wait = b.text(waiting, "Support Wait", kSupportWait, {0, 0}, kBodySize * 1.2f, 14);
    wait.getComponent<engine::UiText>()->height = 4;
}

// The leaderboard panels; the score client on the menu object fills their lists and status lines.
void buildScorePanels(MenuBuild& b, Przycisk2& menu, LadowanieDanychZBazyDanych& scores) {
    // The builder hands the created objects to the menu and to the score client through their
    // fields. A widget added for either of them has to be assigned here as well as built.
    GameObject& best = b.panel("BestScoresPanel", panelOf(Panel::BestScores).camera);
    b.text(best, "BestScores Title", kBestScores, {0, 4.3f}, kTitleSize, 14);
    menu.NajlepszyWynikWyswietlenie2 =
        b.text(best, "NajlepszyWynikWyswietlenie2", kBestScore, {0, 3.4f}, kBodySize, 10, false);
    scores.InfoText = b.text(best, "InfoText", kTopTen, {0, 2.6f}, kBodySize, 12, false);
    // No row and no tag, since the text comes from the client. Its 5.4 units around -0.4 end at
    // -3.1, above the bottom buttons, whose top is at -3.675.
    GameObject& top = b.text(best, "NajlepszeWynikiText", -1, {0, -0.4f}, kBodySize * 0.9f, 12, false);
    top.getComponent<engine::UiText>()->height = 5.4f;
    scores.NajlepszeWynikiText = top;
    // The panel's open-or-close message goes out first and the client's request second; the next
    // button keeps the same order.
    b.button(best, "OpenRegistration", kRegister, {-5.0f, kCloseY}, kButton,
             b.both(b.toMenu(msg::kOtworzZamknijRejestracje), b.toMenu(online::kSprawdzMozliwoscZarejestrowania)));
    b.button(best, "OpenAllPlayers", kAllPlayers, {0, kCloseY}, kButton,
             b.both(b.toMenu(msg::kOtworzZamknijWszystkieWyniki), b.toMenu(online::kZaladujWszystkieWyniki)));
    b.button(best, "CloseBestScores", kReturn, {5.0f, kCloseY}, kButton, b.toMenu(msg::kOtworzZamknijStatystyki));

    GameObject& registration = b.panel("RegistrationPanel", panelOf(Panel::Registration).camera);
    b.text(registration, "Registration Title", kRegister, {0, 4.3f}, kTitleSize, 14);
    scores.twojaNazwaText = b.text(registration, "twojaNazwaText", kYourName, {0, 3.3f}, kBodySize, 12, false);
    GameObject& name = inputField(b, registration, "PoleNazwaU", {-1.2f, 2.2f}, 20);
    // The placeholder comes from the language table, so the field must already carry its input
    // component, which `inputField` adds.
    placeholderRow(b, name, kUserPlaceholder);
    // Enter, or a touch beside the field, checks the typed name; a field switched off checks nothing.
    name.getComponent<engine::UiInputField>()->onEndEdit = [field = engine::ObjectRef(name),
                                                            check = b.toMenu(online::kSprawdzPoprawnoscWpisaniaNazwy)](
                                                               const std::string&) {
        // The handler is stored inside the field it refers to, so it holds an object reference and
        // looks the field up again at the end of an edit; if the object is gone, no check is sent.
        engine::GameObject* o = field.get();
        if (o && o->getComponent<engine::UiInputField>()->interactable) check();
    };
    scores.PoleNazwaU = name;
    GameObject& password = inputField(b, registration, "PoleHasloU", {-1.2f, 1.2f}, 20);
    password.getComponent<engine::UiInputField>()->password = true;
    placeholderRow(b, password, kPasswordPlaceholder);
    scores.PoleHasloU = password;
    // The field is 7 wide around -1.2 and ends at 2.3; the icon starts at 2.95, level with the
    // name it reports on.
    scores.IkonkaStanu = b.image(registration, "IkonkaStanu", icons::kWaiting, {3.4f, 2.2f}, {0.9f, 0.9f});
    // Blank until the client shows a status row in it.
    scores.RejestracjaInfoText =
        b.text(registration, "RejestracjaInfoText", online::kRowChecking, {0, 0.2f}, kBodySize, 14, false);
    GameObject& consent = b.text(registration, "Registration Consent", kRegisterConsent, {0, -1.3f}, kBodySize * 0.8f, 14);
    consent.getComponent<engine::UiText>()->height = 2;
    // Enabled only by a successful name check.
    GameObject& register_ = b.button(registration, "RejestracjaPrzycisk", kRegister, {-2.8f, kCloseY}, kButton,
                                     b.toMenu(online::kZarejestrujUzytkownika));
    // `addPictureButton` is not asked for a disabled button, so the flag is cleared here, before
    // the client receives the object.
    register_.getComponent<engine::UiButton>()->interactable = false;
    scores.RejestracjaPrzycisk = register_;
    // Closing sends the same open-or-close message as the opening button, then asks the client to
    // switch off the registration controls, so the panel does not reopen with a usable register
    // button.
    b.button(registration, "CloseRegistration", kReturn, {2.8f, kCloseY}, kButton,
             b.both(b.toMenu(msg::kOtworzZamknijRejestracje), b.toMenu(online::kDeinteraktywujPrzyciskiRejestracji)));

    GameObject& all = b.panel("AllPlayersPanel", panelOf(Panel::AllPlayers).camera);
    b.text(all, "AllPlayers Title", kAllPlayers, {0, 4.3f}, kTitleSize, 14);
    scores.InfoTextWszystkieWyniki = b.text(all, "InfoTextWszystkieWyniki", kRanking, {0, 3.5f}, kBodySize, 12, false);
    scores.twojaPozycjaText = b.text(all, "twojaPozycjaText", kYourPosition, {0, 2.8f}, kBodySize, 10, false);
    // An empty parent for the list: scrolling moves this object, while the title, the position
    // line and the buttons are children of the panel and stay in place.
    GameObject& content = b.scene.createObject("Content", &all);
    constexpr float kListY = -0.3f;
    GameObject& list = b.text(content, "NajlepszeWynikiTextWszystkieWyniki", -1, {0, kListY}, kBodySize * 0.9f, 14, false);
    // Must be set before the band below is computed, because the band is derived from this height.
    list.getComponent<engine::UiText>()->height = 5;
    // A page starts at the top of the list, where the content scrolls back to; only the lines
    // within the list's own height show, wherever the content is scrolled.
    auto* lines = list.getComponent<engine::UiText>();
    lines->verticalAlignment = engine::VerticalAlign::Top;
    // World height of the list's upper edge with the content unscrolled: the camera's y, less 0.3,
    // plus half of 5, so camera y + 2.2. The band then reaches down to camera y - 2.8. It is
    // computed once in world units, so it stays put while the content moves; changing `kListY` or
    // the height shifts it along.
    const float listTop = panelOf(Panel::AllPlayers).camera.y + kListY + lines->height * 0.5f;
    lines->lineBand = engine::UiText::LineBand{listTop - lines->height, listTop};
    // The scroller sits on the object that moves and is told which text it scrolls.
    content.addComponent<ListScroll>().list = list;
    scores.Content = content;
    scores.NajlepszeWynikiTextWszystkieWyniki = list;
    scores.infoNumerStrony = b.text(all, "infoNumerStrony", -1, {-5.0f, kCloseY}, kBodySize, 3, false);
    // Row -1 gives a button without a caption, so the arrow is added by hand and needs no language
    // row. The message carries `false`, unlike the request that first loads the ranking, which is
    // a separate message.
    GameObject& next = b.button(all, "NextPage", -1, {5.0f, kCloseY}, {1.4f, 0.85f},
                                b.toMenu(online::kWczytajStroneRankingu, false));
    GameObject& arrow = b.text(next, "NextPage Label", -1, {0, 0}, kTitleSize, 1.3f, false);
    // Same depth and colour that `button` gives its own captions.
    arrow.transform().setLocalPosition({0, 0, -0.01f});
    arrow.getComponent<engine::UiText>()->text = ">>";
    arrow.getComponent<engine::UiText>()->color = {0.1f, 0.1f, 0.1f, 1};
    // The panel is closed first and the loaded results are cleared after it.
    b.button(all, "CloseAllPlayers", kReturn, {0, kCloseY}, kButton,
             b.both(b.toMenu(msg::kOtworzZamknijWszystkieWyniki), b.toMenu(online::kWyczyscWszystkieWyniki)));
}

// The reset question lies 60 below the settings panel, the exit question 90 below the main menu.
void buildQuestionPanels(MenuBuild& b) {
    // The confirmed reset runs the start-up again.
    question(b, "ResetPanel", panelOf(Panel::ResetQuestion).camera, kReset, "ConfirmReset", kReset,
             msg::kReset, "CancelReset", msg::kZapytanieReset, false);
    // With -1 there is no extra line between the heading and the buttons, which distinguishes this
    // question from the other two.
    question(b, "ExitPanel", panelOf(Panel::ExitQuestion).camera, -1, "Wyjdz", kQuit, msg::kWyjdz, "CancelExit",
             msg::kZapytanieWyjdz);
}

void buildLoadingAndShutDown(MenuBuild& b, Przycisk2& menu) {
    GameObject& loading = b.panel("LoadingPanel", panelOf(Panel::Loading).camera);
    // The label is tagged and follows the language; the percentage below has neither row nor tag,
    // so the language relay leaves the number alone.
    menu.TekstLadowania = b.text(loading, "TekstLadowania", kLoading, {0, -1.6f}, kTitleSize, 10);
    menu.TekstProcentLadowania = b.text(loading, "TekstProcentLadowania", -1, {0, -2.6f}, kBodySize, 6, false);
    menu.ZnaczekLadowania = b.image(loading, "ZnaczekLadowania", icons::kWaiting, {0, 1.0f}, {2.2f, 2.2f});
    // Holds a single text and no controls, and nothing of it is handed to the menu.
    GameObject& shutDown = b.panel("ShuttingDownPanel", panelOf(Panel::ShuttingDown).camera);
    b.text(shutDown, "ShuttingDown Label", kShuttingDown, {0, 0}, kTitleSize, 14);
}

void buildHouseAdvert(MenuBuild& b, Przycisk2& menu) {
    // The backdrop is at half the default depth, still behind the advert's own widgets.
    GameObject& advert = b.panel("MojaReklama", panelOf(Panel::HouseAdvert).camera, 0.5f);
    GameObject& text = b.text(advert, "MojaReklama Text", kHouseAdvert, {0, 1.5f}, kBodySize * 1.2f, 14);
    text.getComponent<engine::UiText>()->height = 2.5f;
    b.button(advert, "OtworzWSklepieMojaAutorskaReklame", kDownloadNow, {0, -1.0f}, kButton,
             b.toMenu(msg::kOtworzWSklepieMojaAutorskaReklame));
    // In the top right corner: 7.3 + 0.4 = 7.7 across and 4.2 + 0.4 = 4.6 up, inside the 8 by 4.95
    // that every screen shows.
    GameObject& close = b.button(advert, "WyjdzZMojejAutorskiejReklamy", -1, {7.3f, 4.2f}, {0.8f, 0.8f},
                                 b.toMenu(msg::kWyjdzZMojejAutorskiejReklamy));
    // Replaces the picture the button was built with; the cross stands in for a caption, hence row
    // -1.
    close.getComponent<engine::UiImage>()->sprite = b.resources.sprite("X");
    menu.MojaReklama = advert;
}

}  // namespace zorvik::menuscene
