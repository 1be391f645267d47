/*
 * Compares name selectors by their stored names; a selector that is not a name selector compares
 * unequal.
 */
#include <ModelData_RepresentationNameSelector.hxx>

namespace velto {

bool ModelData_RepresentationNameSelector::IsEqual (const ModelData_RepresentationSelector& theOther) const
{
    const auto* anOther = dynamic_cast<const ModelData_RepresentationNameSelector*> (&theOther);
    return anOther && anOther->myName == myName;
}

} // namespace velto
