/*
 * Start issues two separate contact requests through the bridge, whose queue delivers the answers
 * in its frame step. The first answer is stored for the dialog button to pass on, and the second
 * fills the label. Each failure hides only its own control, so one can disappear while the other
 * stays.
 */
#include "services/publishersdk/LumoroLogics.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/publishersdk/LumoraSDK.h"
#include "services/publishersdk/LumoroAdsManager.h"

namespace zg {

void LumoroLogics::Start() { CSContactInformationAPI(); }

void LumoroLogics::CSContactInformationAPI() {
    Ref<LumoroLogics> self(this);
    LumoraSDK& sdk = LumoraSDK::GetInstance();
    sdk.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
        [self](std::string answer) {
            // The handle is checked when the answer comes, since the component may be gone by
            // then.
            if (LumoroLogics* l = self.get()) l->contactInformation = std::move(answer);
        },
        [self] {
            LumoroLogics* l = self.get();
            if (!l) return;
            if (GameObject* b = l->contactInformationButton.get()) b->setActive(false);
        }));
    sdk.CSContactInformationAPI(std::make_shared<ICSPhoneUiListener>(
        [self](std::string answer) {
            LumoroLogics* l = self.get();
            if (!l) return;
            // The label has its own handle, which can be empty while the component still lives.
            if (Text* t = l->text.get()) t->text = std::move(answer);
        },
        [self] {
            LumoroLogics* l = self.get();
            if (!l) return;
            if (Text* t = l->text.get()) t->gameObject().setActive(false);
        }));
}

void LumoroLogics::CSContactInformationButton() {
    LumoraSDK::GetInstance().CSContactInformationDialog(LumoroAdsManager::kContactTitle,
                                                        contactInformation);
    Log::info("button has been clicked");
}

}  // namespace zg
