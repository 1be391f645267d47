#ifndef _STEPWGTopo_GeneratorContext_HeaderFile
#define _STEPWGTopo_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <TopTools_IndexedMapOfShape.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPModelWG_PartConverterContext;

//! What the drivers of one body's generator reach beyond the generator:
//! the representation that holds the body (for sub-shape attributes), the
//! body, the body's faces and the part's context (parameters, style and
//! layer tables).
class STEPWGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    STEPWGTopo_GeneratorContext (const ModelData_BRepRepresentation&                      theRepresentation,
                                 const ModelData_Body&                                    theBody,
                                 const std::shared_ptr<STEPModelWG_PartConverterContext>& thePartContext)
    : Representation (theRepresentation), Body (theBody), PartContext (thePartContext)
    {}

public:
    ModelData_BRepRepresentation                      Representation;
    ModelData_Body                                    Body;
    std::shared_ptr<STEPModelWG_PartConverterContext> PartContext;
    //! The faces of the shape written for the body, in the order of its
    //! structure; filled before its faces are written and only read then.
    TopTools_IndexedMapOfShape Faces;
};

} // namespace internal
} // namespace velto

#endif
