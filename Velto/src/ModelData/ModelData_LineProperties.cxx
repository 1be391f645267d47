/*
 * Compares line properties exactly and hashes the same two fields, so equal values get equal
 * hashes.
 */
#include <ModelData_LineProperties.hxx>

#include <ModelData_HashTool.hxx>

namespace velto {

bool operator== (const ModelData_LineProperties& theL1, const ModelData_LineProperties& theL2)
{
    // There is no tolerance: 1.0 and 1.0001 differ, and a NaN factor is unequal even to itself.
    return theL1.Type() == theL2.Type() && theL1.WidthScaleFactor() == theL2.WidthScaleFactor();
}

size_t ModelData_LinePropertiesHash::operator() (const ModelData_LineProperties& theProps) const
{
    // The order of the two combine steps is part of the result.
    size_t aSeed = 0;
    internal::ModelData_HashTool::Combine (
        aSeed, static_cast<uint32_t> (static_cast<int32_t> (theProps.Type())));
    // Bits() folds -0 onto +0: the equality above takes them as equal.
    internal::ModelData_HashTool::Combine (aSeed, internal::ModelData_HashTool::Bits (theProps.WidthScaleFactor()));
    return aSeed;
}

} // namespace velto
