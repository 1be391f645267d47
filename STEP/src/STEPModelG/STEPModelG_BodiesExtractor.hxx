#ifndef _STEPModelG_BodiesExtractor_HeaderFile
#define _STEPModelG_BodiesExtractor_HeaderFile

#include <STEPModelG_ProductShapeRepresentation.hxx>

#include <STEPSchema_GeometricRepresentationItem.hxx>

#include <gp_Trsf.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

class STEP_ReaderParametersImpl;

//! Chooses which shape representations of a product shape give its bodies,
//! and collects them: B-rep and wireframe bodies first, faceted bodies apart.
class VELTO_EXPORT STEPModelG_BodiesExtractor
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_GeometricRepresentationItem>> BodyList;
    //! Where each body of a list stands in its representation (bodies of
    //! mapped representations are placed by their mappings).
    typedef std::vector<gp_Trsf> PlacementList;

    static std::pair<BodyList, BodyList> Extract (const STEPModelG_ProductShapeRepresentation& theGroup,
                                                  const STEP_ReaderParametersImpl&             theParameters,
                                                  double                                       theLengthCoefficient,
                                                  std::pair<PlacementList, PlacementList>&     thePlacements);
};

} // namespace internal
} // namespace velto

#endif
