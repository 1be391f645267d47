#ifndef _ACISWGTopo_GeneratorContext_HeaderFile
#define _ACISWGTopo_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

class ACISWGTopo_SharedGeneratorContext;

//! The writer's state that every driver of one body reaches through
//! Base_GeneratorV2::Context(): the representation whose names and
//! appearances go into attributes, the body being converted and the
//! transfer's shared options.
class VELTO_EXPORT ACISWGTopo_GeneratorContext : public Base_GeneratorContext
{
public:
    ACISWGTopo_GeneratorContext (const ModelData_BRepRepresentation&                        theRepresentation,
                                 const boost::shared_ptr<ACISWGTopo_SharedGeneratorContext>& theShared)
        : myRepresentation (theRepresentation), mySharedContext (theShared)
    {}

    ~ACISWGTopo_GeneratorContext() override;

    ModelData_BRepRepresentation                         myRepresentation;
    ModelData_Shape                                      myShape;
    boost::shared_ptr<ACISWGTopo_SharedGeneratorContext> mySharedContext;
};

} // namespace internal
} // namespace velto

#endif
