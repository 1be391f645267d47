#ifndef _STEPModelG_PolyRepresentationProvider_HeaderFile
#define _STEPModelG_PolyRepresentationProvider_HeaderFile

#include <STEPModelG_BaseRepresentationProvider.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

namespace velto {

class Base_ProgressScope;

namespace internal {

class STEPSchema_RepresentationItem;

//! The faceted bodies of a part (faceted B-reps, and solids, shells and
//! surface models of polygon-bounded faces alone) as triangle sets, made
//! when the polygonal representation is first needed: each polygon-bounded
//! facet becomes a planar face, is triangulated, and a body's facets merge
//! into one set.
class VELTO_EXPORT STEPModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider,
                                                            public STEPModelG_BaseRepresentationProvider
{
public:
    STEPModelG_PolyRepresentationProvider (ModelData_ModelImpl&                               theModel,
                                           const std::shared_ptr<STEPModelG_StructuredModel>& theStructuredModel,
                                           const std::shared_ptr<STEP_ReaderParametersImpl>&  theParameters,
                                           double                                             theLengthCoefficient)
        : STEPModelG_BaseRepresentationProvider (theModel, theStructuredModel, theParameters),
          myLengthCoefficient (theLengthCoefficient)
    {}

    using ModelData_PolyRepresentationImpl::Provider::Feed;
    void Feed (ModelData_PolyRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    //! The body's facets in one set; null when none gives triangles.
    ModelData_IndexedTriangleSet ConvertBody (size_t                            theIndex,
                                              const velto::Base_ProgressStatus& theStatus,
                                              Base_ProgressScope&               theScope) const;

    void ConvertColor (const STEPSchema_RepresentationItem& theBody, ModelData_IndexedTriangleSet& theSet) const;

    double myLengthCoefficient;
};

} // namespace internal
} // namespace velto

#endif
