#ifndef _FBXAssimp_HeaderFile
#define _FBXAssimp_HeaderFile

// assimp's library as an independent reader of FBX files: triangles and the
// world box of the meshes (nodes composed parent after child, in the
// file's units and axes, as assimp leaves them), which carry texture
// coordinates, and the normals that are not unit vectors.

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace FBXAssimp {

struct Scene
{
    bool        myIsRead    = false;
    std::string myError;
    size_t      myTriangles = 0;
    size_t      myMeshes    = 0; //!< mesh occurrences
    size_t      myLights    = 0;
    size_t      myCameras   = 0;
    double      myMin[3]    = { 1e300, 1e300, 1e300 };
    double      myMax[3]    = { -1e300, -1e300, -1e300 };
    size_t      myTexturedMeshes = 0; //!< mesh occurrences with texture coordinates
    size_t      myOffNormals     = 0; //!< normals not finite or not of unit length
    //! Diffuse colour (r, g, b) and opacity of each mesh occurrence's material.
    std::vector<std::vector<double> > myDiffuse;
};

//! theStandIns false: no meshes standing in for bones or empty scenes;
//! theKeepsAxes: Collada coordinates as drawn, not turned to Y up.
inline Scene Read (const std::string& thePath, bool theStandIns = true, bool theKeepsAxes = false)
{
    Scene            aScene;
    Assimp::Importer anImporter;
    anImporter.SetPropertyBool (AI_CONFIG_IMPORT_NO_SKELETON_MESHES, !theStandIns);
    anImporter.SetPropertyBool (AI_CONFIG_IMPORT_COLLADA_IGNORE_UP_DIRECTION, theKeepsAxes);
    anImporter.SetPropertyBool (AI_CONFIG_IMPORT_COLLADA_USE_COLLADA_NAMES, true);
    const aiScene*   aRead = anImporter.ReadFile (thePath, aiProcess_Triangulate);
    if (!aRead || !aRead->mRootNode) {
        aScene.myError = anImporter.GetErrorString();
        return aScene;
    }
    aScene.myIsRead  = true;
    aScene.myLights  = aRead->mNumLights;
    aScene.myCameras = aRead->mNumCameras;
    std::vector<std::pair<const aiNode*, aiMatrix4x4> > aStack (1, std::make_pair (aRead->mRootNode, aRead->mRootNode->mTransformation));
    while (!aStack.empty()) {
        const aiNode*     aNode  = aStack.back().first;
        const aiMatrix4x4 aWorld = aStack.back().second;
        aStack.pop_back();
        for (unsigned i = 0; i < aNode->mNumMeshes; ++i) {
            const aiMesh* aMesh = aRead->mMeshes[aNode->mMeshes[i]];
            ++aScene.myMeshes;
            for (unsigned f = 0; f < aMesh->mNumFaces; ++f) {
                aScene.myTriangles += aMesh->mFaces[f].mNumIndices == 3 ? 1 : 0;
            }
            aScene.myTexturedMeshes += aMesh->HasTextureCoords (0) ? 1 : 0;
            for (unsigned v = 0; aMesh->HasNormals() && v < aMesh->mNumVertices; ++v) {
                const double aLength = std::sqrt (double (aMesh->mNormals[v].SquareLength()));
                aScene.myOffNormals += std::isfinite (aLength) && std::abs (aLength - 1.) < 1e-3 ? 0 : 1;
            }
            for (unsigned v = 0; v < aMesh->mNumVertices; ++v) {
                const aiVector3D aPoint = aWorld * aMesh->mVertices[v];
                for (int k = 0; k < 3; ++k) {
                    aScene.myMin[k] = std::min (aScene.myMin[k], double (aPoint[k]));
                    aScene.myMax[k] = std::max (aScene.myMax[k], double (aPoint[k]));
                }
            }
            aiColor4D   aDiffuse (0.f, 0.f, 0.f, 1.f);
            float       anOpacity = 1.f;
            const auto* aMaterial = aRead->mMaterials[aMesh->mMaterialIndex];
            aMaterial->Get (AI_MATKEY_COLOR_DIFFUSE, aDiffuse);
            aMaterial->Get (AI_MATKEY_OPACITY, anOpacity);
            aScene.myDiffuse.push_back ({ aDiffuse.r, aDiffuse.g, aDiffuse.b, anOpacity });
        }
        for (unsigned i = 0; i < aNode->mNumChildren; ++i) {
            aStack.emplace_back (aNode->mChildren[i], aWorld * aNode->mChildren[i]->mTransformation);
        }
    }
    return aScene;
}

} // namespace FBXAssimp

#endif
