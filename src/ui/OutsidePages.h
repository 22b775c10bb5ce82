#pragma once

// The pages outside the game that its buttons open, kept together so the
// publisher sets them in one place. Placeholders until then.

// This game's page in the app store, where the player can leave a review.
inline constexpr const char kStorePage[] = "https://example.com/stash/store";
// The maker's social-media page.
inline constexpr const char kSocialPage[] = "https://example.com/stash/social";
// The store page of the maker's earlier game.
inline constexpr const char kEarlierGamePage[] = "https://example.com/stash/earlier-game";
