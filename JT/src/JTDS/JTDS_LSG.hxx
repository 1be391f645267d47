#ifndef _JTDS_LSG_HeaderFile
#define _JTDS_LSG_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_Element.hxx>
#include <JTBase_MemoryBuffer.hxx>
#include <JTBase_Units.hxx>

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <ostream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;
class JTBase_Model;
class JTDS_LSGGraphElementVisitor;
class JTE_PartitionNodeElement;

//! The logical scene graph segment: the graph's node and attribute
//! elements, the property atoms and the property table that pairs key and
//! value atoms for each element. Read once and not changed afterwards: its
//! lookups take no lock.
class VELTO_EXPORT JTDS_LSG : public JTBase_DataSegment
{
public:
    typedef std::vector<opencascade::handle<JTBase_Element> > ElementList;
    typedef std::pair<int, int>                                KeyValuePair; //!< key atom id, value atom id
    typedef std::vector<KeyValuePair>                          PairList;

    //! Pairs of key and value atoms by element object id, and the order in
    //! which the elements are written.
    class VELTO_EXPORT PropertyTable_type
    {
    public:
        class Visitor
        {
        public:
            virtual ~Visitor() {}
            //! False skips the element's pairs.
            virtual bool VisitEnter (int theElementId) = 0;
            virtual void VisitLeave (int theElementId) = 0;
            virtual void operator() (const KeyValuePair& thePair) = 0;
        };

        //! Appends the id to the element order (always) and returns its pair
        //! list, made empty when it had none.
        PairList& Append (int theElementId);

        bool HasProperties (int theElementId) const { return myProperties.count (theElementId) > 0; }

        //! The element's pairs; an empty list when it has none.
        const PairList& Properties (int theElementId) const;
        PairList&       Properties (int theElementId);

        //! The value element of the element's first pair whose key is a
        //! string atom equal to theKey; none otherwise.
        opencascade::handle<JTBase_Element> Property (int                               theElementId,
                                                      const TCollection_ExtendedString& theKey,
                                                      const JTDS_LSG&                   theLSG) const;

        void Accept (int theElementId, Visitor& theVisitor) const;
        void Accept (Visitor& theVisitor) const;

        //! The table's file form. A negative element count raises; a table
        //! cut short keeps what was read (WARNING).
        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

        const std::vector<int>& ElementOrder() const { return myOrder; }
        size_t                  NbPairs() const;

    private:
        std::vector<int>                  myOrder;
        std::unordered_map<int, PairList> myProperties;
    };

    class DataSegmentMatcher
    {
    public:
        virtual ~DataSegmentMatcher() {}
        virtual bool operator() (const JTBase_DataSegment* theSegment) const = 0;
    };

    class DataSegmentFunctor
    {
    public:
        virtual ~DataSegmentFunctor() {}
        virtual void operator() (const JTBase_DataSegment* theSegment, const KeyValuePair& thePair) = 0;
    };

    JTDS_LSG();
    JTDS_LSG (const JTBase_GUID& theId, const std::shared_ptr<JTBase_Model>& theModel);
    ~JTDS_LSG() override;

    static int  GetTypeId() { return 1; }
    static bool GetIsCompressionSupported() { return true; }

    int  TypeId() const override { return GetTypeId(); }
    bool IsCompressionSupported() const override { return GetIsCompressionSupported(); }
    bool SupportsLateLoading() const override { return false; }
    void SaveLateLoadingData (const LLData&) override {}
    const LLData& LateLoadingData() const override { return EmptyLLData(); }
    bool IsLoaded() const override { return true; }
    void Accept (JTBase_DataSegmentVisitor& theVisitor) const override;
    void ClearReferences() override;

    //! Indexes the element under its object id (the first one stays).
    void InsertElement (JTBase_Element* theElement);

    //! The element with the object id, or none.
    opencascade::handle<JTBase_Element> Element (int theObjectId) const;

    //! The first graph element when it is a partition node.
    opencascade::handle<JTE_PartitionNodeElement> Root() const;

    //! Keeps the model (not owning it) and resolves the references of every
    //! graph element and property atom.
    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel);
    void ResolvePropertyReferences() { myIsResolved = true; }
    bool IsResolved() const { return myIsResolved; }

    std::shared_ptr<JTBase_Model> Model() const { return myModel.lock(); }

    //! Walks the graph from the root partition.
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const;

    //! The "JT_PROP_NAME" string of the element; theRemoveSuffix strips a
    //! ".ext;a;b:" tail. False, theName untouched, without one.
    bool FindName (int theObjectId, TCollection_ExtendedString& theName, bool theRemoveSuffix) const;
    bool FindName (const JTBase_Element* theElement, TCollection_ExtendedString& theName, bool theRemoveSuffix) const;

    //! Removes a trailing ".text;text;text:" from the name.
    static void RemoveSuffixFromName (TCollection_ExtendedString& theName);

    //! Millimetres by default; the units named by the element's
    //! "JT_PROP_MEASUREMENT_UNITS" string (Unknown when it names none) and
    //! true when it has that property.
    bool FindUnits (int theObjectId, JTBase_Units& theUnits) const;
    bool FindUnits (const JTBase_Element* theElement, JTBase_Units& theUnits) const;

    //! The units of the root's first child; Unknown without one.
    JTBase_Units Units() const;

    //! The first late-loaded segment named by the element's properties that
    //! the matcher accepts; thePosition indexes its pair (the list's size
    //! when none matches).
    bool FindLateLoadedDataSegment (int                        theObjectId,
                                    const DataSegmentMatcher&  theMatcher,
                                    size_t&                    thePosition,
                                    const JTBase_DataSegment*& theSegment) const;
    bool FindLateLoadedDataSegment (const JTBase_Element*      theElement,
                                    const DataSegmentMatcher&  theMatcher,
                                    size_t&                    thePosition,
                                    const JTBase_DataSegment*& theSegment) const;

    //! Every late-loaded segment named by the element's properties, in order.
    void ApplyToLateLoadedDataSegment (int theObjectId, DataSegmentFunctor& theFunctor) const;
    void ApplyToLateLoadedDataSegment (const JTBase_Element* theElement, DataSegmentFunctor& theFunctor) const;

    DEFINE_STANDARD_RTTIEXT (JTDS_LSG, JTBase_DataSegment)

public:
    ElementList        GraphElements;
    ElementList        PropertyAtoms;
    PropertyTable_type PropertyTable;

private:
    //! The segment a pair's value names, or none.
    const JTBase_DataSegment* LateLoadedSegment (const KeyValuePair&                  thePair,
                                                 const std::shared_ptr<JTBase_Model>& theModel) const;

private:
    NCollection_DataMap<int, JTBase_Element*> myIndex;
    bool                                      myIsResolved;
    std::weak_ptr<JTBase_Model>               myModel;
};

} // namespace internal
} // namespace velto

#endif
