/*
 * Plays a small balance run from start to end and reads back the files it writes. The fixture
 * gives each test process its own temporary folder, builds the options and keeps the printed
 * summary. The test first checks that the cell, weapon and bout tables agree with each other, then
 * repeats the run with the same seed on three workers and compares the files byte for byte.
 */
#include "balance/BalanceRun.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>
#include "balance/BalanceOptions.h"

namespace ka::balance {
namespace {

namespace fs = std::filesystem;

// Splits at every comma and knows no quoting, so it suits only tables whose cells hold no commas.
// A file that can't be opened gives no rows, which the size checks then catch.
std::vector<std::vector<std::string>> readCsv(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        // getline yields nothing after a final comma, so an empty last cell has to be added by
        // hand or the row would come out one short.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

// Binary mode keeps the bytes as they are, for the comparisons and for the pictures.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two weapons, two bouts a cell on one arena: small enough for the suite, whole enough to go
// through the real fight scene, the workers and every output.
class BalanceRunTest : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    BalanceRunTest() : root_(fs::temp_directory_path() / ("knockabout-balance-test-" + std::to_string(::getpid()))) {}
    ~BalanceRunTest() override { fs::remove_all(root_); }

    BalanceOptions options(const std::string& folder, int jobs) const {
        BalanceOptions o;
        // Deliberately not ascending, so that a table sorted by number would show.
        o.weapons = {2, 1};
        o.arenas = {14};
        o.boutsPerCell = 2;
        o.maxSeconds = 40;
        o.jobs = jobs;
        o.seed = 3;
        o.progress = false;
        o.outDir = root_ / folder;
        return o;
    }
    int run(const BalanceOptions& o) {
        std::ostringstream out, err;
        int status = BalanceRun::run(o, out, err);
        // Even a run that returns 0 fails here if it wrote to the error stream.
        EXPECT_EQ(err.str(), "");
        summary_ = out.str();
        return status;
    }

    fs::path root_;
    std::string summary_;
};

TEST_F(BalanceRunTest, TheTablesParseAndAddUpAndTheSameSeedGivesTheSameBoutsOnAnyNumberOfWorkers) {
    BalanceOptions first = options("a", 1);
    ASSERT_EQ(run(first), 0);
    EXPECT_NE(summary_.find("Median bout:"), std::string::npos) << summary_;

    auto matrix = readCsv(first.outDir / "matrix.csv");
    // The header, then one line for each ordered pair of the two weapons, mirror pairs included.
    ASSERT_EQ(matrix.size(), 1u + 4);
    EXPECT_EQ(matrix[0][0], "row_weapon");
    std::map<std::pair<int, int>, double> rate;
    for (std::size_t i = 1; i < matrix.size(); ++i) {
        const auto& r = matrix[i];
        ASSERT_EQ(r.size(), 9u);
        int bouts = std::stoi(r[4]), rowWins = std::stoi(r[5]), columnWins = std::stoi(r[6]), draws = std::stoi(r[7]);
        EXPECT_EQ(bouts, 2);
        EXPECT_EQ(rowWins + columnWins + draws, bouts);
        // A draw is worth half a win: one win and one draw in two bouts give 0.75. The tolerance
        // leaves room for the rounding of the printed figure.
        EXPECT_NEAR(std::stod(r[8]), (rowWins + 0.5 * draws) / bouts, 1e-4);
        rate[{std::stoi(r[0]), std::stoi(r[2])}] = std::stod(r[8]);
    }
    EXPECT_EQ(matrix[1][1], "Hammer") << "rows follow the order the weapons were given";
    // The two bouts share seed and arena and differ only in which side counts as the row. If blue
    // wins both, row and column get one win each; two draws also give 0.5.
    EXPECT_DOUBLE_EQ((rate[{2, 2}]), 0.5) << "a mirror pair played on both colours splits evenly";

    auto weapons = readCsv(first.outDir / "weapons.csv");
    ASSERT_EQ(weapons.size(), 1u + 2);
    for (std::size_t i = 1; i < weapons.size(); ++i) {
        double share = std::stod(weapons[i][5]), low = std::stod(weapons[i][6]), high = std::stod(weapons[i][7]);
        // Each weapon meets the other in two cells, once as row and once as column, with two bouts
        // in each.
        EXPECT_EQ(weapons[i][2], "4") << "both cells against the other weapon, mirror bouts left out";
        EXPECT_LE(low, share);
        EXPECT_LE(share, high);
    }
    EXPECT_NEAR(std::stod(weapons[1][5]) + std::stod(weapons[2][5]), 1, 1e-4) << "one weapon's wins are the other's losses";

    auto bouts = readCsv(first.outDir / "bouts.csv");
    // Four cells of two bouts, under a header.
    ASSERT_EQ(bouts.size(), 1u + 8);
    for (std::size_t i = 1; i < bouts.size(); ++i) {
        EXPECT_EQ(bouts[i][3], "14");
        EXPECT_EQ(bouts[i][4], i % 2 ? "blue" : "red");
        EXPECT_GT(std::stod(bouts[i][10]), 0);
    }
    for (const char* picture : {"heatmap.png", "weapons.png"}) {
        // A PNG file starts with one non-text byte followed by these three letters, hence the
        // offset of 1.
        EXPECT_EQ(contents(first.outDir / picture).substr(1, 3), "PNG") << picture;
    }

    // With three workers the bouts may finish in another order, so equal files show that the
    // output follows the plan and not the finishing times.
    BalanceOptions again = options("b", 3);
    again.pictures = false;
    ASSERT_EQ(run(again), 0);
    EXPECT_EQ(contents(again.outDir / "bouts.csv"), contents(first.outDir / "bouts.csv"));
    EXPECT_EQ(contents(again.outDir / "matrix.csv"), contents(first.outDir / "matrix.csv"));
    EXPECT_FALSE(fs::exists(again.outDir / "heatmap.png"));
}

}  // namespace
}  // namespace ka::balance
