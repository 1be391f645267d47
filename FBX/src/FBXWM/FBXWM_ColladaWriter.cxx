/*
 * Turns an FBX model into an assimp scene in memory and has assimp's Collada exporter write that
 * scene into the caller's stream. Write() runs the two stages in order: a Builder walks the node
 * tree, makes nodes, meshes and materials and hands over a finished scene, then the exporter
 * reaches the stream through a small IO system that accepts one document name. Meshes and
 * materials are held by the Builder until the scene takes them, so a build that fails half way
 * still frees them. Meshes refer to materials, and nodes to meshes, by position in the Builder's
 * lists, so the order of those lists must not change once an index is given out.
 */
#include <FBXWM_ColladaWriter.hxx>

#include <Base_ProgressStatus.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <Base_Tools.hxx>
#include <FBXBase_AxisSystem.hxx>
#include <FBXBase_DocumentInfo.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_LayerElementMaterial.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Matrix.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXBase_SurfaceMaterial.hxx>

#include <assimp/Exporter.hpp>
#include <assimp/IOStream.hpp>
#include <assimp/IOSystem.hpp>
#include <assimp/material.h>
#include <assimp/metadata.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <map>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

namespace FBXWM_ColladaWriterTools {

// The result is the transpose: the value at row r, column c goes to row c, column r. What Get (3,
// 0..2) returns thus lands in assimp's last column, where assimp keeps the translation.
aiMatrix4x4 ToAssimp (const FBXBase_Matrix& theMatrix)
{
    aiMatrix4x4 aMatrix;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            aMatrix[c][r] = static_cast<ai_real> (theMatrix.Get (r, c));
        }
    }
    return aMatrix;
}

//! The name of the node or of its nearest named ancestor: the geometry
//! carries the part's name, which sits on a node above the mesh's.
std::string NameOf (const FBXBase_Node& theNode)
{
    // The walk starts at the node itself, so its own name wins; with no name up to the root the
    // result is empty.
    for (const FBXBase_Node* aNode = &theNode; aNode; aNode = aNode->Parent()) {
        if (!aNode->Name().empty()) {
            return aNode->Name();
        }
    }
    return std::string();
}

//! Arrays assimp frees with delete[] are made with new[] from vectors.
template <typename T>
T* Release (std::vector<T>& theItems)
{
    // The copy is shallow and the vector keeps its items. For a vector of owning pointers the
    // caller must clear it afterwards, or two owners would delete the same objects.
    T* anArray = new T[theItems.size()];
    std::copy (theItems.begin(), theItems.end(), anArray);
    return anArray;
}

// The caller owns the result. A null source gives a grey material named "Default", so geometry
// without a material still has one to refer to.
aiMaterial* MakeMaterial (const FBXBase_SurfaceMaterial* theSource)
{
    aiMaterial* aMaterial = new aiMaterial();
    const aiString aName (theSource ? theSource->Name() : std::string ("Default"));
    aMaterial->AddProperty (&aName, AI_MATKEY_NAME);
    if (!theSource) {
        const aiColor3D aGrey (0.8f, 0.8f, 0.8f);
        aMaterial->AddProperty (&aGrey, 1, AI_MATKEY_COLOR_DIFFUSE);
        return aMaterial;
    }
    // assimp's AI_MATKEY_COLOR macros expand to three arguments (key, 0, 0) and can't sit in a
    // table; so the bare keys stand here and the two zeros are passed in the AddProperty call
    // below.
    static const struct
    {
        const char* myProperty;
        const char* myKey;
    } THE_COLORS[] = { { "DiffuseColor", "$clr.diffuse" },
                       { "AmbientColor", "$clr.ambient" },
                       { "SpecularColor", "$clr.specular" },
                       { "EmissiveColor", "$clr.emissive" } };
    for (const auto& aColor : THE_COLORS) {
        // A colour the source lacks is left out of the material rather than written as black.
        if (theSource->FindProperty (aColor.myProperty)) {
            const FBXBase_Vector3 aValue = theSource->VectorProperty (aColor.myProperty);
            const aiColor3D       aRGB (static_cast<float> (aValue[0]), static_cast<float> (aValue[1]), static_cast<float> (aValue[2]));
            aMaterial->AddProperty (&aRGB, 1, aColor.myKey, 0, 0);
        }
    }
    const float aShininess = static_cast<float> (theSource->DoubleProperty ("ShininessExponent", 20.0));
    aMaterial->AddProperty (&aShininess, 1, AI_MATKEY_SHININESS);
    // The factor is clamped to 0..1 before it is turned round: 0.25 gives opacity 0.75, 1.5 gives
    // 0 and -0.2 gives 1. A missing factor counts as 0, which is opaque.
    const float anOpacity = static_cast<float> (1.0 - std::min (1.0, std::max (0.0, theSource->DoubleProperty ("TransparencyFactor", 0.0))));
    aMaterial->AddProperty (&anOpacity, 1, AI_MATKEY_OPACITY);
    if (const FBXBase_Property* aDiffuse = theSource->FindProperty ("DiffuseColor")) {
        // The first file texture with a path becomes the diffuse texture; sources of other kinds
        // and textures without a path are passed over.
        for (const FBXBase_Object* aSource : aDiffuse->Sources()) {
            if (aSource && aSource->GetKind() == FBXBase_Object::FileTextureKind) {
                const auto&       aTexture = static_cast<const FBXBase_FileTexture&> (*aSource);
                // The relative name is preferred, and the full one serves only when there is none.
                const std::string aPath    = aTexture.GetRelativeFileName().empty() ? aTexture.GetFileName() : aTexture.GetRelativeFileName();
                if (!aPath.empty()) {
                    const aiString aText (aPath);
                    aMaterial->AddProperty (&aText, AI_MATKEY_TEXTURE_DIFFUSE (0));
                    break;
                }
            }
        }
    }
    return aMaterial;
}

//! Makes assimp's scene; the scene owns all it holds once made.
class Builder
{
public:
    // Only a reference is kept, so the model must outlive the Builder.
    explicit Builder (const FBXBase_Model& theModel) : myModel (theModel) {}

    // Makes the scene and gives it to the caller, who must delete it. One Builder is for one
    // scene: the material index map is not emptied at the end, and its indices hold only for the
    // list handed over here.
    aiScene* Build()
    {
        // Held by a smart pointer until the end, so an exception on the way frees the scene and
        // what is already attached to it.
        std::unique_ptr<aiScene> aScene (new aiScene());
        aScene->mRootNode = new aiNode ("Scene");
        // The exporter writes the root's uniform scale as the unit in metres,
        // and its turn to Y up as the up axis (the turn an importer applies
        // to a Z_UP or X_UP file): the coordinates stay in the scene's axes.
        const ai_real aMetres = static_cast<ai_real> (myModel.GlobalSettings().UnitScaleFactor() / 100.0);
        // Without a valid axis system the default matrix stands for no turn, and the root carries
        // the unit scale alone.
        const FBXBase_Matrix aTurn = myModel.GlobalSettings().GetAxisSystem().IsValid()
                                       ? myModel.GlobalSettings().GetAxisSystem().ConversionTo (FBXBase_AxisSystem::YUpRightHanded())
                                       : FBXBase_Matrix();
        // The unit factor is in centimetres and the scale in metres: a factor of 100 gives 1, and
        // 2.54 (inches) gives 0.0254. The scale is uniform, so its order with the turn makes no
        // difference.
        aScene->mRootNode->mTransformation =
            aiMatrix4x4 (aiVector3D (aMetres, aMetres, aMetres), aiQuaternion(), aiVector3D()) * ToAssimp (aTurn);
        std::vector<aiNode*> aRootChildren;
        const FBXBase_Node*  aRoot = myModel.RootNode();
        // A model of one root holding the rest unplaced (the assembly a
        // reader makes of a file) is the file's scene: a node for it would
        // be read back as one more level on every round trip.
        while (aRoot->ChildCount() == 1 && aRoot->Child (0) && aRoot->Child (0)->NodeAttributeCount() == 0
               && aRoot->Child (0)->ChildCount() > 0 && aRoot->Child (0)->EvaluateLocalTransform().IsIdentity()
               && !aRoot->Child (0)->Instanced() && aRoot == myModel.RootNode()) {
            // This happens at most once: the loop's last condition holds only while aRoot is the
            // model's own root, so deeper chains of single children keep their nodes.
            aRoot = aRoot->Child (0);
        }
        for (int i = 0; i < aRoot->ChildCount(); ++i) {
            // convertNode sets the new node's parent, but the parent's child list is filled only
            // by the attach call after the loop. The result is never null, because a node at level
            // 1 is always made.
            aRootChildren.push_back (convertNode (*aRoot->Child (i), aScene->mRootNode));
        }
        attach (*aScene->mRootNode, aRootChildren);
        // Materials are made only when a mesh or line asks for one, so a model without geometry
        // arrives here with none and gets the default.
        if (myMaterials.empty()) {
            myMaterials.push_back (MakeMaterial (nullptr));
        }
        aScene->mNumMaterials = static_cast<unsigned> (myMaterials.size());
        aScene->mMaterials    = Release (myMaterials);
        aScene->mNumMeshes    = static_cast<unsigned> (myMeshes.size());
        aScene->mMeshes       = Release (myMeshes);
        // The scene's arrays now hold these same pointers. Both vectors must be emptied here, or
        // the destructor would delete what the scene owns.
        myMaterials.clear();
        myMeshes.clear();

        const FBXBase_DocumentInfo& anInfo = *myModel.GetDocumentInfo();
        aScene->mMetaData                  = new aiMetadata();
        aScene->mMetaData->Add ("Author", aiString (anInfo.myAuthor));
        aScene->mMetaData->Add ("Comments", aiString (anInfo.myComment));
        return aScene.release();
    }

    ~Builder()
    {
        // Only left over when building failed half way.
        for (aiMaterial* aMaterial : myMaterials) {
            delete aMaterial;
        }
        for (aiMesh* aMesh : myMeshes) {
            delete aMesh;
        }
    }

private:
    // Fills the parent's child array in one go, so it is to be called once per parent: a second
    // call would replace the first array. The children's mParent must already be set. With no
    // children the node keeps its null array and zero count.
    static void attach (aiNode& theParent, std::vector<aiNode*>& theChildren)
    {
        if (theChildren.empty()) {
            return;
        }
        theParent.mNumChildren = static_cast<unsigned> (theChildren.size());
        theParent.mChildren    = Release (theChildren);
    }

    //! The node and its subtree, without recursion. assimp's exporter
    //! writes a node by recursion and indents each level of the text (a
    //! chain of 7,000 assemblies made a file of 590 MB, one of 10,000
    //! overflowed the stack), and readers built on libxml2 refuse a document
    //! nested deeper than 256 elements unless told otherwise (a node's
    //! geometry sits 4 below it, the scene's nodes 3 below the document's
    //! root): the levels below THE_DEPTH are written as
    //! nodes of the node at THE_DEPTH, each with its placement from there,
    //! and those that hold nothing of their own are left out, their
    //! placement passed on. The geometry and its placements are whole; a
    //! WARNING tells the levels merged.
    aiNode* convertNode (const FBXBase_Node& theNode, aiNode* theParent)
    {
        // By the figures above, a node at level 200 lies 202 elements below the document's root,
        // the merged nodes under it 203 and their geometry 207, which stays under the limit of
        // 256. Raising this value uses up that margin.
        static const int THE_DEPTH = 200;
        struct Item
        {
            const FBXBase_Node* myNode;
            aiNode*             myParent;
            int                 myDepth;  //!< of the node to make, the scene's children being 1
            FBXBase_Matrix      myAbove;  //!< the placement of the levels left out between the parent and the node, in doubles
        };
        std::vector<Item>                          aStack { Item { &theNode, theParent, 1, FBXBase_Matrix() } };
        // assimp's child array has a fixed length, and a node at THE_DEPTH goes on gaining
        // children while its whole subtree is walked. The links are therefore gathered first and
        // attached when the walk is over.
        std::vector<std::pair<aiNode*, aiNode*> > aLinks; // parent, child, in the order made
        aiNode*                                    aTop = nullptr;
        int                                        aDeepest = 0;
        while (!aStack.empty()) {
            // Taken by value, since the pop ends the life of the stack's own entry and later
            // pushes may move the storage.
            const Item anItem = aStack.back();
            aStack.pop_back();
            const FBXBase_Node& aSource    = *anItem.myNode;
            // Down to THE_DEPTH, and for the level just below it, myAbove is the default matrix
            // and this is the node's own placement. For a node B at level 202 under A at 201 it is
            // A's placement times B's, that is B as seen from the node at level 200.
            const FBXBase_Matrix aPlacement = anItem.myAbove * aSource.EvaluateLocalTransform();
            std::vector<unsigned> aMeshes;
            // Only the node's first attribute is looked at. One that is neither mesh nor line adds
            // no geometry, but the node can still be written for its placement and children.
            if (const FBXBase_NodeAttribute* anAttribute = aSource.GetNodeAttribute (0)) {
                if (anAttribute->GetKind() == FBXBase_Object::MeshKind) {
                    addMesh (aSource, static_cast<const FBXBase_Mesh&> (*anAttribute), aMeshes);
                } else if (anAttribute->GetKind() == FBXBase_Object::LineKind) {
                    addLine (aSource, static_cast<const FBXBase_Line&> (*anAttribute), aMeshes);
                }
            }
            const bool isMerged = anItem.myDepth > THE_DEPTH;
            aDeepest            = std::max (aDeepest, anItem.myDepth);
            aiNode* aNode       = nullptr;
            // Down to THE_DEPTH a node is made even when it is empty, to keep the structure. Below
            // that only nodes with geometry are made.
            if (!isMerged || !aMeshes.empty()) {
                aNode                  = new aiNode (aSource.Name());
                aNode->mParent         = anItem.myParent;
                aNode->mTransformation = ToAssimp (aPlacement);
                if (!aMeshes.empty()) {
                    aNode->mNumMeshes = static_cast<unsigned> (aMeshes.size());
                    aNode->mMeshes    = Release (aMeshes);
                }
                // The first node made is the subtree's top. It gets no link here because the
                // caller attaches it to its parent; a link as well would list it twice.
                if (aTop) {
                    aLinks.emplace_back (anItem.myParent, aNode);
                } else {
                    aTop = aNode;
                }
            }
            // Children in their order: the last pushed is made first.
            for (int i = aSource.ChildCount() - 1; i >= 0; --i) {
                // Above the limit a child hangs from the node just made. At level 200 it still
                // does, but is numbered 201 and so counts as merged. Below that the parent stays
                // the node at level 200 and the placement is passed on, whether or not this node
                // was made, since its children become its siblings.
                if (!isMerged && anItem.myDepth < THE_DEPTH) {
                    aStack.push_back (Item { aSource.Child (i), aNode, anItem.myDepth + 1, FBXBase_Matrix() });
                } else if (!isMerged) {
                    aStack.push_back (Item { aSource.Child (i), aNode, THE_DEPTH + 1, FBXBase_Matrix() });
                } else {
                    aStack.push_back (Item { aSource.Child (i), anItem.myParent, anItem.myDepth + 1, aPlacement });
                }
            }
        }
        // The map orders parents by address, which has no effect on the result: the order that
        // matters is that of the children within each list, and it follows aLinks.
        std::map<aiNode*, std::vector<aiNode*> > aChildren;
        for (const std::pair<aiNode*, aiNode*>& aLink : aLinks) {
            aChildren[aLink.first].push_back (aLink.second);
        }
        for (auto& aParent : aChildren) {
            attach (*aParent.first, aParent.second);
        }
        // The depth counts the nodes left out too, so the warning gives the depth of the source
        // tree, not of the written one.
        if (aDeepest > THE_DEPTH) {
            VELTO_LOG_WARNING ("Collada writer: \"" << NameOf (theNode) << "\" holds " << aDeepest << " levels of nodes; those below level "
                                                  << THE_DEPTH << " are written as nodes of its node at that level, each with its "
                                                  << "placement (the nodes between, which hold nothing else, are left out)");
        }
        return aTop;
    }

    // Gives the material's place in myMaterials, converting it on first use. Null is a key like
    // the others, so geometry without a material shares a single default.
    unsigned materialIndex (const FBXBase_SurfaceMaterial* theMaterial)
    {
        const auto aFound = myMaterialIndices.find (theMaterial);
        if (aFound != myMaterialIndices.end()) {
            return aFound->second;
        }
        myMaterials.push_back (MakeMaterial (theMaterial));
        const unsigned anIndex = static_cast<unsigned> (myMaterials.size() - 1);
        myMaterialIndices.emplace (theMaterial, anIndex);
        return anIndex;
    }

    // An aiMesh has one material, so the source mesh is split into one aiMesh for each slot in
    // use, and their indices are added to theMeshes. The conversion is made for each node anew, as
    // the name and the materials depend on the node. A mesh without a valid triangle adds nothing.
    void addMesh (const FBXBase_Node& theNode, const FBXBase_Mesh& theMesh, std::vector<unsigned>& theMeshes)
    {
        const int aPointNb = theMesh.GetControlPointsCount();
        // Triangles by material slot of their polygon.
        const FBXBase_LayerElementMaterial* aMaterials = theMesh.GetElementMaterial();
        // The slots are used only when there is an index for every polygon, so the read in the
        // loop below stays in range; otherwise the whole mesh goes to slot 0.
        const bool isByPolygon = aMaterials && aMaterials->GetMappingMode() == FBXBase_LayerElement::eByPolygon
                              && aMaterials->IndexArray().size() >= static_cast<size_t> (theMesh.GetPolygonCount());
        std::map<int, std::vector<int> > aCornersBySlot; // three corner numbers (flat list positions) per triangle
        for (int p = 0; p < theMesh.GetPolygonCount(); ++p) {
            const int aSlot  = isByPolygon ? aMaterials->IndexArray()[static_cast<size_t> (p)] : 0;
            const int aStart = theMesh.GetPolygonVertexIndex (p);
            const int aSize  = theMesh.GetPolygonSize (p);
            // Each polygon is cut into a fan from its first corner: five corners starting at 10
            // give (10, 11, 12), (10, 12, 13) and (10, 13, 14). Polygons of fewer than three
            // corners give none.
            for (int k = 1; k + 1 < aSize; ++k) {
                const int aCorners[3] = { aStart, aStart + k, aStart + k + 1 };
                bool      isValid     = true;
                for (const int aCorner : aCorners) {
                    const int aPoint = theMesh.GetPolygonVertices()[static_cast<size_t> (aCorner)];
                    // The loops below use these point numbers as indices without checking again. A
                    // bad one drops only the triangles that touch it, not the whole polygon.
                    isValid          = isValid && aPoint >= 0 && aPoint < aPointNb;
                }
                if (isValid) {
                    std::vector<int>& aList = aCornersBySlot[aSlot];
                    aList.insert (aList.end(), aCorners, aCorners + 3);
                }
            }
        }
        // Either pointer may be null from here on, and the mesh is then written without normals or
        // without UVs.
        const FBXBase_LayerElementNormal* aNormals = usable (theMesh, theMesh.GetElementNormal());
        const FBXBase_LayerElementUV*     anUVs    = usable (theMesh, theMesh.GetElementUV());
        for (const auto& aSlot : aCornersBySlot) {
            const std::vector<int>& aCorners = aSlot.second;
            aiMesh*                 aMesh    = new aiMesh();
            // Listed before it is filled, so that the destructor frees it if a later step throws.
            myMeshes.push_back (aMesh);
            theMeshes.push_back (static_cast<unsigned> (myMeshes.size() - 1));
            aMesh->mName           = aiString (NameOf (theNode));
            aMesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
            // Corners share their control point's vertex unless normals or
            // UVs may differ by corner; then each corner is a vertex.
            const bool isShared = (!aNormals || aNormals->GetMappingMode() == FBXBase_LayerElement::eByControlPoint)
                               && (!anUVs || anUVs->GetMappingMode() == FBXBase_LayerElement::eByControlPoint);
            // From this one corner the loop below finds the vertex's point, normal and UV. Take a
            // quad with corners 0 to 3 on four different points, cut into corners 0, 1, 2, 0, 2,
            // 3: shared, it gives four vertices and faces (0, 1, 2) and (0, 2, 3); unshared, it
            // gives six vertices, with corners 0 and 2 written twice.
            std::vector<int>      aVertexCorners; // a corner standing for each vertex
            std::vector<unsigned> aFaceVertices (aCorners.size());
            if (isShared) {
                // Maps a control point to its vertex in this slot's mesh, -1 meaning not met yet.
                // Vertices are numbered as they are first met, so points this slot doesn't use are
                // not written.
                std::vector<int> aVertexOf (static_cast<size_t> (aPointNb), -1);
                for (size_t i = 0; i < aCorners.size(); ++i) {
                    int& aVertex = aVertexOf[static_cast<size_t> (theMesh.GetPolygonVertices()[static_cast<size_t> (aCorners[i])])];
                    if (aVertex < 0) {
                        aVertex = static_cast<int> (aVertexCorners.size());
                        aVertexCorners.push_back (aCorners[i]);
                    }
                    aFaceVertices[i] = static_cast<unsigned> (aVertex);
                }
            } else {
                aVertexCorners = aCorners;
                for (size_t i = 0; i < aCorners.size(); ++i) {
                    aFaceVertices[i] = static_cast<unsigned> (i);
                }
            }
            const size_t aVertexNb = aVertexCorners.size();
            aMesh->mNumVertices    = static_cast<unsigned> (aVertexNb);
            aMesh->mVertices       = new aiVector3D[aVertexNb];
            if (aNormals) {
                aMesh->mNormals = new aiVector3D[aVertexNb];
            }
            if (anUVs) {
                aMesh->mTextureCoords[0]    = new aiVector3D[aVertexNb];
                // Tells assimp that only the first two components count; the third is filled with
                // 0.
                aMesh->mNumUVComponents[0] = 2;
            }
            for (size_t i = 0; i < aVertexNb; ++i) {
                const int             aCorner = aVertexCorners[i];
                const int             aPoint  = theMesh.GetPolygonVertices()[static_cast<size_t> (aCorner)];
                const FBXBase_Vector3 aValue  = theMesh.GetControlPointAt (aPoint);
                aMesh->mVertices[i]           = aiVector3D (static_cast<ai_real> (aValue[0]), static_cast<ai_real> (aValue[1]), static_cast<ai_real> (aValue[2]));
                if (aNormals) {
                    const FBXBase_Vector3 aNormal = aNormals->Direct (entry (*aNormals, aPoint, aCorner));
                    aMesh->mNormals[i] = aiVector3D (static_cast<ai_real> (aNormal[0]), static_cast<ai_real> (aNormal[1]), static_cast<ai_real> (aNormal[2]));
                }
                if (anUVs) {
                    const size_t anEntry       = entry (*anUVs, aPoint, aCorner);
                    // The UVs lie flat as pairs: entry 3 is read from positions 6 and 7.
                    aMesh->mTextureCoords[0][i] = aiVector3D (static_cast<ai_real> (anUVs->DirectArray()[2 * anEntry]),
                                                              static_cast<ai_real> (anUVs->DirectArray()[2 * anEntry + 1]), 0);
                }
            }
            aMesh->mNumFaces = static_cast<unsigned> (aCorners.size() / 3);
            aMesh->mFaces    = new aiFace[aMesh->mNumFaces];
            for (unsigned f = 0; f < aMesh->mNumFaces; ++f) {
                aMesh->mFaces[f].mNumIndices = 3;
                aMesh->mFaces[f].mIndices    = new unsigned[3] { aFaceVertices[3 * f], aFaceVertices[3 * f + 1], aFaceVertices[3 * f + 2] };
            }
            const FBXBase_SurfaceMaterial* aMaterial = nullptr;
            // The element's own list of materials comes first. A slot outside it is looked up on
            // the node instead: slot 2 with a list of two takes the node's material 2. A mesh not
            // mapped by polygon takes the node's material 0.
            if (isByPolygon && aSlot.first >= 0 && static_cast<size_t> (aSlot.first) < aMaterials->DirectArray().size()) {
                aMaterial = aMaterials->DirectArray()[static_cast<size_t> (aSlot.first)];
            } else {
                aMaterial = theNode.GetMaterial (isByPolygon ? aSlot.first : 0);
            }
            aMesh->mMaterialIndex = materialIndex (aMaterial);
        }
    }

    // Joins neighbouring entries of the index array into segments, except across the end of a
    // line: five entries with an end at position 2 give 0-1, 1-2 and 3-4. A segment with a point
    // out of range is dropped alone.
    void addLine (const FBXBase_Node& theNode, const FBXBase_Line& theLine, std::vector<unsigned>& theMeshes)
    {
        std::vector<std::pair<int, int> > aSegments;
        const int                         aPointNb = theLine.GetControlPointsCount();
        for (int i = 0; i + 1 < theLine.GetIndexArraySize(); ++i) {
            const int a = theLine.GetPointIndexAt (i), b = theLine.GetPointIndexAt (i + 1);
            if (!theLine.IsEndPoint (i) && a >= 0 && a < aPointNb && b >= 0 && b < aPointNb) {
                aSegments.emplace_back (a, b);
            }
        }
        // No mesh is made without segments, so theMeshes stays empty and a node below the depth
        // limit is left out as holding nothing.
        if (aSegments.empty()) {
            return;
        }
        aiMesh* aMesh = new aiMesh();
        myMeshes.push_back (aMesh);
        theMeshes.push_back (static_cast<unsigned> (myMeshes.size() - 1));
        aMesh->mName           = aiString (NameOf (theNode));
        aMesh->mPrimitiveTypes = aiPrimitiveType_LINE;
        // All control points are copied, used or not, so that the segments' point numbers serve
        // unchanged as vertex numbers.
        aMesh->mNumVertices    = static_cast<unsigned> (aPointNb);
        aMesh->mVertices       = new aiVector3D[static_cast<size_t> (aPointNb)];
        for (int i = 0; i < aPointNb; ++i) {
            const FBXBase_Vector3 aValue = theLine.GetControlPointAt (i);
            aMesh->mVertices[i]          = aiVector3D (static_cast<ai_real> (aValue[0]), static_cast<ai_real> (aValue[1]), static_cast<ai_real> (aValue[2]));
        }
        aMesh->mNumFaces = static_cast<unsigned> (aSegments.size());
        aMesh->mFaces    = new aiFace[aSegments.size()];
        for (size_t f = 0; f < aSegments.size(); ++f) {
            aMesh->mFaces[f].mNumIndices = 2;
            aMesh->mFaces[f].mIndices    = new unsigned[2] { static_cast<unsigned> (aSegments[f].first), static_cast<unsigned> (aSegments[f].second) };
        }
        aMesh->mMaterialIndex = materialIndex (theNode.GetMaterial (0));
    }

    //! The element when the writer can use it: mapped by control point or
    //! polygon corner, and whole.
    template <typename Element>
    static const Element* usable (const FBXBase_Mesh& theMesh, const Element* theElement)
    {
        if (!theElement) {
            return nullptr;
        }
        const FBXBase_LayerElement::MappingMode aMode = theElement->GetMappingMode();
        // entry() can address only these two mappings, so an element mapped in another way is left
        // out of the output.
        if (aMode != FBXBase_LayerElement::eByControlPoint && aMode != FBXBase_LayerElement::eByPolygonVertex) {
            return nullptr;
        }
        std::string anError;
        // entry() and the reads of the direct array rely on this check, as they test no index
        // themselves. The text of the error is dropped: a failing element is simply not written.
        return theMesh.CheckElement (*theElement, anError) ? theElement : nullptr;
    }

    // Finds the place in the direct array in two steps: the mapping picks the point or the corner
    // number, then the reference mode tells whether that number is the place itself or goes
    // through the index array. Corner 5 is entry 5 when direct, and entry 2 when the index array
    // holds 2 at position 5.
    static size_t entry (const FBXBase_LayerElement& theElement, int thePoint, int theCorner)
    {
        const size_t aPlace = theElement.GetMappingMode() == FBXBase_LayerElement::eByControlPoint ? static_cast<size_t> (thePoint)
                                                                                                     : static_cast<size_t> (theCorner);
        return theElement.GetReferenceMode() == FBXBase_LayerElement::eDirect ? aPlace
                                                                               : static_cast<size_t> (theElement.IndexArray()[aPlace]);
    }

    const FBXBase_Model&                                   myModel;
    // These and the meshes below belong to the Builder until Build() hands them over. Items are
    // only appended, because their positions are the indices that meshes and nodes store.
    std::vector<aiMaterial*>                               myMaterials;
    std::vector<aiMesh*>                                   myMeshes;
    std::map<const FBXBase_SurfaceMaterial*, unsigned>     myMaterialIndices;
};

//! The exporter's one output, written straight into the caller's stream:
//! no copy of the document is held beside the exporter's own.
class OutputFile : public Assimp::IOStream
{
public:
    // The stream is borrowed: deleting this object neither closes nor flushes it.
    explicit OutputFile (std::ostream& theStream) : myStream (theStream), mySize (0) {}

    size_t Read (void*, size_t, size_t) override { return 0; }

    // Follows fwrite: the result counts items, not bytes, and 0 tells the exporter that the stream
    // has failed. mySize counts bytes.
    size_t Write (const void* theBuffer, size_t theSize, size_t theCount) override
    {
        if (theSize == 0 || theCount == 0) {
            return 0;
        }
        // A zero size marks the first write that carries data. Only that one is searched for the
        // times, so the head of the document has to arrive in it.
        if (mySize == 0 && Base_Settings::Default()->BoolValue (Base_Settings::Writer_DeterministicWrite, false)) {
            // The exporter stamps the document's asset with the clock: under
            // the deterministic setting it holds the kit's fixed time, as
            // every other writer's file does.
            std::string aText (static_cast<const char*> (theBuffer), theSize * theCount);
            // The replacement keeps the length, so the byte count and the result below still match
            // what the exporter passed.
            FixTimes (aText);
            myStream.write (aText.data(), static_cast<std::streamsize> (aText.size()));
            if (!myStream.good()) {
                return 0;
            }
            mySize += theSize * theCount;
            return theCount;
        }
        myStream.write (static_cast<const char*> (theBuffer), static_cast<std::streamsize> (theSize * theCount));
        if (!myStream.good()) {
            return 0;
        }
        mySize += theSize * theCount;
        return theCount;
    }

    //! The asset's "created" and "modified" of the head of the document
    //! replaced by the time of writing the settings give; the text keeps
    //! its length (both are "YYYY-MM-DDThh:mm:ss").
    static void FixTimes (std::string& theText)
    {
        const std::tm aTime = Base_Tools::WriteTime();
        // Six fields of at most 11 characters, five separators and the closing zero make 72, so no
        // int values can cut the stamp short. tm counts years from 1900 and months from 0, hence
        // the additions below.
        char          aStamp[96];
        std::snprintf (aStamp, sizeof (aStamp), "%04d-%02d-%02dT%02d:%02d:%02d", aTime.tm_year + 1900, aTime.tm_mon + 1,
                       aTime.tm_mday, aTime.tm_hour, aTime.tm_min, aTime.tm_sec);
        // A tag that starts beyond this point is ignored, so the same text deep in the document's
        // content is left as it is.
        const size_t aHead = std::min<size_t> (theText.size(), 4096);
        for (const char* aTag : { "<created>", "<modified>" }) {
            const size_t aStart = theText.find (aTag);
            if (aStart == std::string::npos || aStart >= aHead) {
                continue;
            }
            const size_t aValue = aStart + std::strlen (aTag);
            // The value is replaced only when the closing tag follows right after 19 characters; a
            // stamp of another length stays. The size test comes first because compare throws when
            // its start lies past the end of the text.
            if (aValue + 19 <= theText.size() && theText.compare (aValue + 19, 2, "</") == 0) {
                theText.replace (aValue, 19, aStamp, 19);
            }
        }
    }

    // Output only moves forward, which is why Tell and FileSize can both give the bytes written so
    // far.
    aiReturn Seek (size_t, aiOrigin) override { return aiReturn_FAILURE; }
    size_t   Tell() const override { return mySize; }
    size_t   FileSize() const override { return mySize; }
    void     Flush() override { myStream.flush(); }

private:
    std::ostream& myStream;
    size_t        mySize;
};

//! Opens the document for writing and nothing else: images and other
//! files beside it are refused.
class OutputSystem : public Assimp::IOSystem
{
public:
    // Just a label shared by Export and Open so that the document can be told from other files; no
    // file of this name is made on disk.
    static const char* Name() { return "scene.dae"; }

    explicit OutputSystem (std::ostream& theStream) : myStream (theStream) {}

    bool Exists (const char*) const override { return false; }
    char getOsSeparator() const override { return '/'; }

    Assimp::IOStream* Open (const char* theFile, const char* theMode) override
    {
        // A null result refuses the file. The name must match exactly and the mode must contain
        // 'w', so opening the document for reading is refused too.
        if (!theFile || std::strcmp (theFile, Name()) != 0 || !theMode || !std::strchr (theMode, 'w')) {
            VELTO_LOG_WARNING ("Collada: the exporter asked for " << (theFile ? theFile : "") << " beside the document, which is not written");
            return nullptr;
        }
        // Handed to the exporter, which gives it back through Close, where it is deleted.
        return new OutputFile (myStream);
    }

    void Close (Assimp::IOStream* theFile) override { delete theFile; }

private:
    std::ostream& myStream;
};

} // namespace FBXWM_ColladaWriterTools

// False when canceled, when the exporter fails or when the stream is no longer good; only the
// exporter's failure is logged here.
bool FBXWM_ColladaWriter::Write (const FBXBase_Model& theModel, std::ostream& theStream, const Base_ProgressStatus* theStatus)
{
    std::unique_ptr<aiScene> aScene;
    {
        // The block ends the Builder before the export starts: by then the scene owns its meshes
        // and materials and the Builder has nothing left to free.
        FBXWM_ColladaWriterTools::Builder aBuilder (theModel);
        aScene.reset (aBuilder.Build());
    }
    // Cancelling is looked at only here, between the two stages: nothing has been written yet, and
    // once the export has started it runs to its end.
    if (theStatus && theStatus->WasCanceled()) {
        return false;
    }
    Assimp::Exporter anExporter;
    // The exporter takes ownership of the handler and deletes it, so it must come from new and not
    // be deleted here.
    anExporter.SetIOHandler (new FBXWM_ColladaWriterTools::OutputSystem (theStream));
    if (anExporter.Export (aScene.get(), "collada", FBXWM_ColladaWriterTools::OutputSystem::Name()) != AI_SUCCESS) {
        VELTO_LOG_ERROR ("Collada: the exporter failed: " << anExporter.GetErrorString());
        return false;
    }
    // Flushed before the test, as a failure to write buffered data may show only then.
    theStream.flush();
    return theStream.good();
}

} // namespace internal
} // namespace velto
