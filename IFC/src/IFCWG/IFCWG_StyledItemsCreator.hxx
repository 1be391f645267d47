/*
 * Declares a visitor that turns recorded item styles into IfcStyledItem entities. The caller
 * passes the style map, lets representations accept the visitor, and then reads StyledItems. Each
 * styled item is made on entering an item and counted as open until that item is left. One object
 * can serve several representations, and items they share are then styled once.
 */
#ifndef _IFCWG_StyledItemsCreator_HeaderFile
#define _IFCWG_StyledItemsCreator_HeaderFile

#include <IFC4Base_VoidEntityVisitor.hxx>
#include <IFCWG_EntityIdentityHash.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <deque>

namespace velto {
namespace internal {

// Forward declarations are enough for the pointer members; the source file includes the full
// types.
class IFC4Schema_IfcPresentationStyle;
class IFC4Schema_IfcRepresentationItem;
class IFC4Schema_IfcStyledItem;

//! Attaches the styles the converters recorded to the items of shape
//! representations: walked over each representation (with the supertype
//! levels), it makes one IfcStyledItem per styled item it meets.
class VELTO_EXPORT IFCWG_StyledItemsCreator : public IFC4Base_VoidEntityVisitor<true>
{
public:
    typedef boost::intrusive_ptr<IFC4Schema_IfcRepresentationItem>   ItemPtr;
    typedef boost::intrusive_ptr<IFC4Schema_IfcPresentationStyle>    StylePtr;
    typedef boost::intrusive_ptr<IFC4Schema_IfcStyledItem>           StyledItemPtr;
    typedef IFCWG_ItemStyleMap ItemStyleMap;

    // The map is referred to and not copied, so it must live as long as this object.
    explicit IFCWG_StyledItemsCreator (const ItemStyleMap& theItemStyles);
    // Defined in the source file, where IfcStyledItem is complete: releasing the pointers held by
    // the members needs the full type.
    ~IFCWG_StyledItemsCreator() override;

    // A copy would share the styled items already made and then add its own, splitting the result
    // over two lists.
    IFCWG_StyledItemsCreator (const IFCWG_StyledItemsCreator&) = delete;
    IFCWG_StyledItemsCreator& operator= (const IFCWG_StyledItemsCreator&) = delete;

    //! The styled items made, in the order made.
    const std::deque<StyledItemPtr>& StyledItems() const { return myStyledItems; }

    // The recorded style of the item, or null if there is none.
    StylePtr FindStyle (const ItemPtr& theItem) const;
    // Makes the item's styled item, or reopens the one it has without changing its style. Null
    // arguments do nothing. A call that made or reopened one is to be matched by
    // RemoveParentStyledItem for the same item.
    void     CreateStyledItem (const ItemPtr& theItem, const StylePtr& theStyle);
    void     FindStyleAndCreateStyledItem (const ItemPtr& theItem);
    // Closes the styled item opened last, provided theItem has one; otherwise does nothing.
    void     RemoveParentStyledItem (const ItemPtr& theItem);

    using IFC4Base_VoidEntityVisitor<true>::VisitEnter;
    using IFC4Base_VoidEntityVisitor<true>::VisitLeave;

    // Overloads declared here hide those of the base class, hence the using lines above. The
    // result of an enter tells whether the walk goes into the entity's parts: false for geometric
    // sets, poly loops, vertex points and contexts, true for the others.
    bool VisitEnter (IFC4Schema_IfcAdvancedBrepWithVoids& theEntity) override;
    void VisitLeave (IFC4Schema_IfcAdvancedBrepWithVoids& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcAdvancedFace& theEntity) override;
    void VisitLeave (IFC4Schema_IfcAdvancedFace& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcCartesianPointList3D& theEntity) override;
    void VisitLeave (IFC4Schema_IfcCartesianPointList3D& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcClosedShell& theEntity) override;
    void VisitLeave (IFC4Schema_IfcClosedShell& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcCompositeCurve& theEntity) override;
    void VisitLeave (IFC4Schema_IfcCompositeCurve& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcEdgeCurve& theEntity) override;
    void VisitLeave (IFC4Schema_IfcEdgeCurve& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcEdgeLoop& theEntity) override;
    void VisitLeave (IFC4Schema_IfcEdgeLoop& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcFaceSurface& theEntity) override;
    void VisitLeave (IFC4Schema_IfcFaceSurface& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcGeometricCurveSet& theEntity) override;
    void VisitLeave (IFC4Schema_IfcGeometricCurveSet& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcGeometricSet& theEntity) override;
    void VisitLeave (IFC4Schema_IfcGeometricSet& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcManifoldSolidBrep& theEntity) override;
    void VisitLeave (IFC4Schema_IfcManifoldSolidBrep& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcOpenShell& theEntity) override;
    void VisitLeave (IFC4Schema_IfcOpenShell& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcPolyLoop& theEntity) override;
    void VisitLeave (IFC4Schema_IfcPolyLoop& theEntity) override;
    // Only stops the walk at the context; it opens nothing, so no leave is overridden for it.
    bool VisitEnter (IFC4Schema_IfcRepresentationContext& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcShellBasedSurfaceModel& theEntity) override;
    void VisitLeave (IFC4Schema_IfcShellBasedSurfaceModel& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcVertexLoop& theEntity) override;
    void VisitLeave (IFC4Schema_IfcVertexLoop& theEntity) override;
    bool VisitEnter (IFC4Schema_IfcVertexPoint& theEntity) override;
    void VisitLeave (IFC4Schema_IfcVertexPoint& theEntity) override;

private:
    // Shared body of the enters that style the entity and let the walk go on into its parts.
    bool VisitEnterTopo (IFC4Schema_IfcRepresentationItem& theEntity);
    void VisitLeaveTopo (IFC4Schema_IfcRepresentationItem& theEntity);
    // Same styling, but the walk does not go into the parts.
    bool VisitEnterPoly (IFC4Schema_IfcRepresentationItem& theEntity);
    void VisitLeavePoly (IFC4Schema_IfcRepresentationItem& theEntity);

private:
    // One entry per styled item, appended when it is made and never taken out, so closing an item
    // does not affect the result.
    std::deque<StyledItemPtr>                                           myStyledItems;
    // Not owned, and never null since it is set from a reference.
    const ItemStyleMap*                                                 myItemStyles;
    // Keyed by entity identity: two equal but separate items get separate styled items. The keys
    // hold references, so an item cannot be freed and its address reused while the entry exists.
    std::unordered_map<ItemPtr, StyledItemPtr, IFCWG_EntityIdentityHash> myItemStyledItems;
    // Used as a stack with its top at the back. An item entered twice is on it twice.
    std::deque<StyledItemPtr>                                           myOpenStyledItems;
};

} // namespace internal
} // namespace velto

#endif
