#ifndef _FBXBase_Model_HeaderFile
#define _FBXBase_Model_HeaderFile

#include <FBXBase_DocumentInfo.hxx>
#include <FBXBase_GlobalSettings.hxx>
#include <FBXBase_NodeAttribute.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <FBXBase_TimeStamp.hxx>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_FileTexture;
class FBXBase_LayeredTexture;
class FBXBase_Line;
class FBXBase_Mesh;
class FBXBase_Node;

//! The FBX scene of one file: it owns every object made in it (nodes,
//! attributes, materials, textures) and frees them together; the root node
//! (id 0), the global settings, the document information, the Definitions
//! templates and what the header said (version, creator, creation time).
//! Held by shared pointer by the readers and writers that use it.
class VELTO_EXPORT FBXBase_Model
{
public:
    //! Passed as id: the model chooses a new one.
    static constexpr int64_t THE_NEW_ID = std::numeric_limits<int64_t>::min();

    //! An empty scene: a root node, Y-up centimetre settings, the creation
    //! time set to now.
    FBXBase_Model();
    ~FBXBase_Model();

    FBXBase_Model (const FBXBase_Model&)            = delete;
    FBXBase_Model& operator= (const FBXBase_Model&) = delete;

    FBXBase_Node* RootNode() const { return myRoot.get(); }

    FBXBase_GlobalSettings&       GlobalSettings() { return mySettings; }
    const FBXBase_GlobalSettings& GlobalSettings() const { return mySettings; }

    FBXBase_DocumentInfo*       GetDocumentInfo() { return &myDocumentInfo; }
    const FBXBase_DocumentInfo* GetDocumentInfo() const { return &myDocumentInfo; }

    //! Object makers. A file id (theId) that is taken already gives null;
    //! THE_NEW_ID picks a free one.
    FBXBase_Node*            CreateNode (const std::string& theName, int64_t theId = THE_NEW_ID);
    FBXBase_Mesh*            CreateMesh (const std::string& theName, int64_t theId = THE_NEW_ID);
    FBXBase_Line*            CreateLine (const std::string& theName, int64_t theId = THE_NEW_ID);
    //! An attribute kept by type only (cameras, lights, nulls, NURBS, ...);
    //! meshes and lines are made by their own makers.
    FBXBase_NodeAttribute*   CreateNodeAttribute (FBXBase_NodeAttribute::AttributeType theType,
                                                  const std::string&                   theName,
                                                  int64_t                              theId = THE_NEW_ID);
    FBXBase_SurfaceMaterial* CreateMaterial (FBXBase_SurfaceMaterial::ShadingModel theModel,
                                             const std::string&                    theName,
                                             int64_t                               theId = THE_NEW_ID);
    FBXBase_FileTexture*     CreateFileTexture (const std::string& theName, int64_t theId = THE_NEW_ID);
    FBXBase_LayeredTexture*  CreateLayeredTexture (const std::string& theName, int64_t theId = THE_NEW_ID);

    //! The objects in the order they were made (the root node not among them).
    size_t          ObjectCount() const { return myObjects.size(); }
    FBXBase_Object* Object (size_t theIndex) const { return myObjects[theIndex].get(); }
    //! The object of an id (the root for 0), or null.
    FBXBase_Object* FindObject (int64_t theId) const;

    //! Definitions templates read from the file, by template name.
    const FBXBase_PropertySet* Template (const std::string& theName) const;
    FBXBase_PropertySet&       EditTemplate (const std::string& theName);
    const std::map<std::string, FBXBase_PropertySet>& Templates() const { return myTemplates; }

    //! The version the file was read from (7400 for "FBX 7.4"); 0 for a
    //! scene made in memory.
    int  FileVersion() const { return myFileVersion; }
    void SetFileVersion (int theVersion) { myFileVersion = theVersion; }
    //! The header's creator text.
    const std::string& Creator() const { return myCreator; }
    void               SetCreator (const std::string& theCreator) { myCreator = theCreator; }

    //! The name of the format the scene was read from, for messages:
    //! "FBX" unless a reader of another format says so.
    const std::string& FormatName() const { return myFormatName; }
    void               SetFormatName (const std::string& theName) { myFormatName = theName; }
    //! The creation time a writer puts into the header: the file's for a
    //! scene read, the time of construction otherwise; the one place to set
    //! it (the same scene then always writes the same bytes).
    const FBXBase_TimeStamp& CreationTime() const { return myCreationTime; }
    void                     SetCreationTime (const FBXBase_TimeStamp& theTime) { myCreationTime = theTime; }

private:
    //! Takes the object if its id is free; null (object freed) otherwise.
    template <typename T>
    T* Register (T* theObject);
    int64_t NewId();

    std::unique_ptr<FBXBase_Node>                myRoot;
    std::vector<std::unique_ptr<FBXBase_Object>> myObjects;
    std::unordered_map<int64_t, FBXBase_Object*> myIds;
    int64_t                                      myNextId;
    FBXBase_GlobalSettings                       mySettings;
    FBXBase_DocumentInfo                         myDocumentInfo;
    std::map<std::string, FBXBase_PropertySet>   myTemplates;
    int                                          myFileVersion;
    std::string                                  myCreator;
    std::string                                  myFormatName = "FBX";
    FBXBase_TimeStamp                            myCreationTime;
};

} // namespace internal
} // namespace velto

#endif
