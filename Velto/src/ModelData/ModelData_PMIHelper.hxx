#ifndef _ModelData_PMIHelper_HeaderFile
#define _ModelData_PMIHelper_HeaderFile

#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMIOutline.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>

class gp_Pln;
class gp_Trsf;

namespace velto {
namespace internal {

//! Turns PMI outlines into polylines for consumers that draw or store
//! nothing else (the view, the native binary writer).
class VELTO_EXPORT ModelData_PMIHelper
{
public:
    //! Every polyline of the outline in the order of a depth-first walk, in
    //! 3D: 2D geometry is put on the plane, curves are sampled at 21 points
    //! (unbounded and degenerate curves are skipped), and every point is
    //! transformed by theTrsf. A null set when there is nothing to convert.
    static ModelData_PolyLineSet Convert (const ModelData_PMIOutline& theOutline,
                                          const gp_Pln&               thePlane,
                                          const gp_Trsf&              theTrsf);

    //! The 2D curves sampled at 21 points each, as 2D polylines; a null set
    //! when nothing can be sampled.
    static ModelData_PolyLine2dSet Convert (const ModelData_PMICurve2dOutline& theOutline);
};

} // namespace internal
} // namespace velto

#endif
