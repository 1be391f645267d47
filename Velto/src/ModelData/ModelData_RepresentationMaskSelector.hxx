/*
 * A selector that carries a bit mask, kept as an int so that it can hold combinations of the
 * enumerators.
 */
#ifndef _ModelData_RepresentationMaskSelector_HeaderFile
#define _ModelData_RepresentationMaskSelector_HeaderFile

#include <ModelData_RepresentationSelector.hxx>

namespace velto {

//! Selects by a ModelData_RepresentationMask value.
class VELTO_EXPORT ModelData_RepresentationMaskSelector : public ModelData_RepresentationSelector
{
public:
    ModelData_RepresentationMaskSelector (ModelData_RepresentationMask theMask)
        : ModelData_RepresentationSelector (MaskType), myMask (theMask) {}
    // Takes combined bits, since or-ing two enumerators yields an int: ModelData_RM_BRep |
    // ModelData_RM_FineLOD gives 65.
    ModelData_RepresentationMaskSelector (int theMask)
        : ModelData_RepresentationSelector (MaskType), myMask (theMask) {}

    int  Mask() const { return myMask; }
    int& Mask() { return myMask; }

    bool IsEqual (const ModelData_RepresentationSelector& theOther) const override;

private:
    int myMask;
};

} // namespace velto

#endif
