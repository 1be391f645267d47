#ifndef _ModelData_HBaseObject_HeaderFile
#define _ModelData_HBaseObject_HeaderFile

#include <ModelData_BaseObject.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! A kernel transient that holds one model object handle, so that model
//! objects can travel in opencascade::handle containers.
class VELTO_EXPORT ModelData_HBaseObject : public Standard_Transient
{
public:
    ModelData_HBaseObject() {}
    explicit ModelData_HBaseObject (const ModelData_BaseObject& theObject) : myObject (theObject) {}

    const ModelData_BaseObject& Object() const { return myObject; }
    ModelData_BaseObject&       Object()       { return myObject; }
    void SetObject (const ModelData_BaseObject& theObject) { myObject = theObject; }

    DEFINE_STANDARD_RTTIEXT (ModelData_HBaseObject, Standard_Transient)

protected:
    ModelData_BaseObject myObject;
};

} // namespace internal
} // namespace velto

#endif
