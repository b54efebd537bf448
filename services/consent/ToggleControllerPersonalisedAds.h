#pragma once
// The personalised-ads switch of the settings window, with its explaining label. Shows the
// record's personalisedAds and writes each flip back to it in memory (the file follows on the
// next save). Owned by its GameObject.
#include <string_view>

#include "platform/Handle.h"
#include "platform/WorldLocal.h"
#include "services/consent/ToggleSwitch.h"

namespace zg {

class ToggleControllerPersonalisedAds : public ToggleSwitch {
public:
    static WorldLocal<float> t;  // animation progress shared by every personalised-ads switch
    static constexpr std::string_view kOnText = "See ads tailored by your interests";
    static constexpr std::string_view kOffText = "Don't see ads personalised by your interests";

    Ref<GameObject> seePersonalisedAds;  // object with the Text label

    // Reads personalisedAds from the record into the switch and its label.
    void CheckPersonalisedAds();

protected:
    float& progress() override { return t; }
    void onStart() override { CheckPersonalisedAds(); }
    void onFlipped() override;

private:
    void setLabel();
};

}  // namespace zg
