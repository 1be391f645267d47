/*
 * Stores B-rep shapes in one of three payload formats and translates between shapes and the
 * numeric references that point into a payload. One driver template covers all formats: it owns a
 * shape set and reaches it through SetTraits, which evens out the differences between the sets.
 * When writing, shapes are added before Ref can number them; when reading, Retrieve must have
 * filled the set before Shape can resolve a reference. A reference holds a shape number, a
 * location number and an orientation, and numbers start at 1.
 */
#include <ModelData_ShapeStorage.hxx>

#include <ModelData_BinShapeSet.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_BRepTriangulationProvider.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_Shape.hxx>

#include <ModelData_MemoryInputStream.hxx>

#include <Base_BRepBinaryCheck.hxx>
#include <Base_BRepTextCheck.hxx>
#include <Base_NoAssignment.hxx>

#include <Base_Logger.hxx>
#include <Base_OCCHelper.hxx>

#include <BRepTools_ShapeSet.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Standard_Failure.hxx>

#include <climits>

namespace velto {
namespace internal {

namespace ModelData_ShapeStorageTools {

//! Hands a payload of one of the kernel's formats to its reader only when
//! theCheck accepts it: those readers trust every count and index.
template <typename S, typename C>
bool ReadChecked (S& theSet, std::istream& theStream, const C& theCheck, std::string& theError)
{
    // Declared beside aData and not in a narrower scope, so that bytes which Rest places in it
    // stay valid through the check and the read.
    std::string aCopy;
    size_t      aSize = 0;
    const char* aData = ModelData_MemoryInputStream::Rest (theStream, aCopy, aSize);
    if (!aData) {
        theError = "the payload cannot be read";
        return false;
    }
    // The check writes theError itself, so nothing is added here.
    if (!theCheck (aData, aSize)) {
        return false;
    }
    // Kernel readers report trouble by throwing; this turns a Standard_Failure into an error text
    // and a false result. Other exceptions pass through.
    try {
        // A fresh stream over the same bytes makes the reader see exactly what was checked, from
        // its first byte.
        ModelData_MemoryInputStream aStream (aData, aSize);
        theSet.Read (aStream);
    } catch (const Standard_Failure& theFailure) {
        theError = theFailure.GetMessageString();
        return false;
    }
    return true;
}

//! Adapts each kind of shape set to the storage's driver.
template <typename S>
struct SetTraits;

// The text format. Reading takes three steps: check the bytes, let the kernel read them, then
// compare the filled set with what the check recorded.
template <>
struct SetTraits<BRepTools_ShapeSet>
{
    static BRepTools_ShapeSet* Create() { return new BRepTools_ShapeSet (Standard_True); }
    static void Store (BRepTools_ShapeSet& theSet, std::ostream& theStream)
    {
        // Setting the number explicitly keeps the written format independent of the kernel's
        // default.
        theSet.SetFormatNb (1);
        theSet.Write (theStream);
    }
    static bool Retrieve (BRepTools_ShapeSet& theSet, std::istream& theStream, std::string& theError)
    {
        Base_BRepTextCheck::Result aCheck;
        const auto                 aCheckText = [&] (const char* theData, size_t theSize) {
            // On failure the comma expression stores the message and still yields false, so
            // theError is set only when the check refuses the payload.
            return Base_BRepTextCheck::Check (theData, theSize, false, aCheck) || (theError = aCheck.myError, false);
        };
        // The reader leaves out, without a word, geometry it cannot build.
        return ReadChecked (theSet, theStream, aCheckText, theError) && Base_BRepTextCheck::IsComplete (theSet, aCheck, theError);
    }
    static int NbShapes (const BRepTools_ShapeSet& theSet) { return theSet.NbShapes(); }
    static const TopoDS_Shape& Shape (const BRepTools_ShapeSet& theSet, int theIndex) { return theSet.Shape (theIndex); }
    // The text set's location table answers the identity for any number it
    // does not hold, and does not tell its size.
    static int NbLocations (const BRepTools_ShapeSet&) { return INT_MAX; }
    static const TopLoc_Location& Location (const BRepTools_ShapeSet& theSet, int theIndex)
    {
        return theSet.Locations().Location (theIndex);
    }
    static int LocationIndex (const BRepTools_ShapeSet& theSet, const TopLoc_Location& theLocation)
    {
        return theSet.Locations().Index (theLocation);
    }
    // Tells users of the driver, through IsReentrant, that payloads of this format must not be
    // decoded in parallel.
    static const bool IsReentrant = false;
};

// The binary format follows the same three reading steps as the text format, with its own checker.
template <>
struct SetTraits<BinTools_ShapeSet>
{
    static BinTools_ShapeSet* Create()
    {
        BinTools_ShapeSet* aSet = new BinTools_ShapeSet();
        // Triangulations are left out of this format, while the text set is created with them.
        aSet->SetWithTriangles (Standard_False);
        return aSet;
    }
    static void Store (BinTools_ShapeSet& theSet, std::ostream& theStream)
    {
        theSet.SetFormatNb (1);
        theSet.Write (theStream);
    }
    static bool Retrieve (BinTools_ShapeSet& theSet, std::istream& theStream, std::string& theError)
    {
        Base_BRepBinaryCheck::Result aCheck;
        const auto                   aCheckSet = [&] (const char* theData, size_t theSize) {
            return Base_BRepBinaryCheck::Check (theData, theSize, aCheck) || (theError = aCheck.myError, false);
        };
        // The reader leaves out, without a word, geometry it cannot build.
        return ReadChecked (theSet, theStream, aCheckSet, theError) && Base_BRepBinaryCheck::IsComplete (theSet, aCheck, theError);
    }
    static int NbShapes (const BinTools_ShapeSet& theSet) { return theSet.NbShapes(); }
    static const TopoDS_Shape& Shape (const BinTools_ShapeSet& theSet, int theIndex)
    {
        // The kernel declares this getter non-const; the cast lets the driver's const Shape call
        // it.
        return const_cast<BinTools_ShapeSet&> (theSet).Shape (theIndex);
    }
    // This table knows its size, so the driver can refuse a location number above it.
    static int NbLocations (const BinTools_ShapeSet& theSet) { return theSet.Locations().NbLocations(); }
    static const TopLoc_Location& Location (const BinTools_ShapeSet& theSet, int theIndex)
    {
        return theSet.Locations().Location (theIndex);
    }
    static int LocationIndex (const BinTools_ShapeSet& theSet, const TopLoc_Location& theLocation)
    {
        return theSet.Locations().Index (theLocation);
    }
    static const bool IsReentrant = false;
};

// The kit's own codec. Its reader reports failure through its result and Error(), so it reads the
// stream directly, without ReadChecked.
template <>
struct SetTraits<ModelData_BinShapeSet>
{
    static ModelData_BinShapeSet* Create() { return new ModelData_BinShapeSet(); }
    static void Store (ModelData_BinShapeSet& theSet, std::ostream& theStream) { theSet.Write (theStream); }
    static bool Retrieve (ModelData_BinShapeSet& theSet, std::istream& theStream, std::string& theError)
    {
        if (theSet.Read (theStream)) {
            return true;
        }
        theError = theSet.Error();
        return false;
    }
    static int NbShapes (const ModelData_BinShapeSet& theSet) { return theSet.NbShapes(); }
    static const TopoDS_Shape& Shape (const ModelData_BinShapeSet& theSet, int theIndex) { return theSet.Shape (theIndex); }
    static int NbLocations (const ModelData_BinShapeSet& theSet) { return theSet.Locations().Size(); }
    static const TopLoc_Location& Location (const ModelData_BinShapeSet& theSet, int theIndex)
    {
        return theSet.Locations().Location (theIndex);
    }
    static int LocationIndex (const ModelData_BinShapeSet& theSet, const TopLoc_Location& theLocation)
    {
        return theSet.Locations().Index (theLocation);
    }
    // The codec keeps no state outside its set: payloads decode in parallel.
    static const bool IsReentrant = true;
};

} // namespace ModelData_ShapeStorageTools

//! Driver over one shape set of type S, reporting mode M.
template <typename S, int M>
class ModelData_ShapeStorage_ShapeSetDriver : public ModelData_ShapeStorage::ShapeDriver
{
    // All access to the set that differs between formats goes through these traits; Add and Index
    // are called on the set directly, so S must offer both.
    typedef ModelData_ShapeStorageTools::SetTraits<S> Traits;

public:
    ModelData_ShapeStorage_ShapeSetDriver() : mySet (Traits::Create()) {}
    ~ModelData_ShapeStorage_ShapeSetDriver() override { delete mySet; }

    // The driver deletes its set in the destructor; a copy would share the pointer and delete it a
    // second time.
    ModelData_ShapeStorage_ShapeSetDriver (const ModelData_ShapeStorage_ShapeSetDriver&) = delete;
    ModelData_ShapeStorage_ShapeSetDriver& operator= (const ModelData_ShapeStorage_ShapeSetDriver&) = delete;

    ModelData_DataStorage::Mode GetMode() const override { return static_cast<ModelData_DataStorage::Mode> (M); }

    bool IsReentrant() const override { return Traits::IsReentrant; }

    bool Store (std::ostream& theStream) override
    {
        Traits::Store (*mySet, theStream);
        return true;
    }

    // The reason for a failure goes to the log only; the caller sees just false. The integer
    // argument plays no part for these formats.
    bool Retrieve (std::istream& theStream, int) override
    {
        std::string anError;
        if (Traits::Retrieve (*mySet, theStream, anError)) {
            return true;
        }
        VELTO_LOG_ERROR ("B-rep payload cannot be decoded: " << anError.c_str());
        return false;
    }

    void Add (const TopoDS_Shape& theShape) override { mySet->Add (theShape); }

    const TopoDS_Shape& Shape (int theIndex) const override
    {
        // Numbers may come from a file, so 0, negative ones and those past the end give the null
        // shape instead of reaching the set.
        if (theIndex < 1 || theIndex > Traits::NbShapes (*mySet)) {
            return Base_OCCHelper::NullShape();
        }
        return Traits::Shape (*mySet, theIndex);
    }

    const TopLoc_Location& Location (int theIndex) const override
    {
        // Location number 0 is the identity by this rule, and LocationIndex hands out 0 for the
        // identity, so the two methods agree.
        if (theIndex < 1 || theIndex > Traits::NbLocations (*mySet)) {
            return Base_OCCHelper::IdentityLocation();
        }
        return Traits::Location (*mySet, theIndex);
    }

    int ShapeIndex (const TopoDS_Shape& theShape) const override { return mySet->Index (theShape); }

    int LocationIndex (const TopLoc_Location& theLocation) const override
    {
        // The identity is answered here without asking the set's table.
        return theLocation.IsIdentity() ? 0 : Traits::LocationIndex (*mySet, theLocation);
    }

private:
    S* mySet;
};

ModelData_ShapeStorage::ModelData_ShapeStorage()
{
}

ModelData_ShapeStorage::ModelData_ShapeStorage (Mode theMode, ProcessingLevel theLevel)
: ModelData_DataStorage (boost::shared_ptr<ModelData_DataStorage::Driver>(), theLevel)
{
    // The base cannot call the virtual CreateDriver while it is constructed.
    SetDriver (CreateDriver (theMode));
}

boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_ShapeStorage::CreateDriver (Mode theMode)
{
    // The second template argument is what GetMode reports, so it has to be the number of the mode
    // in its case label.
    switch (theMode) {
    case Text:   return boost::shared_ptr<ModelData_DataStorage::Driver> (new ModelData_ShapeStorage_ShapeSetDriver<BRepTools_ShapeSet, 0>());
    case Binary: return boost::shared_ptr<ModelData_DataStorage::Driver> (new ModelData_ShapeStorage_ShapeSetDriver<BinTools_ShapeSet, 1>());
    case Codec:  return boost::shared_ptr<ModelData_DataStorage::Driver> (new ModelData_ShapeStorage_ShapeSetDriver<ModelData_BinShapeSet, 2>());
    }
    // An unknown mode leaves the storage without a driver; the methods that use one test for this.
    return boost::shared_ptr<ModelData_DataStorage::Driver>();
}

boost::shared_ptr<ModelData_ShapeStorage::ShapeDriver> ModelData_ShapeStorage::Driver() const
{
    // Null when there is no driver or when it is not a shape driver, so callers must test the
    // result.
    return boost::dynamic_pointer_cast<ShapeDriver> (BaseDriver());
}

//! Gives the B-rep bodies a representation holds to the storage's driver.
class ModelData_ShapeStorage_ShapeAppender : public ModelData_Part::RepresentationVisitor, private Base_NoAssignment
{
public:
    explicit ModelData_ShapeStorage_ShapeAppender (const boost::shared_ptr<ModelData_ShapeStorage::ShapeDriver>& theDriver)
    : myDriver (theDriver), myIsAdded (false) {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // A null representation leaves myIsAdded untouched, so a part with only such
        // representations does not count as added.
        if (theRep.IsNull()) {
            return;
        }
        const ModelData_BodyList& aBodies = theRep.Get();
        // Bodies are added one by one, so each can later be looked up under its own number.
        for (size_t i = 0; myDriver && i < aBodies.Size(); ++i) {
            myDriver->Add (static_cast<const TopoDS_Shape&> (aBodies.Element (i)));
        }
        myIsAdded = true;
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        // A mesh made from a B-rep by a triangulation provider contributes that B-rep.
        if (theRep.IsNull()) {
            return;
        }
        for (const ModelData_PolyRepresentationImpl::ProviderPtr& aProvider : theRep.Impl()->Providers()) {
            // Providers of other kinds fail the cast and are skipped. A match leads back to the
            // B-rep overload above, which also sets myIsAdded.
            if (const auto aTriangulation = std::dynamic_pointer_cast<ModelData_BRepTriangulationProvider> (aProvider)) {
                (*this) (aTriangulation->Ref());
            }
        }
    }

    bool IsAdded() const { return myIsAdded; }

private:
    boost::shared_ptr<ModelData_ShapeStorage::ShapeDriver> myDriver;
    bool myIsAdded;
};

bool ModelData_ShapeStorage::Add (const ModelData_Part& thePart)
{
    // The appender collects over all representations that the part passes to it, so one B-rep
    // among several meshes is enough to set its flag.
    ModelData_ShapeStorage_ShapeAppender anAppender (Driver());
    if (thePart.IsNull()) {
        return false;
    }
    thePart.Accept (anAppender);
    if (anAppender.IsAdded()) {
        SetEmpty (false);
    }
    // True means the part was not null; a part without any B-rep also gives true but leaves the
    // empty flag as it was.
    return true;
}

void ModelData_ShapeStorage::Add (const ModelData_BRepRepresentation& theRepresentation)
{
    ModelData_ShapeStorage_ShapeAppender anAppender (Driver());
    anAppender (theRepresentation);
    if (anAppender.IsAdded()) {
        SetEmpty (false);
    }
}

void ModelData_ShapeStorage::Add (const TopoDS_Shape& theShape)
{
    // Without a shape driver the call has no effect.
    if (const boost::shared_ptr<ShapeDriver> aDriver = Driver()) {
        aDriver->Add (theShape);
    }
}

ModelData_ShapeStorage::RefType ModelData_ShapeStorage::Ref (const ModelData_Shape& theShape) const
{
    if (theShape.IsNull()) {
        // A null shape gets a default reference and never reaches the driver.
        return RefType();
    }
    return Ref (static_cast<const TopoDS_Shape&> (theShape));
}

ModelData_ShapeStorage::RefType ModelData_ShapeStorage::Ref (const TopoDS_Shape& theShape) const
{
    const boost::shared_ptr<ShapeDriver> aDriver = Driver();
    if (!aDriver || theShape.IsNull()) {
        return RefType();
    }
    // The sets number shapes without their location, so the location is stripped for the lookup
    // and numbered separately. Two placements of one solid thus share a shape number and differ in
    // the location number.
    const int aNumber = aDriver->ShapeIndex (theShape.Located (TopLoc_Location()));
    if (aNumber < 1) {
        // Not found: the shape number below 1 makes Shape return a null shape for this reference.
        // The 3 is the kernel's number for external.
        return RefType (aNumber, -1, 3);
    }
    // Shape 5 at location 2 and reversed becomes (5, 2, 1); unplaced and forward it becomes (5, 0,
    // 0).
    return RefType (aNumber, aDriver->LocationIndex (theShape.Location()), static_cast<int32_t> (theShape.Orientation()));
}

TopoDS_Shape ModelData_ShapeStorage::Shape (const RefType& theRef) const
{
    const boost::shared_ptr<ShapeDriver> aDriver = Driver();
    // References come from files: an orientation outside the kernel's four
    // designates no shape rather than an invalid one.
    if (!aDriver || theRef.myShape < 1 || theRef.myOrientation < TopAbs_FORWARD || theRef.myOrientation > TopAbs_EXTERNAL) {
        return TopoDS_Shape();
    }
    // A copy of the handle: setting location and orientation below leaves the shape in the set
    // unchanged, ready for other references.
    TopoDS_Shape aShape = aDriver->Shape (theRef.myShape);
    if (aShape.IsNull()) {
        return aShape;
    }
    // For 0 or a negative number the shape stays where the set has it. A number the driver does
    // not hold gives the identity.
    if (theRef.myLocation >= 1) {
        // The false flag stops the kernel from raising an exception on a scaled or mirrored
        // transformation, so such placements are kept.
        aShape.Location (aDriver->Location (theRef.myLocation), Standard_False);
    }
    // The range test at the top makes this cast valid. Reference (5, 2, 1) ends as shape 5, placed
    // by location 2 and reversed, which undoes what Ref did.
    aShape.Orientation (static_cast<TopAbs_Orientation> (theRef.myOrientation));
    return aShape;
}

} // namespace internal
} // namespace velto
