/*
 * Writes and reads an ordered list of 2D or 3D curves as one payload, in the kernel's text format
 * or as binary records. The storage picks a driver by mode, and the driver owns the list: Add
 * fills it before Store, and Retrieve clears and refills it. Kernel maps each curve class to its
 * kernel types, so one driver template serves both dimensions. A read that reports failure leaves
 * the list empty, and every curve read back gets its typed handle from ModelData_Factory.
 */
#include <ModelData_CurveSetStorage.hxx>

#include <ModelData_BinFormatHelper.hxx>
#include <ModelData_BinShapeSet.hxx>
#include <ModelData_BinStreamReader.hxx>
#include <ModelData_BinStreamWriter.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_MemoryInputStream.hxx>

#include <Base_BRepTextCheck.hxx>

#include <Base_Logger.hxx>

#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <Standard_Failure.hxx>

namespace velto {
namespace internal {

namespace ModelData_CurveSetStorageTools {

// Declared without a body, so a driver for a curve class that has no specialisation does not
// compile.
template <typename T> struct Kernel;

template <> struct Kernel<ModelData_Curve>
{
    typedef Geom_Curve         CurveType;
    typedef GeomTools_CurveSet SetType;
    static const int           Dimension = 3;
    static opencascade::handle<Geom_Curve> Curve (const GeomTools_CurveSet& theSet, int theIndex) { return theSet.Curve (theIndex); }
};

// The kernel names its accessor Curve2d here and Curve in the 3D set; the common name Curve hides
// that from the text driver.
template <> struct Kernel<ModelData_Curve2d>
{
    typedef Geom2d_Curve         CurveType;
    typedef GeomTools_Curve2dSet SetType;
    static const int             Dimension = 2;
    static opencascade::handle<Geom2d_Curve> Curve (const GeomTools_Curve2dSet& theSet, int theIndex) { return theSet.Curve2d (theIndex); }
};

//! The kernel's text curve set; one entry per distinct curve object.
template <typename T>
class ModelData_CurveSetStorage_TextDriver : public ModelData_CurveSetStorage<T>::CurveDriver
{
    typedef Kernel<T> K;

public:
    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Text; }

    bool Store (std::ostream& theStream) override
    {
        // The set is filled completely before anything is written, so a null curve fails the call
        // with the stream untouched. Since equal handles share an entry, a list A, B, A writes two
        // entries here but three records in the binary driver.
        typename K::SetType aSet;
        // The list belongs to a base class that depends on T, so the compiler finds the name only
        // through this->.
        for (const T& aCurve : this->myCurves) {
            const opencascade::handle<typename K::CurveType>& aKernel = aCurve;
            if (aKernel.IsNull()) {
                return false;
            }
            aSet.Add (aKernel);
        }
        aSet.Write (theStream);
        return true;
    }

    bool Retrieve (std::istream& theStream, int) override
    {
        this->myCurves.clear();
        // The kernel's reader trusts the counts of the text and leaves out,
        // without a word, a curve it cannot build.
        std::string aCopy, anError;
        size_t      aSize = 0;
        int         aCount = 0;
        // Rest gives the unread bytes as one block, with aCopy as the storage it can use for them;
        // aCopy must therefore live as long as aData is read. A null result means that the stream
        // failed, and the log text depends on that.
        const char* aData = ModelData_MemoryInputStream::Rest (theStream, aCopy, aSize);
        if (!aData || !Base_BRepTextCheck::CheckCurves (aData, aSize, K::Dimension, aCount, anError)) {
            VELTO_LOG_ERROR ("Curve payload cannot be read: " << (aData ? anError.c_str() : "the stream fails"));
            return false;
        }
        typename K::SetType aSet;
        try {
            // The check worked on the bytes and not on a stream, so the kernel reader gets a fresh
            // stream from the start of the same block.
            ModelData_MemoryInputStream aStream (aData, aSize);
            aSet.Read (aStream);
        } catch (const Standard_Failure& theFailure) {
            VELTO_LOG_ERROR ("Curve payload cannot be read: " << theFailure.GetMessageString());
            return false;
        }
        // Kernel indices start at 1. Running to the count found by the check, not to what the set
        // holds, is what reveals a curve that was left out.
        for (int i = 1; i <= aCount; ++i) {
            const opencascade::handle<typename K::CurveType> aCurve = K::Curve (aSet, i);
            if (aCurve.IsNull()) {
                VELTO_LOG_ERROR ("Curve payload cannot be read: curve " << i << " of " << aCount << " could not be built");
                this->myCurves.clear();
                return false;
            }
            this->myCurves.push_back (ModelData_Factory::Create (aCurve));
        }
        return true;
    }
};

//! A count and one own binary curve record per curve, in list order.
template <typename T>
class ModelData_CurveSetStorage_BinaryDriver : public ModelData_CurveSetStorage<T>::CurveDriver
{
    typedef Kernel<T> K;

public:
    ModelData_DataStorage::Mode GetMode() const override { return ModelData_DataStorage::Codec; }

    // The records keep no state: curve payloads decode in parallel.
    bool IsReentrant() const override { return true; }

    bool Store (std::ostream& theStream) override
    {
        ModelData_BinStreamWriter aWriter (theStream);
        // The count goes first because Retrieve needs it to know how many records follow. A null
        // curve found later fails the call after part of the output is written;
        // ModelData_DataStorage::Store then drops its whole buffer.
        aWriter.Put<int32_t> (static_cast<int32_t> (this->myCurves.size()));
        for (const T& aCurve : this->myCurves) {
            const opencascade::handle<typename K::CurveType>& aKernel = aCurve;
            if (aKernel.IsNull()) {
                return false;
            }
            ModelData_BinShapeSet::Write (*aKernel, aWriter);
        }
        return true;
    }

    bool Retrieve (std::istream& theStream, int) override
    {
        this->myCurves.clear();
        ModelData_BinStreamReader aReader (theStream);
        try {
            int32_t aCount = 0;
            // Every record takes at least its tag byte.
            if (!aReader.Get (aCount) || !aReader.CanRead (aCount, 1)) {
                VELTO_LOG_ERROR ("Curve payload with a missing or impossible curve count");
                return false;
            }
            for (int32_t i = 0; i < aCount; ++i) {
                boost::intrusive_ptr<typename K::CurveType> aCurve;
                ModelData_BinShapeSet::Read (aReader, aCurve);
                // The reference count lives in the curve object itself, so the handle can take its
                // own reference from the raw pointer before aCurve gives up its one at the end of
                // the pass.
                this->myCurves.push_back (ModelData_Factory::Create (opencascade::handle<typename K::CurveType> (aCurve.get())));
            }
            return true;
        } catch (const Standard_Failure& theFailure) {
            VELTO_LOG_ERROR ("Curve payload cannot be decoded: " << theFailure.GetMessageString());
        }
        // Records decoded before the failure are already in the list; clearing it keeps a partial
        // list from reaching the caller.
        this->myCurves.clear();
        return false;
    }
};

} // namespace ModelData_CurveSetStorageTools

template <typename T>
ModelData_CurveSetStorage<T>::ModelData_CurveSetStorage()
{
}

template <typename T>
ModelData_CurveSetStorage<T>::ModelData_CurveSetStorage (Mode theMode, ProcessingLevel theLevel)
: ModelData_DataStorage (boost::shared_ptr<ModelData_DataStorage::Driver>(), theLevel)
{
    // The driver is set in the body because CreateDriver is a member function and the base must be
    // constructed before it is called. During construction the virtual call resolves to the
    // version of this class.
    SetDriver (CreateDriver (theMode));
}

template <typename T>
void ModelData_CurveSetStorage<T>::Add (const T& theCurve)
{
    if (const boost::shared_ptr<CurveDriver> aDriver = Driver()) {
        aDriver->Add (theCurve);
    }
}

template <typename T>
typename ModelData_CurveSetStorage<T>::CurveList ModelData_CurveSetStorage<T>::Curves() const
{
    const boost::shared_ptr<CurveDriver> aDriver = Driver();
    return aDriver ? aDriver->Curves() : CurveList();
}

template <typename T>
boost::shared_ptr<typename ModelData_CurveSetStorage<T>::CurveDriver> ModelData_CurveSetStorage<T>::Driver() const
{
    // The cast is repeated on each call because Retrieve() replaces the driver; it gives null when
    // there is no driver or it is of another kind.
    return boost::dynamic_pointer_cast<CurveDriver> (this->BaseDriver());
}

template <typename T>
boost::shared_ptr<ModelData_DataStorage::Driver> ModelData_CurveSetStorage<T>::CreateDriver (Mode theMode)
{
    switch (theMode) {
    case Text:  return boost::shared_ptr<ModelData_DataStorage::Driver> (new ModelData_CurveSetStorageTools::ModelData_CurveSetStorage_TextDriver<T>());
    case Codec: return boost::shared_ptr<ModelData_DataStorage::Driver> (new ModelData_CurveSetStorageTools::ModelData_CurveSetStorage_BinaryDriver<T>());
    // Binary mode has no curve driver, so a blob that starts with 'B' makes Retrieve() return
    // false.
    default:    return boost::shared_ptr<ModelData_DataStorage::Driver>();
    }
}

// The member definitions are in this source file, and the header declares these two instantiations
// extern; users of the header link against the code made here.
template class ModelData_CurveSetStorage<ModelData_Curve>;
template class ModelData_CurveSetStorage<ModelData_Curve2d>;

} // namespace internal
} // namespace velto
