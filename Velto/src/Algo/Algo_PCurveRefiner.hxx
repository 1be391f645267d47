#ifndef _Algo_PCurveRefiner_HeaderFile
#define _Algo_PCurveRefiner_HeaderFile

#include <Base_Macro.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Mends the p-curves healing (FixShape) projects for faces that came
//! without them (XT, SAT and STEP files without p-curves), on the faces it
//! has healed.
class VELTO_EXPORT Algo_PCurveRefiner
{
public:
    //! The faces of theRead on a closed surface with an edge that has no
    //! p-curve on them: healing projects those p-curves.
    static std::vector<TopoDS_Face> FacesWithoutPCurves (const TopoDS_Shape& theRead);

    //! Refines each face that theHistory, healing's, made of theRead (faces
    //! as read, before healing). A face the kernel cannot project anew keeps
    //! what healing gave it.
    static void Refine (const std::vector<TopoDS_Face>&              theRead,
                        const opencascade::handle<BRepTools_ReShape>& theHistory,
                        double                                        thePrecision);

    //! Projects anew the p-curves of the healed face that lie off their
    //! edges between the points they were measured at. Healing interpolates
    //! a projected p-curve through a fixed number of points of its edge and
    //! measures it at those same parameters: where the edge's image in the
    //! parameters bends sharply (a circle that passes near a sphere's pole)
    //! the p-curve bulges between them, unseen, and the face's area is off.
    //! A p-curve is replaced by the kernel's approximation of the projection
    //! only where that lies clearly nearer its edge and ends where the old
    //! one ended; the edge's tolerance is raised to cover it.
    //! A p-curve that lies on its edge, only its parameters running ahead
    //! or behind the edge's, is kept: it bounds the face as the edge does,
    //! and a new projection would only approximate it.
    //! Seams and degenerated edges are kept. The number of p-curves replaced.
    static int Refine (const TopoDS_Face& theFace, double thePrecision);
};

} // namespace internal
} // namespace velto

#endif
