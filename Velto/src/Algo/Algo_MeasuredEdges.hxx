#ifndef _Algo_MeasuredEdges_HeaderFile
#define _Algo_MeasuredEdges_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! Edges that a reader flagged same-parameter after measuring the deviation
//! of their pcurves from their 3D curve the way the kernel's same-parameter
//! repair measures a flagged edge, and widening the edge and its vertices
//! to it. Healing asks whether an edge is still as it was measured: then
//! the repair would measure the same deviations again and change nothing,
//! so it is left out. An edge counts as unchanged only while its curves,
//! their surfaces and ranges are the very ones measured, none placed by a
//! location, and its tolerance and its vertices' are not below the
//! deviation; the measurement reads nothing else, so a copy of the edge
//! (healing copies the edges whose vertices it merges) counts as well.
//! Adding and asking may run on several threads at once.
class VELTO_EXPORT Algo_MeasuredEdges
{
public:
    //! Records theEdge, measured with the deviation theDeviation over all of
    //! its pcurves. Edges placed by a location, and edges on a closed
    //! surface's seam, are not recorded.
    void Add (const TopoDS_Edge& theEdge, double theDeviation);

    //! True when the repair of theEdge on each of theFaces (as used in the
    //! healed shape) would only find again what was recorded.
    bool IsUnchanged (const TopoDS_Edge& theEdge, const std::vector<TopoDS_Face>& theFaces) const;

private:
    //! One curve representation of an edge: its curves, its surface, its range.
    struct Representation
    {
        opencascade::handle<Standard_Transient> Curve;
        opencascade::handle<Standard_Transient> Surface;
        double                                  First;
        double                                  Last;

        bool operator== (const Representation& theOther) const;
    };

    struct Record
    {
        double                      Deviation;
        std::vector<Representation> Representations; //!< hold the curves, so their addresses stay their own
    };

    //! The curve representations that the measurement reads; false when
    //! one is placed by a location or lies on a seam.
    static bool Describe (const TopoDS_Edge& theEdge, std::vector<Representation>& theRepresentations);

    mutable std::shared_mutex                                   myMutex;
    std::unordered_multimap<const Standard_Transient*, Record> myRecords; //!< by 3D curve
};

} // namespace internal
} // namespace velto

#endif
