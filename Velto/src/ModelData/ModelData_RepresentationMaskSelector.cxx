/*
 * Compares mask selectors by their exact mask value; a selector that is not a mask selector
 * compares unequal.
 */
#include <ModelData_RepresentationMaskSelector.hxx>

namespace velto {

bool ModelData_RepresentationMaskSelector::IsEqual (const ModelData_RepresentationSelector& theOther) const
{
    const auto* anOther = dynamic_cast<const ModelData_RepresentationMaskSelector*> (&theOther);
    return anOther && anOther->myMask == myMask;
}

} // namespace velto
