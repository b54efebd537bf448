#pragma once
// Draws one of its messages when the scene starts; the label is left as it is.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zg {

class Text;

class WinLostMessage : public Component {
public:
    Ref<Text> textField;
    std::vector<std::string> texts{"Text1", "Text2", "TEXT THREE"};

    void Start() override;
};

}  // namespace zg
