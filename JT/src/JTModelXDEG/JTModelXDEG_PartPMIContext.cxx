/*
 * Collects the PMI recorded for one part and attaches it to the sub-shapes of the part's converted
 * B-rep. Resolution first feeds the registered tables, whose providers record associations here,
 * then picks a route by the kind of element: a tag record, plain edge indices, or XT identifiers.
 * The tag and index routes end in ResolveTagAssociations, which pairs the position of a tag with
 * the sub-shape the provider holds at that position. The spin lock guards recording and the table
 * list, while the lookups read the map without it, so feeding has to be over by then.
 */
#include <JTModelXDEG_PartPMIContext.hxx>

#include <JTModelXDEG_SubshapeProvider.hxx>

#include <JTE_JTBRepElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTE_XTBRepElement.hxx>

#include <Base_Logger.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>

#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

// Registers the first table only; further tables that may name this part, such as those of
// assemblies, are added through AddPartPMITable before the associations are resolved.
JTModelXDEG_PartPMIContext::JTModelXDEG_PartPMIContext (const ModelData_PMITable& theTable)
{
    AddPartPMITable (theTable);
}

// The label is ignored, since a part context has a single target. Data is appended under its shape
// type and id, so several items on one face are all kept, in the order they came, and a repeated
// item is kept twice.
void JTModelXDEG_PartPMIContext::AddAssociation (const TCollection_ExtendedString&,
                                                 ModelData_ShapeType      theType,
                                                 int64_t                  theId,
                                                 const ModelData_PMIData& theData)
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    myAssociations[static_cast<int> (theType)][theId].push_back (theData);
}

// Counts distinct pairs of type and id, not PMI items: two items on face 7 and one on edge 7 give
// 2. Callers here only need to know whether it is zero.
size_t JTModelXDEG_PartPMIContext::NumberOfAssociations() const
{
    tbb::spin_mutex::scoped_lock aLock (myLock);
    size_t                       aCount = 0;
    for (const auto& aType : myAssociations) {
        aCount += aType.second.size();
    }
    return aCount;
}

// A table without an implementation is ignored. The context keeps a bare pointer, so the table's
// implementation has to outlive every later call to PrepareData.
void JTModelXDEG_PartPMIContext::AddPartPMITable (const ModelData_PMITable& theTable)
{
    if (ModelData_PMITableImpl* anImpl = static_cast<ModelData_PMITableImpl*> (theTable.Impl())) {
        tbb::spin_mutex::scoped_lock aLock (myLock);
        myTables.push_back (anImpl);
    }
}

void JTModelXDEG_PartPMIContext::PrepareData() const
{
    VELTO_LOG_TRACE ("Start preparing of PMI data.");
    std::vector<ModelData_PMITableImpl*> aTables;
    {
        // The list is copied so that the lock is free while the tables are fed: feeding comes back
        // through AddAssociation, which takes the same lock, and a spin mutex is not recursive, so
        // holding it here would hang the thread.
        tbb::spin_mutex::scoped_lock aLock (myLock);
        aTables = myTables;
    }
    for (ModelData_PMITableImpl* aTable : aTables) {
        aTable->FlushProviders();
    }
    VELTO_LOG_TRACE ("The PMI data was successfully prepared.");
}

bool JTModelXDEG_PartPMIContext::ResolveAssociations (ModelData_BRepRepresentation&               theRep,
                                                      const JTModelXDEG_SubshapeProvider&         theProvider,
                                                      const opencascade::handle<JTBase_Element>& theElement)
{
    // Feeding comes before the count, as a table that was not yet read has recorded nothing and
    // the part would be taken for one without PMI.
    PrepareData();
    if (NumberOfAssociations() == 0) {
        return false;
    }
    if (const JTE_XTBRepElement* anXT = dynamic_cast<const JTE_XTBRepElement*> (theElement.get())) {
        return DoResolveAssociations (theRep, theProvider, *anXT);
    }
    if (const JTE_JTBRepElement* aBRep = dynamic_cast<const JTE_JTBRepElement*> (theElement.get())) {
        return DoResolveAssociations (theRep, theProvider, *aBRep);
    }
    if (const JTE_WireframeRepElement* aWire = dynamic_cast<const JTE_WireframeRepElement*> (theElement.get())) {
        return DoResolveAssociations (theRep, theProvider, *aWire);
    }
    return false;
}

namespace {

//! The tags of one kind out of an element's CAD tag record, which lists the
//! faces' tags, then the edges'.
JTModelXDEG_PartPMIContext::TagList JTModelXDEG_PartPMIContext_Tags (const std::vector<int64_t>& theValues, size_t theFirst, size_t theCount)
{
    JTModelXDEG_PartPMIContext::TagList aTags;
    if (theFirst >= theValues.size()) {
        return aTags;
    }
    // The range is clipped to what the record holds: with 5 values, a first of 3 and a count of 4,
    // the tags at 3 and 4 are returned. A short record thus gives fewer tags, never a read past
    // its end.
    const size_t aLast = std::min (theValues.size(), theFirst + theCount);
    aTags.reserve (aLast - theFirst);
    for (size_t i = theFirst; i < aLast; ++i) {
        aTags.push_back (static_cast<int32_t> (theValues[i]));
    }
    return aTags;
}

} // namespace

bool JTModelXDEG_PartPMIContext::DoResolveAssociations (ModelData_BRepRepresentation&       theRep,
                                                        const JTModelXDEG_SubshapeProvider& theProvider,
                                                        const JTE_JTBRepElement&            theElement)
{
    // Negative counts become 0 before the cast, as -1 would otherwise turn into a huge unsigned
    // count.
    const size_t aFaces = static_cast<size_t> (std::max (0, theElement.TopologicalCounts.Faces));
    const size_t anEdges = static_cast<size_t> (std::max (0, theElement.TopologicalCounts.Edges));
    ResolveTagAssociations (theRep, theProvider, JTModelXDEG_PartPMIContext_Tags (theElement.CADTags.Values, 0, aFaces), ModelData_ST_Face);
    // Edge tags start where the face tags end: with 6 faces and 12 edges they are values 6 to 17.
    // The extracted list starts again at 0, so value 6 belongs to the edge at index 0, as the
    // provider expects.
    ResolveTagAssociations (theRep, theProvider, JTModelXDEG_PartPMIContext_Tags (theElement.CADTags.Values, aFaces, anEdges), ModelData_ST_Edge);
    return true;
}

bool JTModelXDEG_PartPMIContext::DoResolveAssociations (ModelData_BRepRepresentation&       theRep,
                                                        const JTModelXDEG_SubshapeProvider& theProvider,
                                                        const JTE_WireframeRepElement&      theElement)
{
    // A wireframe element's tags are not kept by the element layer: its edges
    // are reached by index.
    TagList aTags;
    for (int32_t i = 0; i < theElement.NumberOfEdges; ++i) {
        aTags.push_back (i);
    }
    ResolveTagAssociations (theRep, theProvider, aTags, ModelData_ST_Edge);
    return true;
}

bool JTModelXDEG_PartPMIContext::DoResolveAssociations (ModelData_BRepRepresentation&       theRep,
                                                        const JTModelXDEG_SubshapeProvider& theProvider,
                                                        const JTE_XTBRepElement&            theElement)
{
    // One list is enough to settle the route: when only face ids are present, edges are left
    // without PMI and the identifiers below are not tried.
    if (theElement.FaceIds || theElement.EdgeIds) {
        if (theElement.FaceIds) {
            ResolveTagAssociations (theRep, theProvider, *theElement.FaceIds, ModelData_ST_Face);
        }
        if (theElement.EdgeIds) {
            ResolveTagAssociations (theRep, theProvider, *theElement.EdgeIds, ModelData_ST_Edge);
        }
        return true;
    }
    // Without lists the associations name XT node identifiers: those of the
    // faces and edges the provider found, or those the sub-shapes carry.
    TagList    anIds;
    bool       hasIds = false;
    if (theProvider.EntityIds (ModelData_ST_Face, anIds)) {
        ResolveTagAssociations (theRep, theProvider, anIds, ModelData_ST_Face);
        hasIds = true;
    }
    if (theProvider.EntityIds (ModelData_ST_Edge, anIds)) {
        ResolveTagAssociations (theRep, theProvider, anIds, ModelData_ST_Edge);
        hasIds = true;
    }
    if (hasIds) {
        return true;
    }
    static const Base_UTF16String THE_ID ("XT_ENTITY_ID");
    // The sub-shapes are gathered before any PMI is added, so the iterator does not walk the
    // representation while AddPMIData changes it.
    std::vector<ModelData_Shape>  aShapes;
    for (ModelData_BRepRepresentation::SubshapeIterator anIt (theRep); anIt.HasNext();) {
        aShapes.push_back (anIt.Next());
    }
    for (const ModelData_Shape& aShape : aShapes) {
        const ModelData_PropertyTable aTable = theRep.PropertyTable (aShape);
        if (aTable.IsNull()) {
            continue;
        }
        int64_t anId = 0;
        int     anInt = 0;
        long    aLong = 0;
        // The identifier may be stored as an int or as a long, so both are tried; a sub-shape with
        // neither is passed over.
        if (aTable.FindProperty (THE_ID, anInt)) {
            anId = anInt;
        } else if (aTable.FindProperty (THE_ID, aLong)) {
            anId = aLong;
        } else {
            continue;
        }
        // The map is keyed by the same cast of the shape type as in AddAssociation, so a face and
        // an edge that share an identifier stay apart.
        const auto aType = myAssociations.find (static_cast<int> (aShape.Type()));
        if (aType == myAssociations.end()) {
            continue;
        }
        const auto aList = aType->second.find (anId);
        if (aList == aType->second.end()) {
            continue;
        }
        for (const ModelData_PMIData& aData : aList->second) {
            theRep.AddPMIData (aShape, aData);
        }
    }
    return true;
}

void JTModelXDEG_PartPMIContext::ResolveTagAssociations (ModelData_BRepRepresentation&       theRep,
                                                         const JTModelXDEG_SubshapeProvider& theProvider,
                                                         const TagList&                      theTags,
                                                         ModelData_ShapeType                 theType) const
{
    const auto aType = myAssociations.find (static_cast<int> (theType));
    if (theTags.empty() || aType == myAssociations.end()) {
        return;
    }
    // The index i has to follow the tag list exactly, so a tag without PMI is skipped but still
    // counts: for tags 40, 41, 42 with PMI on 42 only, the provider is asked for index 2. A tag
    // that occurs twice gives its PMI to both shapes.
    for (size_t i = 0; i < theTags.size(); ++i) {
        const auto aList = aType->second.find (static_cast<int64_t> (theTags[i]));
        if (aList == aType->second.end()) {
            continue;
        }
        TopoDS_Shape aShape;
        bool         isSplit = false;
        if (!theProvider.Get (theType, i, aShape, isSplit) || aShape.IsNull()) {
            continue;
        }
        for (const ModelData_PMIData& aData : aList->second) {
            if (!isSplit) {
                theRep.AddPMIData (aShape, aData);
                continue;
            }
            // A split shape stands for several pieces of one original face or edge, so each piece
            // gets the data. The two flags pass the parent's orientation and location on to the
            // children.
            for (TopoDS_Iterator aChild (aShape, true, true); aChild.More(); aChild.Next()) {
                theRep.AddPMIData (aChild.Value(), aData);
            }
        }
    }
}

} // namespace internal
} // namespace velto
