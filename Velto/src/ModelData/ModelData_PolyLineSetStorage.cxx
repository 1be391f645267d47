/*
 * Stores and reads back one polyline set, either as a compact binary record or as an XML element.
 * The storage template holds a driver, and the driver holds the set; both formats therefore end in
 * the same place, with RetrieveXML building a new driver around what it parsed. A traits structure
 * supplies what differs between 3D and 2D sets, so the driver and the XML code are written once.
 * On both reading paths the vertex counts are compared with the number of points before a set is
 * built, because the building step trusts them.
 */
#include <ModelData_PolyLineSetStorage.hxx>

#include <ModelData_BinFormatHelper.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLine2dSetImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyLineSetImpl.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DRendering_LineSet.hxx>

#include <LDOM_Document.hxx>
#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

namespace ModelData_PolyLineSetStorageTools {

typedef ModelData_BinFormatHelper H;
typedef ModelData_XmlFormatHelper::IntVector CountVector;

// Names are static inside functions, so each is built on first use and does not depend on the
// initialization order of other source files.
const LDOMString& VertexCountName() { static const LDOMString THE_NAME ("vertexCount"); return THE_NAME; }
const LDOMString& CoordinateName() { static const LDOMString THE_NAME ("Coordinate"); return THE_NAME; }
const LDOMString& PointName() { static const LDOMString THE_NAME ("point"); return THE_NAME; }

//! Polylines that use exactly the points there are.
template <typename TheCounts>
bool CountsFit (const TheCounts& theCounts, size_t theNbPoints)
{
    // The sum is 64 bits wide so that large 32-bit counts do not overflow it. Counts 2 and 3 fit 5
    // points, while 4 or 6 points are refused; two empty lists fit each other.
    int64_t aSum = 0;
    for (int aCount : theCounts) {
        // Without this test, counts 3 and -1 would pass for 2 points, and the -1 would later be
        // cast to a huge size.
        if (aCount < 0) {
            return false;
        }
        aSum += aCount;
    }
    return static_cast<uint64_t> (aSum) == theNbPoints;
}

//! What differs between the 3D and the 2D set.
template <typename T> struct Traits;

// In the X3D node both lists are optional objects, so absent and present have to be told apart
// before either is read.
template <> struct Traits<ModelData_PolyLineSet>
{
    typedef ModelData_Point                                        PointType;
    typedef ModelData_XmlFormatHelper::PointVector                 PointVector;
    // Written as the first byte of the record and compared on reading. It must differ from the
    // value in the other specialization, or a 2D record could be taken for a 3D one.
    static const uint8_t THE_KIND = 2;
    static const LDOMString& ElementName() { return ModelData_XmlFormatHelper::LineSetString(); }

    // The temporary handle from X3DLS() is gone on return, but the set still holds the node, so
    // the reference stays good while the set does. The set must not be null; callers check that
    // first or pass a newly created one.
    static X3DRendering_LineSet& Node (const ModelData_PolyLineSet& theSet)
    {
        return *static_cast<ModelData_PolyLineSetImpl*> (theSet.Impl())->X3DLS();
    }
    static bool HasPoints (const ModelData_PolyLineSet& theSet) { return !Node (theSet).Coord().IsNull(); }
    static bool HasCounts (const ModelData_PolyLineSet& theSet) { return !Node (theSet).VertexCount().IsNull(); }
    static PointVector Points (const ModelData_PolyLineSet& theSet)
    {
        const opencascade::handle<X3DBase_MFVec3d>& aCoord = Node (theSet).Coord();
        return aCoord.IsNull() ? PointVector() : PointVector (aCoord->begin(), aCoord->end());
    }
    static CountVector Counts (const ModelData_PolyLineSet& theSet)
    {
        const opencascade::handle<X3DBase_MFInt32>& aCounts = Node (theSet).VertexCount();
        return aCounts.IsNull() ? CountVector() : CountVector (aCounts->begin(), aCounts->end());
    }
    //! A new set with the lists; a list that is empty stays absent.
    static ModelData_PolyLineSet Make (const PointVector& thePoints, const CountVector& theCounts)
    {
        // The extra parentheses are needed: without them the line would declare a function instead
        // of a set.
        ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
        X3DRendering_LineSet& aNode = Node (aSet);
        // An absent list makes HasPoints or HasCounts false, so StoreXML leaves out the matching
        // part for an empty set.
        if (!thePoints.empty()) {
            aNode.SetCoord (new X3DBase_MFVec3d (thePoints.begin(), thePoints.end()));
        }
        if (!theCounts.empty()) {
            aNode.SetVertexCount (new X3DBase_MFInt32 (theCounts.begin(), theCounts.end()));
        }
        return aSet;
    }
};

// The 2D implementation keeps its lists as plain vectors that exist even when empty. Both presence
// tests are therefore constant, and StoreXML handles both lists for an empty set too.
template <> struct Traits<ModelData_PolyLine2dSet>
{
    typedef ModelData_Point2d                                      PointType;
    typedef ModelData_XmlFormatHelper::Point2dVector               PointVector;
    static const uint8_t THE_KIND = 5;
    static const LDOMString& ElementName() { return ModelData_XmlFormatHelper::LineSet2dString(); }

    static ModelData_PolyLine2dSetImpl& Impl (const ModelData_PolyLine2dSet& theSet)
    {
        return *static_cast<ModelData_PolyLine2dSetImpl*> (theSet.Impl());
    }
    static bool HasPoints (const ModelData_PolyLine2dSet&) { return true; }
    static bool HasCounts (const ModelData_PolyLine2dSet&) { return true; }
    static PointVector Points (const ModelData_PolyLine2dSet& theSet)
    {
        const auto& aPoints = Impl (theSet).Coordinates();
        return PointVector (aPoints.begin(), aPoints.end());
    }
    static CountVector Counts (const ModelData_PolyLine2dSet& theSet)
    {
        const auto& aCounts = Impl (theSet).VertexCounts();
        return CountVector (aCounts.begin(), aCounts.end());
    }
    // Cuts the flat point list into polylines: counts 2 and 3 take points 0 to 1 and 2 to 4. The
    // counts must have passed CountsFit, since the pointer is advanced here without a bound.
    static ModelData_PolyLine2dSet Make (const PointVector& thePoints, const CountVector& theCounts)
    {
        ModelData_PolyLine2dSet aSet ((ModelData_BaseObject::initialized()));
        size_t anOffset = 0;
        for (int aCount : theCounts) {
            aSet.AddPolyLine (thePoints.data() + anOffset, static_cast<size_t> (aCount));
            anOffset += static_cast<size_t> (aCount);
        }
        return aSet;
    }
};

//! Driver of the polyline storage: the binary record of one set.
template <typename T>
class ModelData_PolyLineBinaryStorageDriver : public ModelData_DataStorage::Driver
{
    typedef Traits<T> Tr;

public:
    explicit ModelData_PolyLineBinaryStorageDriver (const T& theSet) : mySet (theSet) {}

    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Binary; }

    // Writes the kind byte, the number of points, the raw points, the number of polylines and
    // their vertex counts, in that order. Polylines of 2 and 3 points give 5, the five points, 2,
    // and then 2 and 3. Retrieve reads in the same order, so the two must change together. A null
    // set writes nothing.
    bool Store (std::ostream& theStream) override
    {
        if (mySet.IsNull()) {
            return false;
        }
        // A local copy provides an address to write from; the static constant has just its
        // in-class value and no separate definition.
        const uint8_t aKind = Tr::THE_KIND;
        H::FormatBuffer (&aKind, 1, theStream);
        const typename Tr::PointVector aPoints = Tr::Points (mySet);
        const CountVector aCounts = Tr::Counts (mySet);
        const int32_t aNbPoints = static_cast<int32_t> (aPoints.size());
        H::FormatBuffer (&aNbPoints, 4, theStream);
        H::FormatBuffer (aPoints.data(), sizeof (typename Tr::PointType) * aPoints.size(), theStream);
        const int32_t aNbCounts = static_cast<int32_t> (aCounts.size());
        H::FormatBuffer (&aNbCounts, 4, theStream);
        H::FormatBuffer (aCounts.data(), sizeof (int32_t) * aCounts.size(), theStream);
        return true;
    }

    // The set is replaced as the last step, so a record that fails part way leaves the earlier one
    // in place, although the stream has moved on.
    bool Retrieve (std::istream& theStream, int) override
    {
        uint8_t aKind = 0;
        if (!theStream.good() || !H::ParsePOD (theStream, aKind) || aKind != Tr::THE_KIND) {
            return false;
        }
        typename Tr::PointVector aPoints;
        CountVector aCounts;
        // The conditions run from left to right, which reads points before counts and compares
        // them after both have arrived.
        if (!H::Parse (theStream, aPoints) || !H::Parse (theStream, aCounts) || !CountsFit (aCounts, aPoints.size())) {
            return false;
        }
        mySet = Tr::Make (aPoints, aCounts);
        return true;
    }

    const T& Set() const { return mySet; }

private:
    T mySet;
};

} // namespace ModelData_PolyLineSetStorageTools

template <typename T>
ModelData_PolyLineSetStorage<T>::ModelData_PolyLineSetStorage()
{
}

template <typename T>
ModelData_PolyLineSetStorage<T>::ModelData_PolyLineSetStorage (const T& theSet)
: ModelData_DataStorage (boost::shared_ptr<Driver> (new ModelData_PolyLineSetStorageTools::ModelData_PolyLineBinaryStorageDriver<T> (theSet)),
                         Base64)
{
}

// The dynamic cast gives null for a missing driver and also for one of another type, and both
// cases yield a null set.
template <typename T>
T ModelData_PolyLineSetStorage<T>::Get() const
{
    typedef ModelData_PolyLineSetStorageTools::ModelData_PolyLineBinaryStorageDriver<T> DriverType;
    const DriverType* aDriver = dynamic_cast<const DriverType*> (this->BaseDriver().get());
    return aDriver != nullptr ? aDriver->Set() : T();
}

// The requested mode is ignored because the same binary driver serves in each case. It starts with
// a null set, so its Store returns false until a Retrieve has succeeded.
template <typename T>
boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_PolyLineSetStorage<T>::CreateDriver (Mode)
{
    return boost::shared_ptr<Driver> (new ModelData_PolyLineSetStorageTools::ModelData_PolyLineBinaryStorageDriver<T> (T()));
}

template <typename T>
bool ModelData_PolyLineSetStorage<T>::StoreXML (LDOM_Document& theDocument, LDOM_Element& theParent) const
{
    using namespace ModelData_PolyLineSetStorageTools;
    typedef Traits<T> Tr;
    // The null test has to come before the traits calls below, which use the implementation
    // without checking it.
    const T aSet = Get();
    if (aSet.IsNull()) {
        return false;
    }
    LDOM_Element anElement = theDocument.createElement (Tr::ElementName());
    if (Tr::HasCounts (aSet)) {
        ModelData_XmlFormatHelper::PasteTo (anElement, VertexCountName(), Tr::Counts (aSet), false);
    }
    if (Tr::HasPoints (aSet)) {
        LDOM_Element aCoordinate = theDocument.createElement (CoordinateName());
        ModelData_XmlFormatHelper::PasteTo (aCoordinate, PointName(), Tr::Points (aSet));
        anElement.appendChild (aCoordinate);
    }
    // The element is attached once complete, and the early return above leaves the parent
    // untouched.
    theParent.appendChild (anElement);
    return true;
}

template <typename T>
bool ModelData_PolyLineSetStorage<T>::RetrieveXML (const LDOM_Node& theNode)
{
    using namespace ModelData_PolyLineSetStorageTools;
    typedef Traits<T> Tr;
    // The order matters: a null node is ruled out before its type and name are asked for, and the
    // type test is what justifies the cast to an element below.
    if (theNode.isNull() || theNode.getNodeType() != LDOM_Node::ELEMENT_NODE || !theNode.getNodeName().equals (Tr::ElementName())) {
        return false;
    }
    const LDOM_Element& anElement = static_cast<const LDOM_Element&> (theNode);
    CountVector aCounts;
    ModelData_XmlFormatHelper::PasteFrom (anElement, VertexCountName(), aCounts);
    typename Tr::PointVector aPoints;
    const LDOM_Element aCoordinate = anElement.GetChildByTagName (CoordinateName());
    // Without a Coordinate child the points stay empty, and the node is then accepted if its
    // counts add up to 0.
    if (!aCoordinate.isNull()) {
        ModelData_XmlFormatHelper::PasteFrom (aCoordinate, PointName(), aPoints);
    }
    if (!CountsFit (aCounts, aPoints.size())) {
        return false;
    }
    this->SetDriver (boost::shared_ptr<Driver> (new ModelData_PolyLineBinaryStorageDriver<T> (Tr::Make (aPoints, aCounts))));
    return true;
}

// The template bodies are in this source file, so other files can link to just the types
// instantiated here. Another set type would need its own Traits specialization and a line here.
template class ModelData_PolyLineSetStorage<ModelData_PolyLineSet>;
template class ModelData_PolyLineSetStorage<ModelData_PolyLine2dSet>;

} // namespace internal
} // namespace velto
