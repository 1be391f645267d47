#include <FBXRM_AssimpReader.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_AxisSystem.hxx>
#include <FBXBase_FileTexture.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Matrix.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXRM_AssimpIOSystem.hxx>
#include <FBXRM_ColladaChecker.hxx>
#include <FBXUtility_ModelHelper.hxx>

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace FBXRM_AssimpReaderTools {

bool IsFinite (const aiVector3D& theVector)
{
    return std::isfinite (theVector.x) && std::isfinite (theVector.y) && std::isfinite (theVector.z);
}

//! Builds the scene from assimp's, checking every index and count it gives.
class Builder
{
public:
    //! theRootTurn goes before the root node's own transformation.
    Builder (const aiScene& theSource, FBXBase_Model& theTarget, const char* theFormat, const aiMatrix4x4& theRootTurn)
    : myFormat (theFormat),
      myRootTurn (theRootTurn),
      mySource (theSource),
      myTarget (theTarget),
      myMaterials (theSource.mMaterials ? theSource.mNumMaterials : 0, nullptr),
      myConverted (theSource.mMeshes ? theSource.mNumMeshes : 0)
    {}

    void Build()
    {
        // The copies of instanced nodes the importer made once each (see
        // FBXRM_ColladaChecker), by their number.
        if (mySource.mRootNode->mChildren) {
            for (unsigned i = 0; i < mySource.mRootNode->mNumChildren; ++i) {
                const aiNode* aChild = mySource.mRootNode->mChildren[i];
                if (aChild && std::strcmp (aChild->mName.C_Str(), FBXRM_ColladaChecker::THE_TARGETS_NAME) == 0 && aChild->mChildren) {
                    myTargets.assign (aChild->mNumChildren, nullptr);
                    for (unsigned k = 0; k < aChild->mNumChildren; ++k) {
                        const aiNode* aTarget = aChild->mChildren[k];
                        size_t        aNumber = 0;
                        if (aTarget && number (aTarget->mName.C_Str(), FBXRM_ColladaChecker::THE_TARGET_NAME, aNumber) && aNumber < myTargets.size()
                            && aTarget->mChildren && aTarget->mNumChildren > 0) {
                            myTargets[aNumber] = aTarget->mChildren[0];
                        }
                    }
                    myShared.assign (myTargets.size(), nullptr);
                }
            }
        }
        // A node made beforehand (a shared one, parentless) comes with no parent.
        std::vector<std::tuple<const aiNode*, FBXBase_Node*, FBXBase_Node*> > aStack;
        // The importer's root node stands for the file's scene (a Collada
        // <visual_scene>), no node of the file: the scene's own root takes
        // its place, its placement and what it holds.
        aStack.emplace_back (mySource.mRootNode, nullptr, myTarget.RootNode());
        while (!aStack.empty()) {
            const aiNode* aSource = std::get<0> (aStack.back());
            FBXBase_Node* aParent = std::get<1> (aStack.back());
            FBXBase_Node* aNode   = std::get<2> (aStack.back());
            aStack.pop_back();
            size_t aNumber = 0;
            if (!aNode && number (aSource->mName.C_Str(), FBXRM_ColladaChecker::THE_INSTANCE_NAME, aNumber)) {
                // An <instance_node>: a node placing the one copy of its
                // target (nothing when the importer found none).
                if (aNumber < myTargets.size() && myTargets[aNumber]) {
                    const aiNode* aTarget = myTargets[aNumber];
                    if (!myShared[aNumber]) {
                        myShared[aNumber] = myTarget.CreateNode (aTarget->mName.C_Str());
                        aStack.emplace_back (aTarget, nullptr, myShared[aNumber]);
                    }
                    FBXBase_Node* aPlacing = myTarget.CreateNode (aTarget->mName.C_Str());
                    aParent->AddChild (aPlacing);
                    aPlacing->SetInstanced (myShared[aNumber]);
                }
                continue;
            }
            if (!aNode) {
                aNode = myTarget.CreateNode (aSource->mName.C_Str());
                aParent->AddChild (aNode);
            }
            setTransform (aSource == mySource.mRootNode ? myRootTurn * aSource->mTransformation : aSource->mTransformation, *aNode);
            if (aSource->mMeshes) {
                // A node of one mesh and nothing below holds it itself.
                const bool isOwn = aSource->mNumMeshes == 1 && aSource->mNumChildren == 0 && aNode != myTarget.RootNode();
                for (unsigned i = 0; i < aSource->mNumMeshes; ++i) {
                    const unsigned anIndex = aSource->mMeshes[i];
                    if (anIndex < myConverted.size() && mySource.mMeshes[anIndex]) {
                        placeMesh (anIndex, aSource->mName.C_Str(), *aNode, isOwn);
                    }
                }
            }
            if (aSource->mChildren) {
                for (unsigned i = aSource->mNumChildren; i > 0; --i) {
                    const aiNode* aChild = aSource->mChildren[i - 1];
                    if (aChild && !(aSource == mySource.mRootNode && std::strcmp (aChild->mName.C_Str(), FBXRM_ColladaChecker::THE_TARGETS_NAME) == 0)) {
                        aStack.emplace_back (aChild, aNode, nullptr);
                    }
                }
            }
        }
    }

private:
    void setTransform (const aiMatrix4x4& theMatrix, FBXBase_Node& theNode) const
    {
        // assimp multiplies column vectors; the scene keeps row vectors.
        FBXBase_Matrix aMatrix;
        bool           isFinite = true;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                isFinite = isFinite && std::isfinite (theMatrix[c][r]);
                aMatrix.Set (r, c, theMatrix[c][r]);
            }
        }
        if (!isFinite || std::abs (aMatrix.Determinant()) < 1e-300) {
            VELTO_LOG_WARNING (myFormat << ": node \"" << theNode.Name() << "\" has a degenerate or non-finite transformation, which is ignored");
            return;
        }
        if (!aMatrix.IsIdentity()) {
            theNode.SetLclTranslation (aMatrix.GetT());
            theNode.SetLclRotation (aMatrix.GetR());
            theNode.SetLclScaling (aMatrix.GetS());
        }
    }

    //! True with theNumber for a name that is thePrefix and a number.
    static bool number (const char* theName, const char* thePrefix, size_t& theNumber)
    {
        const size_t aLength = std::strlen (thePrefix);
        if (std::strncmp (theName, thePrefix, aLength) != 0) {
            return false;
        }
        const char* const aFrom = theName + aLength;
        const char* const aTo   = aFrom + std::strlen (aFrom);
        const auto        aRead = std::from_chars (aFrom, aTo, theNumber);
        return aFrom != aTo && aRead.ec == std::errc() && aRead.ptr == aTo;
    }

    static std::string meshName (const aiMesh& theMesh, const char* theNodeName)
    {
        return theMesh.mName.length > 0 ? std::string (theMesh.mName.C_Str()) : std::string (theNodeName);
    }

    //! A mesh of assimp's as the scene keeps it: converted once, however
    //! many nodes place it (the importer shares a mesh between the nodes
    //! of instanced ones).
    struct Converted
    {
        bool                                  myIsDone = false;
        std::string                           myName;
        FBXBase_Mesh*                         myMesh = nullptr;
        std::vector<FBXBase_SurfaceMaterial*> myMeshMaterials;
        FBXBase_Line*                         myLine         = nullptr;
        FBXBase_SurfaceMaterial*              myLineMaterial = nullptr;
    };

    //! Child nodes of theParent carrying mesh theIndex's polygons and lines;
    //! theParent itself carries them when theIsOwn and the mesh has only
    //! one of the two.
    void placeMesh (unsigned theIndex, const char* theNodeName, FBXBase_Node& theParent, bool theIsOwn)
    {
        Converted& aConverted = myConverted[theIndex];
        if (!aConverted.myIsDone) {
            aConverted.myIsDone = true;
            convertMesh (*mySource.mMeshes[theIndex], theNodeName, aConverted);
        }
        if (aConverted.myMesh) {
            FBXBase_Node* aNode = &theParent;
            if (!theIsOwn || aConverted.myLine) {
                aNode = myTarget.CreateNode (aConverted.myName);
                theParent.AddChild (aNode);
            }
            aNode->SetNodeAttribute (aConverted.myMesh);
            for (FBXBase_SurfaceMaterial* aMaterial : aConverted.myMeshMaterials) {
                aNode->AddMaterial (aMaterial);
            }
        }
        if (aConverted.myLine) {
            FBXBase_Node* aNode = &theParent;
            if (!theIsOwn || aConverted.myMesh) {
                aNode = myTarget.CreateNode (aConverted.myName);
                theParent.AddChild (aNode);
            }
            aNode->SetNodeAttribute (aConverted.myLine);
            if (aConverted.myLineMaterial) {
                aNode->AddMaterial (aConverted.myLineMaterial);
            }
        }
    }

    void convertMesh (const aiMesh& theMesh, const char* theNodeName, Converted& theConverted)
    {
        if (!theMesh.mVertices || theMesh.mNumVertices == 0 || theMesh.mNumVertices > static_cast<unsigned> (INT_MAX)
            || !theMesh.mFaces) {
            return;
        }
        const unsigned aPointNb = theMesh.mNumVertices;
        size_t         aBadNb   = 0;
        for (unsigned i = 0; i < aPointNb; ++i) {
            aBadNb += IsFinite (theMesh.mVertices[i]) ? 0 : 1;
        }
        if (aBadNb != 0) {
            VELTO_LOG_ERROR (myFormat << ": mesh \"" << meshName (theMesh, theNodeName) << "\" has " << aBadNb
                                      << " vertices whose coordinates are not finite numbers; the mesh is left out");
            return;
        }
        // The arrays the scene keeps are made to size: grown by doubling,
        // a large mesh would hold up to twice its corners.
        size_t aCornerNb = 0, aPolygonNb = 0;
        for (unsigned f = 0; f < theMesh.mNumFaces; ++f) {
            const aiFace& aFace = theMesh.mFaces[f];
            if (aFace.mIndices && aFace.mNumIndices >= 3) {
                aCornerNb += aFace.mNumIndices;
                ++aPolygonNb;
            }
        }
        std::vector<int> aCorners, aStarts (1, 0);
        std::vector<std::vector<int> > aLines;
        std::vector<unsigned>          aFirstCorners;
        aCorners.reserve (std::min (aCornerNb, static_cast<size_t> (INT_MAX)));
        aStarts.reserve (aPolygonNb + 1);
        aFirstCorners.reserve (aPolygonNb);
        for (unsigned f = 0; f < theMesh.mNumFaces; ++f) {
            const aiFace& aFace = theMesh.mFaces[f];
            if (!aFace.mIndices || aFace.mNumIndices < 2) {
                continue;
            }
            bool isValid = true;
            for (unsigned k = 0; k < aFace.mNumIndices && isValid; ++k) {
                isValid = aFace.mIndices[k] < aPointNb;
            }
            if (!isValid) {
                VELTO_LOG_ERROR (myFormat << ": mesh " << theMesh.mName.C_Str() << " has a face with a vertex index out of range, which is skipped");
                continue;
            }
            if (aFace.mNumIndices == 2) {
                const int a = static_cast<int> (aFace.mIndices[0]), b = static_cast<int> (aFace.mIndices[1]);
                // Consecutive segments sharing an end make one polyline.
                if (!aLines.empty() && aLines.back().back() == a) {
                    aLines.back().push_back (b);
                } else {
                    aLines.push_back ({ a, b });
                }
                continue;
            }
            if (aCorners.size() + aFace.mNumIndices > static_cast<size_t> (INT_MAX)) {
                break;
            }
            const size_t aFirst = aCorners.size();
            for (unsigned k = 0; k < aFace.mNumIndices; ++k) {
                aCorners.push_back (static_cast<int> (aFace.mIndices[k]));
            }
            if (aCorners.size() - aFirst < 3) {
                // No area left: nothing to draw.
                aCorners.resize (aFirst);
                continue;
            }
            aStarts.push_back (static_cast<int> (aCorners.size()));
            aFirstCorners.push_back (aFace.mIndices[0]);
        }
        const std::string aName = meshName (theMesh, theNodeName);
        theConverted.myName     = aName;
        if (aStarts.size() > 1) {
            FBXBase_Mesh* aMesh = myTarget.CreateMesh (aName);
            setPoints (theMesh, *aMesh);
            aMesh->SetPolygons (std::move (aCorners), std::move (aStarts));
            addNormals (theMesh, *aMesh);
            addUVs (theMesh, *aMesh);
            addMaterials (theMesh, aFirstCorners, theConverted.myMeshMaterials, *aMesh);
            theConverted.myMesh = aMesh;
        }
        if (!aLines.empty()) {
            FBXBase_Line* aLine = myTarget.CreateLine (aName);
            setPoints (theMesh, *aLine);
            for (const std::vector<int>& aPolyline : aLines) {
                for (size_t k = 0; k < aPolyline.size(); ++k) {
                    aLine->AddPointIndex (aPolyline[k], k + 1 == aPolyline.size());
                }
            }
            theConverted.myLine         = aLine;
            theConverted.myLineMaterial = material (theMesh.mMaterialIndex);
        }
    }

    static void setPoints (const aiMesh& theMesh, FBXBase_Geometry& theGeometry)
    {
        std::vector<double>& aPoints = theGeometry.ControlPointCoordinates();
        aPoints.resize (3 * static_cast<size_t> (theMesh.mNumVertices));
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            const aiVector3D& aPoint = theMesh.mVertices[i];
            aPoints[3 * i]           = aPoint.x;
            aPoints[3 * i + 1]       = aPoint.y;
            aPoints[3 * i + 2]       = aPoint.z;
        }
    }

    void addNormals (const aiMesh& theMesh, FBXBase_Mesh& theMesh2) const
    {
        if (!theMesh.mNormals) {
            return;
        }
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            if (!IsFinite (theMesh.mNormals[i])) {
                // The shading is then left to the normals computed from the triangles.
                VELTO_LOG_WARNING (myFormat << ": mesh \"" << theMesh2.Name() << "\" has normals that are not finite numbers; they are dropped");
                return;
            }
        }
        FBXBase_LayerElementNormal* anElement = theMesh2.CreateElementNormal();
        anElement->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
        anElement->SetReferenceMode (FBXBase_LayerElement::eDirect);
        anElement->DirectArray().reserve (3 * static_cast<size_t> (theMesh.mNumVertices));
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            const aiVector3D& aNormal = theMesh.mNormals[i];
            anElement->AddDirect (FBXBase_Vector3 (aNormal.x, aNormal.y, aNormal.z));
        }
    }

    void addUVs (const aiMesh& theMesh, FBXBase_Mesh& theMesh2) const
    {
        if (!theMesh.mTextureCoords[0]) {
            return;
        }
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            const aiVector3D& aUV = theMesh.mTextureCoords[0][i];
            if (!std::isfinite (aUV.x) || !std::isfinite (aUV.y)) {
                // A texture of them would be mapped at made-up places; the
                // mesh keeps its colours, as one without texture coordinates.
                VELTO_LOG_WARNING (myFormat << ": mesh \"" << theMesh2.Name()
                                            << "\" has texture coordinates that are not finite numbers; they are dropped");
                return;
            }
        }
        FBXBase_LayerElementUV* anElement = theMesh2.CreateElementUV ("UVSet0");
        anElement->SetMappingMode (FBXBase_LayerElement::eByControlPoint);
        anElement->SetReferenceMode (FBXBase_LayerElement::eDirect);
        anElement->DirectArray().reserve (2 * static_cast<size_t> (theMesh.mNumVertices));
        for (unsigned i = 0; i < theMesh.mNumVertices; ++i) {
            const aiVector3D& aUV = theMesh.mTextureCoords[0][i];
            anElement->AddDirect (aUV.x, aUV.y);
        }
    }

    //! The mesh's bound material gives its polygons' colour. Vertex
    //! colours (chosen by each polygon's first corner) win over it where
    //! they give another hue: a grey or white corner, which only lightens
    //! or darkens what it is drawn over, and one of the material's own hue
    //! (the colour layer Blender writes beside a material whose diffuse
    //! colour is that colour times its intensity) show the material. Each
    //! other colour becomes a material of its own, so that the model gets
    //! per-polygon colours; the polygons whose bound material is so
    //! replaced are told.
    void addMaterials (const aiMesh&                          theMesh,
                       const std::vector<unsigned>&           theFirstCorners,
                       std::vector<FBXBase_SurfaceMaterial*>& theNodeMaterials,
                       FBXBase_Mesh&                          theMesh2)
    {
        // The indices are those of the materials of each node placing the mesh.
        const auto anAdd = [&theNodeMaterials] (FBXBase_SurfaceMaterial* theMaterial) {
            theNodeMaterials.push_back (theMaterial);
            return static_cast<int> (theNodeMaterials.size() - 1);
        };
        std::vector<int> anIndices;
        // The importer gives a mesh bound to no material of the file one of
        // its own making, which is no colour of the file's.
        FBXBase_SurfaceMaterial* aBound = nullptr;
        if (theMesh.mMaterialIndex < myMaterials.size() && mySource.mMaterials[theMesh.mMaterialIndex]) {
            aiString aName;
            mySource.mMaterials[theMesh.mMaterialIndex]->Get (AI_MATKEY_NAME, aName);
            if (std::strcmp (aName.C_Str(), AI_DEFAULT_MATERIAL_NAME) != 0) {
                aBound = material (theMesh.mMaterialIndex);
            }
        }
        std::array<double, 4> aBoundColor { 0.8, 0.8, 0.8, 1.0 };
        if (aBound && aBound->FindProperty ("DiffuseColor")) {
            const FBXBase_Vector3 aDiffuse = aBound->VectorProperty ("DiffuseColor");
            aBoundColor = { aDiffuse[0], aDiffuse[1], aDiffuse[2], 1.0 - aBound->DoubleProperty ("TransparencyFactor", 0.0) };
        }
        if (theMesh.mColors[0]) {
            std::map<std::array<float, 4>, int> aColors;
            int                                 aBoundIndex = -1;
            size_t                              aReplaced   = 0;
            for (const unsigned aCorner : theFirstCorners) {
                const aiColor4D&           aColor = theMesh.mColors[0][aCorner];
                const std::array<float, 4> aKey { aColor.r, aColor.g, aColor.b, aColor.a };
                if (aBound && isOfHue (aColor, aBoundColor)) {
                    if (aBoundIndex < 0) {
                        aBoundIndex = anAdd (aBound);
                    }
                    anIndices.push_back (aBoundIndex);
                    continue;
                }
                aReplaced += aBound ? 1 : 0;
                auto aFound = aColors.find (aKey);
                if (aFound == aColors.end()) {
                    FBXBase_SurfaceMaterial* aMaterial = myTarget.CreateMaterial (FBXBase_SurfaceMaterial::Phong, "Color");
                    aMaterial->SetVectorProperty ("DiffuseColor", FBXBase_Vector3 (aColor.r, aColor.g, aColor.b));
                    aMaterial->SetVectorProperty ("TransparentColor", FBXBase_Vector3 (1.0, 1.0, 1.0));
                    aMaterial->SetDoubleProperty ("TransparencyFactor", 1.0 - std::min (1.0, std::max (0.0, double (aColor.a))));
                    aFound = aColors.emplace (aKey, anAdd (aMaterial)).first;
                }
                anIndices.push_back (aFound->second);
            }
            if (aReplaced > 0) {
                VELTO_LOG_WARNING (myFormat << ": mesh \"" << theMesh2.Name() << "\": " << aReplaced << " of " << anIndices.size()
                                            << " polygon(s) take the colour of their vertex colours over the bound material \""
                                            << aBound->Name() << "\"");
            }
        } else if (FBXBase_SurfaceMaterial* aMaterial = material (theMesh.mMaterialIndex)) {
            anIndices.push_back (anAdd (aMaterial));
        }
        if (anIndices.empty()) {
            return;
        }
        FBXBase_LayerElementMaterial* anElement = theMesh2.CreateElementMaterial();
        const bool isAllSame = std::all_of (anIndices.begin(), anIndices.end(), [&] (int i) { return i == anIndices.front(); });
        anElement->SetMappingMode (isAllSame ? FBXBase_LayerElement::eAllSame : FBXBase_LayerElement::eByPolygon);
        anElement->SetReferenceMode (FBXBase_LayerElement::eIndexToDirect);
        if (isAllSame) {
            anIndices.resize (1);
        }
        anElement->IndexArray() = anIndices;
        anElement->DirectArray() = theNodeMaterials;
    }

    //! Whether theColor, of theMaterial's opacity, gives it no other hue: a
    //! grey (white and black included), or theMaterial's colour brighter or
    //! darker (their red, green and blue in the same proportions).
    static bool isOfHue (const aiColor4D& theColor, const std::array<double, 4>& theMaterial)
    {
        const double aColor[3] = { theColor.r, theColor.g, theColor.b };
        const double THE_GREY  = 1e-3;
        if (std::abs (double (theColor.a) - theMaterial[3]) <= 0.01 && std::abs (aColor[0] - aColor[1]) < THE_GREY
            && std::abs (aColor[1] - aColor[2]) < THE_GREY) {
            return true;
        }
        const double aColorLength = std::sqrt (aColor[0] * aColor[0] + aColor[1] * aColor[1] + aColor[2] * aColor[2]);
        const double aMaterialLength =
            std::sqrt (theMaterial[0] * theMaterial[0] + theMaterial[1] * theMaterial[1] + theMaterial[2] * theMaterial[2]);
        if (!std::isfinite (aColorLength) || !std::isfinite (aMaterialLength) || std::abs (double (theColor.a) - theMaterial[3]) > 0.01) {
            return false;
        }
        const double THE_BLACK = 1e-3;
        if (aColorLength < THE_BLACK || aMaterialLength < THE_BLACK) {
            return aColorLength < THE_BLACK && aMaterialLength < THE_BLACK;
        }
        double aDistance = 0.;
        for (int k = 0; k < 3; ++k) {
            const double aDelta = aColor[k] / aColorLength - theMaterial[static_cast<size_t> (k)] / aMaterialLength;
            aDistance += aDelta * aDelta;
        }
        // Colours written with a few decimals keep their proportions to
        // about this much.
        return aDistance < 1e-4;
    }

    FBXBase_SurfaceMaterial* material (unsigned theIndex)
    {
        if (theIndex >= myMaterials.size() || !mySource.mMaterials[theIndex]) {
            return nullptr;
        }
        if (!myMaterials[theIndex]) {
            myMaterials[theIndex] = makeMaterial (*mySource.mMaterials[theIndex]);
        }
        return myMaterials[theIndex];
    }

    FBXBase_SurfaceMaterial* makeMaterial (const aiMaterial& theSource)
    {
        aiString aName;
        theSource.Get (AI_MATKEY_NAME, aName);
        FBXBase_SurfaceMaterial* aMaterial = myTarget.CreateMaterial (FBXBase_SurfaceMaterial::Phong, aName.C_Str());
        static const struct
        {
            const char* myKey;
            unsigned    myType;
            const char* myProperty;
        } THE_COLORS[] = { { "$clr.diffuse", 0, "DiffuseColor" },
                           { "$clr.ambient", 0, "AmbientColor" },
                           { "$clr.specular", 0, "SpecularColor" },
                           { "$clr.emissive", 0, "EmissiveColor" } };
        for (const auto& aColor : THE_COLORS) {
            aiColor3D aValue;
            if (theSource.Get (aColor.myKey, aColor.myType, 0, aValue) == aiReturn_SUCCESS && std::isfinite (aValue.r)
                && std::isfinite (aValue.g) && std::isfinite (aValue.b)) {
                aMaterial->SetVectorProperty (aColor.myProperty, FBXBase_Vector3 (aValue.r, aValue.g, aValue.b));
            }
        }
        float aShininess = 0.f;
        if (theSource.Get (AI_MATKEY_SHININESS, aShininess) == aiReturn_SUCCESS && std::isfinite (aShininess)) {
            aMaterial->SetDoubleProperty ("ShininessExponent", aShininess);
        }
        float anOpacity = 1.f;
        if (theSource.Get (AI_MATKEY_OPACITY, anOpacity) != aiReturn_SUCCESS || !std::isfinite (anOpacity)) {
            anOpacity = 1.f;
        }
        aMaterial->SetVectorProperty ("TransparentColor", FBXBase_Vector3 (1.0, 1.0, 1.0));
        aMaterial->SetDoubleProperty ("TransparencyFactor", 1.0 - std::min (1.0, std::max (0.0, double (anOpacity))));

        aiString aPath;
        // Embedded textures ("*n") are not files; the texture rules of the
        // model side decide where a file is looked for.
        if (theSource.GetTexture (aiTextureType_DIFFUSE, 0, &aPath) == aiReturn_SUCCESS && aPath.length > 0 && aPath.data[0] != '*') {
            FBXBase_FileTexture* aTexture = myTarget.CreateFileTexture ("Diffuse_Color");
            aTexture->SetFileName (aPath.C_Str());
            aTexture->SetRelativeFileName (aPath.C_Str());
            aMaterial->EditProperty ("DiffuseColor").ConnectSource (aTexture);
        }
        return aMaterial;
    }

    const char*                            myFormat; //!< for messages
    aiMatrix4x4                            myRootTurn;
    const aiScene&                         mySource;
    FBXBase_Model&                         myTarget;
    std::vector<FBXBase_SurfaceMaterial*>  myMaterials;
    std::vector<Converted>                 myConverted;
    std::vector<const aiNode*>             myTargets; //!< the importer's copies of instanced nodes
    std::vector<FBXBase_Node*>             myShared;  //!< their nodes, made when first placed
};

//! Joins the vertices of theMesh that are equal in every value they carry
//! (position, normals, tangents, texture coordinates and colours of every
//! set), as the importer's joining does for meshes without colours: it
//! gives a corner the colour of a neighbour at its place, so that a
//! polygon's colour would be another's. Bone weights, which the model does
//! not read, are left naming the vertices as they were.
void JoinEqualVertices (aiMesh& theMesh)
{
    if (!theMesh.mVertices || theMesh.mNumVertices == 0 || !theMesh.mFaces) {
        return;
    }
    std::vector<std::pair<const void*, size_t> > aChannels { { theMesh.mVertices, sizeof (aiVector3D) } };
    if (theMesh.mNormals) {
        aChannels.emplace_back (theMesh.mNormals, sizeof (aiVector3D));
    }
    if (theMesh.mTangents && theMesh.mBitangents) {
        aChannels.emplace_back (theMesh.mTangents, sizeof (aiVector3D));
        aChannels.emplace_back (theMesh.mBitangents, sizeof (aiVector3D));
    }
    for (unsigned k = 0; k < AI_MAX_NUMBER_OF_TEXTURECOORDS; ++k) {
        if (theMesh.mTextureCoords[k]) {
            aChannels.emplace_back (theMesh.mTextureCoords[k], sizeof (aiVector3D));
        }
    }
    for (unsigned k = 0; k < AI_MAX_NUMBER_OF_COLOR_SETS; ++k) {
        if (theMesh.mColors[k]) {
            aChannels.emplace_back (theMesh.mColors[k], sizeof (aiColor4D));
        }
    }
    const unsigned                          aNb = theMesh.mNumVertices;
    std::vector<unsigned>                   aNew (aNb);
    std::vector<unsigned>                   aKept;
    std::unordered_map<std::string, unsigned> aFirst;
    aFirst.reserve (aNb);
    std::string aKey;
    for (unsigned i = 0; i < aNb; ++i) {
        aKey.clear();
        for (const auto& aChannel : aChannels) {
            aKey.append (static_cast<const char*> (aChannel.first) + aChannel.second * i, aChannel.second);
        }
        const auto aFound = aFirst.emplace (aKey, static_cast<unsigned> (aKept.size()));
        if (aFound.second) {
            aKept.push_back (i);
        }
        aNew[i] = aFound.first->second;
    }
    if (aKept.size() == aNb) {
        return;
    }
    const auto aCompact = [&aKept] (auto* theValues) {
        if (theValues) {
            for (size_t j = 0; j < aKept.size(); ++j) {
                theValues[j] = theValues[aKept[j]];
            }
        }
    };
    aCompact (theMesh.mVertices);
    aCompact (theMesh.mNormals);
    aCompact (theMesh.mTangents);
    aCompact (theMesh.mBitangents);
    for (unsigned k = 0; k < AI_MAX_NUMBER_OF_TEXTURECOORDS; ++k) {
        aCompact (theMesh.mTextureCoords[k]);
    }
    for (unsigned k = 0; k < AI_MAX_NUMBER_OF_COLOR_SETS; ++k) {
        aCompact (theMesh.mColors[k]);
    }
    for (unsigned f = 0; f < theMesh.mNumFaces; ++f) {
        aiFace& aFace = theMesh.mFaces[f];
        for (unsigned k = 0; aFace.mIndices && k < aFace.mNumIndices; ++k) {
            if (aFace.mIndices[k] < aNb) {
                aFace.mIndices[k] = aNew[aFace.mIndices[k]];
            }
        }
    }
    theMesh.mNumVertices = static_cast<unsigned> (aKept.size());
}

//! Tells, once, the lights or cameras of a scene that the model has no
//! place for, with the name of the first (that of the node placing it).
template <typename Item>
void TellUnread (const char* theFormat, const char* theKind, Item* const* theItems, unsigned theNb)
{
    if (!theItems || theNb == 0) {
        return;
    }
    const std::string aFirst = theItems[0] ? theItems[0]->mName.C_Str() : "";
    VELTO_LOG_WARNING (theFormat << ": " << theNb << " " << theKind << "(s) of the scene are not read"
                                 << (aFirst.empty() ? std::string() : ", the first \"" + aFirst + "\""));
}

} // namespace FBXRM_AssimpReaderTools

FBXRM_AssimpReader::Content FBXRM_AssimpReader::Recognize (const char* theData, size_t theSize)
{
    if (!theData || theSize == 0) {
        return Unknown;
    }
    if (FBXRM_ColladaChecker::IsUTF16 (theData, theSize)) {
        // What the head says once it is UTF-8; a character cut at its end does not matter.
        std::string aHead, anError;
        FBXRM_ColladaChecker::ToUTF8 (theData, std::min (theSize, static_cast<size_t> (131072)), aHead, anError);
        return aHead.find ("<COLLADA") != std::string::npos ? Collada : Unknown;
    }
    size_t aStart = 0;
    if (theSize >= 3 && std::memcmp (theData, "\xEF\xBB\xBF", 3) == 0) {
        aStart = 3;
    }
    while (aStart < theSize && std::isspace (static_cast<unsigned char> (theData[aStart]))) {
        ++aStart;
    }
    if (aStart < theSize && theData[aStart] == '<') {
        const size_t      aLength = std::min (theSize - aStart, static_cast<size_t> (65536));
        const std::string aHead (theData + aStart, aLength);
        return aHead.find ("<COLLADA") != std::string::npos ? Collada : Unknown;
    }
    return Unknown;
}

std::shared_ptr<FBXBase_Model> FBXRM_AssimpReader::Read (const char*                         theData,
                                                         size_t                              theSize,
                                                         Content                             theContent,
                                                         const std::function<bool (double)>& theProgress,
                                                         bool                                theIsFileMapping)
{
    if (theContent == Unknown || !theData || theSize == 0) {
        return std::shared_ptr<FBXBase_Model>();
    }
    // The importer sees UTF-8 text whose every count, accessor and node
    // graph is backed by its bytes; what it is given may be a mended copy.
    std::string anOwn;
    if (theContent == Collada) {
        std::string anError;
        if (FBXRM_ColladaChecker::IsUTF16 (theData, theSize)) {
            if (!FBXRM_ColladaChecker::ToUTF8 (theData, theSize, anOwn, anError)) {
                VELTO_LOG_ERROR ("Collada: " << anError.c_str());
                return std::shared_ptr<FBXBase_Model>();
            }
            theData          = anOwn.data();
            theSize          = anOwn.size();
            theIsFileMapping = false;
        }
        std::string aMended;
        if (!FBXRM_ColladaChecker::Check (theData, theSize, aMended, anError)) {
            VELTO_LOG_ERROR ("Collada: " << anError.c_str());
            return std::shared_ptr<FBXBase_Model>();
        }
        if (!aMended.empty()) {
            anOwn            = std::move (aMended);
            theData          = anOwn.data();
            theSize          = anOwn.size();
            theIsFileMapping = false;
        }
    }
    if (theIsFileMapping) {
        // Looked at whole, and the importer reads its own copy: the pages
        // need not stay beside it.
        FBXRM_AssimpIOSystem::Release (theData, theSize);
    }
    const char* const aName = "$velto$.dae";
    Assimp::Importer  anImporter;
    anImporter.SetIOHandler (new FBXRM_AssimpIOSystem (aName, theData, theSize, theIsFileMapping));
    // Bones are not geometry: no stand-in meshes for them.
    anImporter.SetPropertyBool (AI_CONFIG_IMPORT_NO_SKELETON_MESHES, true);
    // Collada names are what users gave; ids are made for references.
    anImporter.SetPropertyBool (AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);
    // The importer turns a Collada file's up axis (<up_axis>, Y_UP when
    // absent) into Y, and applies its unit, on the root node; the turn to
    // the model's Z up follows below.
    const aiScene* aScene = nullptr;
    // Vertex colours: the vertices are joined below, each corner keeping its
    // own colour (the importer's joining would not keep it).
    const bool hasColours = std::string_view (theData, theSize).find ("\"COLOR\"") != std::string_view::npos;
    try {
        aScene = anImporter.ReadFile (aName, hasColours ? 0u : static_cast<unsigned> (aiProcess_JoinIdenticalVertices));
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Collada: the importer failed: " << anError.what());
        return std::shared_ptr<FBXBase_Model>();
    }
    if (!aScene || !aScene->mRootNode) {
        const std::string aReason = anImporter.GetErrorString();
        // The importer starts some of its messages with the format's name.
        const std::string aPrefix = "Collada: ";
        VELTO_LOG_ERROR ((aReason.compare (0, aPrefix.size(), aPrefix) == 0 ? "" : aPrefix.c_str()) << aReason.c_str());
        return std::shared_ptr<FBXBase_Model>();
    }
    if (hasColours && aScene->mMeshes) {
        for (unsigned i = 0; i < aScene->mNumMeshes; ++i) {
            if (aScene->mMeshes[i]) {
                FBXRM_AssimpReaderTools::JoinEqualVertices (*aScene->mMeshes[i]);
            }
        }
    }
    // The model holds no lights nor cameras: the nodes that place them stay
    // as empty nodes, and what they held is told once per kind.
    FBXRM_AssimpReaderTools::TellUnread ("Collada", "light", aScene->mLights, aScene->mNumLights);
    FBXRM_AssimpReaderTools::TellUnread ("Collada", "camera", aScene->mCameras, aScene->mNumCameras);
    if (theProgress && !theProgress (0.5)) {
        return std::shared_ptr<FBXBase_Model>();
    }
    std::shared_ptr<FBXBase_Model> aModel = FBXUtility_ModelHelper::CreateModel();
    aModel->SetFormatName ("Collada");
    // Collada coordinates reach us in metres.
    const double aCentimetres = 100.0;
    aModel->GlobalSettings().SetUnitScaleFactor (aCentimetres);
    aModel->GlobalSettings().SetOriginalUnitScaleFactor (aCentimetres);
    // The importer gives Y up: a Collada file's up axis turned into Y. The
    // model is Z up, so Y goes back to Z on the root node, exactly (a
    // quarter turn of zeros and ones on the importer's): a Z_UP file's
    // coordinates stay as written, and the scene is Z up.
    const aiMatrix4x4 aRootTurn (1.f, 0.f, 0.f, 0.f, 0.f, 0.f, -1.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f);
    aModel->GlobalSettings().SetAxisSystem (FBXBase_AxisSystem::ZUpRightHanded());
    FBXRM_AssimpReaderTools::Builder (*aScene, *aModel, "Collada", aRootTurn).Build();
    if (theProgress && !theProgress (1.0)) {
        return std::shared_ptr<FBXBase_Model>();
    }
    return aModel;
}

} // namespace internal
} // namespace velto
