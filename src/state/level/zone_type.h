#pragma once

/// The numbers are in save files, and the names in advert placements.
enum class ZoneType : int { None = 0, Zone1 = 1, Zone2 = 3, Junkyard = 4, GasStation = 5, Zone4 = 6, Zone3 = 7 };
