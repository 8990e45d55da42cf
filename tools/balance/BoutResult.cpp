/*
 * Carries a bout's result through a single line of JSON and back. toLine and fromLine must agree
 * on every key, since the reader demands each one and reports a missing key as an error in the
 * result.
 */
#include "balance/BoutResult.h"

#include <nlohmann/json.hpp>

namespace ka::balance {
namespace {

// Indexed by the enum's value, so the order must follow Outcome: RowWon, ColumnWon, Draw.
constexpr const char* kOutcomes[] = {"row", "column", "draw"};

// Missing figures are written as null, which figuresFrom turns back into nullopt instead of zeros.
nlohmann::json figures(const std::optional<WeaponFigures>& f) {
    if (!f) return nullptr;
    return {{"abilities_released", f->abilitiesReleased},
            {"hits_landed", f->hitsLanded},
            {"health_taken", f->healthTaken},
            {"largest_push", f->largestPush}};
}

std::optional<WeaponFigures> figuresFrom(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    return WeaponFigures{j.at("abilities_released").get<double>(), j.at("hits_landed").get<double>(),
                         j.at("health_taken").get<double>(), j.at("largest_push").get<double>()};
}

}  // namespace

std::string BoutResult::toLine() const {
    nlohmann::json j = {{"index", index},
                        {"outcome", kOutcomes[static_cast<int>(outcome)]},
                        {"seconds", seconds},
                        {"how", how},
                        {"row", figures(row)},
                        {"column", figures(column)},
                        {"error", error}};
    return j.dump();
}

// Fields are read in order and keep what they got before a failure: a line with a good index but
// no seconds still returns that index, along with the error. An outcome word other than "row" or
// "column" is read as a draw.
BoutResult BoutResult::fromLine(const std::string& line) {
    BoutResult r;
    try {
        nlohmann::json j = nlohmann::json::parse(line);
        r.index = j.at("index").get<int>();
        std::string outcome = j.at("outcome").get<std::string>();
        r.outcome = outcome == "row" ? Outcome::RowWon : outcome == "column" ? Outcome::ColumnWon : Outcome::Draw;
        r.seconds = j.at("seconds").get<double>();
        r.how = j.at("how").get<std::string>();
        r.row = figuresFrom(j.at("row"));
        r.column = figuresFrom(j.at("column"));
        r.error = j.at("error").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        r.error = std::string("unreadable bout result: ") + e.what();
    }
    return r;
}

}  // namespace ka::balance
