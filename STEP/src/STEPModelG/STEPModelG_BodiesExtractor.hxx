#ifndef _STEPModelG_BodiesExtractor_HeaderFile
#define _STEPModelG_BodiesExtractor_HeaderFile

#include <STEPModelG_ProductShapeRepresentation.hxx>

#include <STEPSchema_GeometricRepresentationItem.hxx>
#include <STEPSchema_MappedItem.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

class STEP_ReaderParametersImpl;

//! Chooses which shape representations of a product shape give its bodies,
//! and collects them: B-rep and wireframe bodies first, faceted bodies apart
//! (but for those that stand beside B-rep bodies in a representation of
//! another kind: solids of the shape, they go with the B-rep bodies).
//! Only the items of the representations are looked at, each as its own
//! classes: bodies stand there, and nothing an item references leads to
//! another body. A MAPPED_ITEM is not entered: its representation is made
//! once and placed by each mapping as an instance, so the mapped items of
//! the chosen representations are handed back beside the bodies.
class VELTO_EXPORT STEPModelG_BodiesExtractor
{
public:
    typedef std::vector<boost::intrusive_ptr<STEPSchema_GeometricRepresentationItem>> BodyList;
    typedef std::vector<boost::intrusive_ptr<STEPSchema_MappedItem>>                  MappedList;

    //! Bodies and faceted bodies; theMapped receives the mapped items, in
    //! the order met.
    static std::pair<BodyList, BodyList> Extract (const STEPModelG_ProductShapeRepresentation& theGroup,
                                                  const STEP_ReaderParametersImpl&             theParameters,
                                                  MappedList&                                  theMapped);
};

} // namespace internal
} // namespace velto

#endif
