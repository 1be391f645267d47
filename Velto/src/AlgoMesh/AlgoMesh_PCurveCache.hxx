#ifndef _AlgoMesh_PCurveCache_HeaderFile
#define _AlgoMesh_PCurveCache_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <deque>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! The curves of edges on faces that a face's meshing asks for, kept while
//! the cache lives. The kernel builds the curve of an edge on a plane anew
//! (a projection) each time it is asked, and the checks, the boxes and the
//! polygon of one face ask for each of its edges several times.
//!
//! A cache serves its own thread from its making to its end (a nested one,
//! for work the thread takes up meanwhile, serves until it ends), or until it
//! is closed; the curves are those the kernel gives, one per edge and face.
//! A closed cache is only read: the caches made to share it look in it
//! before they ask the kernel, on any thread, as the faces of a body meshed
//! in parallel ask for the curves the checks of their edges took before.
class VELTO_EXPORT AlgoMesh_PCurveCache
{
public:
    //! A cache of its own, reading theShared too where given (a closed one,
    //! which must outlive it).
    explicit AlgoMesh_PCurveCache (const AlgoMesh_PCurveCache* theShared = nullptr);
    ~AlgoMesh_PCurveCache();

    //! Stops serving this thread, whose innermost cache this must be; what it
    //! holds is kept, to be shared.
    void Close();

    AlgoMesh_PCurveCache (const AlgoMesh_PCurveCache&)            = delete;
    AlgoMesh_PCurveCache& operator= (const AlgoMesh_PCurveCache&) = delete;

    //! BRep_Tool::CurveOnSurface of theEdge on theFace, through the cache of
    //! this thread where there is one.
    static opencascade::handle<Geom2d_Curve> PCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double& theFirst,
                                                     double& theLast);

private:
    //! The shapes by address, compared as shapes: a lookup points at the
    //! caller's, a stored key at the cache's own copies. Most lookups find
    //! their curve, and copying the two shapes into a key counted references
    //! eight times for each.
    struct Key
    {
        const TopoDS_Shape* Edge;
        const TopoDS_Shape* Face;
        bool operator== (const Key& theOther) const { return Edge->IsEqual (*theOther.Edge) && Face->IsEqual (*theOther.Face); }
    };
    struct KeyHash
    {
        size_t operator() (const Key& theKey) const;
    };
    struct Curve
    {
        opencascade::handle<Geom2d_Curve> PCurve;
        double                            First;
        double                            Last;
    };

    //! The shapes of the stored keys, held: they cannot go and their
    //! addresses come back; a deque keeps each where it is.
    std::deque<std::pair<TopoDS_Edge, TopoDS_Face>> myShapes;
    std::unordered_map<Key, Curve, KeyHash>         myCurves;
    const AlgoMesh_PCurveCache*                     myShared;
    AlgoMesh_PCurveCache*                           myPrevious;
    bool                                            myIsServing;
};

} // namespace internal
} // namespace velto

#endif
