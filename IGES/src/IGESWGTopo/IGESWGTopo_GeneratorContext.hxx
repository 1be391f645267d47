#ifndef _IGESWGTopo_GeneratorContext_HeaderFile
#define _IGESWGTopo_GeneratorContext_HeaderFile

#include <IGESWGTopo_SharedGeneratorContext.hxx>

#include <Base_GeneratorContext.hxx>
#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_VertexList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <NCollection_IndexedMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The writing of one body: its representation (names and appearances of
//! sub-shapes), the body, the write mode for it and, for a solid written
//! as a manifold solid, its vertex and edge lists with the maps that give
//! a vertex's or edge's position in them (map index minus one). The maps
//! and lists are complete before any face is converted.
class VELTO_EXPORT IGESWGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> ShapeMap;

    //! An empty representation and body, default options.
    IGESWGTopo_GeneratorContext()
        : Shared (std::make_shared<IGESWGTopo_SharedGeneratorContext>()), WriteMode (Shared->WriterParameters.WriteMode()) {}

    IGESWGTopo_GeneratorContext (const ModelData_BRepRepresentation&                       theRep,
                                 const ModelData_Body&                                     theBody,
                                 const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>& theShared)
        : Representation (theRep),
          Body (theBody),
          Shared (theShared),
          WriteMode (theShared ? theShared->WriterParameters.WriteMode() : 1) {}

    ShapeMap                                           Vertices;
    ShapeMap                                           Edges;
    boost::intrusive_ptr<IGESSchema_EdgeList>          EdgeList;
    boost::intrusive_ptr<IGESSchema_VertexList>        VertexList;
    ModelData_BRepRepresentation                       Representation;
    ModelData_Body                                     Body;
    std::shared_ptr<IGESWGTopo_SharedGeneratorContext> Shared;
    int                                                WriteMode;
};

} // namespace internal
} // namespace velto

#endif
