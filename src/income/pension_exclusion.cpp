/*
 * Computes the exempt part of one party's yearly pensions for the chosen age group: each kind is
 * capped or fitted into the room under kPensionLimit, and the parts are added in float.
 */
#include "income/pension_exclusion.h"

#include "platform/numeric.h"

namespace pension_exclusion {

float StateExclusion(const PartyPension& p, float socialSecurity, AgeGroup age) {
    float railroad = 0, military = 0, safety = 0, ranger = 0, other = 0;
    // Social Security and railroad retirement, formed in double.
    const double used = double(socialSecurity) + double(p.RRPension);
    switch (age) {
        case AgeGroup::From65: {
            // Example: Social Security 30,000 and railroad 5,000 leave a room of 6,200. Private
            // pensions of 8,000 take all 6,200, leaving rest 0, so ranger is 0.
            float room = q::f32(kPensionLimit - used);
            if (room < 0) room = 0;
            other = p.PrivatePension > room ? room : p.PrivatePension;
            float rest = room - other;
            if (rest < 0) rest = 0;
            ranger = p.RangerPension > rest ? rest : p.RangerPension;
            military = p.MilitaryPension > kMilitaryCap55 ? kMilitaryCap55 : p.MilitaryPension;
            safety = p.SafetyPension > kSafetyCap ? kSafetyCap : p.SafetyPension;
            railroad = p.RRPension;
            break;
        }
        case AgeGroup::From55To64: {
            military = p.MilitaryPension > kMilitaryCap55 ? kMilitaryCap55 : p.MilitaryPension;
            railroad = p.RRPension;
            // The >= here gives the same result as >, since equality yields the cap either way.
            safety = p.SafetyPension >= kSafetyCap ? kSafetyCap : p.SafetyPension;
            ranger = p.RangerPension >= kRangerCap ? kRangerCap : p.RangerPension;
            // Social Security and railroad above the limit leave no room, so ranger drops to 0.
            // Otherwise ranger is cut to the room left.
            if (used > kPensionLimit) {
                ranger = 0;
            } else {
                const float room = q::f32(kPensionLimit - used);
                if (ranger > room) ranger = room;
            }
            break;
        }
        case AgeGroup::Under55:
            military = p.MilitaryPension > kMilitaryCapUnder55 ? kMilitaryCapUnder55 : p.MilitaryPension;
            railroad = p.RRPension;
            break;
        // No age group leaves every part at 0, so the sum is 0.
        case AgeGroup::None: break;
    }
    // Added in this order, each sum single precision.
    float sum = railroad;
    sum += military;
    sum += safety;
    sum += ranger;
    sum += other;
    return sum;
}

}  // namespace pension_exclusion
