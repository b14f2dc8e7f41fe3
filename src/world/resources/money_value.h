#pragma once

class ResourceData;

/// What a kiosk or an order pays for one item in the current garage, whose remote balance may replace the kind's own.
int MoneyValueInLevel(const ResourceData& kind);
