#pragma once
#include <string_view>

/// Grants the offers. Each `Purchased…` closes the offer's pop-up first, so that the counters show the gain.
namespace GamePurchaser {

/// Switches interstitials and the banner off for good. `justBought` adds the ticket bonus.
void ApplyNoAds(bool justBought);

/// Both variants of the offer grant the same.
void PurchasedNoAds(std::string_view id);
/// Throws for an id that the tickets pop-up does not hold.
void PurchasedTickets(std::string_view id);
/// Marks the pack of the level being played as taken, whichever pack it is. An unknown id grants nothing.
void PurchasedStarterPack(std::string_view id);

/// What a ticket pack's amounts are multiplied by: the first one that the player takes counts twice.
int TicketPackMultiplier();

}  // namespace GamePurchaser
