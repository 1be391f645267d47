#ifndef _FBXBase_Object_HeaderFile
#define _FBXBase_Object_HeaderFile

#include <FBXBase_PropertySet.hxx>

#include <cstdint>
#include <string>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Base of the objects of an FBX scene: an id unique in its scene, a name,
//! the file's class and subclass texts and a set of properties. Objects are
//! made and owned by their FBXBase_Model and freed with it.
//!
//! A property the object does not hold itself takes the value of the
//! scene's Definitions template for the object's template name, else the
//! class default (FBXBase_PropertyDefaults).
class VELTO_EXPORT FBXBase_Object
{
public:
    enum Kind
    {
        NodeKind,
        AttributeKind, //!< a node attribute this layer keeps by type only
        MeshKind,
        LineKind,
        MaterialKind,
        FileTextureKind,
        LayeredTextureKind
    };

    virtual ~FBXBase_Object();

    FBXBase_Object (const FBXBase_Object&)            = delete;
    FBXBase_Object& operator= (const FBXBase_Object&) = delete;

    Kind    GetKind() const { return myKind; }
    int64_t Id() const { return myId; }

    //! The name, UTF-8, without the class prefix of the file.
    const std::string& Name() const { return myName; }
    void               SetName (const std::string& theName) { myName = theName; }

    //! The class of the file's object record: "Model", "NodeAttribute",
    //! "Geometry", "Material", "Texture", "LayeredTexture".
    virtual const char* ClassName() const = 0;
    //! The template that gives the defaults: "FbxNode", "FbxMesh", ...
    virtual std::string TemplateName() const = 0;

    //! The object record's third value ("Mesh", "Null", "", ...).
    virtual std::string SubClass() const { return mySubClass; }
    void               SetSubClass (const std::string& theSubClass) { mySubClass = theSubClass; }

    //! The properties the object holds itself.
    const FBXBase_PropertySet& Properties() const { return myProperties; }
    FBXBase_PropertySet&       Properties() { return myProperties; }

    //! The property by name: own, else template, else class default; null
    //! when none of them has it. Case-sensitive.
    const FBXBase_Property* FindProperty (const std::string& theName) const;

    //! The object's own property, copied first from the template or the
    //! class default when it holds none (an unknown name gets an empty
    //! property).
    FBXBase_Property& EditProperty (const std::string& theName);

    //! Shortcuts over FindProperty and EditProperty.
    FBXBase_Vector3 VectorProperty (const std::string& theName) const;
    double          DoubleProperty (const std::string& theName, double theDefault = 0.0) const;
    int64_t         IntProperty (const std::string& theName, int64_t theDefault = 0) const;
    void            SetVectorProperty (const std::string& theName, const FBXBase_Vector3& theValue);
    void            SetDoubleProperty (const std::string& theName, double theValue);
    void            SetIntProperty (const std::string& theName, int64_t theValue);

    FBXBase_Model& Model() const { return *myModel; }

protected:
    FBXBase_Object (FBXBase_Model& theModel, Kind theKind, int64_t theId, const std::string& theName);

private:
    FBXBase_Model*      myModel;
    Kind                myKind;
    int64_t             myId;
    std::string         myName;
    std::string         mySubClass;
    FBXBase_PropertySet myProperties;
};

} // namespace internal
} // namespace velto

#endif
