#pragma once
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace QuorlentSpace {

/// Puts a translated text into a label, once. When the table lacks the key, the label keeps its own words.
class QuorlentLocalizationText : public engine::Component {
public:
    enum class TextTransformation { AsIs, ToLower, ToUpper };

    static void Describe(engine::Type<QuorlentLocalizationText>& type);

private:
    void OnStart() override;

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    engine::Ref<engine::Text> textComponent;  ///< By default, the label on this object.
};

}  // namespace QuorlentSpace
