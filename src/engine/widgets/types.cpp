/*
 * Enters the widget component types, and the art asset behind sprites, in the registry that it is
 * given. A further type needs its header included above and a line of its own in the list.
 */
#include "engine/widgets/types.h"

#include "engine/data/type.h"
#include "engine/widgets/art/sprite_art.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine {

void RegisterWidgetTypes(TypeRegistry& types) {
    // Not a component: it is the asset that a `Sprite` holds and loads through `Content`.
    types.Add<widgets::SpriteArt>();
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<Image>();
    types.Add<LayoutElement>();
    types.Add<LayoutGroup>();
    types.Add<Mask>();
    types.Add<RectTransform>();
    types.Add<ScrollView>();
    types.Add<Slider>();
    types.Add<SnapList>();
    types.Add<Text>();
}

}  // namespace engine
