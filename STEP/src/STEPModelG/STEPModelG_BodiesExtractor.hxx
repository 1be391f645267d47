#ifndef _STEPModelG_BodiesExtractor_HeaderFile
#define _STEPModelG_BodiesExtractor_HeaderFile

#include <STEPModelG_ProductShapeRepresentation.hxx>

#include <STEPSchema_GeometricRepresentationItem.hxx>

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

    static std::pair<BodyList, BodyList> Extract (const STEPModelG_ProductShapeRepresentation& theGroup,
                                                  const STEP_ReaderParametersImpl&             theParameters);
};

} // namespace internal
} // namespace velto

#endif
