// The life tables of the pension calculator against data/us_life_2017.csv
// and against the published rows, and the choice of a pair by the codes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/ira_tables.h"
#include "calculators/life_tables.h"
#include "calculators/pension_value.h"

namespace {

using namespace pension_value;

// Data files live in a "data" directory beside the directory named by QUORELL_DOCS_DIR.
std::string dataFile(const char* name) { return std::string(QUORELL_DOCS_DIR) + "/../data/" + name; }

// Skips one header line and parses every comma field with std::stod, which throws on a non-numeric
// field. A file that cannot be opened gives no rows, which the size checks then catch.
std::vector<std::vector<double>> csvRows(const char* name) {
    std::ifstream in(dataFile(name));
    std::string line;
    std::getline(in, line);  // header
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::stringstream fields(line);
        std::string f;
        while (std::getline(fields, f, ',')) row.push_back(std::stod(f));
        rows.push_back(row);
    }
    return rows;
}

TEST(LifeTables, EveryValueIsTheCsvs) {
    const auto rows = csvRows("us_life_2017.csv");
    // Rows for ages 0 to 100; each row is the age, then the survivor columns from 1, then the
    // expectancy columns from 9. Seventeen columns fit eight of each.
    ASSERT_EQ(rows.size(), 101u);
    for (int age = 0; age <= 100; ++age) {
        ASSERT_EQ(rows[age].size(), 17u);
        for (int p = 0; p < kPopulations; ++p) {
            // The tables hold survivors in thousands of the CSV's figure, matching the published
            // 100.000 at birth.
            EXPECT_EQ(Survivors[p][age], rows[age][1 + p] / 1000) << p << " " << age;
            EXPECT_EQ(Expectancy[p][age], rows[age][9 + p]) << p << " " << age;
        }
    }
}

TEST(LifeTables, PublishedRowsThroughTheCodes) {
    struct Row {
        const char* race;
        const char* sex;
        int age;
        double l, e;
    } rows[] = {
        {"w", "m", 0, 100.000, 76.4},   {"w", "f", 1, 99.562, 80.6},    {"b", "m", 50, 88.591, 27.1},
        {"b", "f", 65, 82.583, 19.7},   {"h", "m", 85, 44.188, 6.7},    {"h", "f", 65, 91.241, 22.7},
        {"arace", "m", 99, 1.497, 2.1}, {"arace", "f", 1, 99.477, 80.5}, {"arace", "f", 0, 100.000, 81.1},
        {"w", "m", 100, 0.886, 1.9},    {"h", "f", 100, 5.582, 2.6},    {"b", "m", 85, 26.042, 6.1},
        {"b", "m", 100, 1.128, 2.5},    {"w", "f", 20, 99.235, 61.8},
    };
    for (const Row& r : rows) {
        // An unknown pair of codes yields an empty result; l and e read survivors and expectancy
        // at an age.
        const auto t = SelectTables(r.race, r.sex);
        ASSERT_TRUE(t) << r.race << r.sex;
        EXPECT_DOUBLE_EQ(t->l(r.age), r.l) << r.race << r.sex << r.age;
        EXPECT_DOUBLE_EQ(t->e(r.age), r.e) << r.race << r.sex << r.age;
    }
    // Codes are compared exactly.
    for (const auto& [race, sex] : std::vector<std::pair<const char*, const char*>>{
             {"W", "m"}, {"w ", "m"}, {"arace", ""}, {"", "f"}, {"aracem", ""}, {"w", "M"}})
        EXPECT_FALSE(SelectTables(race, sex)) << race << "/" << sex;
}

TEST(LifeTables, IraTablesAreTheCsvsAndThePublishedValues) {
    const auto single = csvRows("ira_single_life.csv");
    const auto mortality = csvRows("ira_mortality.csv");
    // Single life covers ages 0 to 111, mortality ages 0 to 115, where the chance of death reaches
    // 1.0.
    ASSERT_EQ(single.size(), 112u);
    ASSERT_EQ(mortality.size(), 116u);
    for (int age = 0; age < 112; ++age) EXPECT_EQ(ira_withdrawal::SingleLifeTable[age], single[age][1]) << age;
    for (int age = 0; age < 116; ++age) EXPECT_EQ(ira_withdrawal::MortalityTable[age], mortality[age][1]) << age;
    const std::pair<int, double> life[] = {{0, 82.4},  {1, 81.6},  {18, 65.0}, {30, 53.3},  {50, 34.2}, {59, 26.1},
                                           {60, 25.2}, {70, 17.0}, {90, 5.5},  {100, 2.9}, {110, 1.1}, {111, 1.0}};
    for (const auto& [age, years] : life) EXPECT_EQ(ira_withdrawal::SingleLifeTable[age], years) << age;
    const std::pair<int, double> deaths[] = {
        {0, 0.001982},  {1, 0.000802},  {7, 0.000201},  {18, 0.000375},  {30, 0.000608},
        {50, 0.002409}, {59, 0.005101}, {60, 0.005509}, {70, 0.014519},  {90, 0.115518},
        {100, 0.241017}, {110, 0.590774}, {111, 0.656307}, {114, 0.900819}, {115, 1.0}};
    for (const auto& [age, q] : deaths) EXPECT_EQ(ira_withdrawal::MortalityTable[age], q) << age;
}

}  // namespace
