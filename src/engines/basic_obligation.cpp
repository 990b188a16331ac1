#include "engines/basic_obligation.h"

#include "engines/schedule_tables.h"
#include "platform/numeric.h"

namespace child_support {
namespace {

// The 1-based row from its unclamped value, clamped in double before any
// integer conversion so that no income (huge, infinite or NaN) reads outside
// the table.
int clampRow(double r, int rows) {
    if (r > rows) r = rows;
    if (!(r > 0)) r = 1;
    return static_cast<int>(r);
}

// 1 to 6, or 0 when the number of children selects no column.
int columnFor(double children) {
    for (int k = 1; k <= 5; ++k)
        if (children == k) return k;
    return children >= 6 ? 6 : 0;
}

float parabolic(double combinedIncome, double factor) {
    return q::f32(q::RoundWhole(q::pow((combinedIncome - 1200) * factor, 0.5)));
}

MarkerChange markersFor(std::int16_t extrapolate, double combinedIncome, double lastIncome,
                        ExtrapolationTicks ticks) {
    if (extrapolate != 1) return MarkerChange::Hide;
    if (combinedIncome > lastIncome && (ticks.linear || ticks.curve)) return MarkerChange::Show;
    return MarkerChange::Keep;
}

}  // namespace

ObligationLookup BasicObligation2022(double children, float result, double combinedIncome,
                                     std::int16_t extrapolate, ExtrapolationTicks ticks) {
    // The first row at or above the income; 1.99999999 rather than 2 keeps an
    // income exactly on a row on that row.
    int row = clampRow(q::Int((combinedIncome - 1200) / 50 + 1.99999999), kRows2022);
    if (int k = columnFor(children)) {
        result = Schedule2022[row - 1][k - 1];
        if (extrapolate == 1 && combinedIncome > kLastIncome2022) {
            if (ticks.linear)
                result = q::f32(q::Int(combinedIncome * kLinearSlope2022[k - 1] +
                                       kLinearIntercept2022[k - 1]));
            if (ticks.curve) result = parabolic(combinedIncome, kParabola2022[k - 1]);
        }
    }
    return {result, markersFor(extrapolate, combinedIncome, kLastIncome2022, ticks)};
}

ObligationLookup BasicObligationPrior(double children, float result, double combinedIncome,
                                      std::int16_t extrapolate, ExtrapolationTicks ticks,
                                      float lowIncomeAmount) {
    // 0.99999999 rather than 1, as above.
    int row = clampRow(q::Int(combinedIncome / 50 + 0.99999999), kRowsPrior);
    if (int k = columnFor(children)) {
        result = SchedulePrior[row - 1][k - 1];
        if (extrapolate == 1 && combinedIncome > kLastIncomePrior && ticks.curve)
            result = parabolic(combinedIncome, kParabolaPrior[k - 1]);
    }
    if (result == kPriorLowIncomeRowValue) result = lowIncomeAmount;
    return {result, markersFor(extrapolate, combinedIncome, kLastIncomePrior, ticks)};
}

}  // namespace child_support
