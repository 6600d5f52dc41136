#include "cli/nearest_name.hpp"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace sortiecraft {

namespace {

char Folded(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

// Levenshtein distance over case-folded characters, one row at a time.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::optional<std::string> NearestName(std::string_view given, std::span<const std::string> known) {
    // A third of the name may be wrong, and at least two letters: "desigantion" is a slip,
    // "shield" for "beam" is not.
    const std::size_t allowed = std::max<std::size_t>(2, given.size() / 3);
    std::optional<std::string> nearest;
    std::size_t best = allowed + 1;
    for (const std::string& name : known) {
        const std::size_t distance = EditDistance(given, name);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

} // namespace sortiecraft
