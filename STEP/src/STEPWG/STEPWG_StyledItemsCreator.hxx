#ifndef _STEPWG_StyledItemsCreator_HeaderFile
#define _STEPWG_StyledItemsCreator_HeaderFile

#include <STEPModelWG_PartConverterContext.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class STEPSchema_StyledItem;

//! Turns the styles recorded for a part's items into STYLED_ITEMs. A styled
//! item nested in another styled item (a face of another colour than its
//! solid) over-rides the styled item of its nearest styled ancestor. Each
//! item gets one styled item, at the first path that reaches it.
class VELTO_EXPORT STEPWG_StyledItemsCreator
{
public:
    typedef boost::intrusive_ptr<STEPSchema_StyledItem> StyledItemPtr;
    typedef STEPModelWG_PartConverterContext::StylePtr  StylePtr;

    explicit STEPWG_StyledItemsCreator (const STEPModelWG_PartConverterContext::ItemStyleMap& theStyles);
    ~STEPWG_StyledItemsCreator();

    //! Walks the item and the topology below it.
    void Walk (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem);

    //! In the order of creation: a solid's before its faces'.
    const std::vector<StyledItemPtr>& StyledItems() const { return myStyledItems; }

private:
    STEPWG_StyledItemsCreator (const STEPWG_StyledItemsCreator&) = delete;
    STEPWG_StyledItemsCreator& operator= (const STEPWG_StyledItemsCreator&) = delete;

    //! The item's styled item, made on first use over the open one; null
    //! for an item without a style.
    StyledItemPtr StyledItem (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem);

    void WalkChildren (STEPSchema_RepresentationItem* theItem);

    //! A new styled item over the open one, if any.
    StyledItemPtr Create (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem, const StylePtr& theStyle);

    //! Styles a point of a styled set or vertex once, without opening it.
    void StylePoint (P21Schema_BaseEntity* thePoint, const StylePtr& theStyle);

private:
    const STEPModelWG_PartConverterContext::ItemStyleMap&        myStyles;
    std::vector<StyledItemPtr>                                   myStyledItems;
    std::vector<StyledItemPtr>                                   myOpen;
    std::unordered_map<const STEPSchema_BaseEntity*, StyledItemPtr> myMade;
};

} // namespace internal
} // namespace velto

#endif
