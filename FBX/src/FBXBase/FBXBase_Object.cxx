/*
 * Resolves the properties of an object through three layers: its own set, the scene's template and
 * the built-in class defaults. Reads go through FindProperty and change nothing. Writes go through
 * EditProperty, which first gives the object a property of its own, so setting a value does not
 * alter a template shared with other objects.
 */
#include <FBXBase_Object.hxx>

#include <FBXBase_Model.hxx>
#include <FBXBase_PropertyDefaults.hxx>

namespace velto {
namespace internal {

FBXBase_Object::FBXBase_Object (FBXBase_Model& theModel, Kind theKind, int64_t theId, const std::string& theName)
: myModel (&theModel), myKind (theKind), myId (theId), myName (theName)
{}

FBXBase_Object::~FBXBase_Object()
{}

const FBXBase_Property* FBXBase_Object::FindProperty (const std::string& theName) const
{
    if (const FBXBase_Property* anOwn = myProperties.Find (theName)) {
        return anOwn;
    }
    const std::string aTemplateName = TemplateName();
    // A scene template that lacks the name does not end the search; the class defaults are still
    // asked.
    if (const FBXBase_PropertySet* aTemplate = myModel->Template (aTemplateName)) {
        if (const FBXBase_Property* aValue = aTemplate->Find (theName)) {
            return aValue;
        }
    }
    if (const FBXBase_PropertySet* aDefaults = FBXBase_PropertyDefaults::Template (aTemplateName)) {
        return aDefaults->Find (theName);
    }
    return nullptr;
}

FBXBase_Property& FBXBase_Object::EditProperty (const std::string& theName)
{
    if (FBXBase_Property* anOwn = myProperties.Find (theName)) {
        return *anOwn;
    }
    if (const FBXBase_Property* anInherited = FindProperty (theName)) {
        // The sources are not copied, so objects connected to the inherited property are not
        // connected to the new one. Type, label and flags are kept: a first SetVectorProperty on
        // "Lcl Translation" still yields the inherited type and the "A" flag.
        FBXBase_Property aCopy (anInherited->Name(), anInherited->Type(), anInherited->Label(), anInherited->Flags());
        aCopy.Values() = anInherited->Values();
        return myProperties.Add (aCopy);
    }
    // Type, label and flags stay empty here, and the setters fill in values only, so a caller that
    // needs a type must set it.
    return myProperties.Add (FBXBase_Property (theName, "", "", ""));
}

FBXBase_Vector3 FBXBase_Object::VectorProperty (const std::string& theName) const
{
    const FBXBase_Property* aProperty = FindProperty (theName);
    return aProperty ? aProperty->Vector() : FBXBase_Vector3();
}

double FBXBase_Object::DoubleProperty (const std::string& theName, double theDefault) const
{
    const FBXBase_Property* aProperty = FindProperty (theName);
    // theDefault counts only when no layer has the property or the one found holds no value. With
    // the template "FbxSurfacePhong" and no value in the object or scene, asking for
    // "ShininessExponent" with default 5 gives 20.
    return aProperty && !aProperty->Values().empty() ? aProperty->Double() : theDefault;
}

int64_t FBXBase_Object::IntProperty (const std::string& theName, int64_t theDefault) const
{
    const FBXBase_Property* aProperty = FindProperty (theName);
    return aProperty && !aProperty->Values().empty() ? aProperty->Int() : theDefault;
}

void FBXBase_Object::SetVectorProperty (const std::string& theName, const FBXBase_Vector3& theValue)
{
    EditProperty (theName).SetVector (theValue);
}

void FBXBase_Object::SetDoubleProperty (const std::string& theName, double theValue)
{
    EditProperty (theName).SetDouble (theValue);
}

void FBXBase_Object::SetIntProperty (const std::string& theName, int64_t theValue)
{
    EditProperty (theName).SetInt (theValue);
}

} // namespace internal
} // namespace velto
