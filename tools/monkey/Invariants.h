#pragma once
// What must hold after every event the monkey plays, whatever the player did: a scene runs, the
// needs stay in 0..100, the coins never go negative, the current room is one of the five, every
// button shown can be pressed, and the live nodes do not pile up from one scene to the next.

#include <map>
#include <optional>
#include <string>

namespace monkey {

class Invariants {
public:
    /// Nothing when all hold, else what was broken.
    std::optional<std::string> check();

    /// The highest live-node count seen, for the closing figures.
    long peakLiveNodes() const { return peak_; }

private:
    std::optional<std::string> checkRecord() const;
    std::optional<std::string> checkButtons() const;
    std::optional<std::string> checkLiveNodes();

    /// Live nodes at the first sight of each scene; later counts are held against it.
    std::map<std::string, long> firstLiveNodes_;
    long peak_ = 0;
};

/// Nodes a scene may hold above what it held when first seen before it counts as piling up.
constexpr long kLiveNodeFactor = 3;
constexpr long kLiveNodeSlack = 3000;

}  // namespace monkey
