#ifndef _ParaWGTopo_GeneratorContext_HeaderFile
#define _ParaWGTopo_GeneratorContext_HeaderFile

#include <AlgoTolerance_ToleranceProvider.hxx>
#include <Base_GeneratorContext.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velto {
class ModelData_Body;

namespace internal {

class Base_GeneratorV2;
class EDGE;
class ParaWGTopo_SharedGeneratorContext;

//! What the drivers of one body reach through Base_GeneratorV2::Context():
//! the representation whose sub-shape names and colours become attributes,
//! the tolerances of the body's shapes and the transfer's shared context.
class VELTO_EXPORT ParaWGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    //! No representation, a default shared context, no tolerance provider.
    ParaWGTopo_GeneratorContext();

    //! No representation, a default shared context, tolerances of theShape.
    explicit ParaWGTopo_GeneratorContext (const TopoDS_Shape& theShape);

    ParaWGTopo_GeneratorContext (const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>& theShared,
                                 const ModelData_BRepRepresentation&                         theRepresentation,
                                 const ModelData_Body&                                       theBody);

    ~ParaWGTopo_GeneratorContext() override;

    //! Chooses the tolerance provider by "VELTO_PARASOLID_WRITE_TOLERANCE_PROVIDER":
    //! 1 (default) measures on the geometry, any other value takes the stored
    //! tolerances.
    void Init (const TopoDS_Shape& theShape);

    //! The context of the generator's conversion, or null.
    static const ParaWGTopo_GeneratorContext* Of (const Base_GeneratorV2* theGenerator);

    //! Whether the body's faces and edges are converted on this thread only.
    bool IsSerial() const;

    //! The further XT edges written for a kernel edge that more than two
    //! face sides use: each carries two more sides. Made only in serial
    //! conversions.
    std::vector<opencascade::handle<EDGE>> Twins (const EDGE* theEdge) const;
    void                                   AddTwin (const EDGE* theEdge, const opencascade::handle<EDGE>& theTwin) const;

    ModelData_BRepRepresentation                          myRepresentation;
    //! The body of the representation whose name and colour the converted
    //! body carries, when that is a piece of it (the writer splits some
    //! bodies); null for the body itself.
    ModelData_Shape                                       myOwner;
    //! The shells of myOwner's faces, mapped once for all its pieces: a
    //! map per piece would take the time of the whole body for each.
    std::shared_ptr<const TopTools_IndexedDataMapOfShapeListOfShape> myShellsOfOwnerFaces;
    boost::shared_ptr<AlgoTolerance_ToleranceProvider>    myToleranceProvider;
    boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>  mySharedContext;
    //! The body's edges that more than two face sides use. The first two
    //! sides met may run such an edge the same way: a further side then
    //! goes to a coincident edge, as when both of its sides are taken.
    TopTools_MapOfShape                                   myManySided;
    //! Set for a conversion that must not run in parallel.
    bool                                                  myIsSerial = false;
    //! Set when a concurrent conversion met what only a serial one writes
    //! the same every time (an edge with more than two face sides).
    mutable std::atomic<bool>                             myIsOrderDependent {false};

private:
    mutable std::mutex                                                       myTwinMutex;
    mutable std::unordered_map<const EDGE*, std::vector<opencascade::handle<EDGE>>> myTwins;
};

} // namespace internal
} // namespace velto

#endif
