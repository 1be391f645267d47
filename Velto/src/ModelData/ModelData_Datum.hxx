#ifndef _ModelData_Datum_HeaderFile
#define _ModelData_Datum_HeaderFile

#include <Base_Macro.hxx>
#include <Base_HandledObject.hxx>

#include <Standard_GUID.hxx>

#include <boost/intrusive_ptr.hpp>

namespace velto {
namespace internal {

//! One typed attribute of a model object. A datum is keyed by the GUID of
//! its kind and may be shared by several attribute lists (shallow copies of
//! elements share theirs), so its count is the intrusive one.
class VELTO_EXPORT ModelData_Datum : public Base_HandledObject
{
public:
    //! The key of the datum's kind.
    virtual const Standard_GUID& TypeGuid() const = 0;
};

//! A datum that holds one value of type T. A concrete kind derives from it,
//! adds a static GetTypeGuid() and returns it from TypeGuid().
template <typename T>
class ModelData_ValueDatum : public ModelData_Datum
{
public:
    typedef T ValueType;

    ModelData_ValueDatum() : myValue() {}
    explicit ModelData_ValueDatum (const T& theValue) : myValue (theValue) {}

    const T& Value() const { return myValue; }
    T&       Value()       { return myValue; }
    void     SetValue (const T& theValue) { myValue = theValue; }

protected:
    T myValue;
};

} // namespace internal
} // namespace velto

#endif
