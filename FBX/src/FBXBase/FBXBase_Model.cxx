#include <FBXBase_Model.hxx>

#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayeredTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

FBXBase_Model::FBXBase_Model()
: myNextId (1), myFileVersion (0), myCreationTime (FBXBase_TimeStamp::Now())
{
    myRoot.reset (new FBXBase_Node (*this, 0, "RootNode"));
    myIds[0] = myRoot.get();
    mySettings.SetAxisSystem (FBXBase_AxisSystem::YUpRightHanded());
    mySettings.SetUnitScaleFactor (1.0);
    mySettings.SetOriginalUnitScaleFactor (1.0);
}

FBXBase_Model::~FBXBase_Model()
{}

int64_t FBXBase_Model::NewId()
{
    while (myIds.count (myNextId) != 0) {
        ++myNextId;
    }
    return myNextId++;
}

template <typename T>
T* FBXBase_Model::Register (T* theObject)
{
    std::unique_ptr<FBXBase_Object> anOwner (theObject);
    if (!myIds.emplace (theObject->Id(), theObject).second) {
        return nullptr;
    }
    myObjects.push_back (std::move (anOwner));
    return theObject;
}

FBXBase_Node* FBXBase_Model::CreateNode (const std::string& theName, int64_t theId)
{
    return Register (new FBXBase_Node (*this, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_Mesh* FBXBase_Model::CreateMesh (const std::string& theName, int64_t theId)
{
    return Register (new FBXBase_Mesh (*this, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_Line* FBXBase_Model::CreateLine (const std::string& theName, int64_t theId)
{
    return Register (new FBXBase_Line (*this, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_NodeAttribute* FBXBase_Model::CreateNodeAttribute (FBXBase_NodeAttribute::AttributeType theType,
                                                           const std::string&                   theName,
                                                           int64_t                              theId)
{
    return Register (new FBXBase_NodeAttribute (*this, FBXBase_Object::AttributeKind, theType,
                                                theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_SurfaceMaterial* FBXBase_Model::CreateMaterial (FBXBase_SurfaceMaterial::ShadingModel theModel,
                                                        const std::string&                    theName,
                                                        int64_t                               theId)
{
    return Register (new FBXBase_SurfaceMaterial (*this, theModel, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_FileTexture* FBXBase_Model::CreateFileTexture (const std::string& theName, int64_t theId)
{
    return Register (new FBXBase_FileTexture (*this, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_LayeredTexture* FBXBase_Model::CreateLayeredTexture (const std::string& theName, int64_t theId)
{
    return Register (new FBXBase_LayeredTexture (*this, theId == THE_NEW_ID ? NewId() : theId, theName));
}

FBXBase_Object* FBXBase_Model::FindObject (int64_t theId) const
{
    const auto anIt = myIds.find (theId);
    return anIt == myIds.end() ? nullptr : anIt->second;
}

const FBXBase_PropertySet* FBXBase_Model::Template (const std::string& theName) const
{
    const auto anIt = myTemplates.find (theName);
    return anIt == myTemplates.end() ? nullptr : &anIt->second;
}

FBXBase_PropertySet& FBXBase_Model::EditTemplate (const std::string& theName)
{
    return myTemplates[theName];
}

} // namespace internal
} // namespace velto
