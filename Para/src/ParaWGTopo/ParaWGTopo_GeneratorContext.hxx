#ifndef _ParaWGTopo_GeneratorContext_HeaderFile
#define _ParaWGTopo_GeneratorContext_HeaderFile

#include <AlgoTolerance_ToleranceProvider.hxx>
#include <Base_GeneratorContext.hxx>
#include <ModelData_BRepRepresentation.hxx>

#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
class ModelData_Body;

namespace internal {

class Base_GeneratorV2;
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

    ModelData_BRepRepresentation                          myRepresentation;
    boost::shared_ptr<AlgoTolerance_ToleranceProvider>    myToleranceProvider;
    boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>  mySharedContext;
};

} // namespace internal
} // namespace velto

#endif
