#pragma once
#include "engine/data/content.h"

/// The roots of what a player meets, and the types that they never meet, for the check of the content.
engine::Content::Shipping ShippedContent();
