#ifndef _IFCWGTopo_GeneratorContext_HeaderFile
#define _IFCWGTopo_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <memory>

namespace velto {
namespace internal {

struct IFCModelWG_PartConverterContext;

//! What the drivers of one body's generator reach beyond the generator:
//! the representation that holds the body (the appearances of its
//! sub-shapes), the body, and the part's context (its style table).
class IFCWGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    IFCWGTopo_GeneratorContext (const ModelData_BRepRepresentation&                     theRepresentation,
                                const ModelData_Body&                                   theBody,
                                const std::shared_ptr<IFCModelWG_PartConverterContext>& thePartContext)
    : Representation (theRepresentation), Body (theBody), PartContext (thePartContext)
    {}

    ModelData_BRepRepresentation                     Representation;
    ModelData_Body                                   Body;
    std::shared_ptr<IFCModelWG_PartConverterContext> PartContext;
};

} // namespace internal
} // namespace velto

#endif
