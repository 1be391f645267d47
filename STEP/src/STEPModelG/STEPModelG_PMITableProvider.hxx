#ifndef _STEPModelG_PMITableProvider_HeaderFile
#define _STEPModelG_PMITableProvider_HeaderFile

#include <STEPModelG_PMIContext.hxx>
#include <STEPModelG_PMISemanticItem.hxx>

#include <STEPSchema_Representation.hxx>
#include <STEPSchema_RepresentationItem.hxx>

#include <ModelData_PMITable.hxx>
#include <ModelData_PMIType.hxx>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;
class STEPSchema_AnnotationOccurrence;
class STEPSchema_AnnotationPlane;

//! The lazy PMI of one part: annotation planes with their annotations, saved
//! views, and the semantic items (tolerances, datums, dimensions), converted
//! when the part's PMI table is first flushed.
class VELTO_EXPORT STEPModelG_PMITableProvider : public ModelData_PMITable::Provider
{
public:
    typedef std::shared_ptr<std::vector<std::shared_ptr<STEPModelG_PMISemanticItem>>> SemanticItemList;
    typedef std::unordered_map<const STEPSchema_RepresentationItem*, boost::intrusive_ptr<STEPSchema_BaseEntity>> AnnotationMap;

    STEPModelG_PMITableProvider (const boost::intrusive_ptr<STEPSchema_Representation>&              theAnnotations,
                                 const std::vector<boost::intrusive_ptr<STEPSchema_Representation>>& theSavedViews,
                                 const boost::shared_ptr<Base_GeneratorV2>&                          theGenerator);
    ~STEPModelG_PMITableProvider() override;

    void Feed (ModelData_PMITable& theTable) override;

    //! A context bound to the table, shared with the part's B-rep provider,
    //! which keeps it: the provider only fills it when it is fed.
    std::shared_ptr<STEPModelG_PMIContext> CreatePMIContext (const ModelData_PMITable& theTable);

    //! Builds the name tables once, before any reader thread runs.
    static void InitStatic();

    //! Whether the graphics of an annotation occurrence are read: curves and
    //! tessellated geometry are, placeholders are not.
    static bool IsDrawn (const STEPSchema_AnnotationOccurrence& theOccurrence);

    boost::intrusive_ptr<STEPSchema_Representation>              myAnnotationRepresentation;
    std::vector<boost::intrusive_ptr<STEPSchema_Representation>> mySavedViewRepresentations;
    SemanticItemList                                             mySemanticItems;
    //! Each annotation with the entity it presents, in the order the file
    //! gives them: the first annotation of an entity takes its semantics.
    std::vector<std::pair<boost::intrusive_ptr<STEPSchema_RepresentationItem>, boost::intrusive_ptr<STEPSchema_BaseEntity>>> myAnnotationEntities;
    boost::shared_ptr<Base_GeneratorV2>                          myGenerator;

private:
    void ConvertAnnotationPlane (const STEPSchema_AnnotationPlane& thePlane);
    void ConvertSavedView (const STEPSchema_Representation& theRepresentation);
    void ConvertSemanticElements();

    ModelData_PMITable                     myTable;
    std::weak_ptr<STEPModelG_PMIContext>   myContext;
    std::shared_ptr<STEPModelG_PMIContext> myFeedContext;
};

//! The entity whose annotation shows the item; null when none does.
VELTO_EXPORT boost::intrusive_ptr<STEPSchema_BaseEntity> GetRelatedSemantic (const std::shared_ptr<STEPModelG_PMISemanticItem>& theItem);

//! The kind of PMI an annotation's name suggests ("Datum A", "Flatness.1").
VELTO_EXPORT ModelData_PMIType GetPMITypeByName (const std::string& theName);

} // namespace internal
} // namespace velto

#endif
