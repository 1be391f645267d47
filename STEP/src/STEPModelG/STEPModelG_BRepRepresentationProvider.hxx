#ifndef _STEPModelG_BRepRepresentationProvider_HeaderFile
#define _STEPModelG_BRepRepresentationProvider_HeaderFile

#include <STEPModelG_BaseRepresentationProvider.hxx>

#include <Base_ProgressScope.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class STEPG_GeneratorBuilder;
class STEPModelG_PMIContext;

//! Converts the B-rep bodies of a part when its representation is first
//! needed: one generator per body, bodies in parallel, each healed. A
//! faceted B-rep among them (one that stands beside B-rep bodies in their
//! representation) is made of its mesh, as a part of meshes alone is
//! written to B-rep: a solid of its triangles when they close.
class VELTO_EXPORT STEPModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider,
                                                           public STEPModelG_BaseRepresentationProvider
{
public:
    struct ConversionResult
    {
        TopoDS_Shape                           myShape;
        boost::shared_ptr<Base_GeneratorV2>    myGenerator;
        opencascade::handle<BRepTools_ReShape> myReShape;
        ModelData_Appearance                   myAppearance; //!< of a body made of its mesh
        bool                                   myIsMesh = false; //!< made of its mesh, not converted
    };

    STEPModelG_BRepRepresentationProvider (ModelData_ModelImpl&                                   theModel,
                                           const std::shared_ptr<STEPModelG_StructuredModel>&     theStructuredModel,
                                           const std::shared_ptr<STEPG_GeneratorBuilder>&         theBuilder,
                                           double                                                 theTolerance);
    ~STEPModelG_BRepRepresentationProvider() override;

    using ModelData_BRepRepresentationImpl::Provider::Feed;
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    //! The ERRORs of the conversion are recorded in theErrors too, when
    //! given: the representation's own record.
    ConversionResult ConvertBody (size_t theIndex, const velto::Base_ProgressStatus& theStatus, Base_ProgressScope& theScope,
                                  const std::shared_ptr<Base_ConversionErrors>& theErrors = {}) const;

    std::shared_ptr<STEPG_GeneratorBuilder> myGeneratorBuilder;
    double                                  myTolerance;
    std::shared_ptr<STEPModelG_PMIContext>  myPMIContext;
};

} // namespace internal
} // namespace velto

#endif
