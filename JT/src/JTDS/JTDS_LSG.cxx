/*
 * Holds a scene graph segment: its elements, an index from object id to element, and a table
 * giving each id its key and value atoms. The table stores only ids, so a lookup by name goes from
 * the id to its pairs, then through the index to the key atom and on to the value atom. Names,
 * units and late-loaded segments are all found this way. Late-loaded segments also need the model,
 * which is held weakly, so these searches find nothing once it is gone or before it has been set.
 */
#include <JTDS_LSG.hxx>

#include <JTBase_DataSegmentVisitor.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_PropertyHelper.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>

#include <Base_Logger.hxx>

#include <NCollection_IncAllocator.hxx>

#include <unordered_set>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_LSG, velto::internal::JTBase_DataSegment)

namespace velto {
namespace internal {

// ---------------------------------------------------------------- property table

JTDS_LSG::PairList& JTDS_LSG::PropertyTable_type::Append (int theElementId)
{
    // An id appended twice appears twice in the order but keeps one list. The returned reference
    // survives later insertions, since an unordered_map does not move its elements when it
    // rehashes.
    myOrder.push_back (theElementId);
    return myProperties[theElementId];
}

const JTDS_LSG::PairList& JTDS_LSG::PropertyTable_type::Properties (int theElementId) const
{
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const PairList THE_EMPTY;
    std::unordered_map<int, PairList>::const_iterator anIt = myProperties.find (theElementId);
    return anIt == myProperties.end() ? THE_EMPTY : anIt->second;
}

JTDS_LSG::PairList& JTDS_LSG::PropertyTable_type::Properties (int theElementId)
{
    std::unordered_map<int, PairList>::iterator anIt = myProperties.find (theElementId);
    if (anIt != myProperties.end()) {
        return anIt->second;
    }
    // a fresh list each time: pairs added to it stay out of the table
    static thread_local PairList THE_SCRATCH;
    // The list is per thread but shared by all misses on that thread: the next miss empties what
    // an earlier returned reference still points to.
    THE_SCRATCH.clear();
    return THE_SCRATCH;
}

opencascade::handle<JTBase_Element> JTDS_LSG::PropertyTable_type::Property (int                               theElementId,
                                                                         const TCollection_ExtendedString& theKey,
                                                                         const JTDS_LSG&                   theLSG) const
{
    // Searches in file order and returns at the first matching key, so a later pair with the same
    // key is never reached. Keys that are no string atoms, or whose id is not in the index, are
    // passed over.
    for (const KeyValuePair& aPair : Properties (theElementId)) {
        const opencascade::handle<JTE_StringPropertyAtomElement> aKey =
            opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (theLSG.Element (aPair.first));
        if (!aKey.IsNull() && aKey->Value.IsEqual (theKey)) {
            return theLSG.Element (aPair.second);
        }
    }
    return opencascade::handle<JTBase_Element>();
}

void JTDS_LSG::PropertyTable_type::Accept (int theElementId, Visitor& theVisitor) const
{
    std::unordered_map<int, PairList>::const_iterator anIt = myProperties.find (theElementId);
    if (anIt == myProperties.end()) {
        return;
    }
    // A false result skips the pairs only; VisitLeave still follows. An id without an entry
    // triggers neither call.
    if (theVisitor.VisitEnter (theElementId)) {
        for (const KeyValuePair& aPair : anIt->second) {
            theVisitor (aPair);
        }
    }
    theVisitor.VisitLeave (theElementId);
}

void JTDS_LSG::PropertyTable_type::Accept (Visitor& theVisitor) const
{
    // Follows the file order, which the unordered map does not keep. An id listed twice is visited
    // twice, each time with its whole list.
    for (int anId : myOrder) {
        Accept (anId, theVisitor);
    }
}

size_t JTDS_LSG::PropertyTable_type::NbPairs() const
{
    size_t aCount = 0;
    // Counts over the map and not over myOrder, so the pairs of an id listed twice count once.
    for (const std::pair<const int, PairList>& anEntry : myProperties) {
        aCount += anEntry.second.size();
    }
    return aCount;
}

void JTDS_LSG::PropertyTable_type::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    short aVersion = 0;
    int   aCount   = 0;
    theParser.Parse (theBuffer, aVersion);
    theParser.Parse (theBuffer, aCount);
    // Has to come before the cast to size_t below, which would turn a negative count into a huge
    // one. This error reaches the caller, unlike one raised while reading entries.
    if (aCount < 0) {
        throw JTBase_DataError ("negative element count in the property table");
    }
    // an entry takes at least its id and its terminating 0
    myOrder.reserve (std::min<size_t> (static_cast<size_t> (aCount), theBuffer.Remaining() / 8));
    // Data that ends early is tolerated: entries read so far stay, including the pairs of a
    // half-read last one, and only a warning is logged.
    try {
        for (int i = 0; i < aCount; ++i) {
            int anId = 0;
            theParser.Parse (theBuffer, anId);
            myOrder.push_back (anId);
            PairList& aPairs = myProperties[anId];
            for (;;) {
                int aKey = 0;
                theParser.Parse (theBuffer, aKey);
                // A key of 0 ends the list and has no value after it, so 0 cannot serve as the id
                // of a key atom.
                if (aKey == 0) {
                    break;
                }
                int aValue = 0;
                theParser.Parse (theBuffer, aValue);
                aPairs.emplace_back (aKey, aValue);
            }
        }
    } catch (const JTBase_DataError&) {
        VELTO_LOG_WARNING ("The property table ends before its " << aCount << " entries; " << myOrder.size() << " read");
    }
}

void JTDS_LSG::PropertyTable_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    aFormatter.Format (static_cast<short> (1), theStream);
    // The count includes repeated ids, so the loop below has to write an entry for each of them.
    aFormatter.Format (static_cast<int> (myOrder.size()), theStream);
    // an id listed twice reads its pairs into one list: write them once
    std::unordered_set<int> aWritten;
    for (int anId : myOrder) {
        aFormatter.Format (anId, theStream);
        // With id 7 listed twice and the single pair (1, 2), this writes 7 1 2 0 and then 7 0.
        // Reading that back gives the same order and one pair, where writing the pairs twice would
        // double the list.
        if (aWritten.insert (anId).second) {
            for (const KeyValuePair& aPair : Properties (anId)) {
                aFormatter.Format (aPair.first, theStream);
                aFormatter.Format (aPair.second, theStream);
            }
        }
        aFormatter.Format (0, theStream);
    }
}

// ---------------------------------------------------------------- segment

JTDS_LSG::JTDS_LSG() : myIndex (1, new NCollection_IncAllocator (24600)), myIsResolved (false) {}

// The index takes its nodes from an incremental allocator, which hands memory back in bulk and not
// node by node. The model is kept as a weak pointer, so the segment does not keep it alive.
JTDS_LSG::JTDS_LSG (const JTBase_GUID& theId, const std::shared_ptr<JTBase_Model>& theModel)
    : JTBase_DataSegment (theId), myIndex (1, new NCollection_IncAllocator (24600)), myIsResolved (false), myModel (theModel)
{}

JTDS_LSG::~JTDS_LSG()
{
    // Runs while the element lists still exist; the elements drop their references before the
    // members are destroyed.
    ClearReferences();
}

void JTDS_LSG::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

void JTDS_LSG::ClearReferences()
{
    for (const opencascade::handle<JTBase_Element>& anElement : GraphElements) {
        anElement->ClearReferences();
    }
    for (const opencascade::handle<JTBase_Element>& anElement : PropertyAtoms) {
        anElement->ClearReferences();
    }
}

void JTDS_LSG::InsertElement (JTBase_Element* theElement)
{
    // The first element with an id wins, and a later one with the same id is ignored. The index
    // stores a plain pointer, so a handle elsewhere must keep the element alive as long as it is
    // indexed.
    if (theElement && !myIndex.IsBound (theElement->ObjectId())) {
        myIndex.Bind (theElement->ObjectId(), theElement);
    }
}

opencascade::handle<JTBase_Element> JTDS_LSG::Element (int theObjectId) const
{
    JTBase_Element* const* anElement = myIndex.Seek (theObjectId);
    // Wrapping the plain pointer in a new handle is sound because the reference count lives in the
    // object itself, so all handles share it.
    return anElement ? opencascade::handle<JTBase_Element> (*anElement) : opencascade::handle<JTBase_Element>();
}

opencascade::handle<JTE_PartitionNodeElement> JTDS_LSG::Root() const
{
    if (GraphElements.empty()) {
        return opencascade::handle<JTE_PartitionNodeElement>();
    }
    // The root is the first graph element by position, so the order of GraphElements matters. If
    // that element is no partition node, the cast gives a null handle.
    return opencascade::handle<JTE_PartitionNodeElement>::DownCast (GraphElements.front());
}

void JTDS_LSG::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    // Stored for the late-loaded lookups, which lock it again on each call.
    myModel = theModel;
    for (const opencascade::handle<JTBase_Element>& anElement : GraphElements) {
        anElement->ResolveReferences (theModel);
    }
    for (const opencascade::handle<JTBase_Element>& anElement : PropertyAtoms) {
        anElement->ResolveReferences (theModel);
    }
    ResolvePropertyReferences();
}

void JTDS_LSG::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    // A false result skips the graph, yet VisitLeave is called all the same, as it is when there
    // is no root.
    if (theVisitor.VisitEnter (*this)) {
        const opencascade::handle<JTE_PartitionNodeElement> aRoot = Root();
        if (!aRoot.IsNull()) {
            aRoot->Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (*this);
}

bool JTDS_LSG::FindName (int theObjectId, TCollection_ExtendedString& theName, bool theRemoveSuffix) const
{
    const opencascade::handle<JTE_StringPropertyAtomElement> aValue = opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (
        PropertyTable.Property (theObjectId, JTBase_PropertyHelper::JT_PROP_NAMEString(), *this));
    // Covers a missing name property as well as a value that is no string atom; theName is left as
    // it was.
    if (aValue.IsNull()) {
        return false;
    }
    theName = aValue->Value;
    if (theRemoveSuffix) {
        RemoveSuffixFromName (theName);
    }
    return true;
}

bool JTDS_LSG::FindName (const JTBase_Element* theElement, TCollection_ExtendedString& theName, bool theRemoveSuffix) const
{
    return theElement && FindName (theElement->ObjectId(), theName, theRemoveSuffix);
}

void JTDS_LSG::RemoveSuffixFromName (TCollection_ExtendedString& theName)
{
    const int aLength = theName.Length();
    if (aLength == 0 || theName.Value (aLength) != ':') {
        return;
    }
    static const Standard_ExtCharacter THE_MARKS[4] = {':', ';', ';', '.'};
    int aMark = 0;
    // Scans backwards for the marks in the order ':', ';', ';', '.', with anything allowed between
    // them. "Wheel.part;0;0:" matches at positions 15, 13, 11 and 6 and is cut to 5 characters,
    // "Wheel". If a mark is missing, the loop runs out and the name stays whole.
    for (int i = aLength; i >= 1; --i) {
        if (theName.Value (i) != THE_MARKS[aMark]) {
            continue;
        }
        if (++aMark == 4) {
            theName.Trunc (i - 1);
            return;
        }
    }
}

bool JTDS_LSG::FindUnits (int theObjectId, JTBase_Units& theUnits) const
{
    // Set first, so theUnits holds the default even when the result is false.
    theUnits = JTBase_Tools::DefaultUnits();
    const opencascade::handle<JTE_StringPropertyAtomElement> aValue = opencascade::handle<JTE_StringPropertyAtomElement>::DownCast (
        PropertyTable.Property (theObjectId, JTBase_PropertyHelper::JT_PROP_MEASUREMENT_UNITSString(), *this));
    if (aValue.IsNull()) {
        return false;
    }
    theUnits = JTBase_Tools::Units (aValue->Value);
    return true;
}

bool JTDS_LSG::FindUnits (const JTBase_Element* theElement, JTBase_Units& theUnits) const
{
    if (!theElement) {
        theUnits = JTBase_Tools::DefaultUnits();
        return false;
    }
    return FindUnits (theElement->ObjectId(), theUnits);
}

JTBase_Units JTDS_LSG::Units() const
{
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = Root();
    // The units are read from the root's first child, not from the root itself. Without a loaded
    // first child the result is unknown; with one that lacks the property, FindUnits supplies the
    // default units.
    if (aRoot.IsNull() || aRoot->Children.empty() || !aRoot->Children.front().HasEntity()) {
        return JTBase_Units_Unknown;
    }
    JTBase_Units aUnits = JTBase_Units_Unknown;
    FindUnits (aRoot->Children.front().get(), aUnits);
    return aUnits;
}

const JTBase_DataSegment* JTDS_LSG::LateLoadedSegment (const KeyValuePair&                  thePair,
                                                       const std::shared_ptr<JTBase_Model>& theModel) const
{
    if (!theModel) {
        return nullptr;
    }
    // Only the value side of the pair is looked at. A value that is an ordinary property atom
    // fails the cast, which is how callers may pass every pair of an element without sorting them
    // first.
    const opencascade::handle<JTE_LateLoadedPropertyAtomElement> anAtom =
        opencascade::handle<JTE_LateLoadedPropertyAtomElement>::DownCast (Element (thePair.second));
    if (anAtom.IsNull()) {
        return nullptr;
    }
    return theModel->DataSegment (anAtom->SegmentId).get();
}

bool JTDS_LSG::FindLateLoadedDataSegment (int                        theObjectId,
                                          const DataSegmentMatcher&  theMatcher,
                                          size_t&                    thePosition,
                                          const JTBase_DataSegment*& theSegment) const
{
    theSegment = nullptr;
    // Returns before thePosition is set, so it keeps the caller's value in this case.
    if (!PropertyTable.HasProperties (theObjectId)) {
        return false;
    }
    const PairList&                     aPairs = PropertyTable.Properties (theObjectId);
    // Locked once for the whole loop, so the model cannot disappear between two pairs. The lock
    // ends with the call, and theSegment is a plain pointer that keeps nothing alive.
    const std::shared_ptr<JTBase_Model> aModel = myModel.lock();
    for (size_t i = 0; i < aPairs.size(); ++i) {
        const JTBase_DataSegment* aSegment = LateLoadedSegment (aPairs[i], aModel);
        if (aSegment && theMatcher (aSegment)) {
            theSegment  = aSegment;
            thePosition = i;
            return true;
        }
    }
    // One past the last pair marks a search that went through the list without a match.
    thePosition = aPairs.size();
    return false;
}

bool JTDS_LSG::FindLateLoadedDataSegment (const JTBase_Element*      theElement,
                                          const DataSegmentMatcher&  theMatcher,
                                          size_t&                    thePosition,
                                          const JTBase_DataSegment*& theSegment) const
{
    theSegment = nullptr;
    return theElement && FindLateLoadedDataSegment (theElement->ObjectId(), theMatcher, thePosition, theSegment);
}

void JTDS_LSG::ApplyToLateLoadedDataSegment (int theObjectId, DataSegmentFunctor& theFunctor) const
{
    const std::shared_ptr<JTBase_Model> aModel = myModel.lock();
    for (const KeyValuePair& aPair : PropertyTable.Properties (theObjectId)) {
        // Unlike the search above, this goes on through all pairs, calling the functor for each
        // one that leads to a segment. With no model every lookup gives null and the functor is
        // never called.
        if (const JTBase_DataSegment* aSegment = LateLoadedSegment (aPair, aModel)) {
            theFunctor (aSegment, aPair);
        }
    }
}

void JTDS_LSG::ApplyToLateLoadedDataSegment (const JTBase_Element* theElement, DataSegmentFunctor& theFunctor) const
{
    if (theElement) {
        ApplyToLateLoadedDataSegment (theElement->ObjectId(), theFunctor);
    }
}

} // namespace internal
} // namespace velto
