#include "state/exact_amounts.h"

#include <charconv>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/format.h"
#include "platform/numeric.h"
#include "state/records.h"

namespace exact_amounts {
namespace {

// The double held for each field, by the field's place.  The fields are
// those listed in the header, of the program-wide records, which live for
// the whole run: the table stays as small as the list.
std::unordered_map<const float*, double>& held() {
    static std::unordered_map<const float*, double> table;
    return table;
}

// Calls `visit` with every listed field of the record.
template <class Visit>
void eachField(const PartyIncome& r, Visit visit) {
    for (auto field : kHeldIncome) visit(r.*field);
}
template <class Visit>
void eachField(const PartyBusiness& r, Visit visit) {
    for (auto field : kHeldBusinessColumns)
        for (const float& column : r.*field) visit(column);
    for (auto field : kHeldBusiness) visit(r.*field);
}
template <class Visit>
void eachField(const PartyPension& r, Visit visit) {
    for (auto field : kHeldPension) visit(r.*field);
}

// The places of the listed fields of both parties' records.
const std::unordered_set<const float*>& listed() {
    static const std::unordered_set<const float*> places = [] {
        std::unordered_set<const float*> all;
        auto add = [&all](const float& field) { all.insert(&field); };
        for (Party p : {Party::Claim, Party::Payer}) {
            eachField(partyIncome(p), add);
            eachField(partyBusiness(p), add);
            eachField(partyPension(p), add);
        }
        return all;
    }();
    return places;
}

template <class Record>
void forget(const Record& record) {
    eachField(record, [](const float& field) { held().erase(&field); });
}

// The float as its shortest decimal text reads, in double: the amount the
// user sees for it (1.005f, 1.00499999523 in binary, is 1.005).
double shortestDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

}  // namespace

double Exact(const float& field) {
    const auto it = held().find(&field);
    if (it != held().end() && static_cast<float>(it->second) == field) return it->second;
    return shortestDecimal(field);
}

void Hold(float& field, double amount) {
    if (!listed().contains(&field))
        throw std::logic_error("an amount is held only for a field listed in exact_amounts.h");
    field = q::f32(amount);
    held()[&field] = amount;
}

void Scale(float& field, double factor) { Hold(field, Exact(field) * factor); }

void Forget(const PartyIncome& record) { forget(record); }
void Forget(const PartyBusiness& record) { forget(record); }
void Forget(const PartyPension& record) { forget(record); }

double ToCent(double amount) { return q::RoundShown(amount, 2); }

double ShownSum(std::span<const double> amounts) {
    double sum = 0;
    for (double a : amounts) sum += ToCent(a);
    return ToCent(sum);
}

double ShownSum(std::initializer_list<double> amounts) { return ShownSum(std::span(amounts.begin(), amounts.size())); }

}  // namespace exact_amounts
