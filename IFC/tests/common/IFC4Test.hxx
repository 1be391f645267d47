#ifndef _IFC4Test_HeaderFile
#define _IFC4Test_HeaderFile

// Helpers of the IFC4 tests: a model of entities numbered by the test, the
// record text the library's IFC4 applier writes for an entity, typed values
// and selects built in one expression, and a visitor that notes its calls.

#include <Base_HandledObject.hxx>
#include <IFC4Base_GenericEntityVisitor.hxx>
#include <IFCWM_DriverApplier.hxx>
#include <P21Base_Model.hxx>
#include <P21Schema_UnnamedNumericEntity.hxx>
#include <P21Schema_UnnamedTextEntity.hxx>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace IFC4Test {

namespace vi = velto::internal;

typedef velto::Base_String::StringType Text;

//! A model whose entities the test numbers itself.
class Model
{
public:
    //! A new empty T registered under theNumber.
    template <typename T>
    boost::intrusive_ptr<T> Add (uint64_t theNumber)
    {
        boost::intrusive_ptr<T> anEntity = vi::make_intrusive<T>();
        myModel.Insert (theNumber, anEntity);
        return anEntity;
    }

    //! The text the IFC4 applier writes for theEntity, references numbered
    //! by this model: the record body with theIsFull, the own attributes
    //! only without it.
    std::string Write (const vi::P21Schema_BaseEntity& theEntity, bool theIsFull = true) const
    {
        const vi::IFCWM_DriverApplier anApplier;
        const vi::P21WM_FormatterContext aContext (&myModel, &anApplier);
        Text anOut;
        anApplier (theEntity, anOut, aContext, theIsFull);
        return std::string (anOut.c_str());
    }

    vi::P21Base_Model&       Data()       { return myModel; }
    const vi::P21Base_Model& Data() const { return myModel; }

private:
    vi::P21Base_Model myModel;
};

//! A new typed value of class V holding theValue.
template <typename V, typename T>
boost::intrusive_ptr<V> Value (const T& theValue)
{
    boost::intrusive_ptr<V> aValue = vi::make_intrusive<V>();
    aValue->myValue = theValue;
    return aValue;
}

//! A select of class S holding theEntity.
template <typename S>
S Select (const vi::P21Schema_EntityPtr& theEntity)
{
    S aSelect;
    aSelect.myEntity = theEntity;
    return aSelect;
}

//! The class name of T without the namespace ("IFC4Schema_IfcPlane").
template <typename T>
std::string ClassName()
{
    int aStatus = 0;
    char* aName = abi::__cxa_demangle (typeid (T).name(), nullptr, nullptr, &aStatus);
    std::string aText = aName ? aName : typeid (T).name();
    std::free (aName);
    return aText.substr (aText.rfind (':') + 1);
}

//! Notes every call as "enter CLASS" or "leave CLASS", the class without
//! its "IFC4Schema_" prefix; VisitEnter answers true but for the classes
//! named in myRefused.
class Recorder : public vi::IFC4Base_GenericEntityVisitor<Recorder>
{
public:
    template <typename T>
    bool Enter (T&, vi::IFC4Base_EntityKind)
    {
        const std::string aName = ClassName<T>().substr (11);
        myCalls.push_back ("enter " + aName);
        for (const std::string& aRefused : myRefused) {
            if (aRefused == aName) {
                return false;
            }
        }
        return true;
    }

    template <typename T>
    void Leave (T&, vi::IFC4Base_EntityKind)
    {
        myCalls.push_back ("leave " + ClassName<T>().substr (11));
    }

    std::vector<std::string> myCalls;
    std::vector<std::string> myRefused;
};

} // namespace IFC4Test

#endif
