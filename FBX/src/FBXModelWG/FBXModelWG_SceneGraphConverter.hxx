#ifndef _FBXModelWG_SceneGraphConverter_HeaderFile
#define _FBXModelWG_SceneGraphConverter_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <FBXModelWG_AppearanceAccumulator.hxx>
#include <FBXModelWG_Helper.hxx>
#include <FBXModelWG_PolyConversionCache.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {

class FBX_WriterParameters;
class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Part;
class ModelData_PolyRepresentation;

namespace internal {

class FBXBase_Model;
class FBXBase_Node;

//! Turns a model into a new FBX scene: the polygonal sets of the parts
//! become meshes and lines once each (MapParts), then the visit of the model
//! makes a node per assembly, instance, part occurrence and polygonal set
//! occurrence; the set nodes of all occurrences share the set's mesh or
//! line, and carry the Phong material of the appearance that applies.
//! Lengths are written in the parameters' unit (global settings: that unit
//! as the system unit, millimetre as the original one).
class VELTO_EXPORT FBXModelWG_SceneGraphConverter
{
public:
    //! theFormat names the format the scene is built for in messages.
    FBXModelWG_SceneGraphConverter (const FBX_WriterParameters& theParameters, const char* theFormat);
    ~FBXModelWG_SceneGraphConverter();

    void SetStatus (const Base_ProgressStatus& theStatus) { myStatus = theStatus; }

    //! False when cancelled or when no part gave a mesh or a line.
    bool MapParts (const FBXModelWG_Helper::PartList& theParts);

    bool VisitEnter (const ModelData_Assembly& theAssembly);
    void VisitLeave (const ModelData_Assembly& theAssembly);
    bool VisitEnter (const ModelData_Instance& theInstance);
    void VisitLeave (const ModelData_Instance& theInstance);
    void operator() (const ModelData_Part& thePart);

    //! A node for the set's mesh or line, when the set has one.
    void TryCreateGeometryNode (const ModelData_PolyVertexSet& theSet);
    //! theNode holds the set's mesh or line (and its materials), when the set has one.
    void SetGeometry (const ModelData_PolyVertexSet& theSet, FBXBase_Node& theNode);
    //! The node of the instance just entered, for its element to take as
    //! its own (named theName when the instance has no name); null when
    //! none is open.
    FBXBase_Node* TakeInstanceNode (const Base_UTF16String& theName);

    FBXBase_Node* CreateNode (const std::string& theName);
    //! Makes the node a child of the current one, then the current one.
    void SetCurrentNode (FBXBase_Node* theNode);

    const std::shared_ptr<FBXBase_Model>& Scene() const { return myScene; }
    double                                Coefficient() const { return myCoefficient; }

private:
    ModelData_PolyRepresentation SelectedRepresentation (const ModelData_Part& thePart) const;
    void                         PopNode();

    std::shared_ptr<FBXBase_Model>                  myScene;
    Base_ProgressStatus                             myStatus;
    const FBX_WriterParameters*                     myParameters;
    const char*                                     myFormat;
    double                                          myCoefficient;
    std::unique_ptr<FBXModelWG_AppearanceAccumulator> myAppearances;
    std::vector<FBXBase_Node*>                      myNodes;
    //! The node an instance just opened, which its element takes as its own
    //! rather than a node below it (null once taken or when none is open).
    FBXBase_Node*                                   myInstanceNode = nullptr;
    //! Per open assembly: whether it made a node of its own.
    std::vector<bool>                               myAssemblyNodes;
    FBXModelWG_PolyConversionCache                  myCache;
};

} // namespace internal
} // namespace velto

#endif
