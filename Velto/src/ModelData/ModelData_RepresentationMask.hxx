#ifndef _ModelData_RepresentationMask_HeaderFile
#define _ModelData_RepresentationMask_HeaderFile

namespace velto {

//! Bits that select representations of a part. Of a part's n polygonal
//! representations (in the part's order) the first is the fine level, the
//! one at n / 2 the medium level and the last the coarse level.
enum ModelData_RepresentationMask {
    ModelData_RM_BRep      = 1,
    ModelData_RM_CoarseLOD = 16,
    ModelData_RM_MediumLOD = 32,
    ModelData_RM_FineLOD   = 64,
    ModelData_RM_Poly      = 112,
    ModelData_RM_Any       = 113
};

} // namespace velto

#endif
