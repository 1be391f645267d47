#ifndef _FBXModelG_ProductStructureConverter_HeaderFile
#define _FBXModelG_ProductStructureConverter_HeaderFile

#include <Base_UTF16String.hxx>
#include <FBXModelG_TextureFinder.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_XYZ.hxx>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_Node;
class FBXBase_NodeAttribute;
class FBXBase_SurfaceMaterial;

//! Builds the model of an FBX node tree, node by node as the visitor enters
//! and leaves them (FBXModelG_ProductStructureVisitorWithConverter):
//! - a node with children, or without any attribute, becomes a placed
//!   instance of an assembly named after it, in its parent's assembly;
//! - a node whose first attribute gives geometry (a visible, shown mesh or
//!   line) becomes a part named after it: an unplaced instance in its own
//!   assembly when it has children, else a placed instance in its parent's;
//! - other nodes (cameras, lights, hidden nodes) leave nothing; the hidden
//!   ones with geometry are told by TellHidden.
//! Nodes placing the same attribute at the same accumulated scale with the
//! same materials share one part (converted once, named after the first
//! such node; the instances of the others carry their node's name);
//! scalings accumulate down the tree and are carried by the geometry,
//! placements carry none. Equal material lists share one appearance.
//! A node placing another's subtree (FBXBase_Node::Instanced) becomes a
//! placed instance of one assembly named after the placed node and holding
//! what that node makes: built once per placed node and accumulated scale,
//! shared by every node placing it.
//!
//! The model's own operations recurse once per level: nodes nested deeper
//! than THE_MAX_DEPTH levels go into the assembly of their ancestor at that
//! level, each with its placement in that assembly (one WARNING).
class VELTO_EXPORT FBXModelG_ProductStructureConverter
{
public:
    static const int THE_MAX_DEPTH = 1024;

    //! theFactor turns scene lengths into model lengths; texture files are
    //! looked for inside theTextureFolder only (empty: none are read).
    explicit FBXModelG_ProductStructureConverter (double theFactor, const Base_UTF16String& theTextureFolder = Base_UTF16String());

    //! The scene was seen through the mirror of X (FBXBase_AxisSystem::
    //! ConvertScene): the geometry is mirrored in x too, its faces turned.
    void SetMirrored (bool theIsMirrored) { myIsMirrored = theIsMirrored; }

    //! Nothing for a null node (and no VisitLeave is due then).
    void VisitEnter (const FBXBase_Node* theNode);
    void VisitLeave();

    //! The part of a node, null when the node gives no geometry.
    ModelData_Part MakePart (const FBXBase_Node& theNode);

    //! The polygonal set of a mesh or line with the accumulated scale on
    //! top of the stack; null for other attributes.
    ModelData_PolyVertexSet ConvertAttribute (const FBXBase_NodeAttribute& theAttribute) const;

    //! Pushes the parent's scale times "Lcl Scaling" times "GeometricScaling".
    void ExtractAndPushScale (const FBXBase_Node& theNode);

    //! One WARNING with the number of hidden (not visible or not shown)
    //! nodes with a mesh or line met so far and the first one's name;
    //! nothing when there were none.
    void TellHidden() const;

    //! Tells the textures left out, their files not found (theFormat names
    //! the file's format).
    void TellMissingTextures (const std::string& theFormat) const { myTextures.TellLeftOut (theFormat); }

    //! A new model whose only root is "RootAssembly".
    ModelData_Model Model() const;

    const ModelData_Assembly& Root() const { return myRoot; }

private:
    //! An open node: the assembly its children go to, the placement of its
    //! own frame in that assembly (the identity unless it lies too deep).
    struct Level
    {
        ModelData_Assembly       myAssembly;
        ModelData_Transformation myCarry;
        bool                     myIsCarried;
    };

    ModelData_Appearance Appearance (const FBXBase_Node& theNode);

    //! The assembly holding what theNode makes at the scale on top of the
    //! stack; null for a node that holds itself through its placements.
    ModelData_Assembly Shared (const FBXBase_Node& theNode);

    struct PartKey
    {
        const FBXBase_NodeAttribute*                myAttribute;
        std::array<double, 3>                       myScale;
        std::vector<const FBXBase_SurfaceMaterial*> myMaterials;

        bool operator< (const PartKey& theOther) const
        {
            return std::tie (myAttribute, myScale, myMaterials) < std::tie (theOther.myAttribute, theOther.myScale, theOther.myMaterials);
        }
    };

    std::vector<ModelData_XYZ>  myScales;
    std::vector<Level>          myLevels;
    ModelData_Assembly          myRoot;
    double                      myFactor;
    FBXModelG_TextureFinder     myTextures;
    bool                        myIsTooDeepTold;
    bool                        myIsMirrored = false;
    bool                        myIsRootSeen = false; //!< the first node visited is the scene's root
    std::map<std::vector<const FBXBase_SurfaceMaterial*>, ModelData_Appearance> myAppearances;
    std::map<PartKey, ModelData_Part>                                            myParts;
    std::map<std::pair<const FBXBase_Node*, std::array<double, 3> >, ModelData_Assembly> myShared;
    std::vector<const FBXBase_Node*>                                             mySharing; //!< being built
    std::set<const FBXBase_Node*>                                                myHidden;
    std::string                                                                  myFirstHidden;
};

} // namespace internal
} // namespace velto

#endif
