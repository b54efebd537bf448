#pragma once
// Fetches the customer-service contact text from the publisher SDK and shows it: one answer is
// kept for the contact dialog, a second fills the label. Lives on a scene object of the
// settings panel; talks to the SDK only through LumoraSDK.
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class Text;

class LumoroLogics : public Component {
public:
    Ref<GameObject> contactInformationButton;  // hidden when the stored text cannot be had
    std::string contactInformation;
    Ref<Text> text;  // hidden when its text cannot be had

    void Start() override;

    // Asks the SDK twice: the first answer goes to contactInformation, the second to `text`.
    void CSContactInformationAPI();
    void CSContactInformationButton();
};

}  // namespace zg
