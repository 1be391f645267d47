#ifndef _Algo_FixShape_HeaderFile
#define _Algo_FixShape_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressScope.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

class Algo_MeasuredEdges;

//! Heals a body as every B-rep reader does before storing it: the kernel's
//! ShapeFix_Shape, prepared by passes that run in parallel (pcurves added
//! edge by edge, faces fixed in an order that never runs two faces sharing
//! a vertex at once). The passes are switched by the process settings
//! "VELTO_CONCURRENCY", "VELTO_SHAPEHEALING_EDGECONCURRENCY",
//! "VELTO_SHAPEHEALING_FACECONCURRENCY", "VELTO_SHAPEHEALING_PREPROCESS"
//! and "VELTO_EXTALGO"; with the passes on or off the healed body is the
//! same. The input's edges are changed in place (pcurves added or reversed,
//! ranges and flags), as the kernel's own healing does.
//! Healing keeps to a time budget per face and per body, the settings
//! "VELTO_SHAPEHEALING_FACEBUDGET" (10 s) and "VELTO_SHAPEHEALING_BODYBUDGET"
//! (300 s): the faces it gives up on are kept as read, and one WARNING per
//! body names them. The clocks are read between the kernel's operations,
//! none of which can be stopped part way.
//! The p-curves healing projects for the faces on closed surfaces that came
//! without them are refined afterwards (Algo_PCurveRefiner): measured
//! between the points healing measured them at, and projected anew where
//! they bulge off their edges.
//! A body that healing leaves with fewer faces than it had, or with faces
//! used more often than it had them (the kernel's repair of face
//! orientations drops faces of shells whose edges bound more than two
//! faces, or puts faces into two shells), is healed again without that
//! repair, and the result that keeps more faces once each is returned.

//! Short form: maximum tolerance 1, no progress, no history.
VELTO_EXPORT TopoDS_Shape FixShape (const TopoDS_Shape& theShape, double theTolerance);

//! theTolerance is the working precision (raised to 1e-7; a NaN counts as
//! 1e-7). The scope's status is polled for cancellation: a cancelled call
//! returns a null shape and leaves theHistory as it was. Otherwise
//! theHistory receives the record of the replacements made.
VELTO_EXPORT TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                                    double                                  theTolerance,
                                    double                                  theMaxTolerance,
                                    Base_ProgressScope&                     theScope,
                                    opencascade::handle<BRepTools_ReShape>& theHistory);

//! The same; theMeasured names the edges whose same-parameter deviation the
//! reader measured already: the same-parameter repair leaves those that are
//! still as measured (the result is the same).
VELTO_EXPORT TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                                    double                                  theTolerance,
                                    double                                  theMaxTolerance,
                                    Base_ProgressScope&                     theScope,
                                    opencascade::handle<BRepTools_ReShape>& theHistory,
                                    const Algo_MeasuredEdges*               theMeasured);

//! The same; with theAreWiresOriented the wires of the faces keep their
//! orientation: the kernel's repair of it is left out (it takes a wire that
//! bounds a hole, alone on a closed surface, for one the wrong way round).
//! For a caller whose format orients its loops by definition and that has
//! found the repair wrong on a face.
VELTO_EXPORT TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                                    double                                  theTolerance,
                                    double                                  theMaxTolerance,
                                    Base_ProgressScope&                     theScope,
                                    opencascade::handle<BRepTools_ReShape>& theHistory,
                                    const Algo_MeasuredEdges*               theMeasured,
                                    bool                                    theAreWiresOriented);

//! The same with maximum tolerance 1.
VELTO_EXPORT TopoDS_Shape FixShape (const TopoDS_Shape&                     theShape,
                                    double                                  theTolerance,
                                    Base_ProgressScope&                     theScope,
                                    opencascade::handle<BRepTools_ReShape>& theHistory);

} // namespace internal
} // namespace velto

#endif
