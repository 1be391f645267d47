#ifndef _IGESWGTopo_BodyConverter_HeaderFile
#define _IGESWGTopo_BodyConverter_HeaderFile

#include <IGESSchema_SubfigureDefinition.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>

class TopoDS_Shape;

namespace velto {
class Base_ProgressStatus;
class ModelData_Body;
class ModelData_BRepRepresentation;

namespace internal {

class Base_GeneratorV2;
class Base_RWInfo;
class IGESWGTopo_SharedGeneratorContext;

//! One B-rep body as IGES entities packed in a subfigure definition: a
//! point (acorn), composite curves and curves (wireframe), faces as bounded
//! surfaces (sheet, and solids in write mode 0) or a manifold solid B-rep
//! object over the body's vertex and edge lists (solids in write mode 1);
//! in write mode 1 a sheet's pieces of several faces (its shells and its
//! faces in no shell joined where they share an edge) are shell entities
//! over their vertex and edge lists, its other faces bounded surfaces.
class VELTO_EXPORT IGESWGTopo_BodyConverter
{
public:
    //! Always gives theResult a new definition holding what was converted;
    //! failures are messages of theRWInfo. A solid that cannot be written
    //! whole as a manifold solid is written face by face, with a Warning.
    static void Convert (const ModelData_Body&                                     theBody,
                         boost::intrusive_ptr<IGESSchema_SubfigureDefinition>&     theResult,
                         const TCollection_ExtendedString&                         theName,
                         const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>& theShared,
                         const ModelData_BRepRepresentation&                       theRepresentation,
                         const std::shared_ptr<Base_RWInfo>&                       theRWInfo,
                         Base_ProgressStatus&                                      theStatus);

    //! Fills the generator context's vertex and edge maps and lists from
    //! theShape; false when some edge cannot be written (no 3D curve even
    //! from its p-curves, a failed curve, a vertex not in the list).
    static bool CreateVertexAndEdgeLists (const TopoDS_Shape& theShape, Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
