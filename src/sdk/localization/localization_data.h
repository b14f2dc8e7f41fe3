/*
 * Holds one row of the text table, with a member for each language it can be shown in.
 */
#pragma once
#include <string>

#include "engine/scene/scene_object.h"

namespace QuorlentSpace {

/// One text and its translations.
struct LocalizationData {
    static void Describe(engine::Type<LocalizationData>& type);

    std::string code;  ///< The key.
    std::string ar;
    std::string de;
    std::string en;
    std::string fr;
    std::string hi;
    std::string it;
    // Japanese, whose locale code is "ja".
    std::string jp;
    std::string ko;
    std::string pt;
    std::string ru;
    // Spanish, whose locale code is "es".
    std::string sp;
    std::string tr;
    // Serves simplified and traditional Chinese alike.
    std::string zh;
};

}  // namespace QuorlentSpace
