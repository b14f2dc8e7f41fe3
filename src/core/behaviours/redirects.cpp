/*
 * Defines the template's description outside its header and instantiates the template for the two
 * contact types in use.
 */
#include "core/behaviours/redirects.h"

#include "engine/data/type.h"

template <class Contact>
void RedirectEventBase<Contact>::Describe(engine::Type<RedirectEventBase>& type) {
    type.Field("redirectTarget", &RedirectEventBase::redirectTarget);
}

template class RedirectEventBase<engine::Collider&>;
template class RedirectEventBase<const engine::Collision&>;
