#ifndef _IGESWGTopo_GeneratorContext_HeaderFile
#define _IGESWGTopo_GeneratorContext_HeaderFile

#include <IGESWGTopo_SharedGeneratorContext.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The writing of one body: its representation, the body and the shared
//! context of the write.
class VELTO_EXPORT IGESWGTopo_GeneratorContext
{
public:
    IGESWGTopo_GeneratorContext (const ModelData_BRepRepresentation&                       theRep,
                                 const ModelData_Body&                                     theBody,
                                 const std::shared_ptr<IGESWGTopo_SharedGeneratorContext>& theShared)
        : Representation (theRep), Body (theBody), Shared (theShared) {}

    ModelData_BRepRepresentation                       Representation;
    ModelData_Body                                     Body;
    std::shared_ptr<IGESWGTopo_SharedGeneratorContext> Shared;
};

} // namespace internal
} // namespace velto

#endif
