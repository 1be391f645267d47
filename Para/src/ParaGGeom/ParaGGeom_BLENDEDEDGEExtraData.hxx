#ifndef _ParaGGeom_BLENDEDEDGEExtraData_HeaderFile
#define _ParaGGeom_BLENDEDEDGEExtraData_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! What an approximated blend surface keeps for the intersections along its
//! boundaries: whether its V was reversed to give the cross-section its
//! orientation, which tells which V bound lies on which side of the blend.
class VELTO_EXPORT ParaGGeom_BLENDEDEDGEExtraData : public Standard_Transient
{
public:
    explicit ParaGGeom_BLENDEDEDGEExtraData (bool theIsVReversed) : myIsVReversed (theIsVReversed) {}

    bool myIsVReversed;

    DEFINE_STANDARD_RTTI_INLINE (ParaGGeom_BLENDEDEDGEExtraData, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
